/*
 * Counts hit positions into kBins bins and paints them as bars over a base line. setHits replaces
 * the counts, renews the accessible description and asks for a repaint; paintEvent only reads the
 * counts and scales them to the current size.
 */
#include "widgets/hithistogram.h"

#include "core/beam.h"

#include <QPainter>

#include <algorithm>

HitHistogram::HitHistogram(QWidget *parent)
    : QWidget(parent)
    , m_counts(kBins, 0)
{
    setObjectName(QStringLiteral("hitHistogram"));
    setMinimumHeight(40);
}

void HitHistogram::setHits(const QList<double> &along, double faceLength)
{
    m_counts = Beam::histogram(along, faceLength, kBins);
    QStringList parts;
    for (int c : std::as_const(m_counts))
        parts << QString::number(c);
    setAccessibleDescription(parts.join(QLatin1Char(' ')));
    update();
}

QSize HitHistogram::sizeHint() const
{
    return QSize(100, 40);
}

void HitHistogram::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    // With no hits at all only the base line is drawn, which also keeps the division by the
    // highest count below from dividing by zero.
    const int highest = m_counts.isEmpty() ? 0 : *std::max_element(m_counts.begin(), m_counts.end());
    if (highest == 0)
        return;
    const double width = area.width() / m_counts.size();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight));
    for (int i = 0; i < m_counts.size(); ++i) {
        // In a widget 40 px high the area is 38 px, so the highest count gets 37 px and half that
        // count 18.5 px.
        const double h = (area.height() - 1) * m_counts.at(i) / highest;
        painter.drawRect(QRectF(area.left() + i * width + 1, area.bottom() - h, width - 2, h));
    }
}
