#pragma once

#include "widgets/readoutglyphs.h"

#include <QLabel>
#include <QPixmap>
#include <QStaticText>

#include <memory>
#include <vector>

// A value cell of a live read-out, told a new text on every animation tick.
// It is a selectable QLabel in everything the user and a screen reader meet
// (look, what's-this, accessible name, selecting and copying), with three
// savings: a text no wider than the widest shown so far keeps the label's
// size, so the form around it is not laid out again; while nothing is
// selected it draws its text itself instead of rebuilding the label's text
// document for every new value; and it keeps a picture of what its parent
// draws beneath it, so a new value repaints the cell alone and not the group
// box and dock behind it. A value of digits, signs and units is placed glyph
// by glyph from a table of its font (ReadoutGlyphs) instead of being shaped
// anew.
class ReadoutLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ReadoutLabel(const QString &text, QWidget *parent = nullptr);

public Q_SLOTS:
    // The label's setText for the read-out: the same text again neither
    // repaints nor lays out anything.
    void showText(const QString &text);
    // While the animation plays, a new value comes every frame and drops any
    // selection at once; the label then keeps no text document for
    // selecting (rebuilding it was most of a new value's cost). Paused or
    // stopped, the value can be selected and copied again.
    void setLive(bool live);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSize naturalSize(const QString &text) const;
    // Lays the text out for drawing and tells its width.
    qreal prepareText(const QString &text);
    // The glyph table of the label's font, made when first needed.
    const ReadoutGlyphs &glyphs();
    // Where the text's line starts in the cell.
    QPointF lineTopLeft(const QSizeF &textSize) const;
    void drawLine(QPainter &painter);
    // What the parent draws beneath the label, taken when first needed.
    void drawBackground(QPainter &painter, const QRect &area);

    QStaticText m_shown;
    std::unique_ptr<ReadoutGlyphs> m_glyphs;
    // The shown text laid out from the table, if it could be.
    ReadoutGlyphs::Line m_line;
    QString m_lineText;
    bool m_lineValid = false;
    // Room for the glyphs' places in the drawn run.
    std::vector<QPointF> m_drawnPositions;
    QPixmap m_background;
    QWidget *m_watchedParent = nullptr;
    bool m_live = false;
};
