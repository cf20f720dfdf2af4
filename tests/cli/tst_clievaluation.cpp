/*
 * Checks the evaluation printed by the command-line program against the one computed in this
 * process. A test loads an example arrangement into a SimulScene, lets it calculate, formats the
 * result with the C locale and looks for the same lines in the output of a child process given the
 * same file. A second test starts no child: it matches the mass and charge of the loaded probe
 * against the particle list.
 */
#include "testsupport.h"

#include "core/arrangementfile.h"
#include "core/evaluationtext.h"
#include "core/particles.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/flightreport.h"
#include "scene/simulscene.h"

#include <QFile>
#include <QProcess>

// vemo-cli run ends its summary with the evaluation of the flight, the same
// as the window's data dock shows.
class TestCliEvaluation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void summaryEvaluates_data();
    void summaryEvaluates();
    void spectrometerIsotopesAreListed();
};

namespace {

// An empty list means failure: a child not finished within 120 s or a nonzero exit code. Splitting
// even empty output gives one empty line, so a successful run cannot be mistaken for it.
QStringList runLines(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral(VEMO_CLI_PATH), { QStringLiteral("run"), path });
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
}

} // namespace

void TestCliEvaluation::summaryEvaluates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("circle");
    QTest::newRow("fine-beam tube") << "fadenstrahlrohr" << true;
    QTest::newRow("mass spectrometer") << "massenspektrometer-neon22" << true;
    QTest::newRow("Braun tube") << "braunsche-roehre" << false;
}

void TestCliEvaluation::summaryEvaluates()
{
    QFETCH(QString, name);
    QFETCH(bool, circle);
    const QString path = QStringLiteral(VEMO_EXAMPLES_DIR "/") + name + QStringLiteral(".vmo");
    SimulScene scene;
    QFile file(path);
    ArrangementRecords records;
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(readArrangement(&file, &records));
    // The records must be in the scene before the calculation starts, as the evaluation below
    // reads the flight of this scene.
    applyArrangement(&scene, records);
    scene.startCalculation();
    // The child runs in the C locale, set by the test environment.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    const FlightEvaluation::Result result = evaluateLastFlight(&scene);
    const FlightEvaluation::Texts t = FlightEvaluation::texts(result, scene.meterPerPx(), c);

    const QStringList lines = runLines(path);
    QVERIFY(!lines.isEmpty());
    QVERIFY2(
        lines.contains(QStringLiteral("Weglänge: ") + t.pathLength), qPrintable(lines.join('\n')));
    QVERIFY(
        lines.contains(QStringLiteral("Größte Ablenkung von der Startrichtung: ") + t.deflection));
    const QString fitted = QStringLiteral("Kreisradius (Ausgleichskreis): ");
    // Checked both ways: the line has to be there for a circular path and missing for the Braun
    // tube.
    QCOMPARE(lines.contains(fitted + t.fittedRadius), circle);
    QCOMPARE(result.hasCircle, circle);
    if (circle) {
        QVERIFY(lines.contains(
            QStringLiteral("Kreisradius (Lehrbuch, γmv/(|q|B)): ") + t.textbookRadius));
        QVERIFY(lines.contains(QStringLiteral("Abweichung: ") + t.difference));
        // The fitted and the textbook radius may differ by less than one percent in either
        // direction.
        QVERIFY(std::abs(result.differencePercent) < 1);
    } else {
        // Wider than the check above: neither the fitted nor the textbook radius may show,
        // whatever number follows the word.
        for (const QString &line : lines)
            QVERIFY(!line.startsWith(QStringLiteral("Kreisradius")));
    }
}

void TestCliEvaluation::spectrometerIsotopesAreListed()
{
    // The two example files carry the listed ions exactly, so the probe
    // editor names them and a comparison path is labelled with the name.
    const QStringList names { QStringLiteral("massenspektrometer-neon20"),
        QStringLiteral("massenspektrometer-neon22") };
    const QStringList ions { QStringLiteral("Ne-20⁺"), QStringLiteral("Ne-22⁺") };
    for (int i = 0; i < 2; ++i) {
        QFile file(QStringLiteral(VEMO_EXAMPLES_DIR "/") + names.at(i) + QStringLiteral(".vmo"));
        ArrangementRecords records;
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(readArrangement(&file, &records));
        SimulScene scene;
        applyArrangement(&scene, records);
        const int index
            = Particles::matching(scene.probeItem()->masse(0), scene.probeItem()->charge());
        // A negative index counts as no match and has to stop the test here, before it is used to
        // access the list.
        QVERIFY(index >= 0);
        QCOMPARE(Particles::all().at(index).name(), ions.at(i));
    }
}

VEMO_TEST_MAIN(TestCliEvaluation)
#include "tst_clievaluation.moc"
