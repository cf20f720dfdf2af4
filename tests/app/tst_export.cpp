/*
 * Drives the main window's export and print actions and checks what they leave on disk against
 * vemo-cli's output or against values worked out from the scene. Before each test a new temporary
 * folder and window are made, and the shared Dialogs functions are swapped for lambdas that answer
 * from the test object's fields and log what they were asked. A test therefore sets those fields
 * first, then triggers an action, then reads the logged messages and the written files. After the
 * test the window goes first, then the saved dialogs come back, then the folder is deleted.
 */
#include "clirunner.h"
#include "filecontents.h"
#include "filesizelimit.h"
#include "nativefiles.h"
#include "recordingdevice.h"
#include "testsupport.h"

#include "app/calculationcheck.h"
#include "app/dialogs.h"
#include "app/vemo.h"
#include "core/arrangementfile.h"
#include "core/exactstep.h"
#include "core/nativenames.h"
#include "core/particles.h"
#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "view/arrangementpicture.h"
#include "view/graphicsview.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Datei > Exportieren: the picture and the table are vemo-cli's, written
// safely; printing puts the picture on one page.
namespace {

// Both paths come from compile definitions that must expand to quoted string literals, since
// QStringLiteral accepts nothing else.
const QString kCli = QStringLiteral(VEMO_CLI_PATH);
const QString kExamples = QStringLiteral(VEMO_EXAMPLES_DIR);
// Compared exactly with picture pixels below. In the SVG checks the same colour appears as
// #ff890b: 255 is ff, 137 is 89, 11 is 0b.
const QColor kPathColour(255, 137, 11);

QString example(const QString &name)
{
    return kExamples + QLatin1Char('/') + name + QStringLiteral(".vmo");
}

// The scene area a vemo-cli picture shows, from its "Sichtbarer Bereich" line.
QRectF shownArea(const QByteArray &out)
{
    // Static, so the pattern is compiled once. Each \S+ takes one number up to the next blank.
    static const QRegularExpression line(
        QStringLiteral("x von (\\S+) bis (\\S+) px, y von (\\S+) bis (\\S+) px"));
    const QRegularExpressionMatch m = line.match(QString::fromUtf8(out));
    // Without a match the result is a null rectangle, which callers detect with isValid().
    if (!m.hasMatch())
        return QRectF();
    // The line gives both x values before both y values, so captures 1 and 3 make the top left
    // corner and 2 and 4 the bottom right one.
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(3).toDouble()),
        QPointF(m.captured(2).toDouble(), m.captured(4).toDouble()));
}

// Searches the square of 2 * radius + 1 pixels a side around the point for an exact colour match;
// a radius of 2 looks at up to 25 pixels. Blended edge pixels do not count, so the caller needs at
// least one pixel of the pure colour nearby.
bool nearColour(const QImage &image, QPoint at, const QColor &colour, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            // The bounds test comes first because a point near the border reaches outside the
            // image, where pixelColor has no valid pixel to return.
            if (image.rect().contains(p) && image.pixelColor(p) == colour)
                return true;
        }
    }
    return false;
}

// The first page's size in points, from its /MediaBox.
QRectF mediaBox(const QByteArray &pdf)
{
    // The box is read from the raw bytes, so it has to stand uncompressed in the PDF. Latin-1
    // turns each byte into one character, which lets the binary streams around it pass through the
    // search unharmed.
    static const QRegularExpression box(
        QStringLiteral("/MediaBox \\[([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)\\]"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
    if (!m.hasMatch())
        return QRectF();
    // A PDF box lists left, bottom, right, top. The callers use just its size, so the upward y
    // axis does not matter.
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

int pageCount(const QByteArray &pdf)
{
    // The line end is part of the search text so that the page tree's "/Type /Pages" is not
    // counted as a page. Either kind of line end may follow.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"));
}

// A number as the caption writes it: four significant digits in the
// default locale, with a small e.
QString captionNumber(double v)
{
    // QLocale() is the current default locale, so a LocaleGuard in the test changes the result:
    // 9.109e-31 becomes "9,109e-31" under a German one.
    return QLocale().toString(v, 'g', 4).replace(QLatin1Char('E'), QLatin1Char('e'));
}

} // namespace

// One object serves all the tests, so a value left in a field would reach the next test unless
// init() or the test itself sets it again. The fields are the channel between a test and the
// dialog lambdas.
class TestExport : public QObject
{
    Q_OBJECT

    Dialogs m_saved;
    // Held by pointer so that each test gets a new folder; destroying the QTemporaryDir deletes
    // the folder with what the test wrote into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<vemo> m_window;
    // The answer of the replaced file dialog. An empty name stands for a cancelled dialog.
    QString m_exportName;
    // The filter reported as chosen. When empty, the caller's own preselection is left as it is.
    QString m_exportFilter;
    // One "caption | filters" entry for each time the file dialog was asked for.
    QStringList m_exportDialogs;
    // The answer of the replaced size dialog; an invalid QSize stands for cancelling.
    QSize m_pictureSize;
    bool m_pictureCaption = false;
    QSize m_suggestedSize;
    // Plays the user in the print dialog: it may set up the printer and returns true to accept.
    // Left empty, the dialog counts as cancelled.
    std::function<bool(QPrinter *)> m_print;
    // Collects warnings, errors, questions and the lambdas' own complaints in one list, so a
    // single isEmpty() check covers them all.
    QStringList m_messages;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    vemo *w() const { return m_window.get(); }
    QAction *act(const char *name) const
    {
        // Finds the action by its object name. A wrong name aborts the whole run with that name,
        // instead of crashing on a null pointer in whichever test used it.
        auto *a = m_window->findChild<QAction *>(QLatin1String(name));
        if (!a)
            qFatal("no action %s", name);
        return a;
    }

private Q_SLOTS:
    void initTestCase() { initVemoResources(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The copy must be taken before the assignments below, because they change the shared
        // object that current() refers to and cleanup() puts this copy back.
        m_saved = Dialogs::current();
        m_exportDialogs.clear();
        m_messages.clear();
        m_exportName.clear();
        m_exportFilter.clear();
        m_pictureSize = QSize(640, 400);
        m_pictureCaption = false;
        m_print = nullptr;
        Dialogs &d = Dialogs::current();
        d.getExportFileName = [this](QWidget *parent, const QString &caption, const QString &filter,
                                  QString *selected) {
            // Noted in m_messages rather than asserted: QVERIFY returns without a value, which a
            // lambda returning a QString cannot do. The test then fails at its own check of the
            // messages.
            if (parent != w())
                m_messages << QStringLiteral("export dialog without the window as parent");
            m_exportDialogs << caption + QStringLiteral(" | ") + filter;
            if (!m_exportFilter.isEmpty())
                *selected = m_exportFilter;
            return m_exportName;
        };
        d.getPictureSize = [this](QWidget *, const QSize &suggested, int largest, bool *caption) {
            m_suggestedSize = suggested;
            // The limit is checked whenever the size is asked for, so each picture export that
            // reaches this dialog also tests that the application passes 8000.
            if (largest != 8000)
                m_messages << QStringLiteral("largest side %1").arg(largest);
            if (*caption)
                m_messages << QStringLiteral("the caption came in checked");
            *caption = m_pictureCaption;
            return m_pictureSize;
        };
        // An empty std::function throws when called, so it is tested first; this makes "no
        // m_print" mean "cancelled".
        d.print = [this](QWidget *, QPrinter *printer) { return m_print && m_print(printer); };
        d.warning = [this](QWidget *, const QString &title, const QString &text) {
            m_messages << title + QStringLiteral(": ") + text;
        };
        d.critical = [this](QWidget *, const QString &title, const QString &text) {
            m_messages << title + QStringLiteral(": ") + text;
        };
        // A question is answered with Cancel and logged, so an unexpected one shows up as a
        // message instead of blocking the run in a modal dialog.
        d.question = [this](QWidget *, const QString &title, const QString &,
                         QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            m_messages << QStringLiteral("question: ") + title;
            return QMessageBox::Cancel;
        };
        m_window = std::make_unique<vemo>();
        m_window->resize(900, 700);
        m_window->show();
        // The window has to be really on screen before a test starts, as the suggested picture
        // size is compared with the viewport's size.
        QVERIFY(QTest::qWaitForWindowExposed(w()));
    }

    void cleanup()
    {
        // The window is destroyed while the replaced dialogs are still in place, so anything it
        // might ask while closing cannot open a real dialog. The folder goes last, once the window
        // can no longer use files in it.
        m_window.reset();
        Dialogs::current() = m_saved;
        m_dir.reset();
    }

    void exportMenu()
    {
        // Relies on the file menu being the first in the menu bar.
        QMenu *file = w()->menuBar()->actions().first()->menu();
        QMenu *exports = nullptr;
        for (QAction *a : file->actions()) {
            if (a->menu() && a->text() == QStringLiteral("&Exportieren"))
                exports = a->menu();
        }
        QVERIFY(exports);
        QStringList texts;
        for (QAction *a : exports->actions())
            texts << a->text();
        // Comparing the whole list fixes the order and the mnemonics as well, and an additional
        // entry in the submenu fails the test too.
        QCOMPARE(texts,
            QStringList({ QStringLiteral("&Bild..."), QStringLiteral("Bahndaten (&CSV)..."),
                QStringLiteral("&Drucken...") }));
    }

    // The window's picture is vemo-cli's picture of the same file, byte for
    // byte, and it shows the flight path where the path is.
    void pngIsTheCompanionsPicture()
    {
        QVERIFY(w()->openFileNamed(example(QStringLiteral("zyklotron"))));
        // The name has no ending on purpose: the chosen filter must supply it, which is why the
        // file is read back as bild.png below.
        m_exportName = path(QStringLiteral("bild"));
        m_exportFilter = QStringLiteral("PNG-Bild (*.png)");
        act("exportPictureAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        QCOMPARE(m_exportDialogs,
            QStringList { QStringLiteral("Bild exportieren | PNG-Bild (*.png);;SVG-Grafik "
                                         "(*.svg);;PDF-Dokument (*.pdf)") });
        QCOMPARE(m_suggestedSize, w()->graphicsView()->viewport()->size());
        const QString png = path(QStringLiteral("bild.png"));
        const QImage image(png);
        // An unreadable or missing file gives a null QImage of size 0x0, so this line also proves
        // that the export wrote a picture.
        QCOMPARE(image.size(), QSize(640, 400));

        const QString cliPng = path(QStringLiteral("cli.png"));
        const CliResult cli = runCliProgram(kCli,
            { QStringLiteral("render"), example(QStringLiteral("zyklotron")), cliPng,
                QStringLiteral("--size"), QStringLiteral("640x400") });
        QCOMPARE(cli.status, 0);
        // Equal bytes also make the visible area printed by vemo-cli valid for the window's
        // picture, and the pixel check below depends on that.
        QCOMPARE(fileContent(png), fileContent(cliPng));

        // Along the computed path, the picture has the path's colour.
        const QRectF shown = shownArea(cli.out);
        QVERIFY(shown.isValid());
        // A second scene is loaded and calculated apart from the window, giving the path in scene
        // coordinates that do not come from the picture under test.
        SimulScene scene;
        QFile file(example(QStringLiteral("zyklotron")));
        ArrangementRecords records;
        QVERIFY(file.open(QIODevice::ReadOnly) && readArrangement(&file, &records));
        openArrangement(&scene, records);
        QVERIFY(calculateDetached(&scene).isEmpty());
        const QList<QPointF> &points = scene.probeItem()->pathPositions();
        QVERIFY(points.size() > 100);
        int checked = 0;
        // Takes about 40 samples however long the path is: 4000 points give a step of 100 and 40
        // samples. The check for more than 100 points above keeps the step at 2 or more; a step of
        // 0 would loop for ever.
        for (qsizetype i = 0; i < points.size(); i += points.size() / 40) {
            const QPointF p = points.at(i);
            // Maps scene to picture coordinates as a fraction of the shown area: a point in its
            // middle lands on pixel 320,200. Cutting off to whole pixels can miss the line
            // slightly, hence the search radius of 2.
            const QPoint pixel(int((p.x() - shown.left()) / shown.width() * 640),
                int((p.y() - shown.top()) / shown.height() * 400));
            QVERIFY2(nearColour(image, pixel, kPathColour, 2),
                qPrintable(
                    QStringLiteral("no path colour at %1,%2").arg(pixel.x()).arg(pixel.y())));
            ++checked;
        }
        // Guards against a loop that ran too rarely to prove anything.
        QVERIFY(checked >= 40);
    }

    // The fine-beam tube's electron circles on one circle about 1,500
    // times in 1,500,000 steps: the window's picture and vemo-cli's show one
    // thin circle, every path pixel close to it, not chords across it.
    void longCircleIsOneThinCircle()
    {
        QFile json(QStringLiteral(VEMO_EXAMPLE_SOURCES_DIR "/fadenstrahlrohr.json"));
        QVERIFY(json.open(QIODevice::ReadOnly));
        QByteArray text = json.readAll();
        // replace() does nothing without a match, so a changed example would quietly run with its
        // old step count. This check turns that into a failure.
        QVERIFY(text.contains("\"steps\": 4000,"));
        text.replace("\"steps\": 4000,", "\"steps\": 1500000,");
        const QString jsonName = path(QStringLiteral("lang.json"));
        const QString vmoName = path(QStringLiteral("lang.vmo"));
        {
            // The inner block closes the file, which flushes it before vemo-cli reads it in the
            // next step.
            QFile out(jsonName);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text);
        }
        QCOMPARE(runCliProgram(kCli, { QStringLiteral("convert"), jsonName, vmoName }).status, 0);

        QVERIFY(w()->openFileNamed(vmoName));
        m_exportName = path(QStringLiteral("bild.png"));
        m_exportFilter = QStringLiteral("PNG-Bild (*.png)");
        act("exportPictureAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        const QImage windowPicture(path(QStringLiteral("bild.png")));
        const QString cliPng = path(QStringLiteral("cli.png"));
        const CliResult cli = runCliProgram(kCli,
            { QStringLiteral("render"), vmoName, cliPng, QStringLiteral("--size"),
                QStringLiteral("640x400") });
        QCOMPARE(cli.status, 0);
        QCOMPARE(fileContent(path(QStringLiteral("bild.png"))), fileContent(cliPng));

        // The circle the electron flies: centre and radius from its points.
        SimulScene scene;
        QFile file(vmoName);
        ArrangementRecords records;
        QVERIFY(file.open(QIODevice::ReadOnly) && readArrangement(&file, &records));
        openArrangement(&scene, records);
        QVERIFY(calculateDetached(&scene).isEmpty());
        const QList<QPointF> &points = scene.probeItem()->pathPositions();
        // The path holds one position for each step, so nothing has been thinned out here; any
        // reduction must happen when the path is drawn.
        QCOMPARE(points.size(), 1500000);
        // The bounding box starts from the first point, not from zero, which might lie outside the
        // path. Because the path makes whole turns, the box touches the circle on all four sides,
        // and its middle and half width are centre and radius.
        double left = points.first().x(), right = left, top = points.first().y(), bottom = top;
        for (const QPointF &p : points) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        const QPointF centre((left + right) / 2, (top + bottom) / 2);
        const double radius = (right - left) / 2;
        // Rules out a degenerate path, such as a point or a straight line, before the pixel checks
        // use the radius.
        QVERIFY(radius > 90 && radius < 110);

        const QRectF shown = shownArea(cli.out);
        QVERIFY(shown.isValid());
        // Picture pixels per scene unit. The same factor is used for x and y below, so the picture
        // must not be stretched.
        const double scale = 640 / shown.width();
        const QImage image(cliPng);
        int pathPixels = 0;
        int off = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != kPathColour)
                    continue;
                ++pathPixels;
                // The half pixel moves from the pixel's corner to its centre; without it the
                // measured distances would be off by up to about 0.7 pixels.
                const QPointF scenePoint(
                    shown.left() + (x + 0.5) / scale, shown.top() + (y + 0.5) / scale);
                const QPointF d = scenePoint - centre;
                // The comparison adds 1 for a pixel further than 1.5 picture pixels from the ideal
                // circle. A chord across the circle would raise the count far above the zero
                // demanded below.
                off += std::abs(std::hypot(d.x(), d.y()) - radius) * scale > 1.5;
            }
        }
        // A ring of about one pixel: its circumference in pixels, give or take.
        const double circumference = 2 * M_PI * radius * scale;
        // With a radius of 100 and a scale of 1 the circumference is about 628, and 440 to 1005
        // path pixels pass. Fewer would mean gaps, more a thick or blurred ring.
        QVERIFY2(pathPixels > 0.7 * circumference && pathPixels < 1.6 * circumference,
            qPrintable(QStringLiteral("%1 path pixels").arg(pathPixels)));
        QCOMPARE(off, 0);

        // The vector pictures draw the same circle: one turn's worth of
        // segments, not the 1,500 turns nor thousands of chords.
        m_exportName = path(QStringLiteral("bild.svg"));
        m_exportFilter = QStringLiteral("SVG-Grafik (*.svg)");
        act("exportPictureAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        const QString svg = QString::fromUtf8(fileContent(path(QStringLiteral("bild.svg"))));
        // The groups stroked in the path's colour, and the lines in them.
        int pathSegments = 0;
        // The lazy match ends at the first closing tag, so neighbouring groups are not joined. The
        // dot has to match line breaks too, as a group's content may run over several lines.
        static const QRegularExpression group(
            QStringLiteral("<g [^>]*stroke=\"#ff890b\"[^>]*>(.*?)</g>"),
            QRegularExpression::DotMatchesEverythingOption);
        for (const QRegularExpressionMatch &m : group.globalMatch(svg))
            pathSegments += int(m.captured(1).count(QLatin1Char('L')));
        // Each letter L is one line-to command in the path data. The lower bound demands enough
        // segments for a round shape, the upper one excludes repeated turns.
        QVERIFY2(pathSegments > 30 && pathSegments < 1000,
            qPrintable(QStringLiteral("%1 segments").arg(pathSegments)));
    }

    void vectorFormats_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        // The rows fix the naming rule: a known ending in the name beats the filter and keeps its
        // capitals, as in bild.SVG, while a missing or unknown ending gets the filter's ending
        // appended, so bild.jpg becomes bild.jpg.pdf.
        QTest::newRow("svg by filter") << "bild"
                                       << "SVG-Grafik (*.svg)"
                                       << "bild.svg";
        QTest::newRow("pdf by filter") << "bild"
                                       << "PDF-Dokument (*.pdf)"
                                       << "bild.pdf";
        QTest::newRow("svg by name") << "bild.SVG"
                                     << "PNG-Bild (*.png)"
                                     << "bild.SVG";
        QTest::newRow("pdf by name") << "bild.pdf"
                                     << "SVG-Grafik (*.svg)"
                                     << "bild.pdf";
        QTest::newRow("unknown ending") << "bild.jpg"
                                        << "PDF-Dokument (*.pdf)"
                                        << "bild.jpg.pdf";
    }
    void vectorFormats()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QVERIFY(w()->openFileNamed(example(QStringLiteral("wienfilter"))));
        m_exportName = path(chosen);
        m_exportFilter = filter;
        m_pictureSize = QSize(720, 360);
        act("exportPictureAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        const QByteArray bytes = fileContent(path(written));
        // Case is ignored because one row writes bild.SVG, which would otherwise be checked as a
        // PDF.
        if (written.endsWith(QLatin1String("svg"), Qt::CaseInsensitive)) {
            QVERIFY(bytes.startsWith("<?xml"));
            // The view box repeats the size answered in the size dialog, 720 by 360.
            QVERIFY(bytes.contains("viewBox=\"0 0 720 360\""));
            // The flight path and the axes as lines, not as a picture of
            // the window's cached pixels.
            QVERIFY(bytes.contains("stroke=\"#ff890b\""));
            QVERIFY(bytes.contains("stroke=\"#800080\""));
            QVERIFY(!bytes.contains("<image"));
        } else {
            QVERIFY(bytes.startsWith("%PDF-"));
            // One page of the locale's paper (the tests' locale is the
            // United States': Letter), whatever size a picture would have.
            QCOMPARE(pageCount(bytes), 1);
            // Letter is 11 by 8.5 inches at 72 points each, so 792 by 612 when turned to
            // landscape.
            QCOMPARE(mediaBox(bytes).size(), QSizeF(792, 612));
        }
    }

    // The table is vemo-cli's, also in a German desktop and for an
    // arrangement that was never saved.
    void csvIsTheCompanionsTable()
    {
        // The German default locale would bring in decimal commas, which would break a
        // comma-separated table. The guard has to be in place before the export runs.
        LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(w()->openFileNamed(example(QStringLiteral("massenspektrometer-neon20"))));
        // Changes the open arrangement without saving it, so an export that read the file again
        // would give another table. The fraction .5 makes a wrong decimal separator possible to
        // see.
        w()->simulScene()->probeItem()->setStartSpeedY(12345.5);
        m_exportName = path(QStringLiteral("bahn"));
        act("exportFlightTableAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        QVERIFY(m_exportDialogs.first().startsWith(
            QStringLiteral("Bahndaten exportieren | CSV-Tabelle (*.csv)")));
        const QByteArray table = fileContent(path(QStringLiteral("bahn.csv")));
        QVERIFY(table.startsWith("t_s,x_px,y_px,x_m,y_m,vx_m_s,vy_m_s,v_m_s\n"));
        QVERIFY(table.count('\n') > 100);

        const QString saved = path(QStringLiteral("gespeichert.vmo"));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly) && writeArrangement(&file, w()->simulScene()));
        // Closed before vemo-cli starts, as the last bytes may still sit in QFile's buffer.
        file.close();
        // With "-" as the file name the table comes out on standard output, so cli.out holds it
        // and can be compared byte by byte.
        const CliResult cli = runCliProgram(
            kCli, { QStringLiteral("run"), saved, QStringLiteral("--csv"), QStringLiteral("-") });
        QCOMPARE(cli.status, 0);
        QCOMPARE(table, cli.out);
        // The export leaves the window's own state alone.
        QCOMPARE(w()->windowMode(), vemo::EditMode);
    }

    // The export dialog offers the spreadsheet form beside the plain one;
    // choosing it writes vemo-cli's table of that form.
    void csvSpreadsheetForm()
    {
        QVERIFY(w()->openFileNamed(example(QStringLiteral("fadenstrahlrohr"))));
        m_exportName = path(QStringLiteral("tabelle"));
        // Set to the complete filter text, because this is how the choice between the two table
        // forms reaches the application; the file ending is .csv for both.
        m_exportFilter = QStringLiteral(
            "CSV-Tabelle für Tabellenkalkulation, Semikolon und Dezimalkomma (*.csv)");
        act("exportFlightTableAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        QCOMPARE(m_exportDialogs,
            QStringList { QStringLiteral("Bahndaten exportieren | CSV-Tabelle (*.csv);;")
                + m_exportFilter + QStringLiteral(";;Alle Dateien (*)") });
        const QByteArray table = fileContent(path(QStringLiteral("tabelle.csv")));
        QVERIFY(table.startsWith("t_s;x_px;y_px (y down, as on screen);"));
        // Index 1 is the first row of numbers, after the header. Split at semicolons it must have
        // eight fields, one for each column of the plain form.
        const QList<QByteArray> second = table.split('\n').at(1).split(';');
        QCOMPARE(second.size(), 8);

        const CliResult cli = runCliProgram(kCli,
            { QStringLiteral("run"), example(QStringLiteral("fadenstrahlrohr")),
                QStringLiteral("--csv"), QStringLiteral("-"), QStringLiteral("--csv-form"),
                QStringLiteral("spreadsheet") });
        QCOMPARE(cli.status, 0);
        QCOMPARE(table, cli.out);
    }

    void failureIsReported_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("how");
        // Crosses both actions with both kinds of failure, giving four rows that must all end in
        // the same wording.
        for (const char *action : { "exportPictureAct", "exportFlightTableAct" }) {
            const QString a = QString::fromLatin1(action);
            QTest::newRow(qPrintable(a + QLatin1String(", missing folder"))) << a << "folder";
            QTest::newRow(qPrintable(a + QLatin1String(", full disk"))) << a << "full";
        }
    }
    void failureIsReported()
    {
        QFETCH(QString, action);
        QFETCH(QString, how);
        QVERIFY(w()->openFileNamed(example(QStringLiteral("zyklotron"))));
        const QString old = path(QStringLiteral("alt.png"));
        const QByteArray oldBytes("vorher da");
        QVERIFY(writeFileContent(old, oldBytes));
        // For the missing folder the name points into a directory that does not exist; for the
        // full disk it names the file that already holds the old bytes.
        m_exportName = how == "folder" ? path(QStringLiteral("fehlt/bild.png")) : old;
        {
            // The limit on file size stands in for a full disk: 64 bytes are too few for the
            // export. It lasts just for this block, so the checks afterwards run without it; the
            // folder rows use no bound.
            FileSizeLimit limit(how == "full" ? 64 : RLIM_INFINITY);
            QVERIFY(limit.active());
            act(action.toLatin1().constData())->trigger();
        }
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(
                     QStringLiteral("Exportieren Fehlgeschlagen: Die Datei „")),
            qPrintable(m_messages.first()));
        // The first line names the file, the second the reason.
        const QStringList lines = m_messages.first().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.first().endsWith(QStringLiteral("“ konnte leider nicht gespeichert werden.")));
        QCOMPARE(lines.last(),
            how == "folder" ? QStringLiteral("der Ordner ist nicht vorhanden")
                            : QStringLiteral("die Datei wird größer als erlaubt"));
        // The old content must survive a failure, so a target may not be emptied before its new
        // content is complete.
        QCOMPARE(fileContent(old), oldBytes);
        // The export must not create the missing folder either.
        QVERIFY(!QFile::exists(path(QStringLiteral("fehlt"))));
    }

    // An existing named pipe is written into, never replaced by a file: a
    // reader gets the table, and without one the export says so at once.
    // An export or a print into an existing file whose name is no valid text
    // (0xFF in UTF-8), chosen in the dialog that hands over its text with
    // U+FFFD for the lost byte, replaces that file by its bytes; a text that
    // fits two such files writes neither.
    void exportOntoNameOfTheSystemsOwnBytes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("start");
        // The start column holds the first bytes of each format, enough to tell new content from
        // the old "alt". In the names the hex escape ends at the dot, because a dot is no hex
        // digit.
        QTest::newRow("picture") << "exportPictureAct" << QByteArray("bild\xff.png")
                                 << QByteArray("\x89PNG");
        QTest::newRow("table") << "exportFlightTableAct" << QByteArray("bahn\xff.csv")
                               << QByteArray("t_s,");
        QTest::newRow("print to a file") << "printAct" << QByteArray("druck\xff.pdf")
                                         << QByteArray("%PDF-");
    }
    void exportOntoNameOfTheSystemsOwnBytes()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, start);
        NativeNames::forgetAll();
        QVERIFY(w()->openFileNamed(example(QStringLiteral("fadenstrahlrohr"))));
        const QByteArray folder = QFile::encodeName(m_dir->path());
        // The path is put together as bytes, since a QString cannot hold the byte 0xFF of this
        // name.
        const QByteArray raw = folder + '/' + file;
        QVERIFY(writeNativeFile(raw, QByteArray("alt")));
        // The round trip loses information: encoding this text again gives the bytes EF BF BD in
        // place of FF, which would name a different file.
        const QString chosen = QFile::decodeName(raw);
        m_exportName = chosen;
        // Set in all rows, though just the print row reaches it. It captures the name by value, so
        // it stays valid for both triggers.
        m_print = [chosen](QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(chosen);
            return true;
        };
        act(qPrintable(action))->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        // Exactly one entry shows that neither a second file under the replacement character nor a
        // leftover temporary file was created.
        QCOMPARE(folderEntries(folder), QList<QByteArray> { file });
        QVERIFY(readNativeFile(raw).startsWith(start));

        QByteArray other = raw;
        // 0xFE is no valid UTF-8 either, so both names decode to the same text and the chosen name
        // now fits two files.
        other[other.indexOf('\xff')] = '\xfe';
        // The first half replaced this file, so it is set back to the old content; otherwise the
        // checks at the end could not tell whether it was left alone.
        QVERIFY(writeNativeFile(raw, QByteArray("alt")));
        QVERIFY(writeNativeFile(other, QByteArray("alt")));
        NativeNames::forgetAll();
        act(qPrintable(action))->trigger();
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().endsWith(
                     QStringLiteral("mehrere Einträge des Ordners tragen diesen Namen")),
            qPrintable(m_messages.first()));
        QCOMPARE(readNativeFile(raw), QByteArray("alt"));
        QCOMPARE(readNativeFile(other), QByteArray("alt"));
        QCOMPARE(folderEntries(folder).size(), 2);
    }

    void exportIntoAPipe()
    {
        QVERIFY(w()->openFileNamed(example(QStringLiteral("zyklotron"))));
        const QString fifo = path(QStringLiteral("bahn.csv"));
        // Opening a pipe for writing normally waits until a reader comes, so an export that did so
        // here would hang the test instead of reporting the error.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        m_exportName = fifo;
        act("exportFlightTableAct")->trigger();
        QCOMPARE(m_messages,
            QStringList { QStringLiteral("Exportieren Fehlgeschlagen: Die Datei „%1“ konnte leider "
                                         "nicht gespeichert werden.\ndie Pipe hat keinen Leser")
                              .arg(fifo) });
        struct stat status {};
        // lstat looks at the directory entry itself, so a regular file or a link put in the pipe's
        // place would be noticed.
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));

        m_messages.clear();
        // Held open for reading and writing, the pipe has a reader before the
        // export starts, and the reader below sees the end once it is closed.
        const int holder = ::open(QFile::encodeName(fifo).constData(), O_RDWR);
        QVERIFY(holder >= 0);
        QByteArray received;
        // The reader needs a thread of its own: a pipe holds a limited amount, and the export in
        // this thread would block once it was full.
        std::thread reader([&fifo, &received] {
            QFile in(fifo);
            if (in.open(QIODevice::ReadOnly))
                received = in.readAll();
        });
        act("exportFlightTableAct")->trigger();
        ::close(holder);
        // The holder is closed before the join, because readAll() ends when the last writer is
        // gone; the other order would wait for ever. After the join, received can be read without
        // a race.
        reader.join();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        QVERIFY(received.startsWith("t_s,"));
        QVERIFY(received.endsWith('\n'));
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    void refusedCalculationWritesNothing()
    {
        // A mass of zero is set in the window's untouched arrangement, so the calculation is
        // refused.
        w()->simulScene()->probeItem()->setMasse(0);
        m_exportName = path(QStringLiteral("bahn.csv"));
        act("exportFlightTableAct")->trigger();
        QCOMPARE(m_messages,
            QStringList {
                QStringLiteral("Böser Fehler!: Die Masse der Probeladung darf nicht 0 sein!") });
        // The refusal has to come before the target is opened, or an empty file would be left
        // behind.
        QVERIFY(!QFile::exists(m_exportName));
    }

    void cancelledDialogsWriteNothing()
    {
        // Walks through the ways to cancel: first no file name for both exports, then a name but
        // no picture size, and last the print dialog, which refuses because init() left m_print
        // empty.
        m_exportName.clear();
        act("exportPictureAct")->trigger();
        act("exportFlightTableAct")->trigger();
        m_exportName = path(QStringLiteral("bild.png"));
        m_pictureSize = QSize();
        act("exportPictureAct")->trigger();
        act("printAct")->trigger();
        QVERIFY(m_messages.isEmpty());
        QVERIFY(QDir(m_dir->path()).isEmpty());
    }

    // The toolkit's size dialog, driven by keys as a user would.
    void pictureSizeDialog_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<QSize>("expected");
        // The rows type a width and expect the suggested height of 500 to stay as it is. Typing
        // 9000 gives 900, because the fourth digit would pass the maximum of 8000 and the spin box
        // refuses it. The cancelled row ticks the caption, to show that the tick is dropped.
        QTest::newRow("typed width") << "1024" << true << false << QSize(1024, 500);
        QTest::newRow("beyond the largest side") << "9000" << true << false << QSize(900, 500);
        QTest::newRow("with the caption") << "800" << true << true << QSize(800, 500);
        QTest::newRow("Abbrechen") << "1024" << false << true << QSize();
    }
    void pictureSizeDialog()
    {
        QFETCH(QString, width);
        QFETCH(bool, accept);
        QFETCH(bool, caption);
        QFETCH(QSize, expected);
        // askPictureSize() blocks in its own event loop, so the keys are queued beforehand and
        // this runs from inside that loop. The captured references stay valid because the test
        // function is still waiting there.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // A failed check in here leaves the lambda, not the test function; the scope guard
            // below then ends the dialog so that the waiting call returns.
            QVERIFY(dialog);
            // A dialog left open would hang the test: closed however this ends.
            const auto close = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    dialog->reject();
            });
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Bildgröße"));
            auto *field = dialog->findChild<QSpinBox *>(QStringLiteral("pictureWidthField"));
            QVERIFY(field);
            QCOMPARE(field->maximum(), 8000);
            auto *check = dialog->findChild<QCheckBox *>(QStringLiteral("pictureCaptionCheck"));
            QVERIFY(check && check->isVisible() && !check->isChecked());
            if (caption) {
                check->setFocus();
                QTest::keyClick(check, Qt::Key_Space);
                QVERIFY(check->isChecked());
            }
            field->setFocus();
            // Without the selection the digits would be added to the suggested width instead of
            // replacing it.
            field->selectAll();
            QTest::keyClicks(field, width);
            if (accept) {
                QTest::keyClick(field, Qt::Key_Return);
            } else {
                auto *buttons = dialog->findChild<QDialogButtonBox *>();
                QCOMPARE(
                    buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            }
        });
        bool withCaption = false;
        // Blocks until the timer's lambda has accepted or rejected the dialog. A rejected one
        // gives an invalid size, which is the empty QSize() of that row.
        QCOMPARE(askPictureSize(w(), QSize(900, 500), 8000, &withCaption), expected);
        if (accept)
            QCOMPARE(withCaption, caption);
        else
            QVERIFY(!withCaption);
    }

    // A PDF and a print are one page of the locale's paper, turned as the
    // picture is: A4 in Germany, Letter in the United States and Canada.
    void handoutPages_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QSizeF>("points");
        // Sizes in points, upright: 210 mm / 25.4 * 72 is 595.28 and 297 mm gives 841.89, while
        // Letter is 8.5 * 72 by 11 * 72. The wide rows turn them with transposed().
        const QSizeF a4(595.28, 841.89);
        const QSizeF letter(612, 792);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        // French as the language shows that the paper follows the country and not the language.
        const QLocale canada(QLocale::French, QLocale::Canada);
        for (const char *how : { "export", "print" }) {
            const QString h = QString::fromLatin1(how);
            QTest::newRow(qPrintable(h + QLatin1String(", Germany, wide")))
                << h << german << "braunsche-roehre" << true << a4.transposed();
            QTest::newRow(qPrintable(h + QLatin1String(", Germany, tall")))
                << h << german << "linearbeschleuniger" << false << a4;
            QTest::newRow(qPrintable(h + QLatin1String(", United States, wide")))
                << h << us << "wienfilter" << true << letter.transposed();
            QTest::newRow(qPrintable(h + QLatin1String(", Canada, tall")))
                << h << canada << "linearbeschleuniger" << false << letter;
        }
    }
    void handoutPages()
    {
        QFETCH(QString, how);
        QFETCH(QLocale, locale);
        QFETCH(QString, name);
        QFETCH(bool, wide);
        QFETCH(QSizeF, points);
        LocaleGuard guard(locale);
        QVERIFY(w()->openFileNamed(example(name)));
        const QSizeF frame = pictureFrame(*w()->simulScene()).size();
        // Checks the row's own assumption about the example's shape, so that a changed example is
        // not mistaken for a wrongly turned page.
        QCOMPARE(frame.width() > frame.height(), wide);
        QByteArray bytes;
        if (how == QLatin1String("export")) {
            m_exportName = path(QStringLiteral("blatt"));
            m_exportFilter = QStringLiteral("PDF-Dokument (*.pdf)");
            // init() does not clear this field, so it is made invalid here; if it is still invalid
            // after the export, the size dialog was not asked.
            m_suggestedSize = QSize();
            act("exportPictureAct")->trigger();
            // A page has its paper's size: no picture size is asked for.
            QVERIFY(!m_suggestedSize.isValid());
            bytes = fileContent(path(QStringLiteral("blatt.pdf")));
        } else {
            const QString pdf = path(QStringLiteral("druck.pdf"));
            QPageLayout offered;
            m_print = [&](QPrinter *printer) {
                // The layout is copied before the printer is changed, so it shows what the
                // application offered and not the result of the settings below.
                offered = printer->pageLayout();
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(pdf);
                return true;
            };
            act("printAct")->trigger();
            // The print dialog starts with that paper and orientation.
            QCOMPARE(offered.orientation(), wide ? QPageLayout::Landscape : QPageLayout::Portrait);
            // The longer side tells the papers apart: A4 has 842 points, Letter stays at 792.
            QCOMPARE(offered.pageSize().id(),
                points.height() > 800 || points.width() > 800 ? QPageSize::A4 : QPageSize::Letter);
            bytes = fileContent(pdf);
        }
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        QVERIFY(bytes.startsWith("%PDF-"));
        QCOMPARE(pageCount(bytes), 1);
        const QSizeF box = mediaBox(bytes).size();
        // One point of tolerance allows for a box rounded to whole points, such as 595 by 842 for
        // A4.
        QVERIFY2(std::abs(box.width() - points.width()) < 1
                && std::abs(box.height() - points.height()) < 1,
            qPrintable(QStringLiteral("%1 x %2 pt").arg(box.width()).arg(box.height())));
    }

    // The caption as a printer gets it, read back as words: title, the
    // particle, every region in ascending z order, the method, and a scale
    // bar whose length is the length its label says.
    void handoutCaption()
    {
        LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(w()->openFileNamed(example(QStringLiteral("zyklotron"))));
        SimulScene copy;
        // The window's arrangement is copied through its records, so calculating and showing the
        // path here does not touch the window.
        applyArrangement(&copy, recordsOfScene(w()->simulScene()));
        QVERIFY(calculateDetached(&copy).isEmpty());
        copy.setFlightPathVisible(true);

        // A4 portrait at 600 dpi, inside 15 mm margins.
        const QSize pageSize(4606, 6662);
        RecordingDevice device(pageSize, 600);
        QRect picture;
        QRectF shown;
        {
            // The painter lives in this block so that painting is finished before the recorded
            // page is read.
            QPainter painter(&device);
            // Paints over the whole device. The size passed before &picture is 10 points in device
            // pixels, 600 * 10 / 72 or about 83. The call returns the scene area shown and fills
            // picture with the place it took on the page, both needed to check the bar.
            shown = paintArrangementPage(&copy, &painter, QRect(QPoint(0, 0), pageSize),
                pictureCaption(
                    &copy, printCaption(QStringLiteral("zyklotron.vmo"), QDate(2027, 1, 1))),
                600 * 10 / 72.0, &picture);
        }
        const RecordingEngine &page = device.engine();
        const QString text = page.allText();

        QStringList expected { QStringLiteral("zyklotron.vmo, 01.01.2027") };
        const GraphicsEllipseItem *probe = copy.probeItem();
        // A negative index means that no listed particle has this mass and charge; the caption
        // then uses the general name.
        const int particle = Particles::matching(probe->masse(0), probe->charge());
        expected << (particle >= 0 ? Particles::all().at(particle).name() + QLatin1Char(':')
                                   : QStringLiteral("Probeladung:"))
                 << QStringLiteral("Masse %1 kg").arg(captionNumber(probe->masse(0)))
                 << QStringLiteral("Ladung %1 As").arg(captionNumber(probe->charge()))
                 << QStringLiteral("Startgeschwindigkeit %1 m/s")
                        .arg(captionNumber(std::hypot(probe->startSpeedX(), probe->startSpeedY())));
        QList<FieldItem *> fields;
        for (QGraphicsItem *item : copy.items()) {
            if (isFieldItem(item))
                fields << static_cast<FieldItem *>(item);
        }
        // items() gives no ascending z order, so the regions are sorted here; the caption's
        // numbers start at 1 with the lowest.
        std::sort(fields.begin(), fields.end(),
            [](FieldItem *a, FieldItem *b) { return a->zValue() < b->zValue(); });
        // With fewer regions the order would hardly be tested.
        QVERIFY(fields.size() >= 3);
        for (int i = 0; i < fields.size(); ++i) {
            // qgraphicsitem_cast compares the item types and gives null for another kind, so
            // whatever is neither an electric nor a magnetic field falls through to the metal
            // plate.
            if (auto *e = qgraphicsitem_cast<HomoEFieldItem *>(fields.at(i))) {
                expected << QStringLiteral("%1. Elektrisches Feld: E = %2 V/m")
                                .arg(i + 1)
                                .arg(captionNumber(e->fieldPower()));
                if (e->isAlternating()) {
                    expected
                        << QStringLiteral("Wechselfeld %1 Hz").arg(captionNumber(e->frequency()));
                }
            } else if (auto *b = qgraphicsitem_cast<HomoBFieldItem *>(fields.at(i))) {
                expected << QStringLiteral("%1. Magnetfeld: B = %2 T, %3")
                                .arg(i + 1)
                                .arg(captionNumber(b->fluxDensity()),
                                    b->isDirectionIntoPlane()
                                        ? QStringLiteral("in die Ebene hinein")
                                        : QStringLiteral("aus der Ebene heraus"));
            } else {
                expected << QStringLiteral("%1. Metallplatte").arg(i + 1);
            }
        }
        expected << QStringLiteral("Rechenverfahren: %1")
                        .arg(Exact::methodLabel(copy.integrationMethod()));
        // Each search starts behind the previous find, so the pieces must appear in this order,
        // and a piece expected twice must be there twice.
        qsizetype from = 0;
        for (const QString &piece : expected) {
            const qsizetype at = text.indexOf(piece, from);
            QVERIFY2(
                at >= 0, qPrintable(QStringLiteral("„%1“ missing in order: %2").arg(piece, text)));
            from = at + piece.size();
        }

        // No line is a hairline: a printer's thinnest line would vanish
        // beside the one-pixel grid.
        for (const QPen &pen : page.pens)
            QVERIFY2(pen.style() == Qt::NoPen || pen.widthF() > 0, qPrintable(pen.color().name()));

        // The picture as wide as the page, the caption below it, all on the page.
        QCOMPARE(picture.width(), pageSize.width());
        QVERIFY(picture.top() == 0 && picture.height() > pageSize.height() / 2);
        // Every text is the picture's own (the axis names, a field's mark)
        // or stands below it, on the page.
        for (const RecordingEngine::Text &t : page.texts) {
            // Positions are tested as points, so a text that starts on the page passes however
            // long it is.
            QVERIFY2(picture.contains(t.at.toPoint())
                    || (t.at.y() > picture.bottom() && t.at.y() < pageSize.height()),
                qPrintable(t.text));
        }

        // The bar: the longest level line under the picture.
        static const QRegularExpression label(QStringLiteral("^(\\d+) (km|m|cm|mm|µm|nm)$"));
        // The anchored pattern takes a text made of a number and a unit alone, such as "5 cm", and
        // so passes over numbered regions and values within sentences.
        QRegularExpressionMatch m;
        for (const RecordingEngine::Text &t : page.texts) {
            if (label.match(t.text.trimmed()).hasMatch())
                m = label.match(t.text.trimmed());
        }
        QVERIFY2(m.hasMatch(), qPrintable(text));
        const QMap<QString, double> units { { QStringLiteral("km"), 1e3 },
            { QStringLiteral("m"), 1 }, { QStringLiteral("cm"), 1e-2 },
            { QStringLiteral("mm"), 1e-3 }, { QStringLiteral("µm"), 1e-6 },
            { QStringLiteral("nm"), 1e-9 } };
        const int value = m.captured(1).toInt();
        // The scale follows steps of 1, 2 and 5. It ends at 500, as 1000 of one unit is 1 of the
        // next larger one for most units in the table.
        QVERIFY2(QList<int>({ 1, 2, 5, 10, 20, 50, 100, 200, 500 }).contains(value),
            qPrintable(m.captured(0)));
        // For a label of "5 cm" this is 5 * 0.01, or 0.05 metres.
        const double metres = value * units.value(m.captured(2));
        double bar = 0;
        for (const QLineF &l : page.lines) {
            // Counts exactly level lines below the picture and keeps the longest, so the short
            // strokes at the bar's ends, being upright, do not interfere.
            if (l.y1() == l.y2() && l.y1() > picture.bottom())
                bar = std::max(bar, l.length());
        }
        // Metres per scene pixel, times the scene pixels that one device pixel covers.
        const double metresPerDevicePixel = copy.meterPerPx() * shown.width() / picture.width();
        // The tolerance is relative, one part in a million of the labelled length, so it is
        // equally strict for nanometres and kilometres.
        QVERIFY2(std::abs(bar * metresPerDevicePixel - metres) < 1e-6 * metres,
            qPrintable(QStringLiteral("%1 px for %2").arg(bar).arg(m.captured(0))));
        // The bar may take up to a third of the width. Neighbouring steps differ by a factor of
        // 2.5 at most, from 2 to 5, so the largest one that fits fills at least 1 / 2.5 = 0.4 of
        // that third. The half pixel allows for rounding.
        QVERIFY(bar <= picture.width() / 3.0 + 0.5 && bar > 0.4 * picture.width() / 3.0);
    }

    // An SVG with the caption carries its words as text.
    void svgCaption()
    {
        QVERIFY(w()->openFileNamed(example(QStringLiteral("wienfilter"))));
        // No filter is set here, so the format follows from the name's ending.
        m_exportName = path(QStringLiteral("bild.svg"));
        m_pictureSize = QSize(720, 600);
        m_pictureCaption = true;
        act("exportPictureAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        const QString svg = QString::fromUtf8(fileContent(path(QStringLiteral("bild.svg"))));
        QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 720 600\"")));
        // Each phrase has to stand unbroken in the file, which would fail if the letters were
        // drawn as outlines or a phrase were split over several text elements.
        for (const QString &words :
            { printCaption(QStringLiteral("wienfilter.vmo"), QDate::currentDate()),
                QStringLiteral("1. Elektrisches Feld: E = "), QStringLiteral("2. Magnetfeld: B = "),
                QStringLiteral("Rechenverfahren: ") })
            QVERIFY2(svg.contains(words), qPrintable(words));
    }

    // On request a PNG carries the same caption, as vemo-cli's render
    // --caption draws it.
    void pngCaptionIsTheCompanions()
    {
        QVERIFY(w()->openFileNamed(example(QStringLiteral("zyklotron"))));
        m_exportName = path(QStringLiteral("bild"));
        m_exportFilter = QStringLiteral("PNG-Bild (*.png)");
        m_pictureSize = QSize(900, 700);
        m_pictureCaption = true;
        act("exportPictureAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        const QByteArray captioned = fileContent(path(QStringLiteral("bild.png")));
        QCOMPARE(QImage::fromData(captioned).size(), QSize(900, 700));

        const QString cliPng = path(QStringLiteral("cli.png"));
        CliResult cli = runCliProgram(kCli,
            { QStringLiteral("render"), example(QStringLiteral("zyklotron")), cliPng,
                QStringLiteral("--size"), QStringLiteral("900x700"), QStringLiteral("--caption") });
        QCOMPARE(cli.status, 0);
        QCOMPARE(captioned, fileContent(cliPng));
        // Renders over the same file again without the caption. The difference demanded below
        // proves that the option has an effect; otherwise two pictures that both lack the caption
        // would pass as equal.
        cli = runCliProgram(kCli,
            { QStringLiteral("render"), example(QStringLiteral("zyklotron")), cliPng,
                QStringLiteral("--size"), QStringLiteral("900x700") });
        QCOMPARE(cli.status, 0);
        QVERIFY(captioned != fileContent(cliPng));

        // Below the picture: text in black on white.
        const QImage image = QImage::fromData(captioned);
        int dark = 0;
        // Looks at the bottom 140 of the 700 rows, 126,000 pixels. More than 500 dark ones are
        // taken as text, while stray specks stay below that.
        for (int y = 560; y < 700; ++y) {
            for (int x = 0; x < 900; ++x)
                dark += qGray(image.pixel(x, y)) < 80;
        }
        QVERIFY2(dark > 500, qPrintable(QString::number(dark)));
    }

    void printsOnePage()
    {
        QVERIFY(w()->openFileNamed(example(QStringLiteral("fadenstrahlrohr"))));
        const QString pdf = path(QStringLiteral("druck.pdf"));
        m_print = [pdf](QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return true;
        };
        act("printAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        // Kept until the end of the test: the last part compares the file with these bytes after a
        // failed print.
        const QByteArray bytes = fileContent(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
        QCOMPARE(printCaption(QStringLiteral("fadenstrahlrohr.vmo"), QDate(2026, 12, 20)),
            QStringLiteral("fadenstrahlrohr.vmo, 20.12.2026"));

        // A printer that cannot take the job is reported.
        m_print = [this](QPrinter *printer) {
            // The dialog is accepted, but the output file lies in a folder that does not exist, so
            // the failure comes while printing.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path(QStringLiteral("fehlt/druck.pdf")));
            return true;
        };
        act("printAct")->trigger();
        QCOMPARE(m_messages,
            QStringList { QStringLiteral(
                "Drucken Fehlgeschlagen: Die Anordnung konnte leider nicht gedruckt werden.\n„%1“: "
                "der Ordner ist nicht vorhanden")
                              .arg(path(QStringLiteral("fehlt/druck.pdf"))) });

        // Printing into a file on a full disk: reported with the reason, and
        // the older file of that name is kept whole, with nothing beside it.
        m_messages.clear();
        // Points at the good file from the first print again, so the failed job has an older file
        // it could damage.
        m_print = [pdf](QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return true;
        };
        {
            // The block lifts the limit again before the checks that follow.
            FileSizeLimit limit(64);
            QVERIFY(limit.active());
            act("printAct")->trigger();
        }
        QCOMPARE(m_messages,
            QStringList { QStringLiteral(
                "Drucken Fehlgeschlagen: Die Anordnung konnte leider nicht gedruckt werden.\n„%1“: "
                "die Datei wird größer als erlaubt")
                              .arg(pdf) });
        QCOMPARE(fileContent(pdf), bytes);
        // Hidden files are listed as well, so a temporary file left behind under a dotted name
        // would be found.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("druck.pdf") });
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included below.
VEMO_TEST_MAIN(TestExport)
#include "tst_export.moc"
