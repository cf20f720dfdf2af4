/*
 * Types numbers into the probe form's charge field under German and US English locales, then
 * compares both the probe's charge and the text the field shows. A second test gives a standalone
 * exponent box values with more digits than it shows, presses Enter without typing, and expects
 * the value unchanged and no change signal. Both put up the locale guard before any widget is
 * built.
 */
#include "testsupport.h"

#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/probechargewidget.h"

#include <QLineEdit>
#include <QSignalSpy>

// Typed numbers in the exponent fields: either decimal point means a decimal
// point, group separators are never taken, and an untouched text keeps the
// value, whatever its magnitude.
namespace {

// Names other than "de" give US English. The country is fixed too, so the decimal point does not
// depend on the machine's settings.
QLocale localeNamed(const QString &name)
{
    return name == QLatin1String("de") ? QLocale(QLocale::German, QLocale::Germany)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString shownText(const QAbstractSpinBox *box)
{
    return box->findChild<QLineEdit *>()->text();
}

void typeAndEnter(QAbstractSpinBox *box, const QString &keys)
{
    // selectAll() leaves out the suffix, so the keys replace the number and " As" stays. Return
    // then commits the text.
    box->selectAll();
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
}

// The "Ladung:" field of the probe's form.
ExpDoubleSpinBox *chargeField(QWidget *form)
{
    for (ExpDoubleSpinBox *box : form->findChildren<ExpDoubleSpinBox *>()) {
        // The suffix, with its leading space, tells the charge from the other exponent fields.
        // Without a match the result is nullptr, which the caller has to check.
        if (box->suffix() == QLatin1String(" As"))
            return box;
    }
    return nullptr;
}

} // namespace

class TestNumberEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedDecimalPoint_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("de, point") << "de"
                                   << "2.5" << 2.5 << "2,500 As";
        QTest::newRow("de, comma") << "de"
                                   << "2.5" << 2.5 << "2,500 As";
        QTest::newRow("de, charge with point") << "de"
                                               << "1.6e-19" << 1.6e-19 << "1,600e-19 As";
        QTest::newRow("de, charge with comma") << "de"
                                               << "-1,6e-19" << -1.6e-19 << "-1,600e-19 As";
        QTest::newRow("en, comma") << "en"
                                   << "1,5" << 1.5 << "1.500 As";
        QTest::newRow("en, point") << "en"
                                   << "1.5" << 1.5 << "1.500 As";
        QTest::newRow("en, tiny with comma") << "en"
                                             << "9,1e-31" << 9.1e-31 << "9.100e-31 As";
        // A second separator is refused at the key: no group separators.
        QTest::newRow("en, group separator") << "en"
                                             << "1,234.5" << 1.2345 << "1.234 As";
        // The point is taken as the decimal point, the comma is refused and the 5 still lands,
        // giving 1.2345. The nearest double lies just below that, so three decimals show 1,234.
        QTest::newRow("de, group separator") << "de"
                                             << "1.234,5" << 1.2345 << "1,234 As";
    }

    // Through the real "Ladung:" field of the probe's form, key by key.
    void typedDecimalPoint()
    {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        QFETCH(double, value);
        QFETCH(QString, shown);
        // Declared before the scene, the guard is there when the form is built and is destroyed
        // after it.
        const LocaleGuard guard(localeNamed(locale));
        SimulScene scene;
        GraphicsEllipseItem *probe = scene.probeItem();
        ProbeChargeWidget *form = probe->probeChargeWidget();
        QVERIFY(form);
        ExpDoubleSpinBox *charge = chargeField(form);
        QVERIFY(charge);
        typeAndEnter(charge, keys);
        QCOMPARE(probe->charge(), value);
        // The shown text keeps the locale's decimal point.
        QCOMPARE(shownText(charge), shown);
    }

    void untouchedTextKeepsEveryMagnitude_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        for (const char *locale : { "en", "de" }) {
            for (double v : { 1234.56789, -9999.123456, 1000.0004, 5678.9, 0.123456789, 12.3456789,
                     9.10938188e-31, 2.99792458e8 })
                QTest::addRow("%s %.10g", locale, v) << QString::fromLatin1(locale) << v;
        }
    }

    void untouchedTextKeepsEveryMagnitude()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        const LocaleGuard guard(localeNamed(locale));
        ExpDoubleSpinBox box;
        // QDoubleSpinBox rounds to its decimals and clamps to its range, so both are set before
        // the value: the default 2 decimals would turn 9.10938188e-31 into 0, and the default
        // maximum of 99.99 would cut 5678.9.
        box.setDecimals(50);
        box.setDisplayDecimals(3);
        box.setRange(-1e200, 1e200);
        box.setSuffix(QStringLiteral(" V/m"));
        box.setKeyboardTracking(false);
        box.setValue(value);
        // Created after setValue(), so the signal from setting the value is not counted.
        QSignalSpy changed(&box, &QDoubleSpinBox::valueChanged);
        QTest::keyClick(&box, Qt::Key_Return);
        // Reading the shortened text back would lose digits, for example those of 1234.56789
        // beyond the three shown decimals.
        QCOMPARE(box.value(), value);
        box.setFocus();
        box.clearFocus();
        QCOMPARE(box.value(), value);
        QCOMPARE(changed.count(), 0);
    }
};

VEMO_TEST_MAIN(TestNumberEntry)
#include "tst_numberentry.moc"
