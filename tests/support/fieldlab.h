/*
 * Sets up a simulation scene for tests in a few calls: place fields and stoppers, set the
 * particle's values on the scene's own probe, run, then read the path from that probe. Items come
 * back as pointers for further changes, while the scene they were added to owns them. Fields and
 * particle values belong before run(), which starts the calculation.
 */
#pragma once

#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <memory>

// A scene with a probe whose values the test sets; items are added as needed.
struct Lab
{
    std::unique_ptr<SimulScene> scene = std::make_unique<SimulScene>();
    GraphicsEllipseItem *probe() const { return scene->probeItem(); }

    // rect is in the item's own coordinates; pos then places the item in the scene.
    HomoEFieldItem *eField(QRectF rect, QPointF pos, int rotation, double power)
    {
        auto *item = new HomoEFieldItem(rect);
        scene->addItem(item);
        item->setPos(pos);
        item->setRotation(rotation);
        item->setFieldPower(power);
        return item;
    }
    HomoBFieldItem *bField(QRectF rect, QPointF pos, double flux, bool into, int rotation = 0)
    {
        auto *item = new HomoBFieldItem(rect);
        scene->addItem(item);
        item->setPos(pos);
        item->setRotation(rotation);
        item->setFluxDensity(flux);
        item->setIsDirectionIntoPlane(into);
        return item;
    }
    StopperItem *stopper(QPointF from, QPointF to, QPointF pos, int rotation)
    {
        auto *item = new StopperItem(from, to);
        scene->addItem(item);
        item->setPos(pos);
        item->setRotation(rotation);
        return item;
    }
    void particle(double mass, double charge, double vx, double vy)
    {
        probe()->setMasse(mass);
        probe()->setCharge(charge);
        probe()->setStartSpeedX(vx);
        probe()->setStartSpeedY(vy);
    }
    void run(int steps)
    {
        // The step count has to be in the scene first, because startCalculation() takes no
        // arguments.
        scene->setSteps(steps);
        scene->startCalculation();
    }
    const QList<QPointF> &points() const { return probe()->pathPositions(); }
    const QList<double> &times() const { return probe()->pathTimes(); }
};
