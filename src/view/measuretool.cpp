/*
 * Measures a distance and an angle by dragging a line across the scene. While the tool is active,
 * an event filter on the view's viewport takes the mouse buttons and moves before the view sees
 * them, and other events, such as the wheel, pass through. Press, move and release each feed the
 * current end point to one update step, which refreshes the result, its text and the two scene
 * items together. The finished line stays visible after the release until the next drag or until
 * the tool is switched off.
 */
#include "view/measuretool.h"
#include "core/numbertext.h"
#include "fields/fielditem.h"
#include "scene/simulscene.h"

#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPen>

namespace {

// Above everything the scene draws.
constexpr double kZValue = 300;

} // namespace

MeasureTool::MeasureTool(QGraphicsView *view, SimulScene *scene)
    : QObject(scene)
    , m_view(view)
    , m_scene(scene)
{
    QPen pen(QColor(20, 20, 20), 0, Qt::DashLine);
    pen.setCosmetic(true);
    m_line = new QGraphicsLineItem;
    m_line->setPen(pen);
    m_line->setZValue(kZValue);
    m_line->setAcceptedMouseButtons(Qt::NoButton);
    m_line->setVisible(false);
    scene->addItem(m_line);
    m_label = new QGraphicsSimpleTextItem;
    m_label->setBrush(QColor(20, 20, 20));
    m_label->setZValue(kZValue);
    m_label->setAcceptedMouseButtons(Qt::NoButton);
    m_label->setVisible(false);
    // The text keeps its size however far the view is zoomed.
    m_label->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    scene->addItem(m_label);
    // QGraphicsView gets its mouse events through the viewport, so a filter on the view itself
    // would miss them.
    view->viewport()->installEventFilter(this);
    // For a whole room the line and its text are drawn large as well.
    const QFont normalFont = m_label->font();
    // The normal font is captured by value, so each switch starts from it and enlargements do not
    // add up. The pen is copied from the line to keep its dashes, colour and cosmetic flag.
    auto applyLook = [this, normalFont](bool large) {
        QPen linePen = m_line->pen();
        linePen.setWidthF(large ? kLargeLineWidth : 1);
        m_line->setPen(linePen);
        m_label->setFont(large ? largeFont(normalFont, true) : normalFont);
    };
    connect(scene, &SimulScene::presentationModeChanged, this, applyLook);
    // The signal reports only later changes, so the present mode is applied once here.
    applyLook(scene->presentationMode());
}

QString MeasureTool::textFor(const Measurement::Result &r)
{
    return tr("Abstand: %1 px = %2 m, Winkel: %3°")
        .arg(formatGeneral(r.pixels, 4), formatGeneral(r.metres, 4), formatGeneral(r.angle, 4));
}

void MeasureTool::setActive(bool active)
{
    // A repeated activation must stop here, or the cross cursor would be stored as the one to
    // restore.
    if (active == m_active)
        return;
    m_active = active;
    // Ends a drag cut short by switching, so that the next activation does not continue from the
    // old start point.
    m_dragging = false;
    if (!active)
        hide();
    // The view's own cursor (the open hand of panning) comes back afterwards.
    QWidget *viewport = m_view->viewport();
    if (active) {
        m_savedCursor = viewport->cursor();
        viewport->setCursor(Qt::CrossCursor);
    } else {
        viewport->setCursor(m_savedCursor);
    }
    Q_EMIT activeChanged(active);
}

bool MeasureTool::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_active || watched != m_view->viewport())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return true;
        m_from = m_view->mapToScene(mouse->position().toPoint());
        m_dragging = true;
        update(m_from);
        return true;
    }
    case QEvent::MouseMove: {
        if (m_dragging)
            update(m_view->mapToScene(static_cast<QMouseEvent *>(event)->position().toPoint()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_dragging && mouse->button() == Qt::LeftButton) {
            m_dragging = false;
            update(m_view->mapToScene(mouse->position().toPoint()));
            Q_EMIT measured(m_text);
        }
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // m_dragging is still false from the first click's release, so the release that follows a
        // double click emits nothing.
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void MeasureTool::update(QPointF to)
{
    m_result = Measurement::measure(m_from, to, m_scene->meterPerPx());
    m_text = textFor(m_result);
    m_line->setLine(QLineF(m_from, to));
    m_line->setVisible(true);
    m_label->setText(m_text);
    // The offset is in scene units: at zoom 2 the label stands 12 view pixels from the end point
    // in each direction, though its text keeps its size.
    m_label->setPos(to + QPointF(6, 6));
    m_label->setVisible(true);
    m_shown = true;
}

void MeasureTool::hide()
{
    m_line->setVisible(false);
    m_label->setVisible(false);
    m_shown = false;
}
