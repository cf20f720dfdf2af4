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
    const bool laidOut = devicePixelRatioF() == 1.0 && glyphs().layout(text, m_next);
    bool grown = false;
    if ((laidOut ? m_next.width() : prepareText(text)) > room) {
        // Grown, never shrunk: the form is laid out again only for a value
        // wider than all before.
        const QSize natural = naturalSize(text);
        if (natural.width() > width()) {
            setFixedSize(natural.width(), height());
            grown = true;
        }
    }
    std::optional<QRect> strip;
    if (laidOut && m_live && !grown)
        strip = changedStrip(m_next);
    m_lineValid = laidOut;
    if (laidOut) {
        std::swap(m_line, m_next);
        m_lineText = text;
    }
    if (!strip) {
        setText(text);
        return;
    }
    // The label would repaint its whole cell for the new text; the glyphs
    // that stay where they were need no repaint.
    const bool held = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, held);
    if (!strip->isEmpty())
        update(*strip);
}

std::optional<QRect> ReadoutLabel::changedStrip(const ReadoutGlyphs::Line &next) const
{
    // Only a line of the same width starts where the shown one does.
    if (!m_lineValid || m_lineText != text() || hasSelectedText() || next.width64 != m_line.width64
        || next.glyphs.size() != m_line.glyphs.size())
        return std::nullopt;
    const std::size_t count = next.glyphs.size();
    std::size_t first = 0;
    while (first < count && next.glyphs[first] == m_line.glyphs[first])
        ++first;
    if (first == count)
        return QRect();
    std::size_t last = count - 1;
    while (last > first && next.glyphs[last] == m_line.glyphs[last])
        --last;
    // Both the old and the new glyphs of the changed run, with their ink.
    qreal left = m_line.width() + m_glyphs->height();
    qreal right = -m_glyphs->height();
    for (const ReadoutGlyphs::Line *line : { &m_line, &next }) {
        for (std::size_t i = first; i <= last; ++i) {
            const qreal x = line->x64[i] / 64.0;
            left = std::min(left, x + line->inkLeft[i]);
            right = std::max(right, x + line->inkRight[i]);
        }
    }
    const qreal origin = lineTopLeft(QSizeF(m_line.width(), m_glyphs->height())).x();
    const int from = std::max(int(std::floor(origin + left)), 0);
    const int to = std::min(int(std::ceil(origin + right)), width());
    return to > from ? QRect(from, 0, to - from, height()) : QRect();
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
    // Only the painted part: a new value repaints a strip of the cell.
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

void ReadoutLabel::drawLine(QPainter &painter, const QRect &area)
{
    const QPointF topLeft = lineTopLeft(QSizeF(m_line.width(), m_glyphs->height()));
    // Only the glyphs whose ink reaches into the painted area.
    const qreal left = area.left() - topLeft.x();
    const qreal right = area.right() + 1 - topLeft.x();
    m_drawnGlyphs.clear();
    m_drawnPositions.clear();
    for (std::size_t i = 0; i < m_line.glyphs.size(); ++i) {
        const quint32 glyph = m_line.glyphs[i];
        const qreal x = m_line.x64[i] / 64.0;
        if (x + m_line.inkRight[i] < left || x + m_line.inkLeft[i] > right)
            continue;
        m_drawnGlyphs.push_back(glyph);
        m_drawnPositions.emplace_back(x, m_glyphs->baseline());
    }
    if (m_drawnGlyphs.empty())
        return;
    QGlyphRun run;
    run.setRawFont(m_glyphs->rawFont());
    run.setRawData(m_drawnGlyphs.data(), m_drawnPositions.data(), int(m_drawnGlyphs.size()));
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
                drawLine(painter, event->rect());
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
