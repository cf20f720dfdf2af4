// The record layout table and the file reader's check built on it, without
// widgets: a record made from the table's types is accepted and written,
// the checks of each element type refuse what they must, and the tables
// hold what the JSON form and the info text rely on.

#include "coretestsupport.h"

#include "core/arrangementfile.h"
#include "core/fieldkinds.h"
#include "core/recordlayout.h"

#include <QBuffer>
#include <QPointF>
#include <QRectF>
#include <QSet>

#include <cmath>
#include <limits>

using Record::ElementType;
using Record::Layout;

namespace {

// A plain value of the element's type.
QVariant sampleValue(const Record::Element &e, int kind)
{
    // The C++ type of each returned literal decides the type the QVariant holds, and
    // tableRecordsRoundTrip compares that type with Record::streamType(). So 7 must stay an int,
    // and 2.5 and 1.0 must stay doubles.
    switch (e.type) {
    case ElementType::Kind:
        // The record has to carry its layout's own kind, because fieldRecordKind() and
        // Record::fieldLayout() later find the layout from this value.
        return kind;
    case ElementType::Integer:
        return 7;
    case ElementType::Number:
        return 2.5;
    case ElementType::Stacking:
    case ElementType::Finite:
        return 1.0;
    case ElementType::Flag:
    case ElementType::Direction:
        return true;
    case ElementType::Point:
        return QPointF(3, 4);
    case ElementType::Rect:
        return QRectF(0, 0, 10, 20);
    }
    // Reached only by an element type without a case above. The invalid QVariant has no usable
    // type, so a new element type needs its own case here.
    return QVariant();
}

// Values are appended in table order, so list index i is the element's slot only while
// elements[i].slot == i, which tablesAreComplete checks.
QList<QVariant> sampleRecord(const Layout &layout)
{
    QList<QVariant> record;
    for (int i = 0; i < layout.count; ++i)
        record << sampleValue(layout.elements[i], layout.kind);
    return record;
}

// Holds one record per entry of kFieldLayouts, so elementChecks can find a field record by its
// kind alone.
ArrangementRecords sampleRecords()
{
    ArrangementRecords records;
    records.scene = sampleRecord(Record::kSceneLayout);
    records.probe = sampleRecord(Record::kProbeLayout);
    for (const Layout *layout : Record::kFieldLayouts)
        records.fields << sampleRecord(*layout);
    return records;
}

// Returns the address of the table itself, not a copy, since elementChecks tells scene and probe
// apart by comparing addresses. A text that is no number becomes 0 in toInt(), and fieldLayout(0)
// is null, so a mistyped record name stops at the caller's QVERIFY.
const Layout *layoutByName(const QString &name)
{
    if (name == QLatin1String("scene"))
        return &Record::kSceneLayout;
    if (name == QLatin1String("probe"))
        return &Record::kProbeLayout;
    return Record::fieldLayout(name.toInt());
}

} // namespace

class TestCoreRecordLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tablesAreComplete()
    {
        QList<const Layout *> all { &Record::kSceneLayout, &Record::kProbeLayout };
        for (const Layout *layout : Record::kFieldLayouts)
            all << layout;
        for (const Layout *layout : all) {
            QSet<QString> names;
            for (int i = 0; i < layout->count; ++i) {
                const Record::Element &e = layout->elements[i];
                // Records are plain lists indexed by slot, so a row inserted or moved without
                // renumbering would put values under the wrong element.
                QCOMPARE(e.slot, i);
                names.insert(QString::fromLatin1(e.jsonName));
                // Only the kind goes without a line in the info text.
                QCOMPARE(e.label == nullptr, e.type == ElementType::Kind);
                QVERIFY(e.unit);
            }
            // The set drops duplicates: two elements sharing a JSON name would leave it one short
            // of layout->count.
            QCOMPARE(names.size(), layout->count);
        }
        for (const Layout *layout : Record::kFieldLayouts) {
            // Its name is its kind's row's.
            QVERIFY(FieldKinds::fieldKind(layout->kind));
            QVERIFY(FieldKinds::fieldKind(layout->kind)->name);
            // Comparing addresses also shows that kinds are distinct: with two layouts of the same
            // kind, the lookup could return only one of them and the other would fail here.
            QCOMPARE(Record::fieldLayout(layout->kind), layout);
            // These four elements sit at the same slots in every field layout, so code can read
            // them through Record::Field before it knows the kind.
            QCOMPARE(layout->elements[Record::Field::Kind].type, ElementType::Kind);
            QCOMPARE(layout->elements[Record::Field::Pos].type, ElementType::Point);
            QCOMPARE(layout->elements[Record::Field::Rect].type, ElementType::Rect);
            QCOMPARE(layout->elements[Record::Field::Z].type, ElementType::Stacking);
        }
        // Unknown kinds give null instead of some default layout, here one past 65539 and zero.
        QCOMPARE(Record::fieldLayout(65540), nullptr);
        QCOMPARE(Record::fieldLayout(0), nullptr);
    }

    // Records made from the table are accepted, written and read back with
    // the same values and types.
    void tableRecordsRoundTrip()
    {
        const ArrangementRecords records = sampleRecords();
        QString reason;
        // Checked before writing, so that a refused sample shows its reason here and not just a
        // failed write.
        QVERIFY2(checkArrangementRecords(records, &reason), qPrintable(reason));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(writeArrangementRecords(&buffer, records));
        buffer.close();
        // Reopening starts again at position 0 with the written bytes still in the buffer.
        buffer.open(QIODevice::ReadOnly);
        ArrangementRecords back;
        QVERIFY2(readArrangement(&buffer, &back, &reason), qPrintable(reason));
        QCOMPARE(back.scene, records.scene);
        QCOMPARE(back.probe, records.probe);
        QCOMPARE(back.fields, records.fields);
        // Equal values don't prove equal types, as QVariant compares numbers across types: an int
        // 7 read back as 7.0 would still pass the comparisons above. Hence the type of each
        // element is checked as well.
        for (const QList<QVariant> &field : back.fields) {
            const Layout *layout = Record::fieldLayout(fieldRecordKind(field));
            QVERIFY(layout);
            for (int i = 0; i < layout->count; ++i)
                QCOMPARE(field.at(i).typeId(), int(Record::streamType(layout->elements[i].type)));
        }
    }

    // What each element type lets through, checked in every record that has
    // such an element.
    void elementChecks_data()
    {
        QTest::addColumn<QString>("record"); // "scene", "probe" or a field kind
        QTest::addColumn<int>("slot");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        const QVariant inf(std::numeric_limits<double>::infinity());
        const QVariant nan(std::numeric_limits<double>::quiet_NaN());
        // A double is fine for an integer element as long as its value fits: 1e9 is below
        // 2147483647, while 3e9 in the next row is above it.
        QTest::newRow("steps as double in int range")
            << "scene" << int(Record::Scene::Steps) << QVariant(1e9) << true;
        QTest::newRow("steps beyond int")
            << "scene" << int(Record::Scene::Steps) << QVariant(3e9) << false;
        // The cast comes before the shift because shifting a plain int by 40 bits is undefined.
        QTest::newRow("steps as long long beyond int")
            << "scene" << int(Record::Scene::Steps) << QVariant(qlonglong(1) << 40) << false;
        QTest::newRow("time per step infinite: a physical value")
            << "scene" << int(Record::Scene::TimePerStep) << inf << true;
        QTest::newRow("mass not a number") << "probe" << int(Record::Probe::Masse) << nan << true;
        // 2e9 is finite and would even fit an int, so positions are held to a tighter limit than
        // integer elements.
        QTest::newRow("probe position far out")
            << "probe" << int(Record::Probe::Pos) << QVariant(QPointF(2e9, 0)) << false;
        QTest::newRow("stacking infinite") << "65537" << int(Record::EField::Z) << inf << false;
        // Stacking values only have to be finite; their size doesn't matter.
        QTest::newRow("stacking large but finite")
            << "65538" << int(Record::BField::Z) << QVariant(1e300) << true;
        // One bad component is enough to refuse the rectangle: only the width is NaN here.
        QTest::newRow("rectangle not finite") << "65539" << int(Record::Stopper::Rect)
                                              << QVariant(QRectF(0, 0, std::nan(""), 1)) << false;
        QTest::newRow("angle beyond int")
            << "65539" << int(Record::Stopper::Rotation) << QVariant(-3e9) << false;
        QTest::newRow("field strength infinite")
            << "65537" << int(Record::EField::FieldPower) << inf << true;
    }
    void elementChecks()
    {
        QFETCH(QString, record);
        QFETCH(int, slot);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        ArrangementRecords records = sampleRecords();
        const Layout *layout = layoutByName(record);
        QVERIFY(layout);
        QList<QVariant> *target = layout == &Record::kSceneLayout ? &records.scene
            : layout == &Record::kProbeLayout                     ? &records.probe
                                                                  : nullptr;
        // The loop takes the records by reference, so target points into records.fields and the
        // changed value reaches the check below. With a copy, the check would see the untouched
        // sample.
        if (!target) {
            for (QList<QVariant> &f : records.fields) {
                if (fieldRecordKind(f) == layout->kind)
                    target = &f;
            }
        }
        QVERIFY(target);
        (*target)[slot] = value;
        // Just one slot differs from a sample that tableRecordsRoundTrip shows to be accepted, so
        // a refusal can only come from the value put there.
        QString reason;
        QCOMPARE(checkArrangementRecords(records, &reason), accepted);
        if (!accepted)
            QCOMPARE(reason, QStringLiteral("Datei enthält ungültige Zahlen"));

        // The reader applies the same check to what it reads.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const bool written = writeArrangementRecords(&buffer, records);
        // Writing has to agree with the check: it reports failure for the same records that
        // checkArrangementRecords() refuses.
        QCOMPARE(written, accepted);
    }
};

VEMO_CORE_TEST_MAIN(TestCoreRecordLayout)
#include "tst_core_recordlayout.moc"
