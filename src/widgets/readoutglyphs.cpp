#include "widgets/readoutglyphs.h"

#include <QLocale>
#include <QStaticText>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// A 1/64 px position of the layout as an integer; false if it is none (the
// layout works in that unit, so anything else means it did more than add
// advances).
bool toFixed(qreal value, int &fixed)
{
    const qreal scaled = value * 64;
    fixed = int(std::lround(scaled));
    return scaled == fixed;
}

} // namespace

QString ReadoutGlyphs::defaultAlphabet()
{
    QString alphabet = QStringLiteral("0123456789+-.,eE pxm/s");
    const QLocale locale;
    alphabet += locale.decimalPoint() + locale.groupSeparator() + locale.negativeSign()
        + locale.positiveSign() + locale.exponential();
    return alphabet;
}

ReadoutGlyphs::ReadoutGlyphs(const QFont &font, const QString &alphabet)
{
    if (font.underline() || font.overline() || font.strikeOut())
        return;
    QString characters;
    for (QChar c : alphabet) {
        // Surrogates and line breaks are laid out in full.
        if (c.isSurrogate() || c == QLatin1Char('\n') || characters.contains(c))
            continue;
        characters += c;
    }
    if (characters.isEmpty())
        return;
    // Every ordered pair of characters side by side, so that any kerning or
    // ligature of two of them shows as an advance that differs between two
    // places of the same character. It ends on a character that is no space
    // (a trailing space would not count to the line's width).
    QString sample;
    for (QChar a : std::as_const(characters)) {
        for (QChar b : std::as_const(characters)) {
            sample += a;
            sample += b;
        }
    }
    sample += QLatin1Char('0');

    // Laid out as QStaticText lays out a line of plain text.
    QTextLayout layout(sample, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(1e6);
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (!oneLine || runs.size() != 1)
        return;
    const QGlyphRun &run = runs.first();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (glyphs.size() != sample.size() || positions.size() != sample.size())
        return;

    std::vector<Entry> entries;
    const auto entryOf = [&entries](char16_t c) {
        return std::find_if(
            entries.begin(), entries.end(), [c](const Entry &e) { return e.character == c; });
    };
    int baseline64 = 0;
    int x64 = 0;
    for (qsizetype i = 0; i < sample.size(); ++i) {
        int y = 0;
        if (!toFixed(positions.at(i).x(), x64) || !toFixed(positions.at(i).y(), y))
            return;
        if (i == 0)
            baseline64 = y;
        if (y != baseline64 || (i == 0 && x64 != 0))
            return;
        const char16_t c = sample.at(i).unicode();
        auto entry = entryOf(c);
        if (entry == entries.end()) {
            entries.push_back(Entry { c, glyphs.at(i), -1 });
            entry = entries.end() - 1;
        } else if (entry->glyph != glyphs.at(i)) {
            return;
        }
        if (i + 1 < sample.size()) {
            int next = 0;
            if (!toFixed(positions.at(i + 1).x(), next))
                return;
            const int advance = next - x64;
            if (entry->advance64 >= 0 && entry->advance64 != advance)
                return;
            entry->advance64 = advance;
        }
    }
    // The last character's advance closes the line's width.
    int width64 = 0;
    if (!toFixed(line.naturalTextWidth(), width64) || width64 != x64 + entryOf(u'0')->advance64)
        return;

    // Size and place of a line as the cells' full layout gives them.
    QStaticText whole(sample);
    whole.setTextFormat(Qt::PlainText);
    whole.prepare(QTransform(), font);
    int staticWidth64 = 0;
    if (!toFixed(whole.size().width(), staticWidth64) || staticWidth64 != width64)
        return;

    m_rawFont = run.rawFont();
    for (Entry &entry : entries) {
        const QRectF ink = m_rawFont.boundingRect(entry.glyph);
        entry.inkLeft = std::min(ink.left(), 0.0) - 1;
        entry.inkRight = std::max(ink.right(), entry.advance64 / 64.0) + 1;
    }
    m_entries = std::move(entries);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].character < 128)
            m_ascii[m_entries[i].character] = static_cast<unsigned char>(i + 1);
    }
    m_baseline = baseline64 / 64.0;
    m_height = whole.size().height();
    m_usable = true;
}

const ReadoutGlyphs::Entry *ReadoutGlyphs::find(char16_t c) const
{
    if (c < 128)
        return m_ascii[c] ? &m_entries[m_ascii[c] - 1] : nullptr;
    for (const Entry &entry : m_entries) {
        if (entry.character == c)
            return &entry;
    }
    return nullptr;
}

const ReadoutGlyphs::Entry *ReadoutGlyphs::findGlyph(quint32 glyph) const
{
    for (const Entry &entry : m_entries) {
        if (entry.glyph == glyph)
            return &entry;
    }
    return nullptr;
}

bool ReadoutGlyphs::layout(QStringView text, Line &line) const
{
    if (!m_usable || text.isEmpty() || text.back() == u' ')
        return false;
    line.glyphs.resize(std::size_t(text.size()));
    line.x64.resize(std::size_t(text.size()));
    int x64 = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Entry *entry = find(text[i].unicode());
        if (!entry)
            return false;
        line.glyphs[std::size_t(i)] = entry->glyph;
        line.x64[std::size_t(i)] = x64;
        x64 += entry->advance64;
    }
    line.width64 = x64;
    return true;
}

qreal ReadoutGlyphs::inkLeft(quint32 glyph) const
{
    const Entry *entry = findGlyph(glyph);
    return entry ? entry->inkLeft : -m_height;
}

qreal ReadoutGlyphs::inkRight(quint32 glyph) const
{
    const Entry *entry = findGlyph(glyph);
    return entry ? entry->inkRight : 2 * m_height;
}
