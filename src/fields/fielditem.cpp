#include "fields/fielditem.h"
#include "core/fieldlaws.h"
#include "fields/fielditemkinds.h"
#include "fields/scenepos.h"
#include "fields/shownvalue.h"
#include "scene/simulscene.h"

#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneWheelEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

#include <cmath>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// The angle turned on by 'degrees'. An angle from a file may lie at an end of
// int; the turn stops there instead of overflowing.
int turnedAngle(int angle, int degrees)
{
    const qint64 turned = qint64(angle) + degrees;
    const qint64 least = std::numeric_limits<int>::min();
    const qint64 most = std::numeric_limits<int>::max();
    return int(std::clamp(turned, least, most));
}

// The row of the item's kind: every field item class has one.
const FieldKinds::FieldKind &kindOf(const FieldItem *item)
{
    return *FieldKinds::fieldKind(item->type());
}

} // namespace

FieldItem::FieldItem()
    : QObject(nullptr)
    , QGraphicsItem(nullptr)
    , m_lastScenePos(0, 0)
    , m_rect(0, 0, 0, 0)
{ }

FieldItem::~FieldItem()
{
    delete m_editor.data();
}

QWidget *FieldItem::editorWidget()
{
    if (!m_editorBuilt) {
        m_editorBuilt = true;
        if (const FieldItemKind *kind = fieldItemKind(type()))
            m_editor = kind->newEditor(this);
        takeShownValues();
    }
    return m_editor;
}

QRectF FieldItem::rectF() const
{
    return m_rect;
}

void FieldItem::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // A kind that does not turn lets the wheel go on to what lies below.
    if (!FieldKinds::turns(type())) {
        event->ignore();
        return;
    }
    const int delta = event->delta();
    const int s = delta > 0 ? 1 : (delta < 0 ? -1 : 0);
    if (s != 0) {
        if (event->modifiers() == Qt::ShiftModifier)
            setRotation(turnedAngle(rotation(), s));
        else if (event->modifiers() == Qt::ControlModifier)
            setRotation(turnedAngle(rotation(), 6 * s));
    }
    // The wheel over a field item never scrolls the view.
    event->accept();
}

QMenu *FieldItem::createContextMenu()
{
    auto *menu = new QMenu;
    QAction *remove = menu->addAction(tr("Löschen"));
    connect(remove, &QAction::triggered, this, &FieldItem::deleteMe);
    QAction *select = menu->addAction(isSelected() ? tr("Abwählen") : tr("Auswählen"));
    connect(select, &QAction::triggered, this, &FieldItem::toggleSelection);
    return menu;
}

void FieldItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(createContextMenu());
    menu->exec(event->screenPos());
    // "Löschen" may have destroyed this item inside exec(): nothing of the
    // item may be touched from here on.
}

QVariant FieldItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemZValueHasChanged)
        Q_EMIT zValueChanged();
    return QGraphicsItem::itemChange(change, value);
}

void FieldItem::takeShownValues()
{
    using namespace ControlRanges;
    m_shownX = shownValue(scenePos().x(), kFieldPosition);
    m_shownY = shownValue(scenePos().y(), kFieldPosition);
    const FieldKinds::FieldKind &kind = kindOf(this);
    m_shownWidth = shownValue(m_rect.width(), lengthShowRange(kind.width));
    if (kind.editsHeight)
        m_shownHeight = shownValue(m_rect.height(), lengthShowRange(kind.height));
    m_shownAngle = Integration::fullTurnAngle(m_angle);
}

void FieldItem::handleSceneChange(QList<QRectF>)
{
    // A moved or turned item stands where its editor shows it: the scene
    // point of its origin rounded and clamped as the position boxes do.
    const QPointF now = scenePos();
    if (fuzzyEqual(now, m_lastScenePos))
        return;
    const bool fit = fitsToEditor();
    const double x = settledValue(now.x(), m_shownX, ControlRanges::kFieldPosition, fit);
    if (x != now.x())
        moveToSceneX(this, x);
    const double y = settledValue(now.y(), m_shownY, ControlRanges::kFieldPosition, fit);
    if (y != now.y())
        moveToSceneY(this, y);
    announceScenePos();
}

void FieldItem::announceScenePos()
{
    if (!takeChangedScenePos(this, m_lastScenePos))
        return;
    m_shownX = shownValue(m_lastScenePos.x(), ControlRanges::kFieldPosition);
    m_shownY = shownValue(m_lastScenePos.y(), ControlRanges::kFieldPosition);
    Q_EMIT ScenePosChanged(m_lastScenePos);
    Q_EMIT ScenePosXChanged(m_lastScenePos.x());
    Q_EMIT ScenePosYChanged(m_lastScenePos.y());
}

void FieldItem::setScenePosX(double newXPos)
{
    moveToSceneX(this, newXPos);
}

void FieldItem::setScenePosY(double newYPos)
{
    moveToSceneY(this, newYPos);
}

void FieldItem::setRotation(int angle)
{
    if (angle == m_angle)
        return;
    // The editor shows every angle modulo 360; an angle it shows another way
    // than before is stored as shown, so a wheel turned below 0 gives 359.
    const int onBox = Integration::fullTurnAngle(angle);
    if (fitsToEditor() && onBox != m_shownAngle)
        angle = onBox;
    m_shownAngle = onBox;
    // The turning point is the centre of the bounding rectangle at the time
    // of the turn; a later change of the rectangle keeps it.
    setTransform(Integration::turnAboutCentre(boundingRect(), angle), false);
    m_angle = angle;
    Q_EMIT rotationChanged(angle);
    Q_EMIT rotationChanged();
}

void FieldItem::deleteMe()
{
    delete this;
}

void FieldItem::toggleSelection()
{
    setSelected(!isSelected());
}

void FieldItem::setRectF(QRectF rect)
{
    if (fuzzyEqual(rect, m_rect))
        return;
    // A changed size ends as the editor's length box shows it (see
    // handleSceneChange); a change within the fuzzy rule is none.
    const bool fit = fitsToEditor();
    const FieldKinds::FieldKind &kind = kindOf(this);
    if (rect.width() != m_rect.width()) {
        QRectF shown = rect;
        shown.setWidth(
            settledValue(rect.width(), m_shownWidth, lengthShowRange(kind.width), fit));
        if (!fuzzyEqual(shown, rect))
            rect = shown;
    }
    // A kind whose editor shows no height keeps any height it is given.
    if (kind.editsHeight && rect.height() != m_rect.height()) {
        QRectF shown = rect;
        shown.setHeight(
            settledValue(rect.height(), m_shownHeight, lengthShowRange(kind.height), fit));
        if (!fuzzyEqual(shown, rect))
            rect = shown;
    }
    const double oldWidth = m_rect.width();
    const double oldHeight = m_rect.height();
    prepareGeometryChange();
    m_rect = rect;
    prepareGeometryChange();
    if (m_rect.width() != oldWidth)
        Q_EMIT widthChanged(m_rect.width());
    if (m_rect.height() != oldHeight)
        Q_EMIT heightChanged(m_rect.height());
}

void FieldItem::setRect(QRectF rect)
{
    setRectF(rect);
}

void FieldItem::setRectFWidth(double newWidth)
{
    QRectF r = rectF();
    if (r.width() != newWidth) {
        r.setWidth(newWidth);
        setRectF(r);
    }
}

void FieldItem::setRectFHeight(double newHeight)
{
    QRectF r = rectF();
    if (r.height() != newHeight) {
        r.setHeight(newHeight);
        setRectF(r);
    }
}

bool isFieldItem(const QGraphicsItem *item)
{
    return item && fieldItemKind(item->type());
}

QRectF exposedDeviceArea(const QPainter *painter, const QStyleOptionGraphicsItem *option)
{
    if (!option || option->exposedRect.isNull())
        return QRectF();
    return painter->combinedTransform().mapRect(option->exposedRect).adjusted(-2, -2, 2, 2);
}

QRectF paintableItemRect(const QPainter *painter, const QRectF &deviceArea)
{
    const QPaintDevice *device = painter->device();
    if (!device)
        return QRectF();
    bool invertible = false;
    const QTransform toItem = painter->combinedTransform().inverted(&invertible);
    if (!invertible)
        return QRectF();
    // Generous on high-density devices: too large a reach only costs time.
    const qreal ratio = std::max<qreal>(1, device->devicePixelRatio());
    QRectF onDevice(0, 0, device->width() * ratio, device->height() * ratio);
    if (!deviceArea.isNull())
        onDevice &= deviceArea;
    if (onDevice.isEmpty())
        return QRectF();
    QRectF reach = toItem.mapRect(onDevice);
    if (painter->hasClipping())
        reach &= painter->clipBoundingRect();
    return reach;
}

bool drawnLarge(const QGraphicsItem *item)
{
    const auto *scene = qobject_cast<const SimulScene *>(item->scene());
    return scene && scene->presentationMode();
}

QPen itemLinePen(const QGraphicsItem *item, const QColor &colour)
{
    // Width 1, not 0: on screen both are one pixel, but a PDF or a printer
    // draws a width of 0 as the thinnest line it can, far fainter than the
    // grid.
    QPen pen(QBrush(colour), drawnLarge(item) ? kLargeLineWidth : 1, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

QFont largeFont(const QFont &font, bool bold, double scale)
{
    QFont large = font;
    if (font.pixelSize() > 0)
        large.setPixelSize(int(std::lround(font.pixelSize() * scale)));
    else
        large.setPointSizeF(font.pointSizeF() * scale);
    if (bold)
        large.setBold(true);
    return large;
}
