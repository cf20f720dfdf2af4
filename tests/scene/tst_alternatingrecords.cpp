// The file record of an alternating electric region, checked against bytes
// written here by hand: a static region keeps the described six elements,
// an alternating one appends frequency and phase, a reader of the described
// layout sees a static field, and ours applies the two values.

#include "testsupport.h"

#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "filebytes.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QBuffer>
#include <QDataStream>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>

using namespace filebytes;

namespace {

// The six elements every field record here starts with, in file order: type, position, rectangle,
// z value, rotation, field strength. The values repeat those set in sampleItem(), so a change to
// one needs the same change to the other. The type and the rotation are written as integers, the
// strength and the z value as doubles.
QList<QByteArray> eFieldCommon()
{
    return { i(65537), pt(12.5, -40.25), rc(0, 0, 120.5, 60.25), d(10.125), i(30), d(1500.5) };
}

// The item goes to the caller and is not put into a scene, so the unique_ptr remains its only
// owner.
std::unique_ptr<HomoEFieldItem> sampleItem(double frequency, double phase)
{
    auto item = std::make_unique<HomoEFieldItem>(QRectF(0, 0, 120.5, 60.25));
    item->setRotation(30);
    item->setFieldPower(1500.5);
    item->setPos(12.5, -40.25);
    item->setZValue(10.125);
    item->setFrequency(frequency);
    item->setPhase(phase);
    return item;
}

// Puts together a whole file from the scene's own data, its probe and this one field. The item is
// passed separately and need not belong to the scene; it is only read.
QByteArray fileOf(SimulScene &scene, HomoEFieldItem *item)
{
    ArrangementRecords records;
    records.scene = scene.toData();
    records.probe = scene.probeItem()->toData();
    records.fields.append(item->toData());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A failed write returns a text that cannot match the expected bytes, so the caller's
    // comparison fails and names the cause.
    if (!writeArrangementRecords(&buffer, records))
        return QByteArray("write failed");
    return buffer.data();
}

// Returns the reader's verdict on bytes held in memory; reason may be left out when the caller
// does not need the message.
bool readBytes(const QByteArray &data, ArrangementRecords *records, QString *reason = nullptr)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return readArrangement(&buffer, records, reason);
}

} // namespace

// Each test builds its own scene or item, so none depends on the order they run in. Qt Test feeds
// a slot from the one of the same name ending in _data, one call per row.
class TestAlternatingRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenBytes_data();
    void writtenBytes();
    void ourReaderAppliesThem();
    void describedReaderSeesStaticField();
    void extensionElements_data();
    void extensionElements();
    void editorRowsBoundBothWays();
    void resonanceButton();
};

void TestAlternatingRecords::writtenBytes_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("phase");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("static: the described six elements") << 0.0 << 0.0 << record(eFieldCommon());
    QTest::newRow("alternating: f and phase appended")
        << 1.525e7 << -90.5 << record(eFieldCommon() + QList<QByteArray> { d(1.525e7), d(-90.5) });
    // A phase of 0 is still written when the frequency is not 0: the record has eight elements, so
    // the frequency decides about the extension and not the phase.
    QTest::newRow("alternating, phase 0")
        << 50.0 << 0.0 << record(eFieldCommon() + QList<QByteArray> { d(50), d(0) });
}

void TestAlternatingRecords::writtenBytes()
{
    QFETCH(double, frequency);
    QFETCH(double, phase);
    QFETCH(QByteArray, expected);
    SimulScene scene;
    const auto item = sampleItem(frequency, phase);
    const QByteArray file = fileOf(scene, item.get());
    // The untouched scene and probe must give the default file's 171 bytes; the field record
    // begins right after them, at offset 171. Hex keeps a mismatch in the binary part readable.
    QCOMPARE(file.left(171), defaultFile());
    QCOMPARE(file.mid(171).toHex(), expected.toHex());
}

void TestAlternatingRecords::ourReaderAppliesThem()
{
    // Built by hand and not with fileOf(), so an error made alike in writer and reader cannot hide
    // itself.
    const QByteArray file
        = defaultFile() + record(eFieldCommon() + QList<QByteArray> { d(2.5e6), d(45) });
    ArrangementRecords records;
    QString reason;
    QVERIFY2(readBytes(file, &records, &reason), qPrintable(reason));
    QCOMPARE(records.fields.size(), 1);
    SimulScene scene;
    openArrangement(&scene, records);
    HomoEFieldItem *item = nullptr;
    // The type() check is what makes the static_cast valid, since the scene holds other items as
    // well. The scene keeps ownership of the one found.
    for (QGraphicsItem *i : scene.items()) {
        if (i->type() == HomoEFieldItem::Type)
            item = static_cast<HomoEFieldItem *>(i);
    }
    QVERIFY(item);
    QCOMPARE(item->frequency(), 2.5e6);
    QCOMPARE(item->phase(), 45.0);
    QCOMPARE(item->fieldPower(), 1500.5);
    QCOMPARE(item->rotation(), 30.0);
    // Saved again, the same bytes.
    QCOMPARE(fileOf(scene, item).mid(171).toHex(), file.mid(171).toHex());
}

// A reader of the described layout takes the toolkit's list and reads the
// elements 0 .. 5 by index: it gets the static field of strength E.
void TestAlternatingRecords::describedReaderSeesStaticField()
{
    const QByteArray bytes = record(eFieldCommon() + QList<QByteArray> { d(2.5e6), d(45) });
    QDataStream in(bytes);
    // The encoding of a QVariant depends on the stream version, so it has to be set before the
    // list is read.
    in.setVersion(QDataStream::Qt_4_4);
    QList<QVariant> list;
    in >> list;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Nothing may be left over: the two extra elements are counted in the list's length and are
    // not trailing bytes after it.
    QVERIFY(in.atEnd());
    QCOMPARE(list.size(), 8);
    QCOMPARE(list.at(0).toInt(), 65537);
    QCOMPARE(list.at(4).toInt(), 30);
    QCOMPARE(list.at(5).toDouble(), 1500.5);

    // The same six elements applied: a static region.
    HomoEFieldItem item(QRectF(0, 0, 10, 10));
    // mid(0, 6) cuts off frequency and phase, leaving the elements 0 to 5. The 10 by 10 rectangle
    // given above must be replaced by the record's own.
    item.fromData(list.mid(0, 6));
    QCOMPARE(item.frequency(), 0.0);
    // At a time other than 0 the strength is still exactly E, as expected with a frequency of 0.
    QCOMPARE(item.fieldPowerAt(1.234e-7), 1500.5);
    QCOMPARE(item.rectF(), QRectF(0, 0, 120.5, 60.25));
}

void TestAlternatingRecords::extensionElements_data()
{
    QTest::addColumn<QList<QByteArray>>("extra");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("phase");
    const double inf = std::numeric_limits<double>::infinity();
    // Seven elements: the phase is missing and stays 0.
    QTest::newRow("frequency only") << QList<QByteArray> { d(100) } << true << 100.0 << 0.0;
    // Six common elements and three more: the first two are applied and the 7 is ignored, so a
    // longer record still opens.
    QTest::newRow("a later version's ninth element")
        << QList<QByteArray> { d(100), d(30), i(7) } << true << 100.0 << 30.0;
    // In the refused rows the last two columns are placeholders; the test returns before it
    // compares them.
    QTest::newRow("infinite frequency refused")
        << QList<QByteArray> { d(inf), d(0) } << false << 0.0 << 0.0;
    QTest::newRow("NaN phase refused")
        << QList<QByteArray> { d(100), d(std::nan("")) } << false << 0.0 << 0.0;
    // The control range holds phases from -360 to 360 degrees.
    QTest::newRow("phase beyond a turn is fitted")
        << QList<QByteArray> { d(100), d(720) } << true << 100.0 << 360.0;
}

void TestAlternatingRecords::extensionElements()
{
    QFETCH(QList<QByteArray>, extra);
    QFETCH(bool, accepted);
    QFETCH(double, frequency);
    QFETCH(double, phase);
    ArrangementRecords records;
    QString reason;
    // One bad number refuses the whole file, although the scene and probe records before it are
    // valid.
    const bool read = readBytes(defaultFile() + record(eFieldCommon() + extra), &records, &reason);
    QCOMPARE(read, accepted);
    if (!accepted) {
        QCOMPARE(reason, QStringLiteral("Datei enthält ungültige Zahlen"));
        return;
    }
    SimulScene scene;
    openArrangement(&scene, records);
    const QList<QGraphicsItem *> items = scene.items();
    HomoEFieldItem *item = nullptr;
    for (QGraphicsItem *i : items) {
        if (i->type() == HomoEFieldItem::Type)
            item = static_cast<HomoEFieldItem *>(i);
    }
    QVERIFY(item);
    QCOMPARE(item->frequency(), frequency);
    QCOMPARE(item->phase(), phase);
}

void TestAlternatingRecords::editorRowsBoundBothWays()
{
    HomoEFieldItem item(QRectF(0, 0, 100, 100));
    QWidget *editor = item.editorWidget(); // the item deletes it
    // The rows are looked up by object name, and findChild() gives null if a name changes, hence
    // the check before they are used.
    auto *frequency = editor->findChild<QDoubleSpinBox *>(QStringLiteral("frequencyField"));
    auto *phase = editor->findChild<QDoubleSpinBox *>(QStringLiteral("phaseField"));
    QVERIFY(frequency && phase);
    QCOMPARE(frequency->suffix(), QStringLiteral(" Hz"));
    QCOMPARE(phase->suffix(), QStringLiteral(" °"));
    QVERIFY(!frequency->statusTip().isEmpty());
    QVERIFY(!phase->statusTip().isEmpty());

    item.setFrequency(1.5e7);
    item.setPhase(-45);
    QCOMPARE(frequency->value(), 1.5e7);
    QCOMPARE(phase->value(), -45.0);

    // The spy starts after the setters above, so it counts only the change made in the editor. A
    // count of 1 also shows that the value passed back to the spin box does not set off a second
    // signal.
    QSignalSpy frequencySpy(&item, &HomoEFieldItem::frequencyChanged);
    frequency->setValue(2500);
    QCOMPARE(item.frequency(), 2500.0);
    QCOMPARE(frequencySpy.count(), 1);
    phase->setValue(90);
    QCOMPARE(item.phase(), 90.0);
    // Back to 0 Hz: a static region again, written as described.
    frequency->setValue(0);
    // The phase was last set to 90, and the region still counts as static because its frequency is
    // 0.
    QVERIFY(!item.isAlternating());
}

// "Resonanz" sets |q| B / (2 pi m) of the probe: of the field at its start
// point (overlapping regions summed with their directions), else of the
// strongest region; without a magnetic field the frequency stays.
void TestAlternatingRecords::resonanceButton()
{
    SimulScene scene;
    auto *gap = new HomoEFieldItem(QRectF(0, 0, 100, 20));
    scene.addItem(gap);
    // An arbitrary value to recognise: it must survive the first click, made while the scene has
    // no magnetic region.
    gap->setFrequency(123);
    QWidget *editor = gap->editorWidget();
    auto *button = editor->findChild<QPushButton *>(QStringLiteral("resonanceButton"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Resonanz"));
    button->click();
    QCOMPARE(gap->frequency(), 123.0);

    GraphicsEllipseItem *probe = scene.probeItem();
    // Outside both magnetic regions, which together cover x from 0 to 70 and y from 0 to 50.
    probe->setPos(500, 500);
    auto *far = new HomoBFieldItem(QRectF(0, 0, 50, 50));
    far->setFluxDensity(0.3);
    scene.addItem(far);
    auto *weak = new HomoBFieldItem(QRectF(0, 0, 50, 50));
    weak->setFluxDensity(0.1);
    weak->setPos(20, 0);
    scene.addItem(weak);
    // Resonance frequency for 1 T, so each expected value below is this factor times the flux
    // density that should count.
    const double perTesla = std::abs(probe->charge()) / (2 * std::acos(-1.0) * probe->masse(0));
    button->click(); // the start point lies in no region: the strongest
    // 0.3 T is the stronger region alone; adding both up would give 0.4 T. The tolerance is
    // relative, as the frequency depends on the probe's charge and mass.
    QVERIFY(std::abs(gap->frequency() / (0.3 * perTesla) - 1) < 1e-12);

    // x = 30 lies in 0 to 50 and in 20 to 70, so both regions act here. With opposite directions
    // 0.3 - 0.1 = 0.2 T remain; a sum without signs would give 0.4 T and the strongest region
    // alone 0.3 T, so the result tells the three apart.
    probe->setPos(30, 10); // in both: 0.3 T into and 0.1 T out of the plane
    weak->setIsDirectionIntoPlane(false);
    button->click();
    QVERIFY(std::abs(gap->frequency() / (0.2 * perTesla) - 1) < 1e-12);
}

VEMO_TEST_MAIN(TestAlternatingRecords)
#include "tst_alternatingrecords.moc"
