#pragma once

#include "core/fieldlaws.h"

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QList>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVariant>

#include <limits>

class QStyleOptionGraphicsItem;

class QMenu;
class QPainter;
class QWidget;

// Abstract base of the rectangular regions the user places in the scene:
// electric field, magnetic field and metal plate. It holds the rectangle in
// item coordinates, the rotation angle in whole degrees and the scene position
// last announced to the editors.
class FieldItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    FieldItem();
    ~FieldItem() override;

    virtual QRectF rectF() const;
    QRectF boundingRect() const override = 0;
    void paint(
        QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override = 0;
    // The item's editor (its kind's, fields/fielditemkinds.h), built when
    // first asked for (when the field dock shows it), so that an arrangement
    // of thousands of items costs no forms until one is looked at. The item
    // owns it: the editor is destroyed together with the item, wherever it is
    // shown; an editor its holder destroyed first (the window at the end of
    // the run) is not built again.
    QWidget *editorWidget();
    virtual QList<QVariant> toData() = 0;
    virtual void fromData(QList<QVariant> record) = 0;

    // Whole degrees; hides the qreal rotation property of QGraphicsItem,
    // which field items never use (they turn through setTransform).
    int rotation() const { return m_angle; }

    // The context menu offered for this item: "Löschen" and "Auswählen" or
    // "Abwählen", connected to the item. A new menu without parent; the
    // caller owns it.
    QMenu *createContextMenu();

    // Announces the scene position as it stands, fitting nothing to the
    // editor: after a record was applied.
    void announceScenePos();
    // The editor's controls show the item's values from now on: called once
    // the editor is built (editorWidget).
    virtual void takeShownValues();

protected:
    // Whether the item's editor exists. While it does, a value handed to the
    // item from outside ends as the editor's control shows it (settledValue).
    bool hasEditor() const { return !m_editor.isNull(); }
    // Values handed to the item now are fitted to its editor: it has one,
    // and no record is being applied.
    bool fitsToEditor() const { return hasEditor() && !m_applyingRecord; }
    // Set while fromData applies a record, whose values are kept as they are.
    bool m_applyingRecord = false;

    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    // Announces a new stacking value (zValueChanged); otherwise the toolkit's.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

public Q_SLOTS:
    virtual void handleSceneChange(QList<QRectF> region);
    virtual void setScenePosX(double newXPos);
    virtual void setScenePosY(double newYPos);
    virtual void setRotation(int angle);
    void deleteMe();
    void toggleSelection();
    virtual void setRectF(QRectF rect);
    void setRect(QRectF rect);
    virtual void setRectFWidth(double newWidth);
    virtual void setRectFHeight(double newHeight);

Q_SIGNALS:
    void ScenePosChanged(QPointF newpos);
    void ScenePosXChanged(double newX);
    void ScenePosYChanged(double newY);
    void rotationChanged(int angle);
    void rotationChanged();
    void heightChanged(double height);
    void widthChanged(double width);
    void zValueChanged();

private:
    // Guarded: the window that shows the editor may have destroyed it first.
    QPointer<QWidget> m_editor;
    bool m_editorBuilt = false;
    QPointF m_lastScenePos;
    int m_angle = 0;
    QRectF m_rect;
    // What the editor's controls show (or would show) of the item's values.
    double m_shownX = 0;
    double m_shownY = 0;
    double m_shownWidth = 0;
    double m_shownHeight = 0;
    int m_shownAngle = 0;
};

// True exactly for the items of the field kinds (fields/fielditemkinds.h:
// type 65537, 65538, 65539).
bool isFieldItem(const QGraphicsItem *item);

// Drawing for a whole room (the scene's presentation mode): lines this many
// device pixels wide, texts this many times larger.
constexpr double kLargeLineWidth = 3;
constexpr double kLargeTextScale = 2;
// The docks' and the status bar's texts grow less: at the desktop's usual
// font the read-out and the evaluation still fit a 1024x768 screen beside
// the view.
constexpr double kLargeFormTextScale = 1.6;
// Whether the item's scene is in presentation mode.
bool drawnLarge(const QGraphicsItem *item);
// The cosmetic pen of an item's lines: one device pixel (one point in a
// PDF), kLargeLineWidth when drawn large.
QPen itemLinePen(const QGraphicsItem *item, const QColor &colour);
// 'font' 'scale' times larger (in its own unit), bold on request.
QFont largeFont(const QFont &font, bool bold = false, double scale = kLargeTextScale);

// The device area a paint of the item covers: its exposed part as the view
// tells it (items with ItemUsesExtendedStyleOption), in device coordinates
// with two pixels to spare for smoothing; a null rect for the whole device.
// Taken before the paint changes the painter's transform.
QRectF exposedDeviceArea(const QPainter *painter, const QStyleOptionGraphicsItem *option);

// The part of item coordinates the painter can reach on its device (within
// its clip and 'deviceArea', unless that is null), so symbol grids need only
// be built there: a moving probe repaints a few pixels of a region per frame.
// A null rect when that cannot be told (a transform that cannot be inverted).
QRectF paintableItemRect(const QPainter *painter, const QRectF &deviceArea = QRectF());

// The bounding rectangle of a region 'rect' with the margin m: it reaches m
// pixels beyond the left and top edges; right and bottom stay the region's.
inline QRectF marginRect(const QRectF &rect, double m)
{
    return QRectF(rect.x() - m, rect.y() - m, rect.width() + m, rect.height() + m);
}

// Whether p (item coordinates) lies in a field whose bounding rectangle is
// 'bounds': only its size counts, measured from the item origin; edges count
// as inside.
inline bool isInFieldOf(const QRectF &bounds, QPointF p)
{
    return Integration::inRegion(p, bounds.width(), bounds.height());
}

// True when v lies within int, so that it can be drawn as a coordinate in
// whole pixels.
inline bool fitsInt(double v)
{
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}
