// A double-click in the scene behaves as a press in every mode: real mouse
// events on the window's view.

#include "testsupport.h"

#include "app/vemo.h"
#include "fields/fielditem.h"
#include "fields/homoefielditem.h"
#include "scene/simulscene.h"

#include <QGraphicsView>
#include <QMouseEvent>

class TestDoubleClick : public QObject
{
    Q_OBJECT

    std::unique_ptr<vemo> m_window;
    QGraphicsView *m_view = nullptr;

    SimulScene *scene() const { return m_window->simulScene(); }

    // One mouse event on the view's viewport at a scene point, as the
    // window system delivers it.
    void send(QEvent::Type type, QPointF scenePoint, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget *viewport = m_view->viewport();
        const QPointF local = m_view->mapFromScene(scenePoint);
        QMouseEvent event(type, local, viewport->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    // Press, release, the double-click (which takes the second press's
    // place) held while the mouse moves to 'to', release there.
    void doubleClickDrag(QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, from, button, button);
        send(QEvent::MouseButtonRelease, from, button, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, from, button, button);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
        send(QEvent::MouseMove, to, Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }

    QList<FieldItem *> fieldItems() const
    {
        QList<FieldItem *> fields;
        for (QGraphicsItem *item : scene()->items()) {
            if (isFieldItem(item))
                fields << static_cast<FieldItem *>(item);
        }
        return fields;
    }

    HomoEFieldItem *addField(QRectF rect)
    {
        auto *item = new HomoEFieldItem(QRectF(0, 0, rect.width(), rect.height()));
        scene()->connectFieldItem(item);
        scene()->addItem(item);
        item->setPos(rect.topLeft());
        item->setZValue(10);
        return item;
    }

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<vemo>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_view = m_window->findChild<QGraphicsView *>();
        QVERIFY(m_view);
        m_view->centerOn(100, 100);
    }
    void cleanup() { m_window.reset(); }

    // Drawing over an earlier field: a new field is drawn, the earlier one
    // neither moves nor gets selected.
    void insertModeDraws_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("electric") << int(SimulScene::InsertHomoEField);
        QTest::newRow("magnetic") << int(SimulScene::InsertHomoBField);
    }
    void insertModeDraws()
    {
        QFETCH(int, mode);
        HomoEFieldItem *earlier = addField(QRectF(40, 40, 120, 120));
        scene()->setSceneMode(SimulScene::SceneMode(mode));
        doubleClickDrag(QPointF(80, 80), QPointF(140, 150));
        QCOMPARE(earlier->pos(), QPointF(40, 40));
        QVERIFY(!earlier->isSelected());
        QCOMPARE(fieldItems().size(), 2);
    }

    // A right double-click in an insert mode leaves the selection alone, as
    // a right press there does.
    void rightDoubleClickKeepsTheSelection()
    {
        HomoEFieldItem *field = addField(QRectF(40, 40, 120, 120));
        scene()->setSceneMode(SimulScene::InsertHomoEField);
        field->setSelected(true);
        const QPointF empty(250, 250);
        send(QEvent::MouseButtonPress, empty, Qt::RightButton, Qt::RightButton);
        send(QEvent::MouseButtonRelease, empty, Qt::RightButton, Qt::NoButton);
        const bool afterPress = field->isSelected();
        send(QEvent::MouseButtonDblClick, empty, Qt::RightButton, Qt::RightButton);
        send(QEvent::MouseButtonRelease, empty, Qt::RightButton, Qt::NoButton);
        QVERIFY(afterPress);
        QVERIFY(field->isSelected());
    }
};

VEMO_TEST_MAIN(TestDoubleClick)
#include "tst_doubleclick.moc"
