// The status message of the calculation is painted before the synchronous
// run starts, with the wait cursor set.

#include "testsupport.h"

#include "app/vemo.h"
#include "scene/simulscene.h"

#include <QAction>
#include <QStatusBar>

namespace {

// Notes the status bar's message at every paint.
class PaintWatch : public QObject
{
public:
    QStringList painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The static_cast holds because the filter is installed on the status bar alone. It runs
        // before the bar handles the event, so the message noted is the one about to be drawn.
        if (event->type() == QEvent::Paint)
            painted << static_cast<QStatusBar *>(watched)->currentMessage();
        // Returning false passes the event on, so the bar still paints.
        return false;
    }
};

} // namespace

class TestCalculationNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messagePaintedBeforeTheRun()
    {
        vemo window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PaintWatch watch;
        window.statusBar()->installEventFilter(&watch);

        QStringList paintedAtStart;
        bool waitCursor = false;
        connect(window.simulScene(), &SimulScene::calculationAboutToStart, this, [&] {
            // The lambda copies the list while the signal is being emitted, so a paint during or
            // after the run cannot make the check below pass.
            paintedAtStart = watch.painted;
            waitCursor = QApplication::overrideCursor()
                && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        window.findChild<QAction *>(QStringLiteral("calculateAct"))->trigger();
        QVERIFY(paintedAtStart.contains(QStringLiteral("Berechne Flugbahn. Bitte Warten ...")));
        QVERIFY(waitCursor);
        // trigger() returns after the synchronous run, when cursor and message must both be gone.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
    }
};

VEMO_TEST_MAIN(TestCalculationNotice)
#include "tst_calculationnotice.moc"
