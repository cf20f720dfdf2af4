/*
 * Runs the command line program with argument lists and judges it by its exit status, printed text
 * and the files it leaves in one temporary directory. For the physics tests the expected numbers
 * are worked out from the JSON sources of the examples, while the program reads the .vmo files, so
 * the two must describe the same apparatus. The CSV a run writes is parsed into paths keyed by
 * particle number, and the tests then compare those paths with the formulas or with the picture's
 * frame. A slot ending in _data supplies the rows for the slot of the same name without that
 * ending.
 */
#include "clirunner.h"
#include "testsupport.h"

#include "core/apparatus.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

// vemo-cli's run with a particle beam, checked against the textbook on the
// two beam examples, and its options, table, summary and JSON form.
namespace {

// QStringLiteral accepts string literals only, so the three macros have to expand to quoted paths
// at compile time.
const QString kCli = QStringLiteral(VEMO_CLI_PATH);
const QString kExamples = QStringLiteral(VEMO_EXAMPLES_DIR);
const QString kExampleSources = QStringLiteral(VEMO_EXAMPLE_SOURCES_DIR);

// The language is fixed to German because the expected texts below are German. A test that needs
// another language calls runCliProgram itself.
CliResult runCli(const QStringList &arguments)
{
    return runCliProgram(kCli, QStringList { QStringLiteral("--lang"), QStringLiteral("de") } + arguments);
}

QString example(const QString &name)
{
    return kExamples + QLatin1Char('/') + name + QStringLiteral(".vmo");
}

// An unreadable or malformed file gives an empty object. Callers that take first() of a field list
// therefore rely on the source being present and holding such a field.
QJsonObject exampleSource(const QString &name)
{
    QFile file(kExampleSources + QLatin1Char('/') + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Failure to open gives an empty array, which beamTable turns into an empty map, so a missing
// table shows up as a wrong particle count.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One row of the beam's table.
struct Row
{
    // t is in seconds, x and y are in pixels, vx and vy in metres per second. Mixing positions
    // with speeds needs the scene's metres per pixel.
    double t, x, y, vx, vy;
};

// The rows of the plain table by particle number; the header is checked.
QMap<int, QList<Row>> beamTable(const QByteArray &csv)
{
    // An unexpected header leaves this map empty. Within one particle the rows keep the order of
    // the file, which is why first() and last() of a path mean its start and its end.
    QMap<int, QList<Row>> rows;
    const QList<QByteArray> lines = csv.split('\n');
    if (lines.isEmpty() || lines.first() != "particle,t_s,x_px,y_px,x_m,y_m,vx_m_s,vy_m_s,v_m_s")
        return rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The newline after the last row makes split return an empty final element.
        if (lines.at(i).isEmpty())
            continue;
        const QList<QByteArray> cells = lines.at(i).split(',');
        // One row of the wrong width discards the whole table, so a damaged file can't pass as a
        // shorter one.
        if (cells.size() != 9)
            return {};
        // The order has to match the members of Row. Cells 4 and 5 (metres) and 8 (total speed)
        // are left out, since the tests work in pixels and form the speed from its components.
        rows[cells.at(0).toInt()].append({ cells.at(1).toDouble(), cells.at(2).toDouble(),
            cells.at(3).toDouble(), cells.at(6).toDouble(), cells.at(7).toDouble() });
    }
    return rows;
}

// Keeps the order of the source. Without a "fields" array the result is empty.
QList<QJsonObject> fieldsOfKind(const QJsonObject &source, int kind)
{
    QList<QJsonObject> out;
    for (const QJsonValue &v : source.value(QLatin1String("fields")).toArray()) {
        if (v.toObject().value(QLatin1String("type")).toInt() == kind)
            out << v.toObject();
    }
    return out;
}

// Lorentz factor for a speed in m/s, which must stay below that of light or the root is zero or
// not a number. At 0.6 c, beta² is 0.36, the root is 0.8 and the result is 1.25.
double gammaOf(double v)
{
    const double beta = v / Apparatus::speedOfLight;
    return 1 / std::sqrt(1 - beta * beta);
}

} // namespace

// The temporary directory belongs to the test object and is shared by its slots. They stay apart
// by using different file names, and slots run once per data row overwrite or remove their own.
class TestCliBeam : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // The electric force qE and the magnetic force qvB cancel at v = E/B, whatever the charge and
    // mass. Only the particle with that speed should go straight.
    void wienFilterPassesOnlyEOverB()
    {
        const QString csv = m_dir.filePath(QStringLiteral("wien.csv"));
        const CliResult r = runCli({ QStringLiteral("run"),
            example(QStringLiteral("wienfilter-strahl")), QStringLiteral("--csv"), csv });
        QCOMPARE(r.status, 0);
        const QJsonObject source = exampleSource(QStringLiteral("wienfilter-strahl"));
        // Kind 65537 carries the electric field strength, kind 65538 the magnetic flux density.
        const double e = fieldsOfKind(source, 65537).first().value("fieldPower").toDouble();
        const double b = fieldsOfKind(source, 65538).first().value("fluxDensity").toDouble();
        const double passSpeed = e / b;
        const QJsonObject probe = source.value(QLatin1String("probe")).toObject();
        const double y0 = probe.value("pos").toArray().at(1).toDouble();
        const int n = source.value("beam").toObject().value("particles").toInt();

        const QMap<int, QList<Row>> rows = beamTable(readAll(csv));
        // The map counts distinct numbers, so a particle without a single row makes this fail.
        QCOMPARE(rows.size(), n);
        int passing = 0;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            const QList<Row> &path = it.value();
            QVERIFY(path.size() >= 2);
            const double v = std::hypot(path.first().vx, path.first().vy);
            // Pixel y grows downwards, so a negative offset means the particle has gone up.
            const double off = path.last().y - y0;
            // The tolerance is relative because the speed is a large number that has been through
            // the decimal text of the table.
            if (std::abs(v - passSpeed) <= 1e-9 * passSpeed) {
                ++passing;
                // Every computed point of it stays on the start line.
                QVERIFY(path.size() > 100);
                for (const Row &p : path)
                    QVERIFY2(std::abs(p.y - y0) <= 1e-9, qPrintable(QString::number(p.y - y0)));
                QVERIFY(path.last().x > 300); // through the slit onto the screen
            } else {
                // Slower ones turn to the side of the electric force (up),
                // faster ones to the other, and the slit stops both.
                QVERIFY2(v < passSpeed ? off < -2 : off > 2,
                    qPrintable(QStringLiteral("particle %1: v %2, off %3").arg(it.key()).arg(v).arg(off)));
                QVERIFY(path.last().x < 300);
            }
        }
        // Without this count the loop would also succeed if every particle had been deflected.
        QCOMPARE(passing, 1);
        const QString summary = QString::fromUtf8(r.out);
        // The comma ends the number, so a count of 10 or 12 can't match. The three plates take 1 +
        // 10 + 10 = 21 hits, which fits the zero misses below.
        QVERIFY2(summary.contains(QStringLiteral("Treffer auf Feld 5 (Metallplatte): 1,")),
            qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral("Treffer auf Feld 3 (Metallplatte): 10,")));
        QVERIFY(summary.contains(QStringLiteral("Treffer auf Feld 4 (Metallplatte): 10,")));
        QVERIFY(summary.contains(QStringLiteral("Ohne Treffer auf einer Metallplatte: 0\n")));
    }

    void summaryInBothLanguages_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("beam");
        QTest::addColumn<QString>("hits");
        // A single hit makes the lowest and highest position on the plate the same, hence 80 px
        // twice.
        QTest::newRow("de") << "de" << "Teilchenstrahl: 21 Teilchen, Geschwindigkeit ±20 %, Richtung ±0 °"
                            << "Treffer auf Feld 5 (Metallplatte): 1, längs der Platte von 80 px bis 80 px";
        QTest::newRow("en") << "en" << "Particle beam: 21 particles, speed ±20 %, direction ±0 °"
                            << "Hits on field 5 (metal plate): 1, along the plate from 80 px to 80 px";
    }
    void summaryInBothLanguages()
    {
        QFETCH(QString, lang);
        QFETCH(QString, beam);
        QFETCH(QString, hits);
        // Called directly because runCli would put its own language option in front.
        const CliResult r = runCliProgram(kCli, { QStringLiteral("--lang"), lang,
            QStringLiteral("run"), example(QStringLiteral("wienfilter-strahl")) });
        QCOMPARE(r.status, 0);
        // Searching a list of lines demands that a whole line be equal, which is stricter than
        // finding the text somewhere in the output.
        const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(beam), r.out.constData());
        // The screen is 160 px tall: the passing particle hits its middle.
        QVERIFY2(lines.contains(hits), r.out.constData());
    }

    void isotopesLandTwoRadiiApart()
    {
        // Each ion enters the field at y = 0 along (vx, vy), runs half a
        // circle's chord 2 r cos(a), r = gamma m v/(qB), leaves mirrored and
        // flies straight up to the detector's face.
        const QString csv = m_dir.filePath(QStringLiteral("isotopes.csv"));
        const CliResult r = runCli({ QStringLiteral("run"),
            example(QStringLiteral("massenspektrometer-isotope")), QStringLiteral("--csv"), csv });
        QCOMPARE(r.status, 0);
        const QJsonObject source = exampleSource(QStringLiteral("massenspektrometer-isotope"));
        const QJsonObject probe = source.value("probe").toObject();
        const QJsonObject beam = source.value("beam").toObject();
        const double b = fieldsOfKind(source, 65538).first().value("fluxDensity").toDouble();
        const double fieldTop = fieldsOfKind(source, 65538).first().value("pos").toArray().at(1).toDouble();
        const double mpp = source.value("scene").toObject().value("meterPerPx").toDouble();
        const double masses[2] = { probe.value("masse").toDouble(), beam.value("secondMasse").toDouble() };
        const double charge = probe.value("charge").toDouble();
        // Radius depends on mass and charge. Equal charges let one value serve both ions below and
        // leave the mass as what separates them.
        QCOMPARE(beam.value("secondCharge").toDouble(), charge);
        const QPointF start(probe.value("pos").toArray().at(0).toDouble(),
            probe.value("pos").toArray().at(1).toDouble());

        const QMap<int, QList<Row>> rows = beamTable(readAll(csv));
        QCOMPARE(rows.size(), beam.value("particles").toInt());
        int ofKind[2] = { 0, 0 };
        QList<double> landings[2];
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            const Row first = it.value().first();
            const Row last = it.value().last();
            const double v = std::hypot(first.vx, first.vy);
            // Straight flight from the start down to the field's upper edge: the height to cover
            // times the slope vx/vy.
            const double xEntry = start.x() + (fieldTop - start.y()) * first.vx / first.vy;
            // The table doesn't say which ion a row belongs to, so the kind is found by trying
            // both masses. It stays -1 if neither predicts the landing point.
            int kind = -1;
            for (int k = 0; k < 2; ++k) {
                // Dividing by metres per pixel turns the radius from metres into pixels, the unit
                // of the landing points.
                const double radius = gammaOf(v) * masses[k] * v / (charge * b) / mpp;
                // vy/v is the cosine of the entry angle, so the middle term is the chord. On
                // leaving, vy has changed its sign and vx has not, so the way back up drifts in x
                // by the same slope as the way in.
                const double expected = xEntry + 2 * radius * first.vy / v
                    + (fieldTop - last.y) * first.vx / first.vy;
                if (std::abs(last.x - expected) <= 1e-6)
                    kind = k;
            }
            // Seventeen significant digits show the double exactly enough to compare it with a
            // 1e-6 px tolerance.
            QVERIFY2(kind >= 0, qPrintable(QStringLiteral("particle %1 lands at %2")
                                               .arg(it.key())
                                               .arg(last.x, 0, 'g', 17)));
            ++ofKind[kind];
            landings[kind] << last.x;
        }
        // 10 % of 21, rounded: two of Ne-22.
        QCOMPARE(ofKind[1], 2);
        QCOMPARE(ofKind[0], 19);
        // Two landing points, the heavier one further out, each narrow
        // beside their distance (the ±2° widen each by the straight
        // stretches before and after the field, about 2·42 px·tan 2°).
        const auto [lo0, hi0] = std::minmax_element(landings[0].begin(), landings[0].end());
        const auto [lo1, hi1] = std::minmax_element(landings[1].begin(), landings[1].end());
        // Measures the empty gap from the outermost light ion to the innermost heavy one, not the
        // distance of the centres.
        QVERIFY(*lo1 - *hi0 > 30);
        // The estimate above gives 2·42·0.035, about 2.9 px, so 4 px leaves a little room.
        QVERIFY2(*hi0 - *lo0 < 4, qPrintable(QString::number(*hi0 - *lo0)));
        QVERIFY2(*hi1 - *lo1 < 4, qPrintable(QString::number(*hi1 - *lo1)));
        QVERIFY(QString::fromUtf8(r.out).contains(QStringLiteral("Treffer auf Feld 2 (Metallplatte): 21,")));
    }

    // Status 0 rows look for their line in the standard output, status 2 rows in the error output.
    // The refused numbers sit just beyond the limits where possible, such as 0 and 1001 for a
    // range of 1 to 1000.
    void commandLineSendsABeam_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        QTest::newRow("five alike") << QStringList { "--beam", "5" } << 0
                                    << "Treffer auf Feld 3 (Metallplatte): 5,";
        QTest::newRow("spread speeds, some miss the screen")
            << QStringList { "--beam", "9", "--spread-speed", "60" } << 0
            << "Teilchenstrahl: 9 Teilchen, Geschwindigkeit ±60 %, Richtung ±0 °";
        // These options are joined to their values with an equals sign, so this row covers that
        // spelling too.
        QTest::newRow("spread directions")
            << QStringList { "--beam=3", "--spread-angle=10" } << 0
            << "Teilchenstrahl: 3 Teilchen, Geschwindigkeit ±0 %, Richtung ±10 °";
        // An empty line means that the output must not mention a beam.
        QTest::newRow("one particle is the probe alone") << QStringList { "--beam", "1" } << 0
                                                         << "";
        QTest::newRow("no particles") << QStringList { "--beam", "0" } << 2
                                      << "„--beam“ braucht eine ganze Zahl von 1 bis 1000";
        QTest::newRow("too many") << QStringList { "--beam", "1001" } << 2
                                  << "„--beam“ braucht eine ganze Zahl von 1 bis 1000";
        QTest::newRow("not whole") << QStringList { "--beam", "2.5" } << 2
                                   << "„--beam“ braucht eine ganze Zahl von 1 bis 1000";
        QTest::newRow("negative spread") << QStringList { "--beam", "3", "--spread-speed", "-1" }
                                         << 2 << "„--spread-speed“ braucht eine Zahl von 0 bis 100";
        // The spread is checked even when no --beam is given.
        QTest::newRow("spread beyond c") << QStringList { "--spread-speed", "100.5" } << 2
                                         << "„--spread-speed“ braucht eine Zahl von 0 bis 100";
        QTest::newRow("angle beyond half a turn")
            << QStringList { "--spread-angle", "181" } << 2
            << "„--spread-angle“ braucht eine Zahl von 0 bis 180";
        QTest::newRow("angle not a number") << QStringList { "--spread-angle", "x" } << 2
                                            << "„--spread-angle“ braucht eine Zahl von 0 bis 180";
    }
    void commandLineSendsABeam()
    {
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, line);
        const CliResult r = runCli(
            QStringList { QStringLiteral("run"), example(QStringLiteral("wienfilter")) } + options);
        QCOMPARE(r.status, status);
        const QString out = QString::fromUtf8(status == 0 ? r.out : r.err);
        if (line.isEmpty())
            QVERIFY(!out.contains(QStringLiteral("Teilchenstrahl")));
        else
            QVERIFY2(out.contains(line), qPrintable(out));
        if (status == 0) {
            // The probe's own summary comes first, as without a beam, but for
            // the animation, which lasts until the beam's last particle ends.
            const CliResult plain
                = runCli({ QStringLiteral("run"), example(QStringLiteral("wienfilter")) });
            const QStringList alone = QString::fromUtf8(plain.out).split(QLatin1Char('\n'));
            const QStringList withBeam = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
            // Guards the indexing in the loop below, which walks the shorter output and reads the
            // same position in the longer one.
            QVERIFY(withBeam.size() >= alone.size());
            // The output may grow exactly when a beam is expected to be reported.
            QCOMPARE(withBeam.size() > alone.size(), !line.isEmpty());
            const QString duration = QStringLiteral("Dauer der Animation: ");
            // The last element is left out: it is the empty piece after the final newline, where
            // the run with a beam already has its own text.
            for (int i = 0; i + 1 < alone.size(); ++i) {
                if (alone.at(i).startsWith(duration)) {
                    QVERIFY(withBeam.at(i).startsWith(duration));
                    // The prefix and the last three characters are cut off so that only the number
                    // is left for toInt.
                    QVERIFY(withBeam.at(i).mid(duration.size()).chopped(3).toInt()
                        >= alone.at(i).mid(duration.size()).chopped(3).toInt());
                } else {
                    QCOMPARE(withBeam.at(i), alone.at(i));
                }
            }
        }
    }

    void tableOfABeam_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("plain") << "plain" << QByteArray("particle,t_s,x_px,");
        QTest::newRow("spreadsheet") << "spreadsheet" << QByteArray("particle;t_s;x_px;");
    }
    void tableOfABeam()
    {
        QFETCH(QString, form);
        QFETCH(QByteArray, header);
        // A dash as the CSV target sends the table to standard output, so it can be compared
        // without a file.
        const CliResult beam = runCli({ QStringLiteral("run"), example(QStringLiteral("wienfilter")),
            QStringLiteral("--beam"), QStringLiteral("3"), QStringLiteral("--csv"),
            QStringLiteral("-"), QStringLiteral("--csv-form"), form, QStringLiteral("--every"),
            QStringLiteral("10") });
        const CliResult alone = runCli({ QStringLiteral("run"), example(QStringLiteral("wienfilter")),
            QStringLiteral("--csv"), QStringLiteral("-"), QStringLiteral("--csv-form"), form,
            QStringLiteral("--every"), QStringLiteral("10") });
        QCOMPARE(beam.status, 0);
        QCOMPARE(alone.status, 0);
        QVERIFY(beam.out.startsWith(header));
        // Particle 2 starts as the probe: its rows are the probe's own table
        // (every 10th point), each after its number.
        const QList<QByteArray> probeRows = alone.out.split('\n').mid(1);
        QByteArray expected;
        for (const QByteArray &row : probeRows) {
            // "particle" has eight letters, so position 8 of the header is the separator of the
            // form under test. In the plain form a probe row "0,12,…" becomes "2,0,12,…".
            if (!row.isEmpty())
                expected += "2" + QByteArray(1, header.at(8)) + row + '\n';
        }
        // The rows are searched as one block, so those of particle 2 must also stand together and
        // in order.
        QVERIFY(beam.out.contains(expected));
        // Without a beam the table is the one it always was.
        QVERIFY(alone.out.startsWith("t_s"));
        // The numbers go up, slowest first.
        int last = 0;
        for (const QByteArray &row : beam.out.split('\n').mid(1)) {
            if (row.isEmpty())
                continue;
            const int number = row.left(row.indexOf(header.at(8))).toInt();
            // Equal numbers are allowed because a particle has many rows. A number that falls back
            // would mean mixed paths.
            QVERIFY(number >= last);
            last = number;
        }
        QCOMPARE(last, 3);
    }

    // Converts the example to JSON and back again, checking the beam in between and the whole file
    // at the end.
    void jsonCarriesTheBeam()
    {
        const QString json = m_dir.filePath(QStringLiteral("isotopes.json"));
        const QString back = m_dir.filePath(QStringLiteral("isotopes.vmo"));
        const QString file = example(QStringLiteral("massenspektrometer-isotope"));
        QCOMPARE(runCli({ QStringLiteral("convert"), file, json }).status, 0);
        const QJsonObject o = QJsonDocument::fromJson(readAll(json)).object();
        QCOMPARE(o.value("format").toInt(), 3);
        // JSON objects are compared by key and value, so the order of the keys in the text doesn't
        // matter.
        QCOMPARE(o.value("beam").toObject(), exampleSource(QStringLiteral("massenspektrometer-isotope")).value("beam").toObject());
        QCOMPARE(runCli({ QStringLiteral("convert"), json, back }).status, 0);
        // Byte equality shows that the detour through JSON loses nothing, in the beam or
        // elsewhere.
        QCOMPARE(readAll(back), readAll(file));
        // Without a beam the form is as it was.
        const CliResult plain
            = runCli({ QStringLiteral("info"), example(QStringLiteral("wienfilter")), QStringLiteral("--json") });
        QVERIFY(plain.out.contains("\"format\": 2,"));
        QVERIFY(!plain.out.contains("beam"));
        // info lists the beam.
        const CliResult info = runCli({ QStringLiteral("info"), file });
        // Heading and count are matched together across the line break, so a 21 elsewhere in the
        // listing won't do.
        QVERIFY2(info.out.contains("Teilchenstrahl\n  Anzahl der Teilchen: 21\n"), info.out.constData());
    }

    // A particle that leaves the fields flies far beyond them; the picture
    // frames every particle's path, not only the probe's.
    void renderFramesTheWholeBeam()
    {
        QByteArray json = readAll(kExampleSources + QStringLiteral("/wienfilter.json"));
        // The beam is spliced in as text: the document's last closing brace is cut off, the new
        // key is appended and the brace is put back. So {"a": 1} becomes {"a": 1, "beam": {…}}.
        const qsizetype end = json.lastIndexOf('}');
        json = json.left(end).trimmed()
            + R"(, "beam": {"particles": 9, "speedSpread": 60, "angleSpread": 0,)"
              R"( "secondMasse": 0, "secondCharge": 0, "secondShare": 0}})" "\n";
        const QString in = m_dir.filePath(QStringLiteral("wide.json"));
        const QString file = m_dir.filePath(QStringLiteral("wide.vmo"));
        QFile source(in);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(json);
        // Closing writes out what is still buffered, before another process reads the file.
        source.close();
        QCOMPARE(runCli({ QStringLiteral("convert"), in, file }).status, 0);
        const QString csv = m_dir.filePath(QStringLiteral("wide.csv"));
        // The table gives the positions that the picture of the same file has to contain.
        QCOMPARE(runCli({ QStringLiteral("run"), file, QStringLiteral("--csv"), csv }).status, 0);
        const QMap<int, QList<Row>> rows = beamTable(readAll(csv));
        QCOMPARE(rows.size(), 9);
        const CliResult r = runCli({ QStringLiteral("render"), file, m_dir.filePath(QStringLiteral("wide.png")) });
        QCOMPARE(r.status, 0);
        static const QRegularExpression area(QStringLiteral(
            "x von (\\S+) bis (\\S+) px, y von (\\S+) bis (\\S+) px"));
        const QRegularExpressionMatch m = area.match(QString::fromUtf8(r.out));
        QVERIFY2(m.hasMatch(), r.out.constData());
        // The text names both x limits first and then both y limits, so captures 1 and 3 form one
        // corner and 2 and 4 the opposite one.
        const QRectF shown(QPointF(m.captured(1).toDouble(), m.captured(3).toDouble()),
            QPointF(m.captured(2).toDouble(), m.captured(4).toDouble()));
        double farthest = 0;
        for (const QList<Row> &particle : rows) {
            for (const Row &row : particle) {
                // Points on the edge of the rectangle count as inside.
                QVERIFY2(shown.contains(row.x, row.y),
                    qPrintable(QStringLiteral("%1, %2").arg(row.x).arg(row.y)));
                farthest = std::max(farthest, row.x);
            }
        }
        // The fast particle really left the fields (they end near x = 350 px).
        QVERIFY(farthest > 1000);
    }

    // Each row breaks one rule: a value below or above its range, an unknown key, a missing key,
    // or the wrong JSON type.
    void jsonRefusesABeamOutOfBounds_data()
    {
        QTest::addColumn<QString>("beam");
        QTest::newRow("no particles")
            << R"({"particles": 0, "speedSpread": 0, "angleSpread": 0, "secondMasse": 0, "secondCharge": 0, "secondShare": 0})";
        QTest::newRow("share above all")
            << R"({"particles": 4, "speedSpread": 0, "angleSpread": 0, "secondMasse": 0, "secondCharge": 0, "secondShare": 150})";
        QTest::newRow("a key too many")
            << R"({"particles": 4, "speedSpread": 0, "angleSpread": 0, "secondMasse": 0, "secondCharge": 0, "secondShare": 0, "colour": 1})";
        QTest::newRow("a key missing")
            << R"({"particles": 4, "speedSpread": 0, "angleSpread": 0, "secondMasse": 0, "secondCharge": 0})";
        QTest::newRow("not an object") << "[1, 2]";
    }
    void jsonRefusesABeamOutOfBounds()
    {
        QFETCH(QString, beam);
        // The same splice as for the wide beam, so the rest of the document stays a usable example
        // and only the beam gives cause for refusal.
        QByteArray json = readAll(kExampleSources + QStringLiteral("/wienfilter.json"));
        const qsizetype end = json.lastIndexOf('}');
        json = json.left(end).trimmed() + ",\n  \"beam\": " + beam.toUtf8() + "\n}\n";
        const QString in = m_dir.filePath(QStringLiteral("hostile.json"));
        const QString out = m_dir.filePath(QStringLiteral("hostile.vmo"));
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
        file.close();
        // An output left from an earlier data row would spoil the last check, which has to speak
        // of this run alone.
        QFile::remove(out);
        const CliResult r = runCli({ QStringLiteral("convert"), in, out });
        // A refused file ends with status 1, whereas the bad command line options above end with
        // 2.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("beam"), r.err.constData());
        QVERIFY(!QFile::exists(out));
    }
};

// The .moc file has to be included after the class because a Q_OBJECT class defined in a .cpp file
// has no header from which its meta-object code could be built.
VEMO_TEST_MAIN(TestCliBeam)
#include "tst_clibeam.moc"
