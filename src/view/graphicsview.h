#pragma once

#include <QColor>
#include <QGraphicsView>
#include <QLineF>
#include <QList>
#include <QRectF>

class QStatusBar;

// Grid lines of the background for an exposed rectangle: every multiple of
// 20 scene pixels except 0 (the axes are drawn separately).
struct BackgroundGrid
{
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
    // The ground the scene is drawn on, in the window and in exports alike.
    static constexpr QColor kPaperColour = QColor(255, 255, 255);

    GraphicsView(QWidget *parent, QStatusBar *statusBar);
    ~GraphicsView() override;

    // Zoom as a factor (1 = 100 %), always between kMinZoom and kMaxZoom.
    static constexpr double kMinZoom = 0.05;
    static constexpr double kMaxZoom = 32.0;
    static constexpr double kZoomStep = 1.25;
    // The share of the view's width and height on each side that the
    // followed probe never stands in.
    static constexpr double kFollowMargin = 0.25;
    double zoom() const;
    // Sets the zoom, keeping the scene point under the viewport point
    // 'anchor' where it is.
    void setZoom(double factor, QPoint anchor);
    void setZoom(double factor);

    // The part of the scene that holds the arrangement: the field items, the
    // probe, the kept comparison paths and, when one is drawn, the flight
    // path; empty without content.
    QRectF contentRect() const;
    // Shows rect whole with a margin: zooms so that it fills the view.
    void fitRect(const QRectF &rect);
    // Whether rect lies inside the visible part of the scene.
    bool showsWhole(const QRectF &rect) const;
    // When the content is cut off: centres it if it fits at the current
    // zoom, else zooms out until it fits. Nothing when it is visible.
    void revealContent();

    void setPresentationMode(bool on);
    bool presentationMode() const { return m_presentationMode; }

    // The "Was ist das?" text of the topmost item the viewport point 'pos'
    // touches (within a few pixels, so that a thin line is found), or empty.
    QString whatsThisAt(QPoint pos) const;

Q_SIGNALS:
    // Whenever the zoom factor changes, by a command, the wheel or a fit.
    void zoomChanged(double factor);
    // The view shows another part of the scene (zoom, size).
    void viewChanged();

public Q_SLOTS:
    void centerOnProbe();
    void zoomIn();
    void zoomOut();
    void resetZoom();
    // "Alles zeigen": fits fields, probe and path.
    void showAll();
    // "Ladung verfolgen": centres the view on the probe whenever it leaves
    // the middle half of the view, so that it stays well inside and the
    // path ahead is seen.
    void keepProbeVisible();

protected:
    // In "Was ist das?" mode the viewport explains the item under the mouse.
    bool viewportEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void wheelEvent(QWheelEvent *event) override;
    // The context-menu key opens the menu of the selected field at its
    // centre, wherever the mouse pointer is.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Holding the keyboard focus, the drawing shows it by a frame in the
    // highlight colour, so that keyboard users see where the arrow keys go.
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyZoom(double factor);
    // Keeps a fitted part reachable by scrolling where its margin reaches
    // beyond the scene's own rectangle.
    void widenSceneRect(const QRectF &shown);

    QStatusBar *m_statusBar;
    bool m_presentationMode = false;
    QRectF m_fittedArea;
    QMetaObject::Connection m_sceneRectWatch;
};

// A zoom factor kept between the view's limits.
double clampedZoom(double factor);

// The status-bar text for a scene point, e.g.
// "Mausposition: x: 120 px/1.2 m    y: -40 px/-0.4 m".
QString mousePositionText(QPointF scenePoint, double meterPerPx);
