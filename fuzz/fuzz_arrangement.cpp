// Feeds arbitrary bytes to the arrangement reader. Whatever it accepts must be
// writable again, read back to the same records (recordcheck.h), and apply
// to a scene without trouble; whatever it refuses must come with a reason.
// fuzz_records runs the record-level part alone, on the core library.
//
// With VEMO_FUZZ_SEEDS=<folder> set, the program writes its seed files into
// that folder and exits instead.

#include "recordcheck.h"

#include "core/beam.h"

#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

SimulScene *g_scene = nullptr;

using FuzzCheck::fail;

void writeSeed(const QString &folder, const QString &name, const QByteArray &data)
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        fail("cannot write a seed file");
}

QByteArray rawFile(const QList<QList<QVariant>> &records)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_4_4);
    s << kArrangementMagic << kArrangementVersion;
    for (const QList<QVariant> &record : records)
        s << record;
    return out;
}

void writeSeeds(const QString &folder)
{
    SimulScene scene;
    QBuffer empty;
    empty.open(QIODevice::WriteOnly);
    if (!writeArrangement(&empty, &scene))
        fail("cannot write the empty arrangement");
    writeSeed(folder, QStringLiteral("leer.vmo"), empty.data());

    HomoEFieldItem e(QRectF(0, 0, 120, 60));
    e.setPos(-40, 30);
    e.setZValue(10.2);
    e.setRotation(30);
    e.setFieldPower(2500);
    HomoBFieldItem m(QRectF(0, 0, 90, 60));
    m.setZValue(10.0);
    m.setIsDirectionIntoPlane(false);
    StopperItem s(QPointF(0, 0), QPointF(150, 0));
    s.setPos(200, 5);
    s.setZValue(10.1);
    s.setRotation(345);
    scene.setSteps(1000);
    scene.probeItem()->setStartSpeedX(1e6);

    ArrangementRecords records;
    records.scene = scene.toData();
    records.probe = scene.probeItem()->toData();
    records.fields = { m.toData(), s.toData(), e.toData() };
    QBuffer full;
    full.open(QIODevice::WriteOnly);
    if (!writeArrangementRecords(&full, records))
        fail("cannot write the full arrangement");
    writeSeed(folder, QStringLiteral("drei-felder.vmo"), full.data());

    // Files the reader must cope with beyond what vemo writes: an unknown
    // kind and a short record between valid ones, other number types.
    QList<QVariant> unknown = e.toData();
    unknown[Record::Field::Kind] = 65540;
    // Kind, position and rectangle only.
    QList<QVariant> shortRecord = s.toData().mid(0, Record::Field::Z);
    writeSeed(folder, QStringLiteral("uebersprungen.vmo"),
        rawFile(
            { records.scene, records.probe, e.toData(), unknown, shortRecord, {}, s.toData() }));
    QList<QVariant> converted = records.scene;
    converted[Record::Scene::Steps] = QVariant(qlonglong(4321));
    converted[Record::Scene::TimeLineDuration] = QVariant(2500.0);
    converted[Record::Scene::FlightPathVisible] = QVariant(uint(0));
    QList<QVariant> kindAsDouble = m.toData();
    kindAsDouble[Record::Field::Kind] = 65538.0;
    writeSeed(folder, QStringLiteral("umgewandelt.vmo"),
        rawFile({ converted, records.probe, kindAsDouble }));

    // A beam of a mix, with the settings record before it.
    Beam::Settings beam;
    beam.particles = 21;
    beam.speedSpread = 20;
    beam.angleSpread = 2;
    beam.secondMasse = 3.6516643172072545e-26;
    beam.secondCharge = 1.602176634e-19;
    beam.secondShare = 10;
    ArrangementRecords withBeam = records;
    withBeam.settings = settingsRecord(Exact::Method::Exact);
    withBeam.beam = Beam::record(beam);
    QBuffer beamFile;
    beamFile.open(QIODevice::WriteOnly);
    if (!writeArrangementRecords(&beamFile, withBeam))
        fail("cannot write the arrangement with a beam");
    writeSeed(folder, QStringLiteral("strahl.vmo"), beamFile.data());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_arrangement";
    static char *argv[] = { name, nullptr };
    // Lives for the whole run, as in the program.
    new QApplication(argc, argv);
    const QString seeds = qEnvironmentVariable("VEMO_FUZZ_SEEDS");
    if (!seeds.isEmpty()) {
        writeSeeds(seeds);
        std::exit(0);
    }
    g_scene = new SimulScene;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ArrangementRecords records;
    if (!FuzzCheck::readAndRoundTrip(data, size, &records))
        return 0;

    g_scene->resetScene();
    applyArrangement(g_scene, records);
    QCoreApplication::processEvents();
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    if (!writeArrangement(&saved, g_scene))
        fail("an opened arrangement cannot be saved");
    return 0;
}
