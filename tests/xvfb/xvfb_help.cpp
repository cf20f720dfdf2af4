/*
 * Drives the main window by key presses under the xcb platform and inspects what appears. The
 * first test follows one help window from its creation by F1 through its first picture, a link and
 * a close to its return, so its steps build on each other. The second starts from a fresh main
 * window and asks for the mode of Shift+F1. The picture is checked by pixels: its text position in
 * the document gives its place and laid-out width, and the grabbed viewport is held against the
 * resource image scaled to that width.
 */
#include "app/helpwindow.h"
#include "app/vemo.h"
#include "testsupport.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QWhatsThis>

// F1 on a real X server: the handbook opens in its own window, from the
// resources, and its pictures are drawn.
class TestXvfbHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        initVemoResources();
    }

    void f1OpensTheHandbookWithItsPictures()
    {
        vemo window;
        window.resize(1000, 700);
        window.show();
        // Key shortcuts depend on the active window, so the window is first exposed and then
        // activated before a key is sent.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // With no help window beforehand, the one found later must come from the key press.
        QVERIFY(!window.findChild<HelpWindow *>());
        QTest::keyClick(&window, Qt::Key_F1);
        HelpWindow *help = nullptr;
        // The macro evaluates the whole expression again until it holds or time runs out. So the
        // search is repeated, and the null test guards isVisible() while nothing has been found.
        QTRY_VERIFY((help = window.findChild<HelpWindow *>()) && help->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->windowTitle(), QStringLiteral("Handbuch - vemo"));

        QTextBrowser *browser = help->browser();
        QCOMPARE(browser->source(), QUrl(HelpWindow::handbookUrl()));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Schnellstart in fünf Schritten")));

        // The first picture: find it in the document, scroll to it and
        // compare what the browser drew with the picture itself.
        QTextDocument *document = browser->document();
        // -1 stands for "no picture yet". The break below leaves only the loop over fragments; the
        // test of position ends the loop over blocks.
        int position = -1;
        QTextImageFormat format;
        for (QTextBlock block = document->begin(); block.isValid() && position < 0;
             block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    position = it.fragment().position();
                    format = it.fragment().charFormat().toImageFormat();
                    break;
                }
        QVERIFY2(position >= 0, "the handbook shows no picture");
        // The document names pictures relative to its own page. A name "a/b.png" on a page in
        // qrc:/handbuch/ resolves to the path /handbuch/a/b.png, and QImage reads that as
        // ":/handbuch/a/b.png", since it takes no qrc URLs.
        const QUrl pictureUrl = browser->source().resolved(QUrl(format.name()));
        QImage picture(QLatin1Char(':') + pictureUrl.path());
        QVERIFY2(!picture.isNull(), qPrintable(pictureUrl.toString() + " is not in the resources"));
        // Shrunk to the page, never wider than the viewport.
        QTRY_VERIFY(imageWidthAt(document, position) > 0
            && imageWidthAt(document, position) <= browser->viewport()->width());

        QTextCursor cursor(document);
        cursor.setPosition(position);
        browser->setTextCursor(cursor);
        browser->ensureCursorVisible();
        QTest::qWait(100);
        // The rectangle is in viewport coordinates, so it is right only after the scrolling above
        // has settled.
        const QRect at = browser->cursorRect(cursor);
        const int width = qRound(imageWidthAt(document, position));
        // Keeps the proportions, truncated to whole pixels: a picture of 800x600 laid out 500 wide
        // counts as 375 high.
        const int height = picture.height() * width / picture.width();
        // The cursor stands before the picture, on its line: the picture's
        // bottom is the line's bottom.
        QRect drawn(at.left(), at.bottom() + 1 - height, width, height);
        // The picture may reach beyond the visible part, so only the overlap counts. The four
        // pixels taken off each side keep rounding at the edges out of the comparison.
        drawn = drawn.intersected(browser->viewport()->rect()).adjusted(4, 4, -4, -4);
        // Also makes sure that the loops below sample some pixels, as the mean divides by their
        // number.
        QVERIFY2(drawn.width() > 100 && drawn.height() > 50,
            qPrintable(QStringLiteral("too little of the picture is visible: %1x%2")
                           .arg(drawn.width())
                           .arg(drawn.height())));
        const QImage screen
            = browser->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage scaled
            = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32);
        // The picture's corner before clipping. If its top lies at -50, the clipped and inset area
        // starts at 4, and row 4 of the viewport is compared with row 54 of the picture.
        const QPoint offset(at.left(), at.bottom() + 1 - height);
        double difference = 0;
        // Counts the sampled pixels; the distinct colours among them are gathered in the set.
        int colours = 0;
        QSet<QRgb> seen;
        // Every second pixel in both directions is enough for an average.
        for (int y = drawn.top(); y <= drawn.bottom(); y += 2)
            for (int x = drawn.left(); x <= drawn.right(); x += 2) {
                const QRgb s = screen.pixel(x, y);
                const QRgb r = scaled.pixel(x - offset.x(), y - offset.y());
                // Adds up the three channel differences, so the mean divides by 3 as well: a pixel
                // off by 6, 3 and 0 counts as 3 on the scale from 0 to 255.
                difference += qAbs(qRed(s) - qRed(r)) + qAbs(qGreen(s) - qGreen(r))
                    + qAbs(qBlue(s) - qBlue(r));
                ++colours;
                seen.insert(s);
            }
        const double mean = difference / (3.0 * colours);
        // An empty area could come close to a pale picture on average, so the number of colours is
        // tested too.
        QVERIFY2(seen.size() > 20, "the picture's place is nearly of one colour");
        // Drawn as itself: about 5 here; a picture turned round gives 18.
        QVERIFY2(mean < 10,
            qPrintable(
                QStringLiteral("drawn pixels differ from the picture by %1 on average").arg(mean)));

        // A link to the worksheets stays inside the help window.
        emit browser->anchorClicked(QUrl(QStringLiteral("arbeitsblaetter/README.md")));
        // The signal is emitted without a click and the result is compared at once, so the page
        // must have changed by the time emit returns.
        QCOMPARE(
            browser->source(), QUrl(QStringLiteral("qrc:/handbuch/arbeitsblaetter/README.md")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Fadenstrahlrohr")));

        // F1 again brings the same window back, not a second one.
        help->close();
        // The pointer is used again after close(), which holds only as long as closing hides the
        // window and does not delete it.
        QTRY_VERIFY(!help->isVisible());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(window.findChildren<HelpWindow *>().size(), 1);
    }

    void shiftF1EntersWhatsThisMode()
    {
        vemo window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
        QTRY_VERIFY(QWhatsThis::inWhatsThisMode());
        // The mode belongs to the application, not to this window, and would outlast the test.
        QWhatsThis::leaveWhatsThisMode();
    }

private:
    // Gives the width in the format of the picture at this position, or 0 while the format has
    // none; the caller polls until it is positive. A cursor reports the format of the character
    // before it, hence the step to position + 1.
    static qreal imageWidthAt(QTextDocument *document, int position)
    {
        QTextCursor cursor(document);
        cursor.setPosition(position + 1);
        return cursor.charFormat().toImageFormat().width();
    }
};

VEMO_TEST_MAIN(TestXvfbHelp)
#include "xvfb_help.moc"
