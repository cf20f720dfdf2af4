#include "graphicsview.h"

BackgroundGrid backgroundGridLines(const QRectF &) { return {}; }
QString mousePositionText(QPointF, double) { return {}; }

GraphicsView::GraphicsView(QWidget *parent, QStatusBar *statusBar)
    : QGraphicsView(parent), m_statusBar(statusBar)
{
}
GraphicsView::~GraphicsView() {}
void GraphicsView::centerOnProbe() {}
void GraphicsView::mouseMoveEvent(QMouseEvent *event) { QGraphicsView::mouseMoveEvent(event); }
void GraphicsView::drawBackground(QPainter *, const QRectF &) {}
