#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QString>

#include <vector>

// The glyphs of the few characters a read-out value is written with (digits,
// signs, the decimal point, the exponent, units), taken once per font from
// the font's own text layout, so that a new value is placed glyph by glyph
// without shaping it: a glyph per character, advanced by what the layout
// gives each pair of characters (so kerning is kept). A font whose layout of
// these characters is more than that (ligatures, context beyond a pair,
// glyphs from a fallback font) gets no table: its cells lay every value out
// in full.
class ReadoutGlyphs
{
public:
    // One value laid out: a glyph per character, each at its pen position
    // in 1/64 px from the start of the line (the layout's own fixed-point
    // unit, so the positions add up exactly as the layout's do).
    struct Line
    {
        std::vector<quint32> glyphs;
        std::vector<int> x64;
        int width64 = 0;

        qreal width() const { return width64 / 64.0; }
    };

    // The characters every read-out may use, plus the signs and separators
    // of the default locale.
    static QString defaultAlphabet();

    ReadoutGlyphs(const QFont &font, const QString &alphabet);

    // Whether the font lays the alphabet out glyph by glyph.
    bool isUsable() const { return m_usable; }
    // Lays 'text' out as the font's text layout does; false if the table
    // is not usable or a character of 'text' is not in it.
    bool layout(QStringView text, Line &line) const;
    // The baseline below the top of the line and the line's height, as the
    // layout of a full value gives them.
    qreal baseline() const { return m_baseline; }
    qreal height() const { return m_height; }
    const QRawFont &rawFont() const { return m_rawFont; }

private:
    struct Entry
    {
        char16_t character = 0;
        quint32 glyph = 0;
        int lastAdvance64 = 0;
    };
    const Entry *find(char16_t c) const;

    QRawFont m_rawFont;
    std::vector<Entry> m_entries;
    // The advance of entry a before entry b, at a * entries + b.
    std::vector<int> m_pairs;
    // Index + 1 into m_entries of each ASCII character, 0 if none.
    unsigned char m_ascii[128] = {};
    qreal m_baseline = 0;
    qreal m_height = 0;
    bool m_usable = false;
};
