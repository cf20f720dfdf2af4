/*
 * Drives a complete main window through shortcuts, wheel, mouse and menu actions and judges the
 * result by the view's state and by counted pixels. Qt Test builds a new ComfortWindow before each
 * test function and data row and destroys it after, so the tests share nothing but the stored
 * settings, which are wiped as well. Tests that need a simulation follow a fixed order: open or
 * build an arrangement, trigger simulation mode, wait for the calculation, let the window settle,
 * and only then set zoom or time. Drawing tests grab the viewport in normal and in presentation
 * mode and compare the two pictures.
 */
#include "comfortwindow.h"
#include "contrast.h"
#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "testsupport.h"
#include "view/measuretool.h"
#include "widgets/diagramwidget.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTimeLine>
#include <QValueAxis>

#include <cmath>

namespace {

// The build has to define VEMO_EXAMPLES_DIR as a string literal, because QStringLiteral takes
// nothing else.
QString examplesDir()
{
    return QStringLiteral(VEMO_EXAMPLES_DIR);
}

// Each match adds 1, since a bool counts as 0 or 1 in a sum. The whole image is visited, so the
// result depends on the view's size; the tests therefore compare counts from the same view rather
// than expect exact numbers.
int countPixels(const QImage &image, const std::function<bool(QColor)> &match)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += match(image.pixelColor(x, y));
    }
    return n;
}

bool isOrange(QColor c)
{
    // The path colour, also blended with the background at antialiased edges.
    return c.red() > 200 && c.green() > 100 && c.green() < 200 && c.blue() < 120;
}

// Narrow bounds on purpose: green below 60 keeps this apart from isOrange, which needs green above
// 100, so no pixel is counted as both probe and path. Strongly blended edge pixels of the dot drop
// out too.
bool isRed(QColor c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// Exact equality, with no allowance for blended shades: an axis pixel counts only where it has the
// full colour.
bool isMagenta(QColor c)
{
    return c == QColor(Qt::darkMagenta);
}

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data fills the table, and the slot
// without that ending runs once for each row of it.
class TestViewComfort : public QObject
{
    Q_OBJECT

    std::unique_ptr<ComfortWindow> m_w;
    // Valid only while m_w holds a window, from init() to cleanup(). Pointers taken from it dangle
    // once m_w is reset, so fetch them again after rebuilding the window.
    ComfortWindow &win() { return *m_w; }
    GraphicsView *view() { return m_w->view(); }

    // The sequence goes to the main window as real key events, so the test covers the shortcut's
    // assignment as well as the action behind it.
    void keys(QKeySequence sequence, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keySequence(win().w(), sequence);
    }

    // The name must be in place before the action is triggered. A failed check in here returns
    // from this helper only; the test is marked as failed but its remaining lines still run.
    void openExample(const QString &name)
    {
        win().openName = examplesDir() + QLatin1Char('/') + name;
        win().act("openAct")->trigger();
        ComfortWindow::settle();
        QCOMPARE(win().warnings, 0);
    }

    // Compares in scene coordinates: the viewport's rectangle is mapped back to the scene, and the
    // path and each field must lie wholly inside it. As in openExample(), a failed check leaves
    // only this helper.
    void checkContentShown()
    {
        const QRectF visible = view()->mapToScene(view()->viewport()->rect()).boundingRect();
        const QGraphicsPathItem *path = win().scene()->flightPathItem();
        QVERIFY(!path->path().isEmpty());
        QVERIFY2(visible.contains(path->sceneBoundingRect()), "the path is cut off");
        for (const QGraphicsItem *item : win().scene()->items()) {
            if (isFieldItem(item))
                QVERIFY2(visible.contains(item->sceneBoundingRect()), "a field is cut off");
        }
    }

private Q_SLOTS:
    // Runs once, before the first window exists, so that the window finds its resources and starts
    // from empty settings.
    void initTestCase()
    {
        initVemoResources();
        // The presentation mode is remembered; these tests start from off.
        QSettings(QStringLiteral("vemo"), QStringLiteral("vemo")).clear();
    }

    // Runs before every test function and every data row. Waiting for the window to be active
    // matters because shortcuts and keyboard focus work only in an active window.
    void init()
    {
        m_w = std::make_unique<ComfortWindow>();
        QVERIFY(QTest::qWaitForWindowActive(win().w()));
    }
    // The window goes first and the settings are cleared after it, so that anything written while
    // it closes is removed as well and cannot reach the next test.
    void cleanup()
    {
        m_w.reset();
        QSettings(QStringLiteral("vemo"), QStringLiteral("vemo")).clear();
    }

    // One step is a factor of 1.25. Two steps down from 1.25 pass 1.0 and end at 0.8.
    void zoomStepsAndLimits()
    {
        QCOMPARE(view()->zoom(), 1.0);
        keys(QKeySequence(Qt::CTRL | Qt::Key_Equal));
        QCOMPARE(view()->zoom(), 1.25);
        keys(QKeySequence(Qt::CTRL | Qt::Key_Minus), 2);
        QCOMPARE(view()->zoom(), 0.8);
        // More steps than needed, to show that the zoom stops at its limit: from 0.8 about 13
        // steps reach 0.05, and from there 29 reach 32.
        keys(QKeySequence(Qt::CTRL | Qt::Key_Minus), 40);
        QCOMPARE(view()->zoom(), 0.05);
        keys(QKeySequence(Qt::CTRL | Qt::Key_Equal), 60);
        QCOMPARE(view()->zoom(), 32.0);
        keys(QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(view()->zoom(), 1.0);
    }

    // The status bar names the zoom after every way of zooming, and keeps it
    // beside the messages.
    void zoomShownInTheStatusBar()
    {
        auto *label = win().w()->statusBar()->findChild<QLabel *>(QStringLiteral("zoomLabel"));
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("100 %"));
        keys(QKeySequence(Qt::CTRL | Qt::Key_Equal));
        QCOMPARE(label->text(), QStringLiteral("125 %"));
        // From 125 % three steps down give 100, 80 and 64 %.
        keys(QKeySequence(Qt::CTRL | Qt::Key_Minus), 3);
        QCOMPARE(label->text(), QStringLiteral("64 %"));
        keys(QKeySequence(Qt::CTRL | Qt::Key_Minus), 40);
        QCOMPARE(label->text(), QStringLiteral("5 %"));
        // One step up from 5 % is 6.25 %, which the label rounds to 6 %.
        win().wheel(QPointF(0, 0), Qt::ControlModifier);
        QCOMPARE(label->text(), QStringLiteral("6 %"));
        keys(QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(label->text(), QStringLiteral("100 %"));
        openExample(QStringLiteral("braunsche-roehre.vmo"));
        keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
        // Makes sure the fit changed the zoom; otherwise a label stuck at 100 % would pass the
        // next check.
        QVERIFY(view()->zoom() != 1.0);
        QCOMPARE(label->text(), QStringLiteral("%1 %").arg(qRound(view()->zoom() * 100)));
        // A temporary message covers ordinary status bar widgets but not permanent ones, so this
        // fails if the label is added as an ordinary one.
        win().w()->statusBar()->showMessage(QStringLiteral("Eine Meldung"));
        QVERIFY(label->isVisible());
    }

    void ctrlWheelZoomsAboutTheMousePoint()
    {
        // An empty place of the scene: it stays under the mouse.
        const QPointF spot(-150, 120);
        // The mouse position is worked out after centring, because the same scene point lies at
        // another pixel once the view has moved.
        view()->centerOn(0, 0);
        const QPoint mouse = win().at(spot);
        win().wheel(spot, Qt::ControlModifier);
        QCOMPARE(view()->zoom(), 1.25);
        const QPointF under = view()->mapToScene(mouse);
        QVERIFY2(QLineF(under, spot).length() <= 1.0, "the point under the mouse moved");
        // A turn of -240 is two steps back: 1.25 to 1.0 to 0.8. The expected value is written as
        // the same divisions.
        win().wheel(under, Qt::ControlModifier, -240);
        QCOMPARE(view()->zoom(), 1.25 / 1.25 / 1.25);

        // Over an electric field in edit mode Control with the wheel still
        // turns it by 6 degrees, as before, and does not zoom.
        auto *field = new HomoEFieldItem(QRectF(0, 0, 100, 80));
        win().scene()->connectFieldItem(field);
        win().scene()->addItem(field);
        field->setPos(-300, -300);
        view()->centerOn(-250, -260);
        // The field covers 100 by 80 from (-300, -300), so (-250, -260) is its centre and the
        // wheel surely lands on it. The zoom is remembered to show that the event went to the
        // field alone.
        const double zoom = view()->zoom();
        win().wheel(QPointF(-250, -260), Qt::ControlModifier);
        QCOMPARE(field->rotation(), 6);
        QCOMPARE(view()->zoom(), zoom);
    }

    void statusBarPositionAt400Percent()
    {
        view()->setZoom(4);
        view()->centerOn(100, 100);
        const QPoint centre = view()->mapFromScene(QPointF(100, 100));
        const QPoint mouse = centre + QPoint(40, 20);
        QTest::mouseMove(view()->viewport(), mouse);
        // 40 and 20 device pixels are 10 and 5 scene pixels at 400 %.
        const QPointF scenePoint = view()->mapToScene(mouse);
        // Half a scene pixel of tolerance is 2 device pixels at this zoom, enough for rounding to
        // whole pixels on the way there and back.
        QVERIFY(QLineF(scenePoint, QPointF(110, 105)).length() <= 0.5);
        QCOMPARE(win().w()->statusBar()->currentMessage(),
            mousePositionText(scenePoint, win().scene()->meterPerPx()));
    }

    // At 400 % a line that grew with the zoom would be 4 pixels wide. The row y = 30 is chosen so
    // that no horizontal grid line runs along it, which would colour the whole row.
    void gridStaysOneDevicePixelAtAnyZoom()
    {
        view()->setZoom(4);
        view()->centerOn(30, 30);
        const QImage image = view()->viewport()->grab().toImage();
        // The vertical grid line at x = 20 crosses the row of y = 30.
        const QPoint p = view()->mapFromScene(QPointF(20, 30));
        int width = 0;
        // The 13 columns around the line hold just one grid line, as the next is 80 pixels away,
        // so the sum is that line's width.
        for (int x = p.x() - 6; x <= p.x() + 6; ++x)
            width += image.pixelColor(x, p.y()) == QColor(Qt::lightGray);
        QCOMPARE(width, 1);
        // and the next line is 80 device pixels (20 scene pixels) further.
        const QPoint next = view()->mapFromScene(QPointF(40, 30));
        QCOMPARE(next.x() - p.x(), 80);
        // One pixel to either side is allowed for rounding; within these three columns there must
        // still be exactly one grey pixel.
        int at = 0;
        for (int x = next.x() - 1; x <= next.x() + 1; ++x)
            at += image.pixelColor(x, p.y()) == QColor(Qt::lightGray);
        QCOMPARE(at, 1);
    }

    // Builds one row per example file, so a new example is tested without a change here. The
    // minimum of two catches a wrong directory, which would otherwise give an empty list.
    void simulationModeShowsTheWholePath_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList files
            = QDir(examplesDir()).entryList({ QStringLiteral("*.vmo") }, QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 2);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << file;
    }
    void simulationModeShowsTheWholePath()
    {
        QFETCH(QString, name);
        openExample(name);
        // Opening fits the arrangement.
        QVERIFY(view()->showsWhole(view()->contentRect()));
        // Zoomed in far, then the simulation: the whole path comes into view.
        view()->setZoom(8);
        // The zoom of 8 set just before makes sure that the fit has something to do. Path and fit
        // are there only after the calculation has ended and the window has settled.
        win().act("simulModeAct")->trigger();
        QVERIFY(waitForCalculation(win().scene()));
        ComfortWindow::settle();
        QCOMPARE(win().w()->windowMode(), vemo::SimulMode);
        checkContentShown();
        // Fitting a very large path must not push the zoom below the limit that holds for zooming
        // by hand.
        QVERIFY(view()->zoom() >= GraphicsView::kMinZoom);
    }

    void showAllFitsAfterZoomingAway()
    {
        openExample(QStringLiteral("braunsche-roehre.vmo"));
        view()->setZoom(32);
        view()->centerOn(-5000, -5000);
        // Proves that the content is really out of view first, so the last check can succeed only
        // through the shortcut.
        QVERIFY(!view()->showsWhole(view()->contentRect()));
        keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
        QVERIFY(view()->showsWhole(view()->contentRect()));
    }

    void followingKeepsTheProbeInView()
    {
        openExample(QStringLiteral("braunsche-roehre.vmo"));
        win().act("followProbeAct")->trigger();
        QVERIFY(win().act("followProbeAct")->isChecked());
        win().act("simulModeAct")->trigger();
        QVERIFY(waitForCalculation(win().scene()));
        ComfortWindow::settle();
        // Set after simulation mode has settled, because entering that mode fits the path and
        // would replace an earlier zoom.
        view()->setZoom(6);
        QTimeLine *timeLine = win().scene()->timeLine();
        for (int t : { 1, 4, 7, 9 }) {
            // Multiplied before it is divided: t / 10 in whole numbers would be 0 for all four
            // values. The time line is not started; setting its time moves the probe directly.
            timeLine->setCurrentTime(timeLine->duration() * t / 10);
            QVERIFY2(view()->showsWhole(win().probe()->sceneBoundingRect()),
                qPrintable(QStringLiteral("probe out of view at %1/10").arg(t)));
        }
        // Without the option the view stays where it is.
        win().act("followProbeAct")->trigger();
        // Far from the arrangement, so a view that still followed the probe would have to jump
        // back and fail the last check.
        view()->centerOn(-5000, -5000);
        timeLine->setCurrentTime(timeLine->duration() / 2);
        QVERIFY(!view()->showsWhole(win().probe()->sceneBoundingRect()));
    }

    // "Ladung verfolgen" keeps the probe well inside the view, with the path
    // ahead in sight, frame after frame, and what the screen shows is the
    // view painted whole: no gaps in the axes from scrolled pieces.
    void followingShowsThePathAhead()
    {
        openExample(QStringLiteral("braunsche-roehre.vmo"));
        win().act("followProbeAct")->trigger();
        win().act("simulModeAct")->trigger();
        QVERIFY(waitForCalculation(win().scene()));
        ComfortWindow::settle();
        view()->setZoom(6);
        QTimeLine *timeLine = win().scene()->timeLine();
        // A fifth less than the margin the view itself uses, which leaves some room for a probe
        // near the edge of its allowed zone.
        const double margin = GraphicsView::kFollowMargin * 0.8;
        for (int frame = 1; frame <= 120; ++frame) {
            // Small steps, ending at 120/130 or about 92 % of the duration, so the view moves
            // gradually as in playback and not in jumps that might repaint everything.
            timeLine->setCurrentTime(timeLine->duration() * frame / 130);
            // Lets each frame reach the screen. Without it the scrolled pieces would never be
            // painted one by one, and the picture comparison below would test nothing.
            QCoreApplication::processEvents();
            const QRectF visible = view()->mapToScene(view()->viewport()->rect()).boundingRect();
            const QPointF at = win().probe()->sceneBoundingRect().center();
            // The probe's place as a fraction of the view, 0 at the left edge and 1 at the right.
            // With a view from 100 to 300 and the probe at 150 this gives 0.25.
            const double fx = (at.x() - visible.left()) / visible.width();
            const double fy = (at.y() - visible.top()) / visible.height();
            QVERIFY2(fx >= margin && fx <= 1 - margin && fy >= margin && fy <= 1 - margin,
                qPrintable(QStringLiteral("frame %1: probe at %2, %3 of the view")
                               .arg(frame)
                               .arg(fx)
                               .arg(fy)));
        }
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        QWidget *port = view()->viewport();
        // Takes the pixels from the screen, not from QWidget::grab(), which would paint the widget
        // anew and so hide leftovers of earlier frames. The viewport's corner is mapped to its
        // window because grabWindow() counts from there.
        const auto onScreen = [port] {
            const QPoint at = port->mapTo(port->window(), QPoint(0, 0));
            return port->screen()
                ->grabWindow(port->window()->winId(), at.x(), at.y(), port->width(), port->height())
                .toImage();
        };
        const QImage afterFrames = onScreen();
        // Asks for a full repaint at the same time and position. The two pictures must then match
        // pixel for pixel; a difference is a piece that scrolling left stale.
        port->update();
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        const QImage whole = onScreen();
        QCOMPARE(afterFrames.size(), whole.size());
        QVERIFY(afterFrames == whole);
    }

    // Each row gives a dock's object name, its text in the menu with the ampersand of the
    // mnemonic, and whether the dock belongs to simulation mode.
    void closedDocksComeBackThroughTheMenu_data()
    {
        QTest::addColumn<QString>("dockName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("simulation");
        QTest::newRow("probe") << "probeDock"
                               << "&Probleladung" << false;
        QTest::newRow("settings") << "editSettingsDock"
                                  << "&Allgemeines (Bearbeitung)" << false;
        QTest::newRow("field") << "fieldDock"
                               << "&Feldeinstellungen" << false;
        QTest::newRow("animation") << "simulSettingsDock"
                                   << "Allgemeines (&Simulation)" << true;
        QTest::newRow("data") << "dataDock"
                              << "&Daten" << true;
    }
    void closedDocksComeBackThroughTheMenu()
    {
        QFETCH(QString, dockName);
        QFETCH(QString, text);
        QFETCH(bool, simulation);
        // Only the docks of simulation mode need the switch; the others are already shown in the
        // window as it starts.
        if (simulation) {
            win().act("simulModeAct")->trigger();
            QVERIFY(waitForCalculation(win().scene()));
            ComfortWindow::settle();
        }
        // The Latin-1 copy of the name lives until the end of this statement, so the pointer may
        // be used for this call but not kept.
        QDockWidget *dock = win().dock(dockName.toLatin1().constData());
        QVERIFY(!dock->isHidden());
        // Closed by its own close button.
        auto *close
            = dock->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(dock->isHidden());

        QMenu *windows = win().child<QMenu>("windowsMenu");
        QAction *entry = nullptr;
        // The entry is looked up by its visible text, ampersand included, so a changed caption
        // makes the search end with a null pointer and the next check fail.
        for (QAction *a : windows->actions()) {
            if (a->text() == text)
                entry = a;
        }
        QVERIFY(entry);
        QVERIFY(!entry->isChecked());
        entry->trigger();
        QVERIFY(!dock->isHidden());
        QCOMPARE(win().w()->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        QVERIFY(entry->isChecked());
        // One entry for each of the five docks in the data table; a dock added to the menu needs a
        // row there and a new number here.
        QCOMPARE(windows->actions().size(), 5);
    }

    void dockOfTheOtherModeOpensInTheLeftArea()
    {
        // The data dock is not in the window in edit mode; the menu puts it
        // there instead of leaving a stray widget.
        QDockWidget *data = win().dock("dataDock");
        // Checked beforehand to show that the dock has no place in the window yet, so the left
        // area found afterwards comes from the menu action.
        QCOMPARE(win().w()->dockWidgetArea(data), Qt::NoDockWidgetArea);
        data->toggleViewAction()->trigger();
        QCOMPARE(win().w()->dockWidgetArea(data), Qt::LeftDockWidgetArea);
        QVERIFY(!data->isHidden());
    }

    void spacePlaysAndPausesInSimulationMode()
    {
        openExample(QStringLiteral("braunsche-roehre.vmo"));
        QAction *playPause = win().act("playPauseAct");
        QTimeLine *timeLine = win().scene()->timeLine();
        // In edit mode Space does nothing.
        QTest::keyClick(win().w(), Qt::Key_Space);
        QVERIFY(!playPause->isChecked());
        QCOMPARE(timeLine->state(), QTimeLine::NotRunning);

        win().act("simulModeAct")->trigger();

        QVERIFY(waitForCalculation(win().scene()));
        ComfortWindow::settle();
        // The same key first starts and then pauses: the time line must go to Paused, not back to
        // NotRunning, so that the animation can go on from where it stopped.
        QTest::keyClick(win().w(), Qt::Key_Space);
        QVERIFY(playPause->isChecked());
        QCOMPARE(timeLine->state(), QTimeLine::Running);
        QTest::keyClick(win().w(), Qt::Key_Space);
        QVERIFY(!playPause->isChecked());
        QCOMPARE(timeLine->state(), QTimeLine::Paused);

        // A text field keeps its Space.
        auto *duration = win().dock("simulSettingsDock")->findChild<QDoubleSpinBox *>();
        QVERIFY(duration);
        // A field in a dock hidden behind another tab cannot take the focus, so the dock is
        // brought to the front first. Focus may arrive late, hence the waiting check below.
        win().dock("simulSettingsDock")->raise();
        duration->setFocus();
        QTRY_VERIFY(duration->hasFocus());
        QTest::keyClick(duration, Qt::Key_Space);
        QVERIFY(!playPause->isChecked());
        QCOMPARE(timeLine->state(), QTimeLine::Paused);
    }

    // The shortcuts stand in parentheses after the action's name, several of them separated by a
    // comma, as for redo.
    void toolTipsShowTheShortcuts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("undo") << "undoAct"
                              << "Rückgängig (Ctrl+Z)";
        QTest::newRow("redo") << "redoAct"
                              << "Wiederholen (Ctrl+Shift+Z, Ctrl+Y)";
        QTest::newRow("edit mode") << "editModeAct"
                                   << "Bearbeitungsmodus (Ctrl+E)";
        QTest::newRow("simulation mode") << "simulModeAct"
                                         << "Simulationsmodus (Ctrl+R)";
        QTest::newRow("play") << "playPauseAct"
                              << "Animation starten und pausieren (Leertaste)";
        QTest::newRow("open") << "openAct"
                              << "Öffnen... (Ctrl+O)";
        QTest::newRow("save") << "saveAct"
                              << "Speichern (Ctrl+S)";
    }
    void toolTipsShowTheShortcuts()
    {
        QFETCH(QString, action);
        QFETCH(QString, toolTip);
        QCOMPARE(win().act(action.toLatin1().constData())->toolTip(), toolTip);
    }

    void presentationModeDrawing()
    {
        openExample(QStringLiteral("braunsche-roehre.vmo"));
        win().act("simulModeAct")->trigger();
        QVERIFY(waitForCalculation(win().scene()));
        ComfortWindow::settle();
        QVERIFY(win().scene()->isFlightPathAntialiased());
        // The origin with the axis cross, the probe and a part of the path.
        view()->setZoom(1);
        view()->centerOn(win().probe()->pos());
        QApplication::processEvents();
        const QImage normal = view()->viewport()->grab().toImage();
        // The pen is checked besides the pixels: 1 wide now and 3 in presentation mode.
        QCOMPARE(win().scene()->flightPathItem()->pen().widthF(), 1.0);

        win().act("presentationModeAct")->trigger();
        QVERIFY(win().act("presentationModeAct")->isChecked());
        QApplication::processEvents();
        const QImage large = view()->viewport()->grab().toImage();
        QCOMPARE(win().scene()->flightPathItem()->pen().widthF(), 3.0);

        const int pathNormal = countPixels(normal, isOrange);
        const int pathLarge = countPixels(large, isOrange);
        QVERIFY2(pathNormal > 50, qPrintable(QString::number(pathNormal)));
        // Three times the pen width does not give exactly three times the pixels, since blended
        // edges count in part and the path may overlap itself; more than double is enough to show
        // the change.
        QVERIFY2(pathLarge > 2 * pathNormal,
            qPrintable(QStringLiteral("%1 vs %2").arg(pathLarge).arg(pathNormal)));
        // The probe: a 5 px dot, three times larger (nine times the area).
        const int probeNormal = countPixels(normal, isRed);
        const int probeLarge = countPixels(large, isRed);
        // A dot 5 pixels wide covers about 20 pixels, which lies well between 10 and 40. At 15
        // pixels it covers about 177, clearly more than six times 20.
        QVERIFY2(probeNormal > 10 && probeNormal < 40, qPrintable(QString::number(probeNormal)));
        QVERIFY2(probeLarge > 6 * probeNormal,
            qPrintable(QStringLiteral("%1 vs %2").arg(probeLarge).arg(probeNormal)));
        QVERIFY(win().w()->statusBar()->font().pointSizeF() > win().w()->font().pointSizeF());

        // Off again gives exactly the first picture (once the docks have
        // been laid out for their normal texts again).
        win().act("presentationModeAct")->trigger();
        ComfortWindow::settle();
        const QImage again = view()->viewport()->grab().toImage();
        QCOMPARE(again.size(), normal.size());
        // The glyphs of the two axis labels may come from another glyph
        // cache on the second drawing (a shade of 1/255 apart); their font
        // and pen are compared instead.
        QRegion labels;
        // The region of the labels is collected in view pixels, 2 pixels larger on each side to
        // take in blended edges, and is left out of the comparison below.
        for (QGraphicsSimpleTextItem *label : win().scene()->axisLabels()) {
            labels += view()
                          ->mapFromScene(label->sceneBoundingRect())
                          .boundingRect()
                          .adjusted(-2, -2, 2, 2);
            QCOMPARE(label->font(), QFont());
            QCOMPARE(label->pen().widthF(), 1.0);
        }
        int differing = 0;
        for (int y = 0; y < again.height(); ++y) {
            for (int x = 0; x < again.width(); ++x) {
                if (!labels.contains(QPoint(x, y)))
                    differing += again.pixel(x, y) != normal.pixel(x, y);
            }
        }
        // No tolerance outside the labels: a single pixel that differs means some part of the
        // drawing did not return to its normal state.
        QCOMPARE(differing, 0);
        QCOMPARE(win().w()->statusBar()->font(), win().w()->font());
    }

    void presentationModeThickensTheAxisCross()
    {
        view()->setZoom(1);
        view()->centerOn(50, 50);
        QApplication::processEvents();
        const int thin = countPixels(view()->viewport()->grab().toImage(), isMagenta);
        win().act("presentationModeAct")->trigger();
        QApplication::processEvents();
        const int thick = countPixels(view()->viewport()->grab().toImage(), isMagenta);
        // The lower bound makes sure the axis cross is in the picture; with a count of 0 before, a
        // handful of pixels would pass as more than double.
        QVERIFY2(thin > 150, qPrintable(QString::number(thin)));
        QVERIFY2(thick > 2 * thin, qPrintable(QStringLiteral("%1 vs %2").arg(thick).arg(thin)));
    }

    // Projected, the window is seen as if scaled to 30 %: there every
    // field's outline, arrow and symbol and the plate still stand out from
    // the white paper by 3:1, as a line must.
    void presentationModeLinesAtThirtyPercent()
    {
        // Fields and plate sit at odd offsets such as -157, 3 pixels from the grid line at -160,
        // so the sampled points do not fall on the grid.
        SimulScene *scene = win().scene();
        auto *e = new HomoEFieldItem(QRectF(0, 0, 100, 70));
        scene->addItem(e);
        e->setPos(-157, -133);
        auto *b = new HomoBFieldItem(QRectF(0, 0, 100, 70));
        scene->addItem(b);
        b->setPos(-157, 27);
        auto *plate = new StopperItem(QPointF(33, -87), QPointF(133, -87));
        scene->addItem(plate);
        view()->setZoom(1);
        view()->centerOn(0, 0);
        ComfortWindow::settle();

        struct Place
        {
            const char *what;
            QPointF at;
        };
        // Off the grid lines, which the paper's contrast cannot mistake for
        // an item's anyway (light grey on white stays below 3:1).
        const QList<Place> places { { "electric outline", QPointF(-157, -103) },
            { "electric arrow", QPointF(-143, -113) }, { "magnetic outline", QPointF(-157, 53) },
            { "magnetic cross", QPointF(-138, 46) }, { "plate", QPointF(83, -82) } };
        // Returns six numbers: one for each place in the reduced picture and, last, the plate at
        // full size. It switches the mode only if it differs from the one asked for, so calls may
        // come in any order.
        auto contrasts = [&](bool on) {
            if (win().act("presentationModeAct")->isChecked() != on)
                win().act("presentationModeAct")->trigger();
            ComfortWindow::settle();
            const QImage full = view()->viewport()->grab().toImage();
            const QImage small
                = full.scaled(full.size() * 0.3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QList<double> found;
            for (const Place &place : places) {
                // Only a warning, because QVERIFY returns without a value and cannot stand in a
                // lambda that returns a list.
                if (!full.rect().contains(view()->mapFromScene(place.at)))
                    qWarning("%s lies outside the view", place.what);
                // The rounded point may miss the line by a pixel, so the strongest contrast in the
                // 3 by 3 pixels around it counts.
                const QPoint p = view()->mapFromScene(place.at) * 0.3;
                found << strongestContrast(
                    small, QRect(p - QPoint(1, 1), p + QPoint(1, 1)), GraphicsView::kPaperColour);
            }
            // The plate itself, at full size.
            const QPoint inside = view()->mapFromScene(QPointF(83, -82));
            found << contrastRatio(full.pixelColor(inside), GraphicsView::kPaperColour);
            return found;
        };
        const QList<double> normal = contrasts(false);
        const QList<double> large = contrasts(true);
        for (int i = 0; i < places.size(); ++i) {
            QVERIFY2(large.at(i) >= 3.0,
                qPrintable(QStringLiteral("%1 at 30 %: %2:1 (normal %3:1)")
                               .arg(QLatin1String(places.at(i).what))
                               .arg(large.at(i), 0, 'f', 2)
                               .arg(normal.at(i), 0, 'f', 2)));
        }
        // The loop above stops at places.size(), so the extra value at the end of the list is
        // checked here.
        QVERIFY2(large.last() >= 3.0, qPrintable(QStringLiteral("plate %1:1").arg(large.last())));
        // Off again: the described thin lines and the pale plate.
        const QList<double> again = contrasts(false);
        QCOMPARE(again, normal);
    }

    // Every text of every dock and the status bar is drawn 1.6 times as
    // large (a line height of 6.5 pixels or more at 30 %, and the forms
    // still fit beside the view on a 1024x768 screen), the scene's own texts
    // twice as large (7 pixels or more at 30 %).
    void presentationModeTextsAtThirtyPercent()
    {
        openExample(QStringLiteral("zyklotron.vmo"));
        win().act("simulModeAct")->trigger();
        QVERIFY(waitForCalculation(win().scene()));
        ComfortWindow::settle();
        // A kept path for comparison, with its label.
        auto *keep = win().child<QCheckBox>("keepPathField");
        // Clicks near the left end, where the box itself is drawn. The middle of a wide check box
        // may lie beyond its text, where a click does nothing.
        QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(keep->height() / 2, keep->height() / 2));
        QVERIFY(keep->isChecked());
        // Leaving the simulation and starting it again with the box ticked gives a second run,
        // with the first path kept beside it.
        win().act("editModeAct")->trigger();
        win().act("simulModeAct")->trigger();
        QVERIFY(waitForCalculation(win().scene()));
        ComfortWindow::settle();
        win().act("measureAct")->trigger();
        const QPoint from = view()->mapFromScene(QPointF(0, 0));
        QTest::mousePress(view()->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseRelease(
            view()->viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(60, 30));
        win().act("presentationModeAct")->trigger();
        ComfortWindow::settle();

        // The line height as seen at 30 %. The limit of 6.5 means about 21.7 pixels at full size,
        // the limit of 7 about 23.3.
        auto seenHeight = [](const QFont &font) { return QFontMetricsF(font).height() * 0.3; };
        // Taken with presentation mode already on: the window's own font stays normal, only docks
        // and status bar get the larger one, so it can serve as the measure.
        const double normalHeight = seenHeight(win().w()->font());
        auto formLarge = [&](const QFont &font) {
            return seenHeight(font) >= 6.5 && seenHeight(font) >= 1.5 * normalHeight;
        };
        // Names are collected instead of failing at the first one, so that one run reports every
        // text that stayed small.
        QStringList small;
        int checked = 0;
        for (QDockWidget *dock : win().w()->findChildren<QDockWidget *>()) {
            if (!dock->isVisible())
                continue;
            if (!formLarge(dock->font()))
                small << dock->objectName();
            for (QWidget *child : dock->findChildren<QWidget *>()) {
                const bool text = qobject_cast<QLabel *>(child)
                    || qobject_cast<QAbstractButton *>(child)
                    || qobject_cast<QAbstractSpinBox *>(child) || qobject_cast<QComboBox *>(child)
                    || qobject_cast<QGroupBox *>(child);
                // Fields that are hidden within their dock are skipped, as nobody reads them.
                if (!text || !child->isVisibleTo(dock))
                    continue;
                ++checked;
                if (!formLarge(child->font()))
                    small << dock->objectName() + QLatin1Char('/')
                            + child->metaObject()->className() + QLatin1Char(' ')
                            + child->objectName();
            }
        }
        // Guards against a search that finds next to nothing, with which the empty list below
        // would prove little.
        QVERIFY2(checked > 30, qPrintable(QString::number(checked)));
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral(", "))));
        QVERIFY(formLarge(win().w()->statusBar()->font()));
        // The diagram's axes and legend.
        auto *diagrams = win().w()->findChild<DiagramWidget *>();
        QVERIFY(diagrams);
        QChart *chart = diagrams->chart();
        for (QAbstractAxis *axis : chart->axes())
            QVERIFY(formLarge(axis->labelsFont()));
        QVERIFY(formLarge(chart->legend()->font()));
        // The scene's texts: axis names, the measurement and the kept path's
        // label; the kept path's line is thick as well.
        for (QGraphicsSimpleTextItem *label : win().scene()->axisLabels())
            QVERIFY(seenHeight(label->font()) >= 7);
        int otherTexts = 0;
        int keptPaths = 0;
        for (QGraphicsItem *item : win().scene()->items()) {
            auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item);
            if (text && text->isVisible() && !win().scene()->axisLabels().contains(text)) {
                ++otherTexts;
                QVERIFY2(seenHeight(text->font()) >= 7, qPrintable(text->text()));
            }
            auto *path = qgraphicsitem_cast<QGraphicsPathItem *>(item);
            // The dashed pen is what tells a kept path from the current one here.
            if (path && path->pen().style() == Qt::DashLine) {
                ++keptPaths;
                QVERIFY(path->pen().widthF() >= 3);
            }
        }
        // Exactly the measurement's text and the kept path's label. The counts also prove that the
        // loop met them, as its checks would pass if neither existed.
        QCOMPARE(otherTexts, 2);
        QCOMPARE(keptPaths, 1);

        // Off again: every dock takes the window's font again.
        win().act("presentationModeAct")->trigger();
        ComfortWindow::settle();
        for (QDockWidget *dock : win().w()->findChildren<QDockWidget *>())
            QCOMPARE(dock->font(), win().w()->font());
        for (QAbstractAxis *axis : chart->axes())
            QVERIFY(!formLarge(axis->labelsFont()));
    }

    void presentationModeIsRemembered()
    {
        win().act("presentationModeAct")->trigger();
        // The old window is destroyed before the new one is built. A plain assignment would do it
        // the other way round, and the new window might read the settings before the old one was
        // gone.
        m_w.reset();
        m_w = std::make_unique<ComfortWindow>();
        QVERIFY(win().act("presentationModeAct")->isChecked());
        QVERIFY(win().scene()->presentationMode());
        QCOMPARE(win().scene()->flightPathItem()->pen().widthF(), 3.0);
        win().act("presentationModeAct")->trigger();
        // The way back is tested too: switching off must be stored just like switching on.
        m_w.reset();
        m_w = std::make_unique<ComfortWindow>();
        QVERIFY(!win().act("presentationModeAct")->isChecked());
        QCOMPARE(win().scene()->flightPathItem()->pen().widthF(), 1.0);
    }
};

// The include after it brings in the meta-object code, which has to be compiled here because the
// Q_OBJECT class is defined in a source file and not in a header.
VEMO_TEST_MAIN(TestViewComfort)
#include "tst_viewcomfort.moc"
