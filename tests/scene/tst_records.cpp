// The records the scene, the probe and the field items write follow the
// layout table: one element per slot, each of the table's type, and
// fromData reads back what toData wrote.

#include "testsupport.h"

#include "core/recordlayout.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

namespace {

// The size check comes first because a failed QCOMPARE returns from this function, so the loop
// never calls at(i) past the end of a record that is too short.
void verifyTypes(const QList<QVariant> &record, const Record::Layout &layout)
{
    QCOMPARE(record.size(), layout.count);
    for (int i = 0; i < layout.count; ++i)
        QCOMPARE(record.at(i).typeId(), int(Record::streamType(layout.elements[i].type)));
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsFollowTheTable()
    {
        SimulScene scene;
        verifyTypes(scene.toData(), Record::kSceneLayout);
        verifyTypes(scene.probeItem()->toData(), Record::kProbeLayout);
        HomoEFieldItem e(QRectF(0, 0, 30, 40));
        verifyTypes(e.toData(), Record::kEFieldLayout);
        HomoBFieldItem b(QRectF(0, 0, 30, 40));
        verifyTypes(b.toData(), Record::kBFieldLayout);
        StopperItem s(QPointF(0, 0), QPointF(50, 0));
        verifyTypes(s.toData(), Record::kStopperLayout);
        // The type check can't tell the three kinds apart, as it sees only the type stored in the
        // slot. The values are compared here.
        QCOMPARE(e.toData().at(Record::Field::Kind).toInt(), Record::kEFieldKind);
        QCOMPARE(b.toData().at(Record::Field::Kind).toInt(), Record::kBFieldKind);
        QCOMPARE(s.toData().at(Record::Field::Kind).toInt(), Record::kStopperKind);
    }

    // Every slot reaches its own value: a record with distinct values in
    // each slot comes back from fromData/toData unchanged.
    void slotsReachTheirValues()
    {
        using E = Record::EField;
        // The list starts with Count invalid variants, so a slot of the table left unfilled below
        // would show up as a difference once toData writes a real value there.
        QList<QVariant> eRecord(E::Count);
        eRecord[E::Kind] = Record::kEFieldKind;
        eRecord[E::Pos] = QPointF(11, 12);
        eRecord[E::Rect] = QRectF(0, 0, 13, 14);
        eRecord[E::Z] = 15.0;
        eRecord[E::Rotation] = 16;
        eRecord[E::FieldPower] = 17.0;
        // Built as 1 x 1, so the 13 x 14 rectangle read back can only come from the record.
        HomoEFieldItem e(QRectF(0, 0, 1, 1));
        e.fromData(eRecord);
        QCOMPARE(e.toData(), eRecord);
        // The round trip alone would still pass if fromData and toData mixed up the same two
        // slots. The getters look at the values from outside that pair.
        QCOMPARE(e.fieldPower(), 17.0);
        QCOMPARE(e.rotation(), 16);

        using B = Record::BField;
        QList<QVariant> bRecord(B::Count);
        bRecord[B::Kind] = Record::kBFieldKind;
        bRecord[B::Pos] = QPointF(21, 22);
        bRecord[B::Rect] = QRectF(0, 0, 23, 24);
        bRecord[B::Z] = 25.0;
        bRecord[B::DirectionIntoPlane] = false;
        bRecord[B::FluxDensity] = 27.0;
        HomoBFieldItem b(QRectF(0, 0, 1, 1));
        b.fromData(bRecord);
        QCOMPARE(b.toData(), bRecord);
        QVERIFY(!b.isDirectionIntoPlane());

        using P = Record::Probe;
        QList<QVariant> pRecord(P::Count);
        pRecord[P::Masse] = 1e-30;
        pRecord[P::Charge] = 2e-19;
        pRecord[P::StartSpeedX] = 3.0;
        pRecord[P::StartSpeedY] = 4.0;
        pRecord[P::Pos] = QPointF(5, 6);
        pRecord[P::AdaptiveStepLength] = 0.5;
        pRecord[P::AdaptiveStepControl] = false;
        SimulScene scene;
        // The probe is reached through the scene, which supplies it, so no probe item is built
        // here.
        scene.probeItem()->fromData(pRecord);
        QCOMPARE(scene.probeItem()->toData(), pRecord);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included at the
// end.
VEMO_TEST_MAIN(TestRecords)
#include "tst_records.moc"
