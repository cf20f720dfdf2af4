// The order actions follow the stack: when field items come or go or a
// stacking value changes, the actions are worked out again for the
// selection.

#include "testsupport.h"

#include "app/vemo.h"
#include "fields/homoefielditem.h"
#include "scene/simulscene.h"

#include <QAction>
#include <QMenu>

class TestOrderActions : public QObject
{
    Q_OBJECT

    static QAction *act(vemo &window, const char *name)
    {
        return window.findChild<QAction *>(QLatin1String(name));
    }

    static HomoEFieldItem *addField(SimulScene *scene, double z)
    {
        auto *item = new HomoEFieldItem(QRectF(0, 0, 40, 40));
        scene->connectFieldItem(item);
        scene->addItem(item);
        item->setZValue(z);
        return item;
    }

private Q_SLOTS:
    void followTheStack()
    {
        vemo window;
        SimulScene *scene = window.simulScene();
        HomoEFieldItem *lower = addField(scene, 10);
        HomoEFieldItem *upper = addField(scene, 11);
        lower->setSelected(true);
        QVERIFY(act(window, "upAct")->isEnabled());
        QVERIFY(act(window, "topAct")->isEnabled());
        QVERIFY(!act(window, "downAct")->isEnabled());

        // The top item deletes itself through its own context menu.
        std::unique_ptr<QMenu> menu(upper->createContextMenu());
        QAction *remove = menu->actions().value(0);
        QCOMPARE(remove->text(), QStringLiteral("Löschen"));
        remove->trigger();
        QTRY_VERIFY(!act(window, "upAct")->isEnabled());
        QVERIFY(!act(window, "topAct")->isEnabled());

        // A new item above: the selected one can go up again.
        HomoEFieldItem *newer = addField(scene, 12);
        QTRY_VERIFY(act(window, "upAct")->isEnabled());

        // A stacking value changed from elsewhere.
        newer->setZValue(9);
        QTRY_VERIFY(!act(window, "upAct")->isEnabled());
        QVERIFY(act(window, "downAct")->isEnabled());
    }
};

VEMO_TEST_MAIN(TestOrderActions)
#include "tst_orderactions.moc"
