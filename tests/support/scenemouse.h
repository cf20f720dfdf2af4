#pragma once

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMap>

// Sends scene mouse events the way a view does: every event carries the
// scene position of the previous one as its last scene position, the button
// pressed or released and the buttons held, and the press positions of the
// held buttons (which item moving relies on).
class SceneMouse
{
public:
    explicit SceneMouse(QGraphicsScene *scene)
        : m_scene(scene)
    { }

    void press(QPointF p, Qt::MouseButton button = Qt::LeftButton)
    {
        m_buttons |= button;
        m_down[button] = p;
        send(QEvent::GraphicsSceneMousePress, p, button);
    }
    void move(QPointF p) { send(QEvent::GraphicsSceneMouseMove, p, Qt::NoButton); }
    void release(QPointF p, Qt::MouseButton button = Qt::LeftButton)
    {
        m_buttons &= ~Qt::MouseButtons(button);
        send(QEvent::GraphicsSceneMouseRelease, p, button);
        m_down.remove(button);
    }
    void drag(QPointF from, const QList<QPointF> &via, QPointF to)
    {
        press(from);
        for (const QPointF &p : via)
            move(p);
        move(to);
        release(to);
    }

private:
    void send(QEvent::Type type, QPointF p, Qt::MouseButton button)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(p);
        event.setLastScenePos(m_last);
        event.setScreenPos(p.toPoint());
        event.setLastScreenPos(m_last.toPoint());
        event.setButton(button);
        event.setButtons(m_buttons);
        for (auto it = m_down.cbegin(); it != m_down.cend(); ++it) {
            event.setButtonDownScenePos(it.key(), it.value());
            event.setButtonDownScreenPos(it.key(), it.value().toPoint());
        }
        event.setAccepted(false);
        QCoreApplication::sendEvent(m_scene, &event);
        m_last = p;
    }

    QGraphicsScene *m_scene;
    Qt::MouseButtons m_buttons;
    QMap<Qt::MouseButton, QPointF> m_down;
    QPointF m_last;
};
