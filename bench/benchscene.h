#pragma once

// The field items and the "lab" arrangement that several benchmarks build,
// written once so that they measure the same scene.

#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QEventLoop>
#include <QPointF>
#include <QRectF>

namespace benchscene {

inline void addE(SimulScene &scene, QRectF rect, QPointF pos, int rotation, double power)
{
    auto *item = new HomoEFieldItem(rect);
    scene.addItem(item);
    item->setPos(pos);
    item->setRotation(rotation);
    item->setFieldPower(power);
}

inline void addB(SimulScene &scene, QRectF rect, QPointF pos, double flux, bool into)
{
    auto *item = new HomoBFieldItem(rect);
    scene.addItem(item);
    item->setPos(pos);
    item->setFluxDensity(flux);
    item->setIsDirectionIntoPlane(into);
}

inline void addStopper(SimulScene &scene, double width, QPointF pos, int rotation)
{
    auto *item = new StopperItem(QPointF(0, 0), QPointF(width, 0));
    scene.addItem(item);
    item->setPos(pos);
    item->setRotation(rotation);
}

// Weak fields that bend the path of an electron at 1e6 m/s along +x gently,
// so it crosses them all; the plates stand beside the path.
inline void buildLab(SimulScene &scene)
{
    scene.probeItem()->setStartSpeedX(1e6);
    addE(scene, QRectF(0, 0, 400, 300), QPointF(100, -150), 0, 0.05);
    addE(scene, QRectF(0, 0, 300, 300), QPointF(600, -150), 30, 0.05);
    addE(scene, QRectF(0, 0, 300, 300), QPointF(1100, -150), 120, 0.03);
    addE(scene, QRectF(0, 0, 300, 400), QPointF(1600, -200), 0, 0.02);
    addB(scene, QRectF(0, 0, 400, 400), QPointF(300, -200), 1e-6, true);
    addB(scene, QRectF(0, 0, 400, 400), QPointF(900, -200), 1e-6, false);
    addB(scene, QRectF(0, 0, 500, 600), QPointF(1500, -300), 5e-7, true);
    addB(scene, QRectF(0, 0, 600, 600), QPointF(2200, -300), 5e-7, false);
    addStopper(scene, 100, QPointF(500, 300), 0);
    addStopper(scene, 100, QPointF(1200, -400), 45);
    addStopper(scene, 100, QPointF(2000, 350), 0);
    addStopper(scene, 100, QPointF(2600, -450), -30);
}

// The fine-beam tube of examples/fadenstrahlrohr.json with 'steps' steps
// (the method "genau"): an electron circling about 1,600 times on one circle
// of 100 px at 5,000,000 steps.
inline void buildFineBeam(SimulScene &scene, int steps)
{
    scene.setTimePerStep(1e-10);
    scene.setSteps(steps);
    scene.setMeterPerPx(0.0005);
    scene.setIntegrationMethod(Exact::Method::Exact);
    GraphicsEllipseItem *probe = scene.probeItem();
    probe->setMasse(9.10938188e-31);
    probe->setCharge(-1.6e-19);
    probe->setStartSpeedX(1e7);
    probe->setStartSpeedY(0);
    probe->setAdaptiveStepLength(0.2);
    probe->setAdaptiveStepControl(true);
    addB(scene, QRectF(0, 0, 320, 320), QPointF(-160, -60), 1.1386727e-3, true);
}

// Until the calculation the window started (on its worker thread) has been
// applied; at once when none runs.
inline void waitForCalculation(SimulScene &scene)
{
    if (!scene.calculationRunning())
        return;
    QEventLoop loop;
    QObject::connect(&scene, &SimulScene::calculationRunningChanged, &loop, [&loop](bool running) {
        if (!running)
            loop.quit();
    });
    loop.exec();
}

} // namespace benchscene
