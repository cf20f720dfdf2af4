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
    // Every pixel is drawn here, the parent's from the kept picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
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

qreal ReadoutLabel::prepareText(const QString &text)
{
    m_shown.setText(text);
    m_shown.prepare(QTransform(), font());
    return m_shown.size().width();
}

void ReadoutLabel::showText(const QString &text)
{
    if (text == this->text())
        return;
    const QMargins margins = contentsMargins();
    const int room = width() - margins.left() - margins.right();
    if (prepareText(text) > room) {
        // Grown, never shrunk: the form is laid out again only for a value
        // wider than all before.
        const QSize natural = naturalSize(text);
        if (natural.width() > width())
            setFixedSize(natural.width(), height());
    }
    setText(text);
}

void ReadoutLabel::setLive(bool live)
{
    if (live == m_live)
        return;
    m_live = live;
    setTextInteractionFlags(live ? Qt::NoTextInteraction : Qt::TextSelectableByMouse);
}

void ReadoutLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // Measured anew for the new font: the widest value seen counts from
        // here on.
        setFixedSize(naturalSize(text()));
        m_shown = QStaticText();
        m_shown.setTextFormat(Qt::PlainText);
        m_background = QPixmap();
        break;
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::ParentChange:
        m_background = QPixmap();
        break;
    default:
        break;
    }
}

void ReadoutLabel::moveEvent(QMoveEvent *event)
{
    m_background = QPixmap();
    QLabel::moveEvent(event);
}

void ReadoutLabel::resizeEvent(QResizeEvent *event)
{
    m_background = QPixmap();
    QLabel::resizeEvent(event);
}

bool ReadoutLabel::eventFilter(QObject *watched, QEvent *event)
{
    // The parent's frame is drawn for its size and state.
    if (watched == m_watchedParent && event->type() == QEvent::Resize)
        m_background = QPixmap();
    return QLabel::eventFilter(watched, event);
}

void ReadoutLabel::drawBackground(QPainter &painter)
{
    QWidget *parent = parentWidget();
    if (parent != m_watchedParent) {
        if (m_watchedParent)
            m_watchedParent->removeEventFilter(this);
        m_watchedParent = parent;
        if (parent)
            parent->installEventFilter(this);
        m_background = QPixmap();
    }
    if (m_background.isNull()) {
        const qreal ratio = devicePixelRatioF();
        QPixmap picture(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(palette().color(QPalette::Window));
        if (parent)
            parent->render(&picture, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
        m_background = picture;
    }
    painter.drawPixmap(0, 0, m_background);
}

void ReadoutLabel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        drawBackground(painter);
        if (!hasSelectedText()) {
            if (m_shown.text() != text())
                prepareText(text());
            // The colours of a selectable label: its foreground as text
            // colour while enabled, the palette's disabled text otherwise.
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
            return;
        }
    }
    // A selection is drawn by the label itself, from its text document.
    QLabel::paintEvent(event);
}
