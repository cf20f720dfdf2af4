/*
 * Checks the help window and the About text once in German and once in English against fixed
 * titles, headings and sentences. The data functions give one row per language, and the test
 * installs that row's language before it builds a window or asks for a text. The handbook test
 * goes from the F1 key through text and pictures to the worksheets page and back by its link. The
 * installed language belongs to the whole application, so cleanup puts German back after each row.
 */
#include "app/abouttext.h"
#include "app/helpwindow.h"
#include "app/language.h"
#include "app/vemo.h"
#include "testsupport.h"

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

// The help texts follow the installed language: F1 opens the handbook of
// that language with its pictures, and the About box speaks it too.
class TestHelpLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initVemoResources(); }
    void cleanup()
    {
        if (Languages::installedLanguage() != Languages::Language::German)
            Languages::installLanguage(QCoreApplication::instance(), Languages::Language::German);
    }
    void f1ShowsTheHandbookOfTheLanguage_data();
    void f1ShowsTheHandbookOfTheLanguage();
    void aboutTextInTheLanguage_data();
    void aboutTextInTheLanguage();
};

namespace {

// Maps a row's flag to the language and fails the test when the installation reports failure.
void install(bool english)
{
    QVERIFY(Languages::installLanguage(QCoreApplication::instance(),
        english ? Languages::Language::English : Languages::Language::German));
}

} // namespace

void TestHelpLanguage::f1ShowsTheHandbookOfTheLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("firstPicture");
    QTest::addColumn<QString>("worksheetsHeading");
    QTest::newRow("German") << false << "Handbuch - vemo"
                            << "Handbuch zu vemo"
                            << "Schnellstart in fünf Schritten"
                            << "bilder/bearbeiten.png"
                            << "Arbeitsblätter";
    QTest::newRow("English") << true << "Manual - vemo"
                             << "The vemo manual"
                             << "Quick start in five steps"
                             << "bilder/edit-mode.png"
                             << "Worksheets";
}

void TestHelpLanguage::f1ShowsTheHandbookOfTheLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QFETCH(QString, section);
    QFETCH(QString, firstPicture);
    QFETCH(QString, worksheetsHeading);
    // Has to come before the window is built, so that its texts are made in the row's language.
    install(english);
    vemo window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // The key press goes to the active window, so F1 waits until the window is both exposed and
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    HelpWindow *help = nullptr;
    // The search is repeated until the help window exists and is visible; the null check on the
    // left guards the call on the right.
    QTRY_VERIFY((help = window.findChild<HelpWindow *>()) && help->isVisible());

    QCOMPARE(help->windowTitle(), title);
    QTextDocument *document = help->browser()->document();
    QCOMPARE(document->firstBlock().text(), heading);
    QVERIFY(help->browser()->toPlainText().contains(section));
    // The other language's handbook is not what is shown.
    QCOMPARE(help->browser()->toPlainText().contains(QStringLiteral("Schnellstart")), !english);

    // Every picture the handbook names is found beside it; the English one
    // shows the English window.
    QStringList pictures;
    // Pictures sit in the text as fragments with an image format, so the walk goes through every
    // fragment of every block.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().isImageFormat())
                continue;
            const QString name = it.fragment().charFormat().toImageFormat().name();
            pictures << name;
            // Asks the document itself for the picture, so a relative name is resolved the way the
            // display resolves it. The result may hold a QImage or a QPixmap, and either one will
            // do.
            const QVariant picture = document->resource(QTextDocument::ImageResource, QUrl(name));
            QVERIFY2(!picture.value<QImage>().isNull() || !picture.value<QPixmap>().isNull(),
                qPrintable(name));
        }
    // Counts places, not different files: a picture named twice would count twice.
    QCOMPARE(pictures.size(), 8);
    QCOMPARE(pictures.first(), firstPicture);

    // The handbook's link to the worksheets leads to a page in its language,
    // and that page back to the same handbook.
    QString worksheets;
    // The break below leaves only the inner loop; the test for an empty link in this condition
    // ends the outer one, so the first matching link is kept.
    for (QTextBlock block = document->begin(); block.isValid() && worksheets.isEmpty();
         block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (href.startsWith(QStringLiteral("arbeitsblaetter/"))) {
                worksheets = href;
                break;
            }
        }
    QVERIFY2(!worksheets.isEmpty(), "the handbook links no worksheets");
    const QUrl handbookSource = help->browser()->source();
    // Emits the click's signal directly, without a mouse. The next check reads the source without
    // waiting, so the page has to change before the emit returns.
    Q_EMIT help->browser()->anchorClicked(QUrl(worksheets));
    QVERIFY(help->browser()->source() != handbookSource);
    // Reads through the pointer fetched before the jump, which relies on the browser loading the
    // new page into the same document.
    QCOMPARE(document->firstBlock().text(), worksheetsHeading);
    QCOMPARE(help->browser()->toPlainText().contains(QStringLiteral("Zurück zum")), !english);
    QString back;
    // There is no break here, so the page's last anchor is the one followed back.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                back = it.fragment().charFormat().anchorHref();
    Q_EMIT help->browser()->anchorClicked(QUrl(back));
    QCOMPARE(help->browser()->source(), handbookSource);
}

void TestHelpLanguage::aboutTextInTheLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("German")
        << false
        << "vemo - Simulation von Bewegten Ladungen in elektrischen und magnetischen Feldern. "
        << "Dieses Binary wurde kompiliert am Dec  2 2026 um 09:05:01 Uhr";
    QTest::newRow("English") << true
                             << "vemo - simulation of moving charges in electric and magnetic "
                                "fields. "
                             << "This binary was compiled on Dec  2 2026 at 09:05:01";
}

void TestHelpLanguage::aboutTextInTheLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, first);
    QFETCH(QString, last);
    install(english);
    // Date and time are passed in, so the last line is predictable. The two blanks before the 2
    // are the form the compiler's __DATE__ gives to a day below ten.
    const QStringList lines = aboutText(QStringLiteral("Dec  2 2026"), QStringLiteral("09:05:01"))
                                  .split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.first(), first);
    QCOMPARE(lines.at(1), QStringLiteral("Version ") + programVersion());
    QCOMPARE(lines.last(), last);
    // The licence line names the licence in either language.
    QVERIFY(lines.at(4).contains(QStringLiteral("GNU General Public License")));
    // Holds in both directions: the English row needs this beginning, the German row must not have
    // it.
    QCOMPARE(lines.at(4).startsWith(QStringLiteral("vemo is free software")), english);
}

VEMO_TEST_MAIN(TestHelpLanguage)
#include "tst_helplanguage.moc"
