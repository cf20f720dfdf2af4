#pragma once

#include <QGraphicsView>
#include <QList>
#include <QLineF>
#include <QRectF>

class QStatusBar;

// Grid lines of the background for an exposed rectangle: every multiple of
// 20 scene pixels except 0 (the axes are drawn separately).
struct BackgroundGrid {
    QList<int> verticalX;
    QList<int> horizontalY;
};
BackgroundGrid backgroundGridLines(const QRectF &rect);

// The view on the SimulScene: background grid with the axes, the mouse
// position in the status bar, centring on the probe.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    GraphicsView(QWidget *parent, QStatusBar *statusBar);
    ~GraphicsView() override;

public Q_SLOTS:
    void centerOnProbe();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    QStatusBar *m_statusBar;
};

// The status-bar text for a scene point, e.g.
// "Mausposition: x: 120 px/1.2 m    y: -40 px/-0.4 m".
QString mousePositionText(QPointF scenePoint, double meterPerPx);
