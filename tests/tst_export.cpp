/*
 * Runs the real window's export and print actions end to end, with every dialog they open replaced
 * by a function that answers from the test object's fields. A test opens or alters an arrangement,
 * sets those answers, triggers an action by its object name, then looks at the recorded messages
 * and the files in a temporary folder. Pictures and tables are compared byte for byte with what
 * vemo-cli writes for the same arrangement, and the flight is calculated again in a separate scene
 * to know where the path belongs in the picture. The answers must be set before the action is
 * triggered, because the replacements read them at that moment.
 */
#include "clirunner.h"
#include "filecontents.h"
#include "filesizelimit.h"
#include "testsupport.h"

#include "app/calculationcheck.h"
#include "app/dialogs.h"
#include "app/vemo.h"
#include "core/arrangementfile.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "view/graphicsview.h"

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

// Datei > Exportieren: the picture and the table are vemo-cli's, written
// safely; printing puts the picture on one page.
namespace {

const QString kCli = QStringLiteral(VEMO_CLI_PATH);
const QString kExamples = QStringLiteral(VEMO_EXAMPLES_DIR);
// The same colour as #ff890b, which the SVG checks below look for as text: 255 is ff, 137 is 89
// and 11 is 0b. A change here needs the same change there.
const QColor kPathColour(255, 137, 11);

QString example(const QString &name)
{
    return kExamples + QLatin1Char('/') + name + QStringLiteral(".vmo");
}

// The scene area a vemo-cli picture shows, from its "Sichtbarer Bereich" line.
QRectF shownArea(const QByteArray &out)
{
    static const QRegularExpression line(
        QStringLiteral("x von (\\S+) bis (\\S+) px, y von (\\S+) bis (\\S+) px"));
    const QRegularExpressionMatch m = line.match(QString::fromUtf8(out));
    // The null rectangle returned here fails isValid(), which the callers check before they divide
    // by its width.
    if (!m.hasMatch())
        return QRectF();
    // The line names both x limits before both y limits, so the top left corner comes from
    // captures 1 and 3. "x von -10 bis 630 px, y von 5 bis 405 px" gives a rectangle at (-10, 5),
    // 640 wide and 400 high.
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(3).toDouble()),
        QPointF(m.captured(2).toDouble(), m.captured(4).toDouble()));
}

// Searches the square of 2 * radius + 1 pixels a side around the point, 25 pixels for radius 2.
// The colour must match exactly, so a pixel blended with the background does not count. Positions
// outside the image are skipped, which lets a point lie on the edge.
bool nearColour(const QImage &image, QPoint at, const QColor &colour, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && image.pixelColor(p) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

// QtTest calls init() and cleanup() around every test function and every data row, so each row
// gets its own window, folder and answers. The fields are of two kinds: answers the replaced
// dialogs give, and records of what the window asked or reported.
class TestExport : public QObject
{
    Q_OBJECT

    Dialogs m_saved;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<vemo> m_window;
    // The file dialog's answer; an empty name means that it was cancelled.
    QString m_exportName;
    // The filter reported as selected. While it is empty, the window's own preselection stays as
    // it was passed in.
    QString m_exportFilter;
    QStringList m_exportDialogs;
    // The size dialog's answer; an invalid size, as QSize() gives, means that it was cancelled.
    QSize m_pictureSize;
    QSize m_suggestedSize;
    // Sets up the printer in place of the print dialog; while it is null, printing counts as
    // cancelled.
    std::function<bool(QPrinter *)> m_print;
    // Everything the window reports, and also dialog arguments that differ from the expected ones.
    // An empty list therefore means that the action ran without complaint.
    QStringList m_messages;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    vemo *w() const { return m_window.get(); }
    // Ends the whole program when the name is unknown, so callers can use the result without a
    // null check. The action belongs to the window and is gone after cleanup().
    QAction *act(const char *name) const
    {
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
        // A copy, taken before the assignments below change the shared set through the reference
        // d; cleanup() puts it back.
        m_saved = Dialogs::current();
        m_exportDialogs.clear();
        m_messages.clear();
        m_exportName.clear();
        m_exportFilter.clear();
        m_pictureSize = QSize(640, 400);
        m_print = nullptr;
        Dialogs &d = Dialogs::current();
        d.getExportFileName = [this](QWidget *parent, const QString &caption, const QString &filter,
                                  QString *selected) {
            // QVERIFY returns without a value and cannot stand in a function that returns a
            // string. The mismatch goes into m_messages instead and fails the test's own check of
            // that list.
            if (parent != w())
                m_messages << QStringLiteral("export dialog without the window as parent");
            m_exportDialogs << caption + QStringLiteral(" | ") + filter;
            if (!m_exportFilter.isEmpty())
                *selected = m_exportFilter;
            return m_exportName;
        };
        d.getPictureSize = [this](QWidget *, const QSize &suggested, int largest) {
            m_suggestedSize = suggested;
            if (largest != 8000)
                m_messages << QStringLiteral("largest side %1").arg(largest);
            return m_pictureSize;
        };
        d.print = [this](QWidget *, QPrinter *printer) { return m_print && m_print(printer); };
        // Warnings and critical errors are recorded in the same form, "title: text", so the tests
        // do not tell the two apart.
        d.warning = [this](QWidget *, const QString &title, const QString &text) {
            m_messages << title + QStringLiteral(": ") + text;
        };
        d.critical = [this](QWidget *, const QString &title, const QString &text) {
            m_messages << title + QStringLiteral(": ") + text;
        };
        // Answering Cancel keeps an unexpected question from blocking the run, and the recorded
        // title makes it visible.
        d.question = [this](QWidget *, const QString &title, const QString &,
                         QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            m_messages << QStringLiteral("question: ") + title;
            return QMessageBox::Cancel;
        };
        m_window = std::make_unique<vemo>();
        m_window->resize(900, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
    }

    void cleanup()
    {
        // The window goes first, while the replaced dialogs and the temporary folder are still in
        // place.
        m_window.reset();
        Dialogs::current() = m_saved;
        m_dir.reset();
    }

    // Finds the submenu by its visible text within the first menu of the bar. The ampersands that
    // mark the shortcut letters are part of the texts compared, as is the order of the entries.
    void exportMenu()
    {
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
        QCOMPARE(texts,
            QStringList({ QStringLiteral("&Bild..."), QStringLiteral("Bahndaten (&CSV)..."),
                QStringLiteral("&Drucken...") }));
    }

    // The window's picture is vemo-cli's picture of the same file, byte for
    // byte, and it shows the flight path where the path is.
    void pngIsTheCompanionsPicture()
    {
        QVERIFY(w()->openFileNamed(example(QStringLiteral("zyklotron"))));
        // The name has no ending, so the chosen filter must supply it: "bild" becomes "bild.png".
        m_exportName = path(QStringLiteral("bild"));
        m_exportFilter = QStringLiteral("PNG-Bild (*.png)");
        act("exportPictureAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        QCOMPARE(m_exportDialogs,
            QStringList { QStringLiteral("Bild exportieren | PNG-Bild (*.png);;SVG-Grafik "
                                         "(*.svg);;PDF-Dokument (*.pdf)") });
        // The window offers its viewport's size, but the answer of 640 x 400 decides the picture,
        // and vemo-cli is given that same size below.
        QCOMPARE(m_suggestedSize, w()->graphicsView()->viewport()->size());
        const QString png = path(QStringLiteral("bild.png"));
        const QImage image(png);
        QCOMPARE(image.size(), QSize(640, 400));

        const QString cliPng = path(QStringLiteral("cli.png"));
        const CliResult cli = runCliProgram(kCli,
            { QStringLiteral("render"), example(QStringLiteral("zyklotron")), cliPng,
                QStringLiteral("--size"), QStringLiteral("640x400") });
        QCOMPARE(cli.status, 0);
        QCOMPARE(readAll(png), readAll(cliPng));

        // Along the computed path, the picture has the path's colour.
        const QRectF shown = shownArea(cli.out);
        // The area comes from vemo-cli's output, yet holds for the window's picture too, since the
        // two files have just been found equal.
        QVERIFY(shown.isValid());
        SimulScene scene;
        QFile file(example(QStringLiteral("zyklotron")));
        ArrangementRecords records;
        QVERIFY(file.open(QIODevice::ReadOnly) && readArrangement(&file, &records));
        openArrangement(&scene, records);
        // The result is an error text, empty when the calculation succeeded.
        QVERIFY(calculateDetached(&scene).isEmpty());
        const QList<QPointF> &points = scene.probeItem()->pathPositions();
        // Also keeps the step of the loop below from being 0, which would never end.
        QVERIFY(points.size() > 100);
        int checked = 0;
        // Samples the path evenly: 4000 points give a step of 100 and 40 samples, 101 points a
        // step of 2 and 51 samples. Rounding the step down means there are never fewer than 40.
        for (qsizetype i = 0; i < points.size(); i += points.size() / 40) {
            const QPointF p = points.at(i);
            // Maps the scene point to the picture by its share of the shown area. With an area
            // from -320 to 320, x = 0 lies halfway and gives pixel 320. The cut to whole pixels is
            // absorbed by the search radius of 2.
            const QPoint pixel(int((p.x() - shown.left()) / shown.width() * 640),
                int((p.y() - shown.top()) / shown.height() * 400));
            QVERIFY2(nearColour(image, pixel, kPathColour, 2),
                qPrintable(
                    QStringLiteral("no path colour at %1,%2").arg(pixel.x()).arg(pixel.y())));
            ++checked;
        }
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
        // replace() changes nothing when the text is absent, so without this check an edited
        // example would quietly run with its own number of steps.
        QVERIFY(text.contains("\"steps\": 4000,"));
        text.replace("\"steps\": 4000,", "\"steps\": 1500000,");
        const QString jsonName = path(QStringLiteral("lang.json"));
        const QString vmoName = path(QStringLiteral("lang.vmo"));
        {
            // The inner block closes the file, which writes out its buffer before vemo-cli reads
            // it.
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
        QCOMPARE(readAll(path(QStringLiteral("bild.png"))), readAll(cliPng));

        // The circle the electron flies: centre and radius from its points.
        SimulScene scene;
        QFile file(vmoName);
        ArrangementRecords records;
        QVERIFY(file.open(QIODevice::ReadOnly) && readArrangement(&file, &records));
        openArrangement(&scene, records);
        QVERIFY(calculateDetached(&scene).isEmpty());
        const QList<QPointF> &points = scene.probeItem()->pathPositions();
        // One point for each step, so the path was not thinned out before its circle is measured.
        QCOMPARE(points.size(), 1500000);
        // Over so many turns the path reaches all four sides of its circle, so the bounding box
        // gives the circle: x from -100 to 100 means centre 0 and radius 100.
        double left = points.first().x(), right = left, top = points.first().y(), bottom = top;
        for (const QPointF &p : points) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        const QPointF centre((left + right) / 2, (top + bottom) / 2);
        const double radius = (right - left) / 2;
        QVERIFY(radius > 90 && radius < 110);

        const QRectF shown = shownArea(cli.out);
        QVERIFY(shown.isValid());
        // Picture pixels per scene unit. The width alone serves for both axes, which relies on the
        // shown area having the picture's proportions of 640 to 400.
        const double scale = 640 / shown.width();
        const QImage image(cliPng);
        int pathPixels = 0;
        int off = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != kPathColour)
                    continue;
                ++pathPixels;
                // The half pixel addresses the pixel's middle: at scale 2, column 0 lies 0.25
                // scene units right of the left edge.
                const QPointF scenePoint(
                    shown.left() + (x + 0.5) / scale, shown.top() + (y + 0.5) / scale);
                const QPointF d = scenePoint - centre;
                // The comparison adds 1 or 0. Its distance is in picture pixels: with radius 100
                // and scale 2, a pixel at 100.5 is 1 off and passes, one at 101 is 2 off and
                // counts.
                off += std::abs(std::hypot(d.x(), d.y()) - radius) * scale > 1.5;
            }
        }
        // A ring of about one pixel: its circumference in pixels, give or take.
        const double circumference = 2 * M_PI * radius * scale;
        // For radius 100 at scale 1.5 the circumference is about 942 pixels, which allows 660 to
        // 1507. Too few would mean gaps, too many a thick line or chords.
        QVERIFY2(pathPixels > 0.7 * circumference && pathPixels < 1.6 * circumference,
            qPrintable(QStringLiteral("%1 path pixels").arg(pathPixels)));
        QCOMPARE(off, 0);

        // The vector pictures draw the same circle: one turn's worth of
        // segments, not the 1,500 turns nor thousands of chords.
        m_exportName = path(QStringLiteral("bild.svg"));
        m_exportFilter = QStringLiteral("SVG-Grafik (*.svg)");
        act("exportPictureAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        const QString svg = QString::fromUtf8(readAll(path(QStringLiteral("bild.svg"))));
        // The groups stroked in the path's colour, and the lines in them.
        int pathSegments = 0;
        // The lazy (.*?) ends at the first closing tag, so one match does not run on into the next
        // group, and the dot option lets a group span several lines.
        static const QRegularExpression group(
            QStringLiteral("<g [^>]*stroke=\"#ff890b\"[^>]*>(.*?)</g>"),
            QRegularExpression::DotMatchesEverythingOption);
        // In SVG path data each L draws one straight line, so counting the letter counts the
        // segments.
        for (const QRegularExpressionMatch &m : group.globalMatch(svg))
            pathSegments += int(m.captured(1).count(QLatin1Char('L')));
        QVERIFY2(pathSegments > 30 && pathSegments < 1000,
            qPrintable(QStringLiteral("%1 segments").arg(pathSegments)));
    }

    void vectorFormats_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        // The rows fix how name and filter combine: a known ending in the name wins over the
        // filter, in capitals too, and is kept as typed. An unknown ending stays part of the name
        // and the filter's is added, so "bild.jpg" becomes "bild.jpg.pdf".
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
        // Differs from the default answer of init(), so the numbers found in the file must come
        // from this dialog.
        m_pictureSize = QSize(720, 360);
        act("exportPictureAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        const QByteArray bytes = readAll(path(written));
        if (written.endsWith(QLatin1String("svg"), Qt::CaseInsensitive)) {
            QVERIFY(bytes.startsWith("<?xml"));
            QVERIFY(bytes.contains("viewBox=\"0 0 720 360\""));
            // The flight path and the axes as lines, not as a picture of
            // the window's cached pixels.
            QVERIFY(bytes.contains("stroke=\"#ff890b\""));
            QVERIFY(bytes.contains("stroke=\"#800080\""));
            QVERIFY(!bytes.contains("<image"));
        } else {
            QVERIFY(bytes.startsWith("%PDF-"));
            // One page, one point per picture pixel.
            static const QRegularExpression page(
                QStringLiteral("/MediaBox \\[0 0 720(\\.0+)? 360(\\.0+)?\\]"));
            // Latin-1 turns each byte into one character, so the PDF's binary parts cannot upset
            // the search.
            QVERIFY(page.match(QString::fromLatin1(bytes)).hasMatch());
        }
    }

    // The table is vemo-cli's, also in a German desktop and for an
    // arrangement that was never saved.
    void csvIsTheCompanionsTable()
    {
        LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(w()->openFileNamed(example(QStringLiteral("massenspektrometer-neon20"))));
        // Changed after opening, so the table must come from the scene and not from the file.
        // German notation would write this number as 12.345,5, whose comma would split a column.
        w()->simulScene()->probeItem()->setStartSpeedY(12345.5);
        m_exportName = path(QStringLiteral("bahn"));
        act("exportFlightTableAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        QVERIFY(m_exportDialogs.first().startsWith(
            QStringLiteral("Bahndaten exportieren | CSV-Tabelle (*.csv)")));
        const QByteArray table = readAll(path(QStringLiteral("bahn.csv")));
        QVERIFY(table.startsWith("t_s,x_px,y_px,x_m,y_m,vx_m_s,vy_m_s,v_m_s\n"));
        QVERIFY(table.count('\n') > 100);

        const QString saved = path(QStringLiteral("gespeichert.vmo"));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly) && writeArrangement(&file, w()->simulScene()));
        // Writes out the buffer before vemo-cli, a separate process, opens the file.
        file.close();
        // The "-" sends the table to standard output, which is what cli.out holds.
        const CliResult cli = runCliProgram(
            kCli, { QStringLiteral("run"), saved, QStringLiteral("--csv"), QStringLiteral("-") });
        QCOMPARE(cli.status, 0);
        QCOMPARE(table, cli.out);
        // The export leaves the window's own state alone.
        QCOMPARE(w()->windowMode(), vemo::EditMode);
    }

    void failureIsReported_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("how");
        // Both actions meet both causes, which makes four rows. newRow() copies its name, so the
        // temporary text from qPrintable may end with the statement.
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
        // Written before the limit applies. For the picture export on a full disk this file is the
        // target itself, so its nine bytes must survive the failed write.
        QVERIFY(writeBytes(old, oldBytes));
        m_exportName = how == "folder" ? path(QStringLiteral("fehlt/bild.png")) : old;
        {
            // A limit of 64 is too small for either export and plays the full disk; the folder
            // rows run unlimited. The block confines it to the triggered action.
            FileSizeLimit limit(how == "full" ? 64 : RLIM_INFINITY);
            QVERIFY(limit.active());
            act(action.toLatin1().constData())->trigger();
        }
        // Exactly one message: the failure is neither swallowed nor reported twice.
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(
                     QStringLiteral("Exportieren Fehlgeschlagen: Die Datei „")),
            qPrintable(m_messages.first()));
        QVERIFY(m_messages.first().endsWith(
            QStringLiteral("“ konnte leider nicht gespeichert werden.")));
        QCOMPARE(readAll(old), oldBytes);
        // The export must not create the missing folder on its own.
        QVERIFY(!QFile::exists(path(QStringLiteral("fehlt"))));
    }

    void refusedCalculationWritesNothing()
    {
        // No file is opened here; the window's initial scene is enough, because a mass of 0 is
        // refused before anything is written.
        w()->simulScene()->probeItem()->setMasse(0);
        m_exportName = path(QStringLiteral("bahn.csv"));
        act("exportFlightTableAct")->trigger();
        QCOMPARE(m_messages,
            QStringList {
                QStringLiteral("Böser Fehler!: Die Masse der Probeladung darf nicht 0 sein!") });
        QVERIFY(!QFile::exists(m_exportName));
    }

    void cancelledDialogsWriteNothing()
    {
        // Cancels each dialog in turn: first the file dialog for both exports, then the size
        // dialog with a valid name, and last the print dialog, since m_print is null after init().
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
        QTest::addColumn<QSize>("expected");
        // Only the width is typed, and the height stays at the suggested 500: the two fields are
        // not tied to each other's proportions.
        QTest::newRow("typed width") << "1024" << true << QSize(1024, 500);
        // The field's maximum is 8000, so it takes 9, 90 and 900 but refuses the last 0, which
        // would make 9000. The result is 900, not 8000.
        QTest::newRow("beyond the largest side") << "9000" << true << QSize(900, 500);
        QTest::newRow("Abbrechen") << "1024" << false << QSize();
    }
    void pictureSizeDialog()
    {
        QFETCH(QString, width);
        QFETCH(bool, accept);
        QFETCH(QSize, expected);
        // Must be queued before askPictureSize(), which blocks in the dialog's own event loop; the
        // timer fires inside that loop. The locals captured by reference are still alive then,
        // because the test function has not returned.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Bildgröße"));
            auto *field = dialog->findChild<QSpinBox *>(QStringLiteral("pictureWidthField"));
            QVERIFY(field);
            QCOMPARE(field->maximum(), 8000);
            field->setFocus();
            // The typed digits replace the suggested width instead of being added to it.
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
            // A dialog left open would hang the test: close it in any case.
            if (dialog->isVisible())
                dialog->reject();
        });
        QCOMPARE(askPictureSize(w(), QSize(900, 500), 8000), expected);
    }

    void printsOnePage()
    {
        QVERIFY(w()->openFileNamed(example(QStringLiteral("fadenstrahlrohr"))));
        const QString pdf = path(QStringLiteral("druck.pdf"));
        // Takes the place of the print dialog and directs the job into a PDF file, so that the
        // pages can be counted. The path is captured by value because the function is kept in a
        // field.
        m_print = [pdf](QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return true;
        };
        act("printAct")->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
        const QByteArray bytes = readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        // The line end belongs to the search text, otherwise the page tree's "/Type /Pages" would
        // count as a page.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
        QCOMPARE(printCaption(QStringLiteral("fadenstrahlrohr.vmo"), QDate(2026, 12, 20)),
            QStringLiteral("fadenstrahlrohr.vmo, 20.12.2026"));

        // A printer that cannot take the job is reported.
        m_print = [this](QPrinter *printer) {
            // The folder does not exist, so the printer cannot open its output file. The list was
            // still empty after the first job, so the single message below belongs to this one.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path(QStringLiteral("fehlt/druck.pdf")));
            return true;
        };
        act("printAct")->trigger();
        QCOMPARE(m_messages,
            QStringList { QStringLiteral(
                "Drucken Fehlgeschlagen: Die Anordnung konnte leider nicht gedruckt werden.") });
    }
};

// The moc file follows at the end because the Q_OBJECT class is declared in this .cpp file, and
// the generated code needs its full definition.
VEMO_TEST_MAIN(TestExport)
#include "tst_export.moc"
