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

    // The characters in order of first appearance: the sample starts with
    // every character once as the first of a pair.
    std::vector<Entry> entries;
    for (qsizetype i = 0; i < characters.size(); ++i)
        entries.push_back(
            Entry { characters.at(i).unicode(), glyphs.at(2 * i * characters.size()) });
    const std::size_t count = entries.size();
    const auto indexOf = [&characters](QChar c) { return std::size_t(characters.indexOf(c)); };
    // The advance of each character before each other one, as the layout
    // places them (kerning included); every place of a pair must agree.
    std::vector<int> pairs(count * count, -1);
    int baseline64 = 0;
    int x64 = 0;
    for (qsizetype i = 0; i < sample.size(); ++i) {
        int y = 0;
        if (!toFixed(positions.at(i).x(), x64) || !toFixed(positions.at(i).y(), y))
            return;
        if (i == 0)
            baseline64 = y;
        const std::size_t a = indexOf(sample.at(i));
        if (y != baseline64 || (i == 0 && x64 != 0) || entries[a].glyph != glyphs.at(i))
            return;
        if (i + 1 < sample.size()) {
            int next = 0;
            if (!toFixed(positions.at(i + 1).x(), next))
                return;
            int &advance = pairs[a * count + indexOf(sample.at(i + 1))];
            if (advance >= 0 && advance != next - x64)
                return;
            advance = next - x64;
        }
    }
    if (std::find(pairs.cbegin(), pairs.cend(), -1) != pairs.cend())
        return;
    // A character at the end of a value advances by its own width, kerned
    // to nothing.
    for (Entry &entry : entries) {
        QTextLayout single(QString(QChar(entry.character)), font);
        single.beginLayout();
        QTextLine only = single.createLine();
        only.setLeadingIncluded(true);
        only.setLineWidth(1e6);
        single.endLayout();
        if (!toFixed(only.naturalTextWidth(), entry.lastAdvance64))
            return;
    }
    // The line's width closes with the last character's own advance.
    int width64 = 0;
    if (!toFixed(line.naturalTextWidth(), width64)
        || width64 != x64 + entries[indexOf(sample.back())].lastAdvance64)
        return;

    // Size and place of a line as the cells' full layout gives them.
    QStaticText whole(sample);
    whole.setTextFormat(Qt::PlainText);
    whole.prepare(QTransform(), font);
    int staticWidth64 = 0;
    if (!toFixed(whole.size().width(), staticWidth64) || staticWidth64 != width64)
        return;

    m_rawFont = run.rawFont();
    m_entries = std::move(entries);
    m_pairs = std::move(pairs);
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

bool ReadoutGlyphs::layout(QStringView text, Line &line) const
{
    if (!m_usable || text.isEmpty() || text.back() == u' ')
        return false;
    const std::size_t size = std::size_t(text.size());
    line.glyphs.resize(size);
    line.x64.resize(size);
    const std::size_t count = m_entries.size();
    int x64 = 0;
    const Entry *entry = find(text[0].unicode());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!entry)
            return false;
        line.glyphs[std::size_t(i)] = entry->glyph;
        line.x64[std::size_t(i)] = x64;
        if (i + 1 == text.size())
            break;
        const Entry *next = find(text[i + 1].unicode());
        if (!next)
            return false;
        x64 += m_pairs[std::size_t(entry - m_entries.data()) * count
            + std::size_t(next - m_entries.data())];
        entry = next;
    }
    line.width64 = x64 + entry->lastAdvance64;
    return true;
}
