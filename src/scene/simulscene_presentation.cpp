#include "fields/fielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "scene/tiledpathitem.h"

#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPen>

namespace {

// Only the path is smoothed: every other item keeps its described, aliased
// drawing.
class FlightPathItem : public TiledPathItem
{
public:
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        const bool before = painter->testRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::Antialiasing, antialiased);
        TiledPathItem::paint(painter, option, widget);
        painter->setRenderHint(QPainter::Antialiasing, before);
    }

    bool antialiased = false;
};

constexpr double kPresentationPathWidth = kLargeLineWidth;
constexpr double kPresentationProbeScale = 3;
constexpr double kPresentationAxisWidth = kLargeLineWidth;
// Item data key under which a label keeps its font while it is drawn bold.
constexpr int kSavedFontKey = 1;

} // namespace

QGraphicsPathItem *SimulScene::createFlightPathItem()
{
    return new FlightPathItem;
}

void SimulScene::setFlightPathAntialiased(bool on)
{
    static_cast<FlightPathItem *>(m_flightPathItem)->antialiased = on;
    m_flightPathItem->update();
}

bool SimulScene::isFlightPathAntialiased() const
{
    return static_cast<FlightPathItem *>(m_flightPathItem)->antialiased;
}

void SimulScene::setPresentationMode(bool on)
{
    m_presentationMode = on;
    QPen pathPen = m_flightPathItem->pen();
    pathPen.setWidthF(on ? kPresentationPathWidth : 1);
    m_flightPathItem->setPen(pathPen);

    // Scaled about the centre of the probe's ellipse, so the drawn dot grows
    // around the point the calculation uses.
    m_probeItem->setTransformOriginPoint(m_probeItem->rect().center());
    m_probeItem->setScale(on ? kPresentationProbeScale : 1);

    for (QGraphicsLineItem *line : std::as_const(m_axisLines)) {
        QPen pen = line->pen();
        pen.setWidthF(on ? kPresentationAxisWidth : 1);
        line->setPen(pen);
    }
    for (QGraphicsSimpleTextItem *label : std::as_const(m_axisLabels)) {
        // Off gives back the very font the label had, not an equal one.
        if (on) {
            label->setData(kSavedFontKey, label->font());
            label->setFont(largeFont(label->font(), true));
        } else if (label->data(kSavedFontKey).isValid()) {
            label->setFont(label->data(kSavedFontKey).value<QFont>());
        }
        QPen pen = label->pen();
        pen.setWidthF(on ? 2 : 1);
        label->setPen(pen);
    }
    // The field items ask the scene how large to draw (fieldLinePen).
    update();
    Q_EMIT presentationModeChanged(on);
}
