// The integration method as a scene setting and in files: a file of the
// described method stays byte for byte as before, "genau" adds one record
// that a reader of the described format skips.
#include "filebytes.h"
#include "testsupport.h"

#include "core/arrangementfile.h"
#include "fields/fielditem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QBuffer>
#include <QSignalSpy>

#include <memory>

using namespace filebytes;

namespace {

// Builds the bytes of one settings record: the kind 65792, a version and the method, all as 32-bit
// integers. The type matters as much as the value, because the reader skips a method stored as a
// double.
QByteArray settings(qint32 version, qint32 method)
{
    return record({ i(65792), i(version), i(method) });
}

// Holds one field record of kind 65537. Its values have to survive reading and writing unchanged,
// since recordFollowsTheFields loads these bytes and expects the same bytes back.
QByteArray eFieldRecord()
{
    return record({ i(65537), pt(5, 6), rc(0, 0, 40, 50), d(10), i(0), d(10) });
}

// A failed write returns a short text instead of file bytes, so a comparison with an expected file
// fails and shows the reason.
QByteArray written(SimulScene &scene)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writeArrangement(&buffer, &scene))
        return QByteArray("write failed");
    return buffer.data();
}

// Parses everything before touching the scene, so unreadable bytes return false and leave it as it
// was. The reset has to come before applying: it puts the method back to Simple, which is what a
// file without a settings record relies on.
bool readInto(const QByteArray &bytes, SimulScene &scene)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ArrangementRecords records;
    if (!readArrangement(&buffer, &records))
        return false;
    scene.resetScene();
    applyArrangement(&scene, records);
    return true;
}

// Goes through all items of the scene and counts only the field items, so other items do not
// disturb the expected numbers.
int fieldCount(const SimulScene &scene)
{
    int n = 0;
    const QList<QGraphicsItem *> all = scene.items();
    for (QGraphicsItem *item : all)
        n += isFieldItem(item) ? 1 : 0;
    return n;
}

} // namespace

class TestMethodRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setterAndReset()
    {
        SimulScene scene;
        QCOMPARE(scene.integrationMethod(), Exact::Method::Simple);
        QSignalSpy spy(&scene, &SimulScene::integrationMethodChanged);
        scene.setIntegrationMethod(Exact::Method::Exact);
        // Setting the same method again must not emit the signal, and the values 2 and -1 below
        // must be ignored. That is why the spy holds exactly one emission after four calls.
        scene.setIntegrationMethod(Exact::Method::Exact);
        scene.setIntegrationMethod(Exact::Method(2));
        scene.setIntegrationMethod(Exact::Method(-1));
        QCOMPARE(scene.integrationMethod(), Exact::Method::Exact);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        // "Alles Zurücksetzen" resets the scene: back to the described method.
        scene.resetScene();
        QCOMPARE(scene.integrationMethod(), Exact::Method::Simple);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 0);
    }

    void describedMethodWritesTheDescribedBytes()
    {
        SimulScene scene;
        QCOMPARE(written(scene), defaultFile());
        // Switching to Exact and back must leave no trace in the file: the record depends on the
        // current method, not on whether it was ever changed.
        scene.setIntegrationMethod(Exact::Method::Exact);
        scene.setIntegrationMethod(Exact::Method::Simple);
        const QByteArray bytes = written(scene);
        QCOMPARE(bytes.size(), 171);
        QCOMPARE(bytes, defaultFile());
    }

    void exactMethodAddsOneRecord()
    {
        SimulScene scene;
        scene.setIntegrationMethod(Exact::Method::Exact);
        const QByteArray bytes = written(scene);
        QCOMPARE(bytes, defaultFile() + settings(1, 1));
        // The record takes 31 bytes: 4 for the element count, then 9 for each of the three
        // integers (4 type, 1 null flag, 4 value). The file grows from 171 to 202 bytes.
        QCOMPARE(bytes.size(), 171 + 4 + 3 * 9);
    }

    // The record comes after the field records.
    void recordFollowsTheFields()
    {
        SimulScene scene;
        // Reading comes first because readInto resets the method; set earlier, Exact would be
        // lost.
        QVERIFY(readInto(defaultFile() + eFieldRecord(), scene));
        scene.setIntegrationMethod(Exact::Method::Exact);
        QCOMPARE(written(scene), defaultFile() + eFieldRecord() + settings(1, 1));
    }

    // Each row gives a file, the method expected after reading it and the number of fields
    // expected. Rows with a skipped record expect method 0, the value left by the reset.
    void readerApplies_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("fields");
        const QByteArray field = eFieldRecord();
        QTest::newRow("no record") << defaultFile() + field << 0 << 1;
        QTest::newRow("genau after the fields") << defaultFile() + field + settings(1, 1) << 1 << 1;
        // The record may stand anywhere after the default part, and the field behind it must still
        // load, hence two fields.
        QTest::newRow("genau between fields")
            << defaultFile() + field + settings(1, 1) + field << 1 << 2;
        QTest::newRow("method 0 written out") << defaultFile() + settings(1, 0) << 0 << 0;
        QTest::newRow("later version with one more element")
            << defaultFile() + record({ i(65792), i(2), i(1), d(0.5) }) << 1 << 0;
        QTest::newRow("unknown method") << defaultFile() + settings(1, 7) << 0 << 0;
        QTest::newRow("version 0 is skipped") << defaultFile() + settings(0, 1) << 0 << 0;
        // The field behind the short record still counts, so skipping a record does not end the
        // reading.
        QTest::newRow("short record is skipped")
            << defaultFile() + record({ i(65792), i(1) }) + field << 0 << 1;
        QTest::newRow("method as a double is skipped")
            << defaultFile() + record({ i(65792), i(1), d(1) }) << 0 << 0;
        QTest::newRow("the last record counts")
            << defaultFile() + settings(1, 1) + settings(1, 0) << 0 << 0;
    }

    // Starts from the opposite method, for example 1 where 0 is expected, so a row cannot pass
    // merely because nothing was applied.
    void readerApplies()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, method);
        QFETCH(int, fields);
        SimulScene scene;
        // A method set before must not survive reading a file.
        scene.setIntegrationMethod(Exact::Method(1 - method));
        QVERIFY(readInto(file, scene));
        QCOMPARE(int(scene.integrationMethod()), method);
        QCOMPARE(fieldCount(scene), fields);
    }

    // A reader of the described format reads lists of variants to the end
    // and keeps records of the three kinds only: it meets the new record as
    // one more list of plain integers and drops it.
    void describedReaderSkipsTheRecord()
    {
        QByteArray file = defaultFile() + eFieldRecord() + settings(1, 1);
        QDataStream in(&file, QIODevice::ReadOnly);
        // The stream version fixes how variants are laid out, so it must be set before the first
        // read.
        in.setVersion(QDataStream::Qt_4_4);
        qint32 magic = 0, version = 0;
        in >> magic >> version;
        QList<QVariant> sceneRecord, probeRecord;
        in >> sceneRecord >> probeRecord;
        QCOMPARE(sceneRecord.size(), 6);
        QCOMPARE(probeRecord.size(), 7);
        QList<int> kept;
        int skipped = 0;
        while (!in.atEnd()) {
            QList<QVariant> record;
            in >> record;
            QCOMPARE(in.status(), QDataStream::Ok);
            // For an empty list value(0) gives an invalid variant, which matches none of the kinds
            // and is counted as skipped.
            const QVariant kind = record.value(0);
            if (kind == QVariant(65537) || kind == QVariant(65538) || kind == QVariant(65539))
                kept.append(kind.toInt());
            else
                ++skipped;
        }
        QCOMPARE(kept, QList<int> { 65537 });
        QCOMPARE(skipped, 1);
    }

    void roundTrip()
    {
        SimulScene scene;
        scene.setIntegrationMethod(Exact::Method::Exact);
        const QByteArray bytes = written(scene);
        SimulScene other;
        // Reads into a second scene, so the method can only have come from the bytes.
        QVERIFY(readInto(bytes, other));
        QCOMPARE(other.integrationMethod(), Exact::Method::Exact);
        QCOMPARE(written(other), bytes);
    }

    void writerRefusesABrokenRecord()
    {
        SimulScene scene;
        ArrangementRecords records = recordsOfScene(&scene);
        // Two elements leave out the method; the rest of the records still comes from a real
        // scene, so only this can cause the refusal.
        records.settings = { QVariant(65792), QVariant(1) };
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(!writeArrangementRecords(&buffer, records));
        // The buffer must stay empty, so the records have to be checked before the first byte goes
        // out.
        QCOMPARE(buffer.data().size(), 0);
    }
};

VEMO_TEST_MAIN(TestMethodRecord)
#include "tst_methodrecord.moc"
