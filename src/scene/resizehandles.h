#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QTransform;

// The eight resize handles of the scene, in the order of the scene's handle
// list. A handle's index in that list is its role.
enum ResizeHandleRole {
    TopLeftHandle = 0,
    LeftHandle,
    BottomLeftHandle,
    BottomHandle,
    BottomRightHandle,
    RightHandle,
    TopRightHandle,
    TopHandle,
    ResizeHandleCount,
    NoHandle = -1
};

// Width and height of a handle square, and its gap to the item's box.
constexpr double resizeHandleSize = 7;
constexpr double resizeHandleGap = 3;

// Smallest electric or magnetic field the mouse leaves behind, and the
// shortest metal plate.
constexpr double minFieldWidth = 20;
constexpr double minFieldHeight = 30;
constexpr double minStopperLength = 20;
// The size of a field inserted from the menu; a plate is this wide and 10
// high.
constexpr double insertedFieldWidth = 120;
constexpr double insertedFieldHeight = 80;

// Top-left corners of the eight handles around the box from itemPos to
// itemPos + bounds, indexed by ResizeHandleRole.
QList<QPointF> resizeHandlePositions(QPointF itemPos, QSizeF bounds);

// Whether a transform leaves the item where it is: field items turn about
// their centre, so any translation means the item is rotated.
bool hasNoTranslation(const QTransform &transform);

// One mouse move of a field's handle drag, from lastScenePos to scenePos:
// moves the dragged sides of rect (only its size changes) and pos, then
// holds the size at the minimum, keeping the opposite side in place when a
// left or top side is pushed past it.
void dragFieldHandle(int role, QPointF scenePos, QPointF lastScenePos, QRectF &rect, QPointF &pos,
    double minWidth, double minHeight);

// One mouse move of a plate's handle drag by dx: only the length changes,
// and a change that would make the plate shorter than minStopperLength is
// refused. Returns whether rect and pos changed.
bool dragStopperHandle(int role, double dx, QRectF &rect, QPointF &pos);
