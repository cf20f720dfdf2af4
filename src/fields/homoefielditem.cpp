#include "fields/homoefielditem.h"
#include "core/fieldlaws.h"
#include "fields/shownvalue.h"
#include <QFont>
#include <QLocale>

#include <QPainter>

#include <cmath>

QList<EFieldLine> eFieldLines(const QRectF &rect, int distance, const QRectF &visible)
{
    QList<EFieldLine> lines;
    const double x = rect.x();
    const double y = rect.y();
    const double w = rect.width();
    const double h = rect.height();
    const double d = distance;
    // A region read from a file may carry any number; such a one gets no lines
    // rather than an endless loop.
    if (distance <= 0 || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w)
        || !std::isfinite(h) || h < 18 || visible.isEmpty())
        return lines;
    const double top = y + h - 18;
    const double bottom = y + h - 10;
    if (visible.bottom() < std::min(y + 10, top) - 1 || visible.top() > bottom + 1)
        return lines;

    // Only the lines whose arrowhead (3 pixels either side) can be seen; the
    // rest of the rule is monotone in i, so the first stop ends the row.
    const double lo = std::max(1.0, std::ceil((visible.left() - 4 - x) / d));
    const double hi = std::min(std::floor(w / d), std::floor((visible.right() + 4 - x) / d));
    if (!(lo <= hi))
        return lines;
    // Counted in whole steps; the cap only guards absurd scales.
    const qint64 count = qint64(std::min(hi - lo, double(1 << 20))) + 1;
    for (qint64 k = 0; k < count; ++k) {
        const double i = lo + double(k);
        if (i * d + 3 >= w - 2)
            break;
        const double lineX = x + i * d;
        const double x1 = std::trunc(lineX);
        const double y1 = std::trunc(y + 10);
        const double y2 = std::trunc(y + h - 10);
        if (!fitsInt(x1) || !fitsInt(y1) || !fitsInt(y2))
            continue;
        EFieldLine l;
        l.line = QLine(int(x1), int(y1), int(x1), int(y2));
        l.arrowHead << QPointF(lineX, y + h - 10) << QPointF(lineX - 3, y + h - 18)
                    << QPointF(lineX + 3, y + h - 18);
        lines.append(l);
    }
    return lines;
}

HomoEFieldItem::HomoEFieldItem(QRectF rect)
{
    setRectF(rect);
    setFieldPower(10);
    setFieldLineDistance(14);
    // The view then tells which part a repaint covers.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemUsesExtendedStyleOption);
    setOuterPenWidth(2);
}

QRectF HomoEFieldItem::boundingRect() const
{
    return marginRect(rectF(), m_outerPenWidth);
}

void HomoEFieldItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QRectF exposed = exposedDeviceArea(painter, option);
    painter->setPen(itemLinePen(this, Qt::blue));
    painter->setBrush(isSelected() ? QBrush(Qt::black, Qt::Dense6Pattern) : QBrush(Qt::NoBrush));
    painter->drawRect(rectF());
    const QRectF r = rectF();
    painter->save();
    if (m_arrowsReversed) {
        // E(t) < 0: the same lines mirrored top to bottom.
        painter->translate(0, r.top() + r.bottom());
        painter->scale(1, -1);
    }
    // Taken after the mirroring, so the visible part is found in its terms.
    const QList<EFieldLine> lines
        = eFieldLines(r, m_fieldLineDistance, paintableItemRect(painter, exposed));
    for (const EFieldLine &l : lines) {
        painter->drawLine(l.line);
        painter->setBrush(QBrush(Qt::blue));
        painter->drawPolygon(l.arrowHead, Qt::OddEvenFill);
        painter->setBrush(Qt::NoBrush);
    }
    painter->restore();
    if (isAlternating()) {
        // The mark of an alternating region: "~" and its frequency.
        const QString mark = QStringLiteral("~ %1 Hz").arg(QString::number(m_frequency, 'g', 4));
        painter->setPen(QPen(Qt::blue));
        // A font of its own, so that the window and vemo-cli draw the same
        // mark whatever their application fonts.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(10);
        painter->setFont(drawnLarge(this) ? largeFont(font, true) : font);
        const QRectF corner = r.adjusted(3, 2, -3, -2);
        painter->drawText(corner, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, mark);
    }
}

void HomoEFieldItem::takeShownValues()
{
    FieldItem::takeShownValues();
    m_shownFieldPower = shownValue(m_fieldPower, ControlRanges::kFieldPower);
    m_shownFrequency = shownValue(m_frequency, ControlRanges::kFrequency);
    m_shownPhase = shownValue(m_phase, ControlRanges::kPhase);
}

void HomoEFieldItem::setFieldLineDistance(int distance)
{
    m_fieldLineDistance = distance;
}

bool HomoEFieldItem::isInField(QPointF p) const
{
    return isInFieldOf(boundingRect(), p);
}

void HomoEFieldItem::setFieldPower(double fieldPower)
{
    // Always announced, also when unchanged.
    fieldPower
        = settledValue(fieldPower, m_shownFieldPower, ControlRanges::kFieldPower, fitsToEditor());
    m_fieldPower = fieldPower;
    Q_EMIT fieldPowerChanged(fieldPower);
}

void HomoEFieldItem::setFrequency(double frequency)
{
    // Only finite frequencies can be written to a file and computed.
    if (!std::isfinite(frequency) || frequency == m_frequency)
        return;
    frequency
        = settledValue(frequency, m_shownFrequency, ControlRanges::kFrequency, fitsToEditor());
    m_frequency = frequency;
    if (frequency == 0)
        m_arrowsReversed = false;
    update();
    Q_EMIT frequencyChanged(frequency);
}

void HomoEFieldItem::setPhase(double phase)
{
    if (!std::isfinite(phase) || phase == m_phase)
        return;
    phase = settledValue(phase, m_shownPhase, ControlRanges::kPhase, fitsToEditor());
    m_phase = phase;
    Q_EMIT phaseChanged(phase);
}

double HomoEFieldItem::fieldPowerAt(double t) const
{
    return Integration::fieldPowerAt(m_fieldPower, m_frequency, m_phase, t);
}

void HomoEFieldItem::setShownTime(double t)
{
    // NaN (no time) compares false: the arrows as drawn.
    const bool reversed = isAlternating() && fieldPowerAt(t) * m_fieldPower < 0;
    if (reversed == m_arrowsReversed)
        return;
    m_arrowsReversed = reversed;
    update();
}

void HomoEFieldItem::setOuterPenWidth(double theValue)
{
    if (theValue != m_outerPenWidth)
        m_outerPenWidth = theValue;
}
