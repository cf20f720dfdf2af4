#include "widgets/readoutlabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

ReadoutLabel::ReadoutLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Centred in its own box as the box is in its cell, so a label grown
    // for a wider value still shows its text where a fitting one would.
    setAlignment(Qt::AlignCenter);
    m_shown.setTextFormat(Qt::PlainText);
    setFixedSize(naturalSize(text));
}

QSize ReadoutLabel::naturalSize(const QString &text) const
{
    // What a selectable label of this one line asks for.
    const QFontMetricsF metrics(font());
    const QMargins margins = contentsMargins();
    return QSize(int(std::ceil(metrics.horizontalAdvance(text))) + margins.left() + margins.right(),
        int(std::ceil(metrics.height())) + margins.top() + margins.bottom());
}

void ReadoutLabel::showText(const QString &text)
{
    if (text == this->text())
        return;
    growFor(text);
    setText(text);
}

void ReadoutLabel::growFor(const QString &text)
{
    const QSize natural = naturalSize(text);
    if (natural.width() > width())
        setFixedSize(natural.width(), height());
}

void ReadoutLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Measured anew for the new font: the widest value seen counts from
        // here on.
        setFixedSize(naturalSize(text()));
        m_shown = QStaticText();
        m_shown.setTextFormat(Qt::PlainText);
    }
}

void ReadoutLabel::paintEvent(QPaintEvent *event)
{
    // A selection is drawn by the label itself, from its text document.
    if (hasSelectedText()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (m_shown.text() != text()) {
        m_shown.setText(text());
        m_shown.prepare(painter.transform(), font());
    }
    // The colours of a selectable label: its foreground as text colour
    // while enabled, the palette's disabled text otherwise.
    QStyleOption option;
    option.initFrom(this);
    QColor color = option.palette.color(QPalette::Text);
    if (isEnabled() && foregroundRole() != QPalette::Text)
        color = option.palette.color(foregroundRole());
    painter.setPen(color);
    painter.setFont(font());
    const QRectF area = contentsRect();
    const QSizeF textSize = m_shown.size();
    const QPointF topLeft(area.x() + (area.width() - textSize.width()) / 2,
        area.y() + std::max((area.height() - textSize.height()) / 2, 0.0));
    painter.drawStaticText(topLeft, m_shown);
}
