// "Was ist das?" on the scene: Shift+F1, then a click on an item explains
// that item, in German and in English; a click on empty ground explains
// nothing. Driven by the real key and mouse events.

#include "comfortwindow.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "testsupport.h"

#include "app/language.h"
#include "widgets/whatsthis.h"

#include "scene/probevectoritems.h"

#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QWhatsThis>

namespace {

// The text the table gives for the key, in the installed language.
QString entryText(const char *key)
{
    // An unknown key gives an empty string, which then fails the test's check of the opening
    // words. The text depends on the language installed at the time of the call.
    for (const WhatsThis::Entry &entry : WhatsThis::entries())
        if (QByteArray(entry.key) == key)
            return WhatsThis::text(entry);
    return {};
}

// The what's-this box on screen, if any.
QWidget *shownBox()
{
    // Qt offers no public way to reach its what's-this box, so it is recognised by the class name
    // of the internal widget among the visible top-level windows.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && QByteArray(w->metaObject()->className()) == "QWhatsThat")
            return w;
    return nullptr;
}

// What is set up before Shift+F1: nothing more, a selected field (its
// handles show), a kept path beside the new one, or the vector arrows.
enum Setup { Plain, SelectedField, KeptPath, Vectors };

} // namespace

// Lets QTest store Setup in a table column and fetch it again. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

class TestSceneWhatsThis : public QObject
{
    Q_OBJECT

    std::unique_ptr<ComfortWindow> m_w;

private Q_SLOTS:
    void initTestCase() { initVemoResources(); }
    // What's-this mode, its box and the installed language belong to the whole application and
    // would outlive a row that failed half-way, so they are reset here for the next one.
    void cleanup()
    {
        QWhatsThis::hideText();
        if (QWhatsThis::inWhatsThisMode())
            QWhatsThis::leaveWhatsThisMode();
        m_w.reset();
        Languages::installLanguage(QCoreApplication::instance(), Languages::Language::German);
    }

    void clickExplainsTheItem_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("begins");
        // Eleven rows in each of the two languages, so 22 in all.
        for (bool english : { false, true }) {
            const char *l = english ? "en" : "de";
            // Adds one row and picks the expected opening words by language. The texts are UTF-8
            // because the German ones contain characters outside ASCII.
            auto row = [&](const char *what, bool simulation, QPointF at, const char *key,
                           const char *de, const char *en, Setup setup = Plain) {
                QTest::addRow("%s, %s", what, l)
                    << english << simulation << setup << at << QByteArray(key)
                    << QString::fromUtf8(english ? en : de);
            };
            // The middle of the electric field, which the test places at (40, 40) with a size of
            // 100 by 80.
            row("electric field", false, QPointF(90, 80), "scene:electricField",
                "Ein Bereich mit homogenem elektrischem Feld.",
                "A region of homogeneous electric field.");
            row("magnetic field", false, QPointF(250, 80), "scene:magneticField",
                "Ein Bereich mit homogenem Magnetfeld", "A region of homogeneous magnetic field");
            row("plate", false, QPointF(100, 205), "scene:plate", "Eine Metallplatte",
                "A metal plate");
            row("probe charge", false, QPointF(-59.5, -59.5), "scene:probe", "Die Probeladung",
                "The test charge");
            // A point on the x axis between the probe at x = -60 and the fields, which begin at y
            // = 40.
            row("axis", false, QPointF(60, 0), "scene:axes", "Die Achsen", "The axes");
            // The probe starts at (-60, -60) and flies along +x, so this point lies on the path,
            // 12 units past the start.
            row("flight path", true, QPointF(-48, -60), "scene:flightPath",
                "Die berechnete Flugbahn", "The calculated flight path");
            // Probe and path overlap here, and the probe's explanation has to win.
            row("probe over its path", true, QPointF(-59.5, -59.5), "scene:probe",
                "Die Probeladung", "The test charge");
            // An empty key means that neither a text nor a box may appear.
            row("empty ground", false, QPointF(-200, 300), "", "", "");
            // The point is found below: the right handle, the arrow's middle.
            row("handle", false, QPointF(), "scene:handle", "Ein Anfasser", "A handle",
                SelectedField);
            // The first run passes along y = -60 and the second starts at y = -80, so the click
            // meets the older path alone.
            row("kept path", true, QPointF(-48, -60), "scene:keptPath", "Eine mit „Bahn behalten“",
                "A flight path of an earlier calculation", KeptPath);
            row("vector arrow", true, QPointF(), "scene:vector", "Ein Pfeil an der Ladung",
                "An arrow at the charge", Vectors);
        }
    }
    void clickExplainsTheItem()
    {
        QFETCH(bool, english);
        QFETCH(bool, simulation);
        QFETCH(Setup, setup);
        QFETCH(QPointF, at);
        QFETCH(QByteArray, key);
        QFETCH(QString, begins);
        // The language is installed before the window is built, so the window starts out in it.
        Languages::installLanguage(QCoreApplication::instance(),
            english ? Languages::Language::English : Languages::Language::German);
        m_w = std::make_unique<ComfortWindow>();
        ComfortWindow &w = *m_w;
        QVERIFY(QTest::qWaitForWindowActive(w.w()));
        SimulScene *scene = w.scene();
        auto place = [&](FieldItem *item, QPointF pos) {
            scene->connectFieldItem(item);
            scene->addItem(item);
            item->setPos(pos);
        };
        place(new HomoEFieldItem(QRectF(0, 0, 100, 80)), QPointF(40, 40));
        place(new HomoBFieldItem(QRectF(0, 0, 100, 80)), QPointF(200, 40));
        place(new StopperItem(QPointF(0, 0), QPointF(120, 0)), QPointF(40, 200));
        w.probe()->setPos(-60, -60);
        w.probe()->setStartSpeedX(1e5);
        scene->setSteps(2000);
        if (simulation)
            w.act("simulModeAct")->trigger();
        QVERIFY(waitForCalculation(scene));
        // Brings the items into the visible part of the view, since the mouse click can only land
        // inside the viewport.
        w.view()->centerOn(100, 100);
        ComfortWindow::settle();
        if (setup == SelectedField) {
            // QGraphicsScene lists the items at a point from top to bottom, so last() is the
            // lowest one there, and that has to be the field itself.
            scene->items(QPointF(90, 80)).last()->setSelected(true);
            QGraphicsRectItem *handle = scene->resizeHandles().at(5);
            QVERIFY(handle->isVisible());
            at = handle->mapToScene(handle->rect().center());
        } else if (setup == KeptPath) {
            // The first run's path stays while the probe starts 20 px lower.
            w.child<QCheckBox>("keepPathField")->click();
            w.act("editModeAct")->trigger();
            w.probe()->setPos(-60, -80);
            w.act("simulModeAct")->trigger();
            QVERIFY(waitForCalculation(scene));
            ComfortWindow::settle();
        } else if (setup == Vectors) {
            w.child<QCheckBox>("vectorsVisibleField")->click();
            ComfortWindow::settle();
            VectorArrowItem *arrow = nullptr;
            for (QGraphicsItem *item : scene->items())
                if (auto *a = dynamic_cast<VectorArrowItem *>(item); a && a->isVisible())
                    arrow = a;
            QVERIFY(arrow);
            // The velocity arrow points along +x from the probe.
            const QRectF box = arrow->boundingRect();
            // Aims 4 units inside the right end of the arrow's bounding box, on its middle line,
            // and so away from the probe at its other end.
            at = arrow->mapToScene(QPointF(box.right() - 4, box.center().y()));
        }

        QTest::keyClick(w.w(), Qt::Key_F1, Qt::ShiftModifier);
        QTRY_VERIFY(QWhatsThis::inWhatsThisMode());
        // Clicks at the place in the viewport that belongs to the scene point.
        QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, w.at(at));
        ComfortWindow::settle();

        if (key.isEmpty()) {
            QVERIFY(w.viewport()->whatsThis().isEmpty());
            QVERIFY(!shownBox());
            return;
        }
        const QString expected = entryText(key.constData());
        QVERIFY2(expected.startsWith(begins), qPrintable(expected));
        // The explanation of the clicked item is carried by the viewport's own whatsThis text, so
        // the whole text is compared there.
        QCOMPARE(w.viewport()->whatsThis(), expected);
        // The box may appear a little after the click, so the check is repeated until it does.
        QTRY_VERIFY(shownBox());
    }
};

VEMO_TEST_MAIN(TestSceneWhatsThis)
#include "tst_scenewhatsthis.moc"
