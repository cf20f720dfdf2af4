#include "widgets/readoutlabel.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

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

const ReadoutGlyphs &ReadoutLabel::glyphs()
{
    if (!m_glyphs)
        m_glyphs = std::make_unique<ReadoutGlyphs>(font(), ReadoutGlyphs::defaultAlphabet());
    return *m_glyphs;
}

void ReadoutLabel::showText(const QString &text)
{
    if (text == this->text())
        return;
    const QMargins margins = contentsMargins();
    const int room = width() - margins.left() - margins.right();
    // The table's places are those of one device pixel per pixel; a scaled
    // screen gets the full layout.
    m_lineValid = devicePixelRatioF() == 1.0 && glyphs().layout(text, m_line);
    if (m_lineValid)
        m_lineText = text;
    if ((m_lineValid ? m_line.width() : prepareText(text)) > room) {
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
    // A selection drawn before is gone from every pixel.
    update();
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
        m_glyphs.reset();
        m_lineValid = false;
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

void ReadoutLabel::drawBackground(QPainter &painter, const QRect &area)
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
    // Only the painted part, which an expose may make less than the cell.
    const qreal ratio = m_background.devicePixelRatio();
    painter.drawPixmap(area, m_background,
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

QPointF ReadoutLabel::lineTopLeft(const QSizeF &textSize) const
{
    const QRectF area = contentsRect();
    return QPointF(area.x() + (area.width() - textSize.width()) / 2,
        area.y() + std::max((area.height() - textSize.height()) / 2, 0.0));
}

void ReadoutLabel::drawLine(QPainter &painter)
{
    const QPointF topLeft = lineTopLeft(QSizeF(m_line.width(), m_glyphs->height()));
    m_drawnPositions.clear();
    for (const int x64 : m_line.x64)
        m_drawnPositions.emplace_back(x64 / 64.0, m_glyphs->baseline());
    QGlyphRun run;
    run.setRawFont(m_glyphs->rawFont());
    run.setRawData(m_line.glyphs.data(), m_drawnPositions.data(), int(m_line.glyphs.size()));
    painter.drawGlyphRun(topLeft, run);
}

void ReadoutLabel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        drawBackground(painter, event->rect());
        if (!hasSelectedText()) {
            // The colours of a selectable label: its foreground as text
            // colour while enabled, the palette's disabled text otherwise
            // (the palette's colour group follows the widget's state).
            const QPalette &colours = palette();
            QColor color = colours.color(QPalette::Text);
            if (isEnabled() && foregroundRole() != QPalette::Text)
                color = colours.color(foregroundRole());
            painter.setPen(color);
            if (m_lineValid && m_lineText == text() && devicePixelRatioF() == 1.0) {
                drawLine(painter);
                return;
            }
            if (m_shown.text() != text())
                prepareText(text());
            painter.setFont(font());
            painter.drawStaticText(lineTopLeft(m_shown.size()), m_shown);
            return;
        }
    }
    // A selection is drawn by the label itself, from its text document.
    QLabel::paintEvent(event);
}
