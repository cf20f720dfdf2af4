#pragma once

#include "core/measurement.h"

#include <QCursor>
#include <QObject>
#include <QPointF>
#include <QString>

class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QGraphicsView;
class SimulScene;

// "Messen": while on, a drag in the view from A to B measures the distance
// in pixels and metres and the angle; the line and its text stay on the
// scene until the next measurement (or until the tool is switched off), the
// text also goes to the status bar. The scene's editing and the view's
// panning rest meanwhile.
class MeasureTool : public QObject
{
    Q_OBJECT

public:
    // Owned by the scene, on whose items it draws.
    MeasureTool(QGraphicsView *view, SimulScene *scene);

    bool isActive() const { return m_active; }
    Measurement::Result lastMeasurement() const { return m_result; }
    bool hasMeasurement() const { return m_shown; }
    QString lastText() const { return m_text; }
    QGraphicsLineItem *lineItem() const { return m_line; }

    // "Abstand: 5 px = 0.005 m, Winkel: 53.1°"
    static QString textFor(const Measurement::Result &result);

public Q_SLOTS:
    void setActive(bool active);

Q_SIGNALS:
    void activeChanged(bool active);
    void measured(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update(QPointF to);
    void hide();

    QGraphicsView *m_view;
    SimulScene *m_scene;
    QGraphicsLineItem *m_line;
    QGraphicsSimpleTextItem *m_label;
    bool m_active = false;
    bool m_dragging = false;
    bool m_shown = false;
    QPointF m_from;
    QCursor m_savedCursor;
    Measurement::Result m_result;
    QString m_text;
};
