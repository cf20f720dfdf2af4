/*
 * Checks a double spin box that switches between fixed and exponent notation, reads both back and
 * stores more digits than it shows. Typed text is judged by validate at each key, turned into a
 * number by valueFromText on Enter and written back by textFromValue, and the tests take these
 * stages singly as well as together through simulated keys. Slots ending in _data fill a table,
 * and QtTest runs the slot of the same name once per row. Expected texts use a decimal point, so
 * they depend on the default locale; only the German test swaps it.
 */
#include "testsupport.h"
#include "widgets/expdoublespinbox.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

// A spin box as the editors set it up: fine storage, three shown decimals.
void setUpLikeEditor(ExpDoubleSpinBox &box, const QString &suffix = QString())
{
    // Stored decimals go first because the shown ones are capped by them, and the default is 2.
    // Fifty are enough for 9.10938188e-31, whose last digit stands at the 39th decimal; fewer than
    // that would round it.
    box.setDecimals(50);
    box.setDisplayDecimals(3);
    // Qt's default range of 0 to 99.99 would clip the negative and large values of the tables.
    box.setRange(-1e200, 1e200);
    box.setSuffix(suffix);
    // Without this, valueChanged would come with the keystrokes, and the tests that count signals
    // expect none before Enter.
    box.setKeyboardTracking(false);
}

// Reads the line edit, so the result includes the suffix, which textFromValue leaves out.
QString shownText(const ExpDoubleSpinBox &box)
{
    return box.findChild<QLineEdit *>()->text();
}

// Replaces the number part as a user would: select it, type, press Enter.
void typeAndEnter(ExpDoubleSpinBox &box, const QString &keys)
{
    // selectAll of the spin box leaves the suffix out of the selection, so the typed keys replace
    // the number and the unit stays.
    box.selectAll();
    QTest::keyClicks(&box, keys);
    QTest::keyClick(&box, Qt::Key_Return);
}

// Spin-box classes expose the step state only to subclasses.
class StepProbe : public ExpDoubleSpinBox
{
public:
    using ExpDoubleSpinBox::stepEnabled;
};

} // namespace

class TestExpDoubleSpinBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        ExpDoubleSpinBox box;
        // The thresholds are powers of ten: fixed notation ends at 10^4 upwards and at 10^-3
        // downwards.
        QCOMPARE(box.upperExpThreshold(), 4);
        QCOMPARE(box.lowerExpThreshold(), 3);
        QCOMPARE(box.displayDecimals(), box.decimals());
        QCOMPARE(box.parent(), nullptr);
    }

    // Zero and magnitudes from 0.001 up to, but not including, 10000 are fixed; the rest use an
    // exponent. So 0.001 stays "0.001", while 0.00099 becomes "9.900e-04". The sign plays no part
    // in the choice, and the exponent has at least two digits.
    void text_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("just below the upper threshold") << 9999.5 << "9999.500";
        QTest::newRow("upper threshold") << 10000.0 << "1.000e+04";
        QTest::newRow("negative upper threshold") << -10000.0 << "-1.000e+04";
        QTest::newRow("lower threshold") << 0.001 << "0.001";
        QTest::newRow("negative lower threshold") << -0.001 << "-0.001";
        QTest::newRow("below the lower threshold") << 0.00099 << "9.900e-04";
        QTest::newRow("zero") << 0.0 << "0.000";
        // No group separator: it is never read in typed text.
        QTest::newRow("no group separator") << 1234.5 << "1234.500";
        QTest::newRow("middle") << 0.5 << "0.500";
        QTest::newRow("tiny") << 0.0005 << "5.000e-04";
        QTest::newRow("electron mass") << 9.10938188e-31 << "9.109e-31";
        QTest::newRow("electron charge") << -1.6e-19 << "-1.600e-19";
        QTest::newRow("huge") << 1e200 << "1.000e+200";
    }
    void text()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        ExpDoubleSpinBox box;
        setUpLikeEditor(box, QStringLiteral(" kg"));
        QCOMPARE(box.textFromValue(value), text);
        box.setValue(value);
        QCOMPARE(shownText(box), text + QStringLiteral(" kg"));
    }

    // With four significant digits asked for, what the three fixed decimals
    // cannot show that way goes into exponent notation.
    void significantDigits_data()
    {
        // With three decimals, four significant digits fit in fixed notation only from 1 upwards:
        // 0.5 would read "0.500", which has three, so it turns into "5.000e-01". Zero is exempt.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fine-beam flux density") << 1.1386727e-3 << "1.139e-03";
        QTest::newRow("metres per pixel") << 1.5e-3 << "1.500e-03";
        QTest::newRow("field strength") << 2.5e-3 << "2.500e-03";
        QTest::newRow("below one") << 0.5 << "5.000e-01";
        QTest::newRow("negative below one") << -0.25 << "-2.500e-01";
        QTest::newRow("one") << 1.0 << "1.000";
        // The double nearest to 1.2345 lies just below it, so three decimals give 1.234 and not
        // 1.235.
        QTest::newRow("fixed with four digits") << 1.2345 << "1.234";
        QTest::newRow("fixed with more") << 123.456 << "123.456";
        QTest::newRow("zero stays fixed") << 0.0 << "0.000";
        QTest::newRow("upper threshold") << 10000.0 << "1.000e+04";
        QTest::newRow("tiny") << 9.10938188e-31 << "9.109e-31";
    }
    void significantDigits()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        ExpDoubleSpinBox box;
        setUpLikeEditor(box, QStringLiteral(" T"));
        box.setSignificantDigits(4);
        QCOMPARE(box.significantDigits(), 4);
        box.setValue(value);
        QCOMPARE(shownText(box), text + QStringLiteral(" T"));
        // The stored value is the one given, and the untouched text keeps it.
        QCOMPARE(box.value(), value);
        // The spy starts after setValue, so it sees only what Enter and the focus change cause.
        // Reading the shown "1.139e-03" back would turn 1.1386727e-3 into 1.139e-3 and emit a
        // signal.
        QSignalSpy changed(&box, &QDoubleSpinBox::valueChanged);
        QTest::keyClick(&box, Qt::Key_Return);
        box.setFocus();
        box.clearFocus();
        QCOMPARE(box.value(), value);
        QCOMPARE(changed.count(), 0);
    }

    // Non-finite values have no place between the thresholds. NaN in particular fails every
    // ordered comparison, so its result depends on how the range check is written; these rows pin
    // it to exponent notation.
    void notationOfNonFinite_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    }
    void notationOfNonFinite()
    {
        QFETCH(double, value);
        // The static function is asked directly, since a box would clip an infinity to its range
        // before showing it.
        QCOMPARE(ExpDoubleSpinBox::notationFor(value, 3, 4), 'e');
    }

    void thresholdsMoveTheBoundaries()
    {
        ExpDoubleSpinBox box;
        setUpLikeEditor(box);
        box.setValue(500);
        QCOMPARE(shownText(box), QStringLiteral("500.000"));
        // A changed threshold must redraw the text at once, without a new setValue: the limit is
        // now 10^2, and 500 lies above it.
        box.setUpperExpThreshold(2);
        QCOMPARE(shownText(box), QStringLiteral("5.000e+02"));
        // A lower threshold of 0 puts the limit at 10^0, and the limit itself still counts as
        // fixed: 0.5 gets an exponent, 1.0 does not.
        box.setLowerExpThreshold(0);
        QCOMPARE(box.textFromValue(0.5), QStringLiteral("5.000e-01"));
        QCOMPARE(box.textFromValue(1.0), QStringLiteral("1.000"));
    }

    void negativeThresholdsIgnored()
    {
        ExpDoubleSpinBox box;
        // Negative values leave the defaults in place, while 0, set further down, is the smallest
        // threshold accepted.
        box.setLowerExpThreshold(-1);
        box.setUpperExpThreshold(-5);
        QCOMPARE(box.lowerExpThreshold(), 3);
        QCOMPARE(box.upperExpThreshold(), 4);
        box.setLowerExpThreshold(0);
        box.setUpperExpThreshold(0);
        QCOMPARE(box.lowerExpThreshold(), 0);
        QCOMPARE(box.upperExpThreshold(), 0);
    }

    void displayDecimalsCappedAtDecimals()
    {
        ExpDoubleSpinBox box;
        QCOMPARE(box.decimals(), 2);
        box.setDisplayDecimals(5);
        QCOMPARE(box.displayDecimals(), 2);
        box.setDisplayDecimals(1);
        QCOMPARE(box.displayDecimals(), 1);
        // 0.25 is exact in binary and thus a true tie at one decimal; it is shown rounded up to
        // 0.3, not to the even 0.2.
        box.setValue(0.25);
        QCOMPARE(shownText(box), QStringLiteral("0.3"));
    }

    // Intermediate means that further keys can still complete the number, so the text may stand
    // while typing; Invalid makes the box refuse the key. A half-typed exponent such as "1e-" must
    // therefore be Intermediate, or no exponent could ever be typed.
    void validate_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        const int ok = QValidator::Acceptable;
        const int partial = QValidator::Intermediate;
        const int bad = QValidator::Invalid;
        QTest::newRow("empty") << "" << partial;
        QTest::newRow("sign only") << "-" << partial;
        QTest::newRow("exponent started") << "1e" << partial;
        QTest::newRow("exponent sign") << "1e-" << partial;
        QTest::newRow("point without digit") << "5." << partial;
        QTest::newRow("exponent without sign") << "1e5" << ok;
        QTest::newRow("comma and exponent without sign") << "2,5e3" << ok;
        QTest::newRow("capital exponent without sign") << "2,5E3" << ok;
        QTest::newRow("capital exponent started") << "2,5E" << partial;
        QTest::newRow("exponent without digits after the sign") << "2.5e+" << partial;
        QTest::newRow("two exponents") << "1e5e3" << bad;
        QTest::newRow("fraction in the exponent") << "1e5.2" << bad;
        QTest::newRow("plain") << "-7" << ok;
        QTest::newRow("leading plus") << "+7" << ok;
        QTest::newRow("fraction only") << ".5" << ok;
        QTest::newRow("exponent") << "2.5e-3" << ok;
        QTest::newRow("capital exponent") << "2.5E+3" << ok;
        // Comma and point both count as the decimal mark, so this fails for the same reason as
        // "1.2.3": it has two of them.
        QTest::newRow("group separator") << "1,234.5" << bad;
        QTest::newRow("letters") << "abc" << bad;
        QTest::newRow("two points") << "1.2.3" << bad;
        QTest::newRow("blank inside") << "1 2" << bad;
    }
    void validate()
    {
        QFETCH(QString, input);
        QFETCH(int, state);
        ExpDoubleSpinBox box;
        box.setSuffix(QStringLiteral(" m/s"));
        // A spin box hands validate the whole text of its line edit, suffix included, so the input
        // gets one here too.
        QString text = input + QStringLiteral(" m/s");
        const QString before = text;
        int pos = 0;
        QCOMPARE(int(box.validate(text, pos)), state);
        // validate takes the text by reference and could rewrite it; the user's input must come
        // through unaltered.
        QCOMPARE(text, before);
    }

    // Text that is no number yields 0.0, the same result as a typed zero, so only validate can
    // tell the two apart.
    void valueFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "3.5 As" << 3.5;
        QTest::newRow("exponent") << "1e+5 As" << 100000.0;
        QTest::newRow("capital exponent") << "-2.5E-3 As" << -0.0025;
        QTest::newRow("unsigned exponent") << "2,5e3 As" << 2500.0;
        QTest::newRow("unsigned capital exponent") << "2.5E3 As" << 2500.0;
        QTest::newRow("group separator rejected") << "1,234.5 As" << 0.0;
        QTest::newRow("not a number") << "abc As" << 0.0;
        QTest::newRow("empty") << " As" << 0.0;
    }
    void valueFromText()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        ExpDoubleSpinBox box;
        box.setSuffix(QStringLiteral(" As"));
        // The box keeps its default range and two decimals here, yet 100000 and -0.0025 are
        // expected in full: reading text neither clips nor rounds.
        QCOMPARE(box.valueFromText(text), value);
    }

    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("textBeforeEnter");
        QTest::addColumn<double>("value");
        QTest::newRow("exponent with sign") << "1e+5"
                                            << "1e+5" << 100000.0;
        QTest::newRow("unsigned exponent") << "1e5"
                                           << "1e5" << 100000.0;
        QTest::newRow("unsigned exponent after a point") << "2.5e3"
                                                         << "2.5e3" << 2500.0;
        QTest::newRow("unsigned exponent after a comma") << "2,5e3"
                                                         << "2,5e3" << 2500.0;
        QTest::newRow("unsigned capital exponent") << "2,5E3"
                                                   << "2,5E3" << 2500.0;
        QTest::newRow("negative exponent") << "2,5e-3"
                                           << "2,5e-3" << 0.0025;
        QTest::newRow("tiny") << "9.1e-31"
                              << "9.1e-31" << 9.1e-31;
        // Refused keys are dropped one by one and the others stay, so "x4y2" leaves "42".
        QTest::newRow("letters rejected") << "x4y2"
                                          << "42" << 42.0;
        QTest::newRow("other decimal point") << "1,5"
                                             << "1,5" << 1.5;
        // The comma is taken as the decimal mark, the later point is refused as a second one, and
        // the 5 still lands behind the 4: "1,2345".
        QTest::newRow("group separator rejected") << "1,234.5"
                                                  << "1,2345" << 1.2345;
    }
    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, textBeforeEnter);
        QFETCH(double, value);
        ExpDoubleSpinBox box;
        setUpLikeEditor(box, QStringLiteral(" m/s"));
        // The starting value differs from the result of each row, so Enter causes a real change
        // and one signal.
        box.setValue(1);
        QSignalSpy changed(&box, &QDoubleSpinBox::valueChanged);
        box.selectAll();
        // Each prefix has to pass validate on the way: "1e+5" goes through "1", "1e" and "1e+".
        QTest::keyClicks(&box, keys);
        QCOMPARE(shownText(box), textBeforeEnter + QStringLiteral(" m/s"));
        QCOMPARE(changed.count(), 0); // keyboard tracking is off
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.value(), value);
        // A row that typed 1 would set the value already there, which emits nothing.
        QCOMPARE(changed.count(), value == 1.0 ? 0 : 1);
    }

    // Enter, or leaving the field, with the shown text untouched keeps the
    // value with all its digits; another text sets what it says.
    void untouchedTextKeepsTheValue()
    {
        ExpDoubleSpinBox box;
        setUpLikeEditor(box, QStringLiteral(" kg"));
        box.setValue(9.10938188e-31);
        QCOMPARE(shownText(box), QStringLiteral("9.109e-31 kg"));
        QSignalSpy changed(&box, &QDoubleSpinBox::valueChanged);
        // The shown text holds four digits of nine, so reading it back here would store 9.109e-31
        // and lose the rest.
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.value(), 9.10938188e-31);
        box.clearFocus();
        QCOMPARE(box.value(), 9.10938188e-31);
        QCOMPARE(changed.count(), 0);

        typeAndEnter(box, QStringLiteral("9.11e-31"));
        QCOMPARE(box.value(), 9.11e-31);
        QCOMPARE(changed.count(), 1);
    }

    void germanDecimalComma()
    {
        // The guard comes before the box because a widget takes over the default locale when it is
        // created, and it has a name so that it lasts until the end of the test.
        const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        ExpDoubleSpinBox box;
        setUpLikeEditor(box);
        box.setValue(1234.5);
        QCOMPARE(shownText(box), QStringLiteral("1234,500"));
        QCOMPARE(box.textFromValue(-1.6e-19), QStringLiteral("-1,600e-19"));

        typeAndEnter(box, QStringLiteral("3,5"));
        QCOMPARE(box.value(), 3.5);

        // The point is the other decimal point, never a group separator.
        typeAndEnter(box, QStringLiteral("2.5"));
        // Taken as a German group separator, the point would be skipped and give 25. After Enter
        // the text is rewritten with the locale's comma.
        QCOMPARE(box.value(), 2.5);
        QCOMPARE(shownText(box), QStringLiteral("2,500"));

        // Text that the German reading refuses falls back to the C notation.
        QCOMPARE(box.valueFromText(QStringLiteral("2.5")), 2.5);
        // With both marks present, neither the German nor the C reading accepts the text, so the
        // result is 0.0.
        QCOMPARE(box.valueFromText(QStringLiteral("1.234,5")), 0.0);
        QCOMPARE(box.valueFromText(QStringLiteral("2,5e-3")), 0.0025);
    }

    // Non-zero values below the lower threshold cannot be stepped: adding the step of 1 to
    // 9.10938188e-31 would give 1 and wipe out the number. Zero has nothing to lose and steps to
    // 1, and 0.001 itself is allowed again.
    void stepping_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("afterStepUp");
        QTest::newRow("tiny value") << 0.0005 << false << 0.0005;
        QTest::newRow("tiny negative value") << -0.0005 << false << -0.0005;
        QTest::newRow("electron mass") << 9.10938188e-31 << false << 9.10938188e-31;
        QTest::newRow("zero") << 0.0 << true << 1.0;
        QTest::newRow("lower threshold") << 0.001 << true << 1.001;
        QTest::newRow("half") << 0.5 << true << 1.5;
    }
    void stepping()
    {
        QFETCH(double, value);
        QFETCH(bool, enabled);
        QFETCH(double, afterStepUp);
        StepProbe box;
        setUpLikeEditor(box);
        box.setValue(value);
        // The range set by the helper is so wide that neither end disables a direction, which
        // leaves the value's size as the only reason for a change.
        const auto both = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        QCOMPARE(box.stepEnabled() == both, enabled);
        // Together the two checks allow just both directions or none; the first alone would accept
        // a single one as disabled.
        QCOMPARE(box.stepEnabled() == QAbstractSpinBox::StepNone, !enabled);
        // The key takes the user's route, so a blocked step must also leave the value as it was.
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.value(), afterStepUp);
    }

    void steppingStopsAtTheRange()
    {
        ExpDoubleSpinBox box;
        box.setRange(0, 1);
        box.setValue(0.5);
        // Steps past an end stop there without wrapping: 0.5 + 3 is clipped to 1, then 1 - 5 to 0.
        box.stepBy(3);
        QCOMPARE(box.value(), 1.0);
        box.stepBy(-5);
        QCOMPARE(box.value(), 0.0);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
VEMO_TEST_MAIN(TestExpDoubleSpinBox)
#include "tst_expdoublespinbox.moc"
