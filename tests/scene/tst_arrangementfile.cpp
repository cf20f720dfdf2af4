/*
 * Pins the saved form of an arrangement byte by byte and checks what reading it back does to a
 * scene. A file is a header, a scene record, a probe record and then field records up to the end
 * of the data; each record is a count followed by typed elements. The tests go from items through
 * their toData() lists and the writer to bytes, and from hand-built bytes through the reader and
 * applyArrangement() to a fresh scene. Damaged input and refusing devices cover the failure paths,
 * where the caller's records must stay as they were.
 */
#include "testsupport.h"

#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainterPath>
#include <QRadioButton>
#include <QRandomGenerator>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

// Expected file bytes are built here by hand from plain big-endian integers
// and doubles, never by the code under test.
namespace bytes {

// The argument's type decides how many bytes come out: a qint32 gives 4, a qint64 or a double 8.
// Callers therefore cast literals wherever the width matters. QDataStream is big-endian and writes
// doubles in full precision by default, so no stream settings are needed.
template<typename T> QByteArray plain(T value)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << value;
    return out;
}

// Both parts are 4 bytes, so the header takes 8. The parameters let the rejection rows forge one
// part while the other stays valid.
QByteArray header(qint32 magic = 0x1F20D486, qint32 version = 1)
{
    return plain(magic) + plain(version);
}

// Lays out one element the way QDataStream stores a QVariant: a 4-byte type id, one byte that is 0
// for "not null", then the bare value. The 5 bytes in front make a double element 13 bytes long,
// an int 9, a bool 6, a point 21 and a rectangle 37.
QByteArray element(quint32 typeId, const QByteArray &value)
{
    return plain(typeId) + QByteArray(1, '\0') + value;
}

QByteArray d(double v)
{
    return element(6, plain(v));
}
QByteArray i(qint32 v)
{
    return element(2, plain(v));
}
// The value byte is written by hand as 1 or 0, so a bool element is 4 + 1 + 1 = 6 bytes.
QByteArray b(bool v)
{
    return element(1, QByteArray(1, v ? '\1' : '\0'));
}
QByteArray pt(double x, double y)
{
    return element(26, plain(x) + plain(y));
}
QByteArray rc(double x, double y, double w, double h)
{
    return element(20, plain(x) + plain(y) + plain(w) + plain(h));
}

// A negative claimedCount writes the true number of elements; another value forges the count while
// the elements stay the same. The parameter is 64 bits wide so that 4294967295 arrives as a
// positive number and is not mistaken for the -1 default.
QByteArray record(const QList<QByteArray> &elements, qint64 claimedCount = -1)
{
    QByteArray out = plain(quint32(claimedCount < 0 ? elements.size() : claimedCount));
    for (const QByteArray &e : elements)
        out += e;
    return out;
}

// The order is fixed by position: time per step, steps, meter per px, px per second, duration,
// path visibility. convertibleElements() replaces single entries by these indexes. The record
// takes 4 + 13 + 9 + 13 + 13 + 9 + 6 = 67 bytes.
QList<QByteArray> defaultScene()
{
    return { d(1e-10), i(300000), d(0.01), d(90), i(30000), b(true) };
}

// Mass, charge, start speed x and y, position, adaptive step length, adaptive step control. The
// record takes 4 + 4 * 13 + 21 + 13 + 6 = 96 bytes.
QList<QByteArray> defaultProbe()
{
    return { d(9.10938188e-31), d(-1.6e-19), d(0), d(0), pt(0, 0), d(0.01), b(true) };
}

// 8 header bytes, 67 for the scene and 96 for the probe give the 171 bytes that the size checks
// below count on. It ends on a record border, so field records can simply be appended.
QByteArray defaultFile()
{
    return header() + record(defaultScene()) + record(defaultProbe());
}

// A complete electric record of six elements: kind, position, rectangle, stacking value, angle,
// field power. Tests set the stacking value and angle to recognise this record after reading.
QByteArray eField(double z = 10, int angle = 0)
{
    return record({ i(65537), pt(5, 6), rc(0, 0, 40, 50), d(z), i(angle), d(10) });
}

// A metal plate has no field strength, so its record ends after the angle with five elements.
QByteArray stopper(int angle = 7)
{
    return record({ i(65539), pt(1, 2), rc(0, 0, 30, 10), d(10.5), i(angle) });
}

} // namespace bytes

namespace {

// QCOMPARE lets two doubles differ by a small relative error. Comparing the bit patterns as
// integers demands the very same value, and memcpy gets them without breaking the aliasing rules.
quint64 bits(double v)
{
    quint64 out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

// On failure the text comes back in place of the file bytes, so the caller's comparison or read
// fails and shows why.
QByteArray writeRecords(const ArrangementRecords &records)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writeArrangementRecords(&buffer, records))
        return QByteArray("write failed");
    return buffer.data();
}

// The data is set before the buffer is opened, since QBuffer ignores setData() on an open buffer.
// The reader's verdict and reason are passed on unchanged.
bool readBytes(const QByteArray &data, ArrangementRecords *records, QString *reason = nullptr)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return readArrangement(&buffer, records, reason);
}

// Keeps the items in the order given and does not look into the scene for them. Callers can thus
// write an item that was never added to a scene, or leave out one that was.
ArrangementRecords recordsOf(SimulScene &scene, const QList<FieldItem *> &items)
{
    ArrangementRecords records;
    records.scene = scene.toData();
    records.probe = scene.probeItem()->toData();
    for (FieldItem *item : items)
        records.fields.append(item->toData());
    return records;
}

// The static_cast relies on isFieldItem() having sorted out the scene's other items, the probe
// among them. The order is that of QGraphicsScene::items(), so callers use only the size or search
// by kind.
QList<FieldItem *> fieldItemsOf(const SimulScene &scene)
{
    QList<FieldItem *> out;
    const QList<QGraphicsItem *> all = scene.items();
    for (QGraphicsItem *item : all) {
        if (isFieldItem(item))
            out.append(static_cast<FieldItem *>(item));
    }
    return out;
}

// Gives null both for no match and for more than one, so a null check in a test also proves that
// the item was not added twice.
template<typename T> T *onlyItemOfKind(const SimulScene &scene)
{
    T *found = nullptr;
    int count = 0;
    for (FieldItem *item : fieldItemsOf(scene)) {
        if (item->type() == T::Type) {
            found = static_cast<T *>(item);
            ++count;
        }
    }
    return count == 1 ? found : nullptr;
}

// Accepts the first 'limit' bytes and refuses the rest, as a full disk does.
class RefusingDevice : public QIODevice
{
public:
    explicit RefusingDevice(qint64 limit)
        : m_limit(limit)
    {
        open(QIODevice::WriteOnly);
    }
    qint64 accepted() const { return m_accepted; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // A write that crosses the limit is taken in part: with a limit of 7 and 4 bytes accepted,
    // another 4-byte write returns 3. Once no room is left each write fails with -1. The writer
    // has to notice the short count as well as the error.
    qint64 writeData(const char *, qint64 len) override
    {
        const qint64 room = m_limit - m_accepted;
        if (room <= 0)
            return -1;
        const qint64 n = qMin(room, len);
        m_accepted += n;
        return n;
    }

private:
    qint64 m_limit;
    qint64 m_accepted = 0;
};

} // namespace

class TestArrangementFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Compares size, header and whole content in turn, so a failure first tells whether the
    // length, the start or something later is off.
    void emptyArrangementBytes()
    {
        SimulScene scene;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(writeArrangement(&buffer, &scene));
        QCOMPARE(buffer.data().size(), 171);
        QCOMPARE(buffer.data().left(8).toHex(), QByteArray("1f20d48600000001"));
        QCOMPARE(buffer.data(), bytes::defaultFile());
    }

    // Sizes follow from the elements: 4 + 9 + 21 + 37 + 13 = 84 bytes are common to the three
    // kinds. The electric field adds 9 + 13 for 106, the magnetic field 6 + 13 for 103 and the
    // plate 9 for 93.
    void fieldRecordBytes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("size");
        QTest::newRow("electric field") << 65537 << 106;
        QTest::newRow("magnetic field") << 65538 << 103;
        QTest::newRow("metal plate") << 65539 << 93;
    }
    void fieldRecordBytes()
    {
        QFETCH(int, kind);
        QFETCH(int, size);
        using namespace bytes;
        // The item never enters a scene, so no scene deletes it; the pointer has to.
        std::unique_ptr<FieldItem> item;
        QByteArray expected;
        const QList<QByteArray> common
            = { i(kind), pt(12.5, -40.25), rc(0, 0, 120.5, 60.25), d(10.125) };
        if (kind == HomoEFieldItem::Type) {
            auto *e = new HomoEFieldItem(QRectF(0, 0, 120.5, 60.25));
            e->setRotation(30);
            e->setFieldPower(1500.5);
            item.reset(e);
            expected = record(common + QList<QByteArray> { i(30), d(1500.5) });
        } else if (kind == HomoBFieldItem::Type) {
            auto *m = new HomoBFieldItem(QRectF(0, 0, 120.5, 60.25));
            m->setIsDirectionIntoPlane(false);
            m->setFluxDensity(0.0025);
            item.reset(m);
            expected = record(common + QList<QByteArray> { b(false), d(0.0025) });
        } else {
            // The plate's rectangle comes out 10 higher than the distance between its two points:
            // 50.25 here gives the height 60.25 expected in the record.
            auto *s = new StopperItem(QPointF(0, 0), QPointF(120.5, 50.25));
            s->setRotation(345);
            item.reset(s);
            expected = record(common + QList<QByteArray> { i(345) });
        }
        item->setPos(12.5, -40.25);
        item->setZValue(10.125);

        SimulScene scene;
        const QByteArray file = writeRecords(recordsOf(scene, { item.get() }));
        // Checks the hand-built bytes against the table first, so an error in the expectation
        // shows up before the writer is judged.
        QCOMPARE(expected.size(), size);
        QCOMPARE(file.size(), 171 + size);
        // The first 171 bytes are the scene and probe records of an untouched scene; what follows
        // is the field record alone.
        QCOMPARE(file.mid(171), expected);
    }

    // Sets each value away from its default, sends it through bytes into a second scene and
    // compares there. A value that was dropped on the way would leave the target's default behind
    // and be noticed.
    void roundTrip()
    {
        SimulScene source;
        source.setTimePerStep(2.5e-11);
        source.setSteps(123456);
        source.setMeterPerPx(0.002);
        source.setPxPerSec(45.5);
        source.setTimeLineDuration(12500);
        source.setFlightPathVisible(false);
        GraphicsEllipseItem *probe = source.probeItem();
        probe->setMasse(1.67262192e-27);
        probe->setCharge(3.2e-19);
        probe->setStartSpeedX(-1234.5);
        probe->setStartSpeedY(2.5e6);
        probe->setPos(120.25, -40.5);
        probe->setAdaptiveStepLength(0.05);
        probe->setAdaptiveStepControl(false);

        // Each editor shows the item's scene position rounded to 2 decimals
        // and sends it back; rotations and sizes are chosen so that the
        // turned items' scene positions are already such values, and the
        // comparison below is of the file alone.
        auto *e = new HomoEFieldItem(QRectF(0, 0, 198, 78));
        e->setPos(-300.75, 25.5);
        e->setZValue(10.2);
        e->setRotation(90);
        e->setFieldPower(1500.5);
        auto *m = new HomoBFieldItem(QRectF(0, 0, 90, 60));
        m->setPos(10, 20);
        m->setZValue(10.0);
        m->setIsDirectionIntoPlane(false);
        m->setFluxDensity(0.0025);
        auto *s = new StopperItem(QPointF(0, 0), QPointF(150, 0));
        s->setPos(44.25, -12.75);
        s->setZValue(10.1);
        s->setRotation(180);
        for (FieldItem *item : { static_cast<FieldItem *>(e), static_cast<FieldItem *>(m),
                 static_cast<FieldItem *>(s) }) {
            source.addItem(item);
        }

        // Listed by rising stacking value, 10.0, 10.1, 10.2, the order writeArrangement() is
        // expected to use as well.
        const ArrangementRecords written = recordsOf(source, { m, s, e });
        ArrangementRecords read;
        QString reason;
        QVERIFY2(readBytes(writeRecords(written), &read, &reason), qPrintable(reason));
        QCOMPARE(read.fields.size(), 3);

        SimulScene target;
        // With a drawn path, setPxPerSec computes a duration of its own; the
        // stored duration must still win.
        QPainterPath path;
        path.lineTo(100, 0);
        target.probeItem()->setFlightPath(path);
        applyArrangement(&target, read);
        // Lets events queued while applying run before the comparison, so a change that arrives
        // late is caught too.
        QCoreApplication::processEvents();

        QCOMPARE(bits(target.timePerStep()), bits(2.5e-11));
        QCOMPARE(target.steps(), 123456);
        QCOMPARE(bits(target.meterPerPx()), bits(0.002));
        QCOMPARE(bits(target.pxPerSec()), bits(45.5));
        QCOMPARE(target.timeLineDuration(), 12500);
        QCOMPARE(target.isFlightPathVisible(), false);

        GraphicsEllipseItem *p = target.probeItem();
        QCOMPARE(bits(p->masse(0)), bits(1.67262192e-27));
        QCOMPARE(bits(p->charge()), bits(3.2e-19));
        QCOMPARE(bits(p->startSpeedX()), bits(-1234.5));
        QCOMPARE(bits(p->startSpeedY()), bits(2.5e6));
        QCOMPARE(bits(p->pos().x()), bits(120.25));
        QCOMPARE(bits(p->pos().y()), bits(-40.5));
        QCOMPARE(bits(p->adaptiveStepLength()), bits(0.05));
        QCOMPARE(p->adaptiveStepControl(), false);

        QCOMPARE(fieldItemsOf(target).size(), 3);
        auto *e2 = onlyItemOfKind<HomoEFieldItem>(target);
        auto *m2 = onlyItemOfKind<HomoBFieldItem>(target);
        auto *s2 = onlyItemOfKind<StopperItem>(target);
        QVERIFY(e2 && m2 && s2);
        for (auto [original, copy] :
            { std::pair<FieldItem *, FieldItem *> { e, e2 }, { m, m2 }, { s, s2 } }) {
            QCOMPARE(bits(copy->pos().x()), bits(original->pos().x()));
            QCOMPARE(bits(copy->pos().y()), bits(original->pos().y()));
            const QRectF r = copy->rectF(), r0 = original->rectF();
            QCOMPARE(bits(r.x()), bits(r0.x()));
            QCOMPARE(bits(r.y()), bits(r0.y()));
            QCOMPARE(bits(r.width()), bits(r0.width()));
            QCOMPARE(bits(r.height()), bits(r0.height()));
            QCOMPARE(bits(copy->zValue()), bits(original->zValue()));
            QCOMPARE(copy->rotation(), original->rotation());
            // The rotation is compared as a number above; the transform shows that the copy is
            // also turned about the same point.
            QCOMPARE(copy->transform(), original->transform());
        }
        QCOMPARE(bits(e2->fieldPower()), bits(1500.5));
        QCOMPARE(m2->isDirectionIntoPlane(), false);
        QCOMPARE(bits(m2->fluxDensity()), bits(0.0025));
    }

    // The plates are added as 10.2, 10.0, 10.1, so neither the order of adding nor its reverse
    // would pass. Element 3 of a field record is the stacking value.
    void writerFollowsStackingOrder()
    {
        // Relies on the scene's sortedFieldItems().
        SimulScene scene;
        for (double z : { 10.2, 10.0, 10.1 }) {
            auto *item = new StopperItem(QPointF(0, 0), QPointF(30, 0));
            item->setZValue(z);
            scene.addItem(item);
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(writeArrangement(&buffer, &scene));
        ArrangementRecords read;
        QVERIFY(readBytes(buffer.data(), &read));
        QList<double> zs;
        for (const QList<QVariant> &field : read.fields)
            zs.append(field.at(3).toDouble());
        QCOMPARE(zs, (QList<double> { 10.0, 10.1, 10.2 }));
    }

    // Checks the item and its editor separately, because a value could reach the item while the
    // buttons still show the old direction.
    void magneticFieldOutOfPlaneShownInEditor()
    {
        using namespace bytes;
        const QByteArray file = defaultFile()
            + record({ i(65538), pt(0, 0), rc(0, 0, 60, 60), d(10), b(false), d(1e-3) });
        ArrangementRecords read;
        QVERIFY(readBytes(file, &read));
        SimulScene scene;
        applyArrangement(&scene, read);
        auto *item = onlyItemOfKind<HomoBFieldItem>(scene);
        QVERIFY(item);
        QCOMPARE(item->isDirectionIntoPlane(), false);
        QRadioButton *out = nullptr, *in = nullptr;
        const auto buttons = item->editorWidget()->findChildren<QRadioButton *>();
        // The buttons are found by their visible German text, so a change of wording in the editor
        // has to be repeated here.
        for (QRadioButton *button : buttons) {
            if (button->text() == QStringLiteral("aus der Ebene heraus"))
                out = button;
            else if (button->text() == QStringLiteral("in die Ebene hinein"))
                in = button;
        }
        QVERIFY2(out && in, "the editor shows the two direction buttons");
        QVERIFY(out->isChecked());
        QVERIFY(!in->isChecked());
    }

    // Elements need not have the type the writer uses, as long as QVariant can convert them.
    // Doubles round to the nearest int, 1233.6 to 1234, and an element that does not convert, such
    // as a point for a number, counts as 0.
    void convertibleElements_data()
    {
        using namespace bytes;
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<double>("applied");
        QTest::newRow("time per step as int") << 0 << i(2) << 2.0;
        QTest::newRow("steps as double, rounded") << 1 << d(1233.6) << 1234.0;
        QTest::newRow("steps as long long") << 1 << element(4, plain(qint64(4321))) << 4321.0;
        QTest::newRow("steps as unsigned long long") << 1 << element(5, plain(quint64(77))) << 77.0;
        QTest::newRow("duration as unsigned") << 4 << element(3, plain(quint32(2500))) << 2500.0;
        QTest::newRow("meter per px as bool") << 2 << b(true) << 1.0;
        QTest::newRow("visibility as int 0") << 5 << i(0) << 0.0;
        QTest::newRow("px per sec as point does not convert") << 3 << pt(4, 5) << 0.0;
    }
    void convertibleElements()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, element);
        QFETCH(double, applied);
        QList<QByteArray> scene = bytes::defaultScene();
        scene[index] = element;
        ArrangementRecords read;
        QString reason;
        QVERIFY2(
            readBytes(bytes::header() + bytes::record(scene) + bytes::record(bytes::defaultProbe()),
                &read, &reason),
            qPrintable(reason));
        SimulScene target;
        applyArrangement(&target, read);
        // Reads the value back through toData(), so one double comparison serves ints, bools and
        // doubles; false comes out as 0 and true as 1.
        QCOMPARE(target.toData().at(index).toDouble(), applied);
    }

    // Each row expects one particular message, which also shows how far the reader came. An empty
    // reason accepts whatever message is given.
    void rejected_data()
    {
        using namespace bytes;
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray scene = record(defaultScene());
        const QByteArray probe = record(defaultProbe());
        const QString notVemo = QStringLiteral("keine vemo-Datei");
        const QString incomplete = QStringLiteral("Datei ist unvollständig");
        const QString unknown = QStringLiteral("Datei enthält unbekannte Daten");
        const QString invalid = QStringLiteral("Datei enthält ungültige Zahlen");

        QTest::newRow("empty file") << QByteArray() << notVemo;
        // The magic number is whole here and only the version is cut, yet the file counts as
        // foreign rather than incomplete.
        QTest::newRow("7 bytes") << header().left(7) << notVemo;
        QTest::newRow("wrong magic") << header(0x1F20D487) + scene + probe << notVemo;
        QTest::newRow("version 2")
            << header(0x1F20D486, 2) + scene + probe << QStringLiteral("unbekannte Version 2");
        QTest::newRow("version 0")
            << header(0x1F20D486, 0) + scene + probe << QStringLiteral("unbekannte Version 0");
        QTest::newRow("header only") << header() << incomplete;
        QTest::newRow("short scene record") << header() + record(defaultScene().mid(0, 5)) + probe
                                            << QStringLiteral("Datensatz der Szene ist zu kurz");
        QTest::newRow("probe record missing") << header() + scene << incomplete;
        QTest::newRow("truncated probe record") << defaultFile().chopped(1) << incomplete;
        QTest::newRow("short probe record")
            << header() + scene + record(defaultProbe().mid(0, 6))
            << QStringLiteral("Datensatz der Probeladung ist zu kurz");
        // Bytes follow the six elements here, so a seventh would take its type id from the probe's
        // count, 7. The next row ends after the sixth element, and there the data runs out
        // instead.
        QTest::newRow("forged count 4294967295")
            << header() + record(defaultScene(), 0xFFFFFFFFu) + probe << unknown;
        QTest::newRow("count 1000, six elements")
            << header() + record(defaultScene(), 1000) << incomplete;
        // No text follows the claimed length, so actually reading the string would end in
        // "incomplete". The expected message shows that the type is refused first.
        QTest::newRow("string claiming 2 GB")
            << header() + record({ element(10, plain(quint32(0x7FFFFFFF))) }) << unknown;
        QTest::newRow("pixmap element")
            << header() + record({ element(65, QByteArray(64, '\x89')) }) << unknown;
        QTest::newRow("image element")
            << header() + scene + record({ element(70, QByteArray(64, '\x89')) }) << unknown;
        QTest::newRow("user type element")
            << header() + scene + probe + record({ element(127, plain(QByteArray("QFont"))) })
            << unknown;
        QTest::newRow("NaN stacking value") << defaultFile()
                + record({ i(65539), pt(0, 0), rc(0, 0, 40, 10),
                    d(std::numeric_limits<double>::quiet_NaN()), i(0) })
                                            << invalid;
        // Steps are an int, and 1e10 lies above 2147483647. The same number is accepted for px per
        // second, which is a double.
        QTest::newRow("steps beyond the int range")
            << header() + record({ d(1e-10), d(1e10), d(0.01), d(90), i(30000), b(true) }) + probe
            << invalid;
        // 1e300 is a finite double, so positions are limited in range as well.
        QTest::newRow("probe position 1e300")
            << header() + scene + record({ d(1), d(1), d(0), d(0), pt(1e300, 0), d(0.01), b(true) })
            << invalid;
        QTest::newRow("infinite field width") << defaultFile()
                + record({ i(65537), pt(0, 0), rc(0, 0, HUGE_VAL, 50), d(10), i(0), d(10) })
                                              << invalid;
        QTest::newRow("truncated last field record")
            << defaultFile() + eField().chopped(3) << incomplete;
        // The data may end only between records; two bytes of a 4-byte count are already a broken
        // record.
        QTest::newRow("field record cut inside its count")
            << defaultFile() + QByteArray(2, '\0') << incomplete;
        QByteArray garbage(4 << 20, '\0');
        // The fixed seed gives the same 4194304 bytes in every run, so a failure can be repeated.
        QRandomGenerator generator(4711);
        for (char &c : garbage)
            c = char(generator.bounded(256));
        QTest::newRow("4 MB of garbage after the probe") << defaultFile() + garbage << QString();
    }
    void rejected()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        ArrangementRecords records;
        // A marker that a failed read must leave in place, even when the fault lies in the last
        // field record and the scene and probe were already read.
        records.scene = { QStringLiteral("untouched") };
        QString given;
        QVERIFY(!readBytes(file, &records, &given));
        if (reason.isEmpty())
            QVERIFY(!given.isEmpty());
        else
            QCOMPARE(given, reason);
        QCOMPARE(records.scene, (QList<QVariant> { QStringLiteral("untouched") }));
        QVERIFY(records.fields.isEmpty());
    }

    // Physical values and settings are taken as they are, whatever number a
    // file brings; only geometry must be finite.
    void physicalValuesReadAsTheyAre()
    {
        using namespace bytes;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const QByteArray file = header()
            // 1e10 px/s is the settings dock's maximum, far beyond the int range.
            + record({ d(HUGE_VAL), i(300000), d(0.01), d(1e10), i(30000), b(true) })
            + record({ d(nan), d(-HUGE_VAL), d(0), d(0), pt(0, 0), d(0.01), b(true) })
            + record({ i(65537), pt(0, 0), rc(0, 0, 40, 50), d(10), i(0), d(nan) });
        ArrangementRecords records;
        QString reason;
        QVERIFY2(readBytes(file, &records, &reason), qPrintable(reason));
        QVERIFY(std::isinf(records.scene.at(0).toDouble()));
        QCOMPARE(records.scene.at(3).toDouble(), 1e10);
        QVERIFY(std::isnan(records.probe.at(0).toDouble()));
        QCOMPARE(records.fields.size(), 1);
        QVERIFY(std::isnan(records.fields.at(0).at(5).toDouble()));
    }

    // The record in question stands between two good ones, so a reader that loses its place or
    // stops early is noticed. Unknown kinds and records too short for their kind are left out
    // without failing the whole file.
    void fieldRecordsSkipped_data()
    {
        using namespace bytes;
        QTest::addColumn<QByteArray>("middle");
        QTest::addColumn<QList<int>>("kinds");
        QTest::newRow("kind 65540")
            << record({ i(65540), pt(0, 0), rc(0, 0, 40, 50), d(10), i(0), d(10) })
            << QList<int> { 65537, 65539 };
        QTest::newRow("short electric record")
            << record({ i(65537), pt(0, 0), rc(0, 0, 40, 50), d(10), i(0) })
            << QList<int> { 65537, 65539 };
        QTest::newRow("empty record") << record({}) << QList<int> { 65537, 65539 };
        // The kind converts like other numbers: 65538.0 is taken as 65538 and the record is kept.
        QTest::newRow("kind 65538 stored as double")
            << record({ d(65538), pt(0, 0), rc(0, 0, 40, 50), d(10), b(true), d(1) })
            << QList<int> { 65537, 65538, 65539 };
        QTest::newRow("longer record, extra element ignored")
            << record({ i(65539), pt(0, 0), rc(0, 0, 40, 10), d(10), i(0), d(99) })
            << QList<int> { 65537, 65539, 65539 };
    }
    void fieldRecordsSkipped()
    {
        QFETCH(QByteArray, middle);
        QFETCH(QList<int>, kinds);
        ArrangementRecords read;
        QString reason;
        QVERIFY2(
            readBytes(bytes::defaultFile() + bytes::eField(10.25, 12) + middle + bytes::stopper(7),
                &read, &reason),
            qPrintable(reason));
        QList<int> found;
        for (const QList<QVariant> &field : read.fields)
            found.append(fieldRecordKind(field));
        QCOMPARE(found, kinds);
        // Surplus elements are cut off: the plate record with six elements arrives with five.
        for (const QList<QVariant> &field : read.fields)
            QCOMPARE(field.size(), fieldRecordKind(field) == 65539 ? 5 : 6);
        // The records around the skipped one arrive whole.
        QCOMPARE(read.fields.first().at(3).toDouble(), 10.25);
        QCOMPARE(read.fields.first().at(4).toInt(), 12);
        QCOMPARE(read.fields.last().at(4).toInt(), 7);

        SimulScene scene;
        applyArrangement(&scene, read);
        QCOMPARE(fieldItemsOf(scene).size(), kinds.size());
    }

    void shortRecordsApplyAsZero()
    {
        // fromData never reads beyond a record's end; missing elements count
        // as elements that do not convert.
        SimulScene scene;
        // Calls fromData() directly, since the reader already refuses a scene or probe record this
        // short.
        scene.fromData({ QVariant(5e-9) });
        QCOMPARE(scene.timePerStep(), 5e-9);
        QCOMPARE(scene.steps(), 0);
        QCOMPARE(scene.isFlightPathVisible(), false);
        scene.probeItem()->fromData({});
        QCOMPARE(scene.probeItem()->masse(0), 0.0);
        QCOMPARE(scene.probeItem()->adaptiveStepControl(), false);
        HomoEFieldItem e(QRectF(0, 0, 40, 50));
        e.fromData({ QVariant(65537), QVariant(QPointF(3, 4)) });
        QCOMPARE(e.pos(), QPointF(3, 4));
        QCOMPARE(e.rectF(), QRectF());
        HomoBFieldItem m(QRectF(0, 0, 40, 50));
        m.fromData({ QVariant(65538) });
        QCOMPARE(m.isDirectionIntoPlane(), false);
        StopperItem s(QPointF(0, 0), QPointF(30, 0));
        // Starts from 5 so that the 0 below proves the missing angle was applied and not just left
        // alone.
        s.setRotation(5);
        s.fromData({});
        QCOMPARE(s.rotation(), 0);
    }

    // The whole file is 171 bytes, so 170 is the largest room that must fail. The other limits
    // break off in the header, right behind it and within the probe record, which covers bytes 75
    // to 170.
    void failedWriteReported_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("written");
        QTest::newRow("nothing fits") << qint64(0) << false;
        QTest::newRow("inside the header") << qint64(7) << false;
        QTest::newRow("after the header") << qint64(8) << false;
        QTest::newRow("inside the probe record") << qint64(100) << false;
        QTest::newRow("one byte short") << qint64(170) << false;
        QTest::newRow("exactly enough") << qint64(171) << true;
    }
    void failedWriteReported()
    {
        QFETCH(qint64, room);
        QFETCH(bool, written);
        SimulScene scene;
        RefusingDevice device(room);
        QCOMPARE(writeArrangement(&device, &scene), written);
        // Bytes written before the failure stay on the device; the writer takes nothing back and
        // reports only the result.
        QCOMPARE(device.accepted(), qMin<qint64>(room, 171));
    }

    void unreadableArrangementNotWritten()
    {
        // What the reader would refuse is not written either, so a saved
        // file can always be opened again.
        SimulScene scene;
        auto *plate = new StopperItem(QPointF(0, 0), QPointF(40, 0));
        scene.addItem(plate);
        plate->setZValue(std::numeric_limits<double>::infinity());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(!writeArrangement(&buffer, &scene));
        // Nothing at all was written, not even the header, so the records are checked before the
        // first byte goes out.
        QCOMPARE(buffer.size(), 0);

        // The plate with the infinite stacking value is left out, so only the field record
        // appended below can cause the refusal.
        ArrangementRecords records = recordsOf(scene, {});
        records.probe[0] = 1.0;
        // Two elements are too few for an electric field. The reader would skip such a record, but
        // the writer refuses the whole arrangement, so no item is lost unnoticed.
        records.fields.append({ QVariant(65537), QVariant(QPointF()) });
        QVERIFY(!writeArrangementRecords(&buffer, records));
        // This record has six elements of fitting types, so only its unknown kind, 65540, is left
        // to be refused.
        records.fields.last() = { QVariant(65540), QVariant(QPointF()), QVariant(QRectF()),
            QVariant(1.0), QVariant(0), QVariant(1.0) };
        QVERIFY(!writeArrangementRecords(&buffer, records));
        QCOMPARE(buffer.size(), 0);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below, after the class.
VEMO_TEST_MAIN(TestArrangementFile)
#include "tst_arrangementfile.moc"
