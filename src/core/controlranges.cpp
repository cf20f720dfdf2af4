#include "core/controlranges.h"
#include "core/fieldkinds.h"

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

using namespace ControlRanges;

namespace {

// The values a new arrangement starts with (reset scene, reset probe, a new
// field): what a value that is not a number becomes.
constexpr double kDefaultTimePerStep = 1e-10;
constexpr int kDefaultSteps = 300000;
constexpr double kDefaultMeterPerPx = 0.01;
constexpr double kDefaultPxPerSec = 90;
constexpr double kDefaultMasse = 9.10938188e-31;
constexpr double kDefaultCharge = -1.6e-19;
constexpr double kDefaultAdaptiveStepLength = 0.01;
constexpr int kMinimumDurationMs = 1000;

// QDoubleSpinBox keeps its value as the decimal text with 'decimals' digits
// after the point reads back.
double roundToDecimals(double value, int decimals)
{
    // That text lies within half a unit of its last digit of the value; when
    // that is far below the gaps to the neighbouring doubles, it reads back
    // as the value itself, without writing out the text (up to 100 digits
    // through big-number arithmetic).
    if (std::isfinite(value) && value != 0) {
        const double gap = std::min(
            value - std::nextafter(value, -HUGE_VAL), std::nextafter(value, HUGE_VAL) - value);
        if (4 * std::pow(10.0, -decimals) < gap)
            return value;
    }
    const QByteArray text = QByteArray::number(value, 'f', decimals);
    double read = 0;
    const auto [end, error] = std::from_chars(text.cbegin(), text.cend(), read);
    if (std::isfinite(value) && error == std::errc() && end == text.cend())
        return read;
    return QString::fromLatin1(text).toDouble();
}

class Fitter
{
public:
    bool outOfRange = false;

    double fit(double value, const ControlRange &range, double fallback)
    {
        return fitToControl(value, range, fallback, &outOfRange);
    }

    // Replaces the element only when its value changes, so that an element
    // that fits keeps its stored type.
    void fitDouble(QList<QVariant> &record, int index, const ControlRange &range, double fallback)
    {
        const double value = record.at(index).toDouble();
        const double fitted = fit(value, range, fallback);
        if (!sameNumber(value, fitted))
            record[index] = QVariant(fitted);
    }

    void fitInt(QList<QVariant> &record, int index, int minimum, int maximum)
    {
        const int value = record.at(index).toInt();
        const int fitted = std::clamp(value, minimum, maximum);
        if (fitted != value) {
            outOfRange = true;
            record[index] = QVariant(fitted);
        }
    }

    void fitPoint(QList<QVariant> &record, int index, const ControlRange &range)
    {
        const QPointF point = record.at(index).toPointF();
        const QPointF fitted(fit(point.x(), range, 0), fit(point.y(), range, 0));
        if (!sameNumber(point.x(), fitted.x()) || !sameNumber(point.y(), fitted.y()))
            record[index] = QVariant(fitted);
    }

    // Only the size is shown; a plate shows no height. A region smaller than
    // the editors' minimum stays as it is (its control's range reaches down
    // to it while it has it): the shipped cyclotron's gap is 10 px high.
    double fitLength(double length, const ControlRange &range)
    {
        return length < range.minimum ? length : fit(length, range, range.minimum);
    }

    void fitSize(QList<QVariant> &record, int index, const FieldKinds::FieldKind &kind)
    {
        QRectF rect = record.at(index).toRectF();
        const double width = fitLength(rect.width(), kind.width);
        const double h = kind.editsHeight ? fitLength(rect.height(), kind.height) : rect.height();
        if (!sameNumber(width, rect.width()) || !sameNumber(h, rect.height())) {
            rect.setWidth(width);
            rect.setHeight(h);
            record[index] = QVariant(rect);
        }
    }

private:
    static bool sameNumber(double a, double b)
    {
        return a == b && std::signbit(a) == std::signbit(b);
    }
};

// A field item is turned when its stored angle is not a whole turn; its
// position control then shows the turned corner, not pos().
bool isTurned(const QList<QVariant> &record, const FieldKinds::FieldKind &kind)
{
    return kind.rotationSlot != FieldKinds::kNoRotation
        && record.at(kind.rotationSlot).toInt() % 360 != 0;
}

} // namespace

double fitToControl(double value, const ControlRange &range, double fallback, bool *outOfRange)
{
    if (std::isnan(value)) {
        if (outOfRange)
            *outOfRange = true;
        return fallback;
    }
    if (value < range.minimum || value > range.maximum) {
        if (outOfRange)
            *outOfRange = true;
    }
    // Rounded first, then clamped into the rounded range, as the spin box
    // does: the bounds themselves are stored rounded. Rounding keeps the
    // order, so a value within the range stays within the rounded range.
    const double rounded = roundToDecimals(value, range.decimals);
    if (value >= range.minimum && value <= range.maximum)
        return rounded;
    return std::clamp(rounded, roundToDecimals(range.minimum, range.decimals),
        roundToDecimals(range.maximum, range.decimals));
}

bool fitRecordsToControls(ArrangementRecords *records)
{
    if (!records || !checkArrangementRecords(*records))
        return false;
    Fitter f;

    QList<QVariant> &scene = records->scene;
    f.fitDouble(scene, Record::Scene::TimePerStep, kTimePerStep, kDefaultTimePerStep);
    f.fitInt(scene, Record::Scene::Steps, kMinimumSteps, kMaximumSteps);
    f.fitDouble(scene, Record::Scene::MeterPerPx, kMeterPerPx, kDefaultMeterPerPx);
    f.fitDouble(scene, Record::Scene::PxPerSec, kPxPerSec, kDefaultPxPerSec);
    // The duration control holds seconds from 1 on; the duration itself is
    // recomputed from the path by every calculation.
    f.fitInt(scene, Record::Scene::TimeLineDuration, kMinimumDurationMs,
        std::numeric_limits<int>::max());

    QList<QVariant> &probe = records->probe;
    f.fitDouble(probe, Record::Probe::Masse, kMasse, kDefaultMasse);
    f.fitDouble(probe, Record::Probe::Charge, kCharge, kDefaultCharge);
    f.fitDouble(probe, Record::Probe::StartSpeedX, kStartSpeed, 0);
    f.fitDouble(probe, Record::Probe::StartSpeedY, kStartSpeed, 0);
    f.fitPoint(probe, Record::Probe::Pos, kProbePosition);
    f.fitDouble(
        probe, Record::Probe::AdaptiveStepLength, kAdaptiveStepLength, kDefaultAdaptiveStepLength);

    for (QList<QVariant> &field : records->fields) {
        const FieldKinds::FieldKind *kind = FieldKinds::fieldKind(fieldRecordKind(field));
        if (!kind)
            continue;
        if (!isTurned(field, *kind))
            f.fitPoint(field, Record::Field::Pos, kFieldPosition);
        f.fitSize(field, Record::Field::Rect, *kind);
        // A value beyond the described elements is fitted only where the
        // record has it.
        for (int i = 0; i < kind->valueCount; ++i) {
            const FieldKinds::FittedValue &value = kind->values[i];
            if (field.size() > value.slot)
                f.fitDouble(field, value.slot, value.range, value.newItemValue);
        }
    }

    // The beam's values as the probe editor's controls hold them.
    if (!records->beam.isEmpty()) {
        using B = Record::Beam;
        QList<QVariant> &beam = records->beam;
        f.fitDouble(beam, B::SpeedSpread, kSpeedSpread, 0);
        f.fitDouble(beam, B::AngleSpread, kAngleSpread, 0);
        f.fitDouble(beam, B::SecondMasse, kMasse, 0);
        f.fitDouble(beam, B::SecondCharge, kCharge, 0);
        f.fitDouble(beam, B::SecondShare, kSecondShare, 0);
    }
    return f.outOfRange;
}
