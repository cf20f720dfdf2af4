// The general number texts ("1.23e-05", "-7,5e+05") are QLocale's own texts
// with a lower-case exponent; these cases hold them to exact texts and to
// QLocale's, ties and locales with other signs and digits included.

#include "coretestsupport.h"

#include "core/numbertext.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

// QLocale's 'g' text with the exponent in lower case, as the program shows it.
QString qtText(double value, int precision, const QLocale &locale)
{
    QString text = locale.toString(value, 'g', precision);
    // The locale's exponent symbol may be longer than one character, so the replacement below
    // spans its whole size.
    const QString symbol = locale.exponential();
    // Fixed texts such as "12,3" hold no exponent symbol, so the search gives -1 and the text
    // stays as it is.
    const qsizetype at = text.lastIndexOf(symbol);
    if (at >= 0)
        text.replace(at, symbol.size(), QStringLiteral("e"));
    return text;
}

} // namespace

// Two data-driven tests share qtText() as the reference. generalTexts() pins hand-picked values to
// literal texts and to QLocale's. sameAsQLocale() has no literals and compares a large
// pseudo-random sample per locale, so it relies on qtText() alone.
class TestNumberText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Exact texts where a hand-made writer and QLocale could part: ties (QLocale
    // rounds them up), zero of either sign, the switch to the exponent form,
    // numbers that are not finite.
    void generalTexts_data()
    {
        // Each row streams its values in the order of these columns, with matching types; the
        // precision counts significant digits, not decimals.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        const double inf = std::numeric_limits<double>::infinity();
        // 0.125 is exact in binary, so it lies truly halfway between 0.12 and 0.13.
        QTest::newRow("tie up") << 0.125 << 2 << "en_US"
                                << "0.13";
        // Rounding half to even would give 2 here, so this row tells the two rules apart.
        QTest::newRow("tie one digit") << 2.5 << 1 << "en_US"
                                       << "3";
        QTest::newRow("negative tie") << -2.5 << 1 << "en_US"
                                      << "-3";
        // Rounding comes before the choice of form: 999.5 becomes 1000, whose exponent 3 is no
        // longer below the precision 3, so the exponent form is used.
        QTest::newRow("tie to the next power") << 999.5 << 3 << "en_US"
                                               << "1e+03";
        // 1.235 has no exact binary form, so the stored double is not halfway between its
        // neighbours.
        QTest::newRow("no tie") << 1.235 << 3 << "en_US"
                                << "1.24";
        QTest::newRow("zero") << 0.0 << 3 << "en_US"
                              << "0";
        QTest::newRow("negative zero") << -0.0 << 3 << "en_US"
                                       << "0";
        // Decimal exponent -4 is the last one written in fixed form; the next row, with -5,
        // switches.
        QTest::newRow("small fixed") << 0.000123 << 3 << "en_US"
                                     << "0.000123";
        QTest::newRow("small exponent") << 1.23e-5 << 3 << "en_US"
                                        << "1.23e-05";
        QTest::newRow("three digits") << 999.0 << 3 << "en_US"
                                      << "999";
        QTest::newRow("grouping would start") << 1234.0 << 3 << "en_US"
                                              << "1.23e+03";
        QTest::newRow("large exponent") << -1e100 << 3 << "en_US"
                                        << "-1e+100";
        QTest::newRow("German") << -7.5e5 << 3 << "de_DE"
                                << "-7,5e+05";
        QTest::newRow("German fixed") << 12.3 << 3 << "de_DE"
                                      << "12,3";
        // Exponent 3 is below precision 4, so the number stays fixed and gets the German group
        // separator, a dot.
        QTest::newRow("four digits grouped") << 1234.0 << 4 << "de_DE"
                                             << "1.234";
        QTest::newRow("four digits tie") << 12345.0 << 4 << "de_DE"
                                         << "1,235e+04";
        // U+2212 must stand both before the number and in its exponent.
        QTest::newRow("Swedish minus")
            << -1.23e-5 << 3 << "sv_SE" << QStringLiteral("\u22121,23e\u221205");
        QTest::newRow("infinite") << -inf << 3 << "en_US"
                                  << "-inf";
        QTest::newRow("not a number") << std::nan("") << 3 << "en_US"
                                      << "nan";
    }
    void generalTexts()
    {
        QFETCH(double, value);
        QFETCH(int, precision);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        const QLocale chosen(locale);
        QCOMPARE(formatGeneral(value, precision, chosen), text);
        // Reached only if the literal matched, so a failure here means that the expected text
        // itself differs from QLocale's.
        QCOMPARE(formatGeneral(value, precision, chosen), qtText(value, precision, chosen));
    }

    // Many values of every size, in locales with other decimal points, signs
    // (U+2212), exponent symbols ("×10^"), digits (Arabic, Bengali) and
    // number options, at precisions 1 to 4: the same text as QLocale's.
    void sameAsQLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland);
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("sv_SE") << QLocale(QLocale::Swedish, QLocale::Sweden);
        QTest::newRow("he_IL") << QLocale(QLocale::Hebrew, QLocale::Israel);
        QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("bn_BD") << QLocale(QLocale::Bengali, QLocale::Bangladesh);
        QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran);
        QLocale shortExponent(QLocale::English, QLocale::UnitedStates);
        // With this option an exponent such as "e-05" loses its padding and becomes "e-5".
        shortExponent.setNumberOptions(QLocale::OmitLeadingZeroInExponent);
        QTest::newRow("short exponent") << shortExponent;
        QLocale trailingZeros(QLocale::German, QLocale::Germany);
        // The 'g' form normally drops trailing zeros; with this option 1.5 at precision 3 keeps
        // them, as "1,50".
        trailingZeros.setNumberOptions(QLocale::IncludeTrailingZeroesAfterDot);
        QTest::newRow("trailing zeros") << trailingZeros;
    }
    void sameAsQLocale()
    {
        QFETCH(QLocale, locale);
        // The fixed seed starts each locale row with the same generator state. The generator runs
        // on across the precisions, so each of them draws fresh values.
        std::mt19937_64 random(20);
        std::uniform_real_distribution<double> decade(-25, 25);
        int compared = 0;
        for (int precision = 1; precision <= 4; ++precision) {
            for (int i = 0; i < 6000; ++i) {
                double value = 0;
                // The sample is split by i: a quarter bit patterns, a quarter powers of ten, and
                // half short decimals from the default branch.
                switch (i % 4) {
                case 0: {
                    // Any bit pattern: subnormals, huge, not finite.
                    const quint64 bits = random();
                    // Copying the bytes reinterprets the bits without breaking the aliasing rules,
                    // which a pointer cast would do.
                    std::memcpy(&value, &bits, sizeof value);
                    break;
                }
                case 1:
                    // Drawing the exponent evenly spreads the magnitudes over 1e-25 to 1e25;
                    // drawing the value evenly would leave nearly all of them near the top.
                    value = std::pow(10.0, decade(random)) * ((random() & 1) ? -1 : 1);
                    break;
                // Covers remainders 2 and 3. The numerator runs from -10000 to 10000 and the
                // divisor from 1 to 100000; remainder 3 also divides by 8. A numerator of 1 with
                // divisor 1 then gives 0.125, a tie at precision 2.
                default:
                    // Short decimals, where ties lie.
                    value = double(qint64(random() % 20001) - 10000)
                        / std::pow(10.0, int(random() % 6)) / ((i % 4 == 3) ? 8 : 1);
                    break;
                }
                const QString expected = qtText(value, precision, locale);
                // Texts are compared, not numbers, so NaN needs no special case. The first
                // mismatch ends the row, and its 17 digits are enough to restore a finite double
                // exactly.
                if (formatGeneral(value, precision, locale) != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 at precision %2: %3, QLocale %4")
                                         .arg(value, 0, 'g', 17)
                                         .arg(precision)
                                         .arg(formatGeneral(value, precision, locale), expected)));
                ++compared;
            }
        }
        // 4 precisions times 6000 values; change this together with the loop bounds.
        QCOMPARE(compared, 24000);
    }
};

// The class with Q_OBJECT is defined in this source file, so moc's output is included after it.
VEMO_CORE_TEST_MAIN(TestNumberText)
#include "tst_core_numbertext.moc"
