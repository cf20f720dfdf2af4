// Every decimal field of the window, its docks, the field editors and the
// dialogs, typed into as a user types: either separator is the decimal
// point in a German and in an English locale, a group separator is never
// taken, an exponent needs no sign, and the value reaches its holder and the
// saved file. Shown physical values keep four significant digits.

#include "testsupport.h"

#include "app/dialogs.h"
#include "app/vemo.h"
#include "core/recordlayout.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "widgets/decimalspinbox.h"
#include "widgets/dockform.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/helmholtzdialog.h"
#include "widgets/serieswidget.h"
#include "widgets/whatsthis.h"
#include "widgets/wholespinbox.h"

#include <QDialog>
#include <QDockWidget>
#include <QLineEdit>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Any name other than "de" gives US English, so a misspelt locale in a data row would run as
// English without a failure. The territories are spelled out because they settle the separators:
// 1.234,5 in Germany is 1,234.5 in the United States.
QLocale localeNamed(const QString &name)
{
    return name == QStringLiteral("de") ? QLocale(QLocale::German, QLocale::Germany)
                                        : QLocale(QLocale::English, QLocale::UnitedStates);
}

// QCOMPARE on two doubles accepts a tiny relative difference, and == takes 0.0 and -0.0 as equal.
// Comparing the bit patterns lets neither pass. The copy goes through memcpy because reading a
// double through an integer pointer is undefined behaviour.
quint64 bitsOf(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The window with one region of each kind and the Helmholtz dialog: every
// form that holds a decimal field.
struct Fixture
{
    // Gives the regions known positions and sizes that differ from what the typing table enters,
    // so an entry that was refused cannot look like one that arrived.
    Fixture()
    {
        window = std::make_unique<vemo>();
        scene = window->simulScene();
        probe = scene->probeItem();
        e = new HomoEFieldItem(QRectF());
        b = new HomoBFieldItem(QRectF());
        plate = new StopperItem(QPointF(), QPointF());
        // The casts are needed because a braced list in a range-for must have one element type,
        // and these are three different pointer types. Adding the items hands them to the scene,
        // so the fixture does not delete them.
        for (FieldItem *item : { static_cast<FieldItem *>(e), static_cast<FieldItem *>(b),
                 static_cast<FieldItem *>(plate) })
            scene->addItem(item);
        e->setPos(100, 50);
        // The width of 100 is also an expected result: the row that types "1,234.5" into
        // "Breite(l):" counts on this width being kept.
        e->setRectF(QRectF(0, 0, 100, 60));
        e->setFrequency(1e6);
        b->setPos(300, 50);
        b->setRectF(QRectF(0, 0, 120, 80));
        plate->setPos(500, 50);
        plate->setRectF(QRectF(0, 0, 90, 10));
        // A beam, so that its fields are open and switched on.
        probe->setBeamParticles(5);
        dialog = std::make_unique<HelmholtzDialog>();
    }

    // The dock's form, or the editor the field dock shows for the item once
    // it is the only one selected.
    QWidget *form(const QString &name)
    {
        if (name == QStringLiteral("probe"))
            return dock("probeDock");
        if (name == QStringLiteral("settings"))
            return dock("editSettingsDock");
        if (name == QStringLiteral("animation"))
            return dock("simulSettingsDock");
        if (name == QStringLiteral("helmholtz"))
            return dialog.get();
        if (name == QStringLiteral("series"))
            return dock("seriesDock");
        // Every name not handled so far and other than "E" and "B" ends at the plate, so a
        // misspelt form name yields the plate's editor and not a null pointer.
        FieldItem *item = name == QStringLiteral("E") ? static_cast<FieldItem *>(e)
            : name == QStringLiteral("B")             ? static_cast<FieldItem *>(b)
                                                      : static_cast<FieldItem *>(plate);
        // The old selection has to go first, because the field dock is expected to show an item's
        // editor when that item alone is selected. Asking for a region's form therefore changes
        // the scene's selection as a side effect.
        scene->clearSelection();
        item->setSelected(true);
        QWidget *shown = dock("fieldDock");
        // Null when the dock shows anything but this item's own editor, so that keys are not typed
        // into the editor of another region.
        return shown == item->editorWidget() ? shown : nullptr;
    }

    QWidget *dock(const char *name) const
    {
        auto *d = window->findChild<QDockWidget *>(QLatin1String(name));
        return dockForm(d);
    }

    // The window and the dialog are the two objects the fixture owns; the plain pointers below are
    // borrowed. Members are destroyed in reverse order, so the dialog goes before the window.
    std::unique_ptr<vemo> window;
    SimulScene *scene = nullptr;
    GraphicsEllipseItem *probe = nullptr;
    HomoEFieldItem *e = nullptr;
    HomoBFieldItem *b = nullptr;
    StopperItem *plate = nullptr;
    std::unique_ptr<HelmholtzDialog> dialog;
};

// Finds a field by the label of its form row, which must match exactly, colon included. The first
// match wins. A null form is accepted and gives null, so a caller can pass on the result of form()
// and check once.
QDoubleSpinBox *fieldIn(QWidget *form, const QString &label)
{
    if (!form)
        return nullptr;
    for (QDoubleSpinBox *box : form->findChildren<QDoubleSpinBox *>()) {
        if (WhatsThis::rowLabelText(box) == label)
            return box;
    }
    return nullptr;
}

// Selecting everything first makes the first key replace the old number. The keys arrive one at a
// time, so a refused character is dropped while those after it are still tried. Return then
// commits fields that do not pass on each keystroke.
void typeAndEnter(QAbstractSpinBox *box, const QString &keys)
{
    box->selectAll();
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
}

// Returns the first record of the kind, which is enough because the fixture has one region of
// each. The reference points into the caller's records and is valid only as long as they are.
const QList<QVariant> &fieldRecord(const ArrangementRecords &records, int kind)
{
    for (const QList<QVariant> &record : records.fields) {
        if (fieldRecordKind(record) == kind)
            return record;
    }
    // Static, because the function returns a reference and a local list would be gone by the time
    // the caller reads it.
    static const QList<QVariant> none;
    return none;
}

// What a field stands for, read from its holder (fromRecords false) or from
// the records a save writes.
double quantity(Fixture &f, const QString &form, const QString &label, bool fromRecords)
{
    // The records are built anew on every call, so they show the scene as it is now and not as it
    // was before the typing.
    const ArrangementRecords records = recordsOfScene(f.scene);
    const QList<QVariant> &probe = records.probe;
    const QList<QVariant> &scene = records.scene;
    if (form == QStringLiteral("probe")) {
        if (label == QStringLiteral("x:"))
            return fromRecords ? probe.at(Record::Probe::Pos).toPointF().x() : f.probe->pos().x();
        if (label == QStringLiteral("y:"))
            return fromRecords ? probe.at(Record::Probe::Pos).toPointF().y() : f.probe->pos().y();
        if (label == QStringLiteral("Startgeschwindigkeit x:"))
            return fromRecords ? probe.at(Record::Probe::StartSpeedX).toDouble()
                               : f.probe->startSpeedX();
        if (label == QStringLiteral("Startgeschwindigkeit y:"))
            return fromRecords ? probe.at(Record::Probe::StartSpeedY).toDouble()
                               : f.probe->startSpeedY();
        if (label == QStringLiteral("Ladung:"))
            return fromRecords ? probe.at(Record::Probe::Charge).toDouble() : f.probe->charge();
        if (label == QStringLiteral("Masse:"))
            return fromRecords ? probe.at(Record::Probe::Masse).toDouble() : f.probe->masse(0);
        if (label == QStringLiteral("Beschleunigungsspannung:")) {
            // Far below c: U = m v^2 / (2 |q|).
            const double v = fromRecords ? probe.at(Record::Probe::StartSpeedX).toDouble()
                                         : f.probe->startSpeedX();
            // Neither the probe nor its record is asked for a voltage; it is worked out from the
            // speed the field sets. Only the speed switches between holder and record, while mass
            // and charge come from the probe in both cases. The absolute value keeps the voltage
            // positive for a negative charge.
            return f.probe->masse(0) * v * v / (2 * std::abs(f.probe->charge()));
        }
        // The beam's values, in the record of their own that a save writes.
        const QList<QVariant> &beam = records.beam;
        const Beam::Settings &b = f.probe->beamSettings();
        if (label == QStringLiteral("Streuung v:"))
            return fromRecords ? beam.at(Record::Beam::SpeedSpread).toDouble() : b.speedSpread;
        if (label == QStringLiteral("Streuung Richtung:"))
            return fromRecords ? beam.at(Record::Beam::AngleSpread).toDouble() : b.angleSpread;
        if (label == QStringLiteral("Anteil:"))
            return fromRecords ? beam.at(Record::Beam::SecondShare).toDouble() : b.secondShare;
    }
    if (form == QStringLiteral("settings")) {
        if (label == QStringLiteral("Zeit pro Schritt:"))
            return fromRecords ? scene.at(Record::Scene::TimePerStep).toDouble()
                               : f.scene->timePerStep();
        if (label == QStringLiteral("Schrittlänge:"))
            return fromRecords ? probe.at(Record::Probe::AdaptiveStepLength).toDouble()
                               : f.probe->adaptiveStepLength();
        if (label == QStringLiteral("Ein Pixel entspricht:"))
            return fromRecords ? scene.at(Record::Scene::MeterPerPx).toDouble()
                               : f.scene->meterPerPx();
    }
    if (form == QStringLiteral("animation")) {
        // The duration is held as whole milliseconds but typed in seconds. Dividing by 1000.0
        // keeps the fraction: 2500 becomes 2.5, where an integer division would give 2.
        if (label == QStringLiteral("Dauer der Animation:"))
            return (fromRecords ? scene.at(Record::Scene::TimeLineDuration).toInt()
                                : f.scene->timeLineDuration())
                / 1000.0;
        if (label == QStringLiteral("Simulationsgeschwindigkeit:"))
            return fromRecords ? scene.at(Record::Scene::PxPerSec).toDouble() : f.scene->pxPerSec();
    }
    // For this form and the Helmholtz dialog fromRecords makes no difference, which is why the
    // typing test skips its comparison with the saved records for both.
    if (form == QStringLiteral("series")) {
        // The dock holds the series' setup; no record has it.
        const auto *series = f.window->findChild<SeriesWidget *>();
        if (label == QStringLiteral("Von:"))
            return series->setup().from;
        if (label == QStringLiteral("Bis:"))
            return series->setup().to;
    }
    if (form == QStringLiteral("helmholtz")) {
        // The dialog holds its values; B = (4/5)^(3/2) mu0 n I / R.
        const double mu0 = 4e-7 * M_PI;
        const double n = f.dialog->windingsField()->value();
        // The formula solved for I: B R / (0.8^1.5 mu0 n). The current is worked out from the flux
        // density and the other two fields, not read from its own box, so the check shows that the
        // typed number reached the dialog's result.
        const double current = f.dialog->fluxDensity() * f.dialog->radiusField()->value()
            / (std::pow(0.8, 1.5) * mu0 * n);
        if (label == QStringLiteral("Stromstärke:"))
            return current;
        // The same formula solved for R, with the current now taken from its box. Again the field
        // under test is the one not read directly.
        if (label == QStringLiteral("Radius der Spulen:"))
            return std::pow(0.8, 1.5) * mu0 * n * f.dialog->currentField()->value()
                / f.dialog->fluxDensity();
    }
    // Labels such as "x:" and "y:" occur in the probe's form as well as in the region editors. The
    // probe's have returned by now, so from here on a label refers to a region, and any form other
    // than "E" and "B" means the plate.
    FieldItem *item = form == QStringLiteral("E") ? static_cast<FieldItem *>(f.e)
        : form == QStringLiteral("B")             ? static_cast<FieldItem *>(f.b)
                                                  : static_cast<FieldItem *>(f.plate);
    const int kind = item->type();
    const QList<QVariant> &record = fieldRecord(records, kind);
    const QPointF pos = fromRecords ? record.at(Record::Field::Pos).toPointF() : item->scenePos();
    const QRectF rect = fromRecords ? record.at(Record::Field::Rect).toRectF() : item->rectF();
    if (label == QStringLiteral("x:"))
        return pos.x();
    if (label == QStringLiteral("y:"))
        return pos.y();
    // The prefix covers both "Breite(l):" of the two fields and "Breite:" of the plate.
    if (label.startsWith(QStringLiteral("Breite")))
        return rect.width();
    if (label == QStringLiteral("Höhe(d):"))
        return rect.height();
    if (label == QStringLiteral("Flussdichte(B):"))
        return fromRecords ? record.at(Record::BField::FluxDensity).toDouble() : f.b->fluxDensity();
    // Only the electric field has the entries read from here on. The table's labels for the
    // magnetic field and the plate have all returned above, so their records are not read at these
    // positions.
    const double power
        = fromRecords ? record.at(Record::EField::FieldPower).toDouble() : f.e->fieldPower();
    if (label == QStringLiteral("Feldstärke(E):"))
        return power;
    // Voltage is field strength times plate distance, and the distance counts two pixels more than
    // the rectangle's height. With a height of 60 and 0.001 m per pixel it is 0.062 m, so 12.5 V
    // corresponds to about 201.6 V/m.
    if (label == QStringLiteral("Spannung:"))
        return power * (rect.height() + 2) * f.scene->meterPerPx();
    if (label == QStringLiteral("Frequenz(f):"))
        return fromRecords ? record.at(Record::EField::Frequency).toDouble() : f.e->frequency();
    if (label == QStringLiteral("Phase(φ):"))
        return fromRecords ? record.at(Record::EField::Phase).toDouble() : f.e->phase();
    // A label that no branch answers ends the run, so a new table row without a matching branch
    // cannot be mistaken for a quantity of zero.
    qFatal("no quantity for %s %s", qPrintable(form), qPrintable(label));
    return 0;
}

// Every decimal field: its form, its row label and a typed value with "."
// as the decimal point, which the rows replace by their separator.
struct DecimalField
{
    const char *form;
    // Held as UTF-8, since labels such as "Höhe(d):" and "Phase(φ):" go beyond ASCII. It has to be
    // converted with fromUtf8 before it is compared with a row label.
    const char *label;
    const char *typed;
    // The number the typed text stands for, in the unit the field shows: seconds for the duration,
    // for instance, not the milliseconds its holder keeps.
    double value;
};

// Both the completeness test and the typing test run on this table. A new decimal field in one of
// the forms needs a row here and a branch in quantity(); without the row the completeness test
// fails, and without the branch the typing test does.
const DecimalField kFields[] = {
    { "probe", "x:", "32.25", 32.25 },
    { "probe", "y:", "-12.75", -12.75 },
    { "probe", "Startgeschwindigkeit x:", "1234.5", 1234.5 },
    { "probe", "Startgeschwindigkeit y:", "0.75", 0.75 },
    { "probe", "Ladung:", "3.25e-19", 3.25e-19 },
    { "probe", "Masse:", "1.5e-30", 1.5e-30 },
    { "probe", "Beschleunigungsspannung:", "12.5", 12.5 },
    { "probe", "Streuung v:", "12.5", 12.5 },
    { "probe", "Streuung Richtung:", "7.5", 7.5 },
    { "probe", "Anteil:", "25.5", 25.5 },
    { "settings", "Zeit pro Schritt:", "2.5e-10", 2.5e-10 },
    { "settings", "Schrittlänge:", "0.25", 0.25 },
    { "settings", "Ein Pixel entspricht:", "1.5e-3", 1.5e-3 },
    { "animation", "Dauer der Animation:", "2.5", 2.5 },
    { "animation", "Simulationsgeschwindigkeit:", "45.5", 45.5 },
    { "E", "x:", "32.25", 32.25 },
    { "E", "y:", "-12.5", -12.5 },
    { "E", "Breite(l):", "125.75", 125.75 },
    { "E", "Höhe(d):", "40.5", 40.5 },
    { "E", "Feldstärke(E):", "1250.5", 1250.5 },
    { "E", "Spannung:", "12.5", 12.5 },
    { "E", "Frequenz(f):", "7.5e6", 7.5e6 },
    { "E", "Phase(φ):", "3.25", 3.25 },
    { "B", "x:", "25.5", 25.5 },
    { "B", "y:", "-7.25", -7.25 },
    { "B", "Breite(l):", "125.75", 125.75 },
    { "B", "Höhe(d):", "40.5", 40.5 },
    { "B", "Flussdichte(B):", "1.1387e-3", 1.1387e-3 },
    { "plate", "x:", "2.5", 2.5 },
    { "plate", "y:", "-3.25", -3.25 },
    { "plate", "Breite:", "25.5", 25.5 },
    { "helmholtz", "Stromstärke:", "1.5", 1.5 },
    { "helmholtz", "Radius der Spulen:", "0.125", 0.125 },
    { "series", "Von:", "2.5e-3", 2.5e-3 },
    { "series", "Bis:", "-125.25", -125.25 },
};

// Derived fields go through their holder's own quantities and back.
bool sameQuantity(double a, double b)
{
    // The tolerance is relative because the values reach from about 1e-30 to several million: an
    // absolute 1e-9 would let any two masses pass as equal. For 12.5 the allowed difference is
    // 1.25e-8. The exact comparison in front also covers equal infinities, whose difference is not
    // a number.
    return a == b || std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

// Marks the fields whose value quantity() has to compute back from other quantities, so rounding
// on the way is expected and an exact match is not. The label alone is enough, as each of the four
// occurs in just one form.
bool derived(const QString &label)
{
    return label == QStringLiteral("Beschleunigungsspannung:")
        || label == QStringLiteral("Spannung:") || label == QStringLiteral("Stromstärke:")
        || label == QStringLiteral("Radius der Spulen:");
}

} // namespace

// Each test builds its own Fixture. Tests that depend on separators set the locale before that,
// then go from form name to widget, from row label to field, and from there to the holder's value.
class TestDecimalFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // No decimal field can be built without the shared reading: every one
    // in every dock, editor and dialog is a DecimalSpinBox, and every one is
    // in the table of the typing test below.
    void everyDecimalFieldIsOne()
    {
        Fixture f;
        int seen = 0;
        for (const char *form :
            { "probe", "settings", "animation", "E", "B", "plate", "helmholtz", "series" }) {
            // Forms are fetched and searched one after the other, because asking for the next
            // region's editor changes the selection and with it what the field dock shows.
            QWidget *root = f.form(QLatin1String(form));
            QVERIFY2(root, form);
            for (QDoubleSpinBox *box : root->findChildren<QDoubleSpinBox *>()) {
                const QString label = WhatsThis::rowLabelText(box);
                QVERIFY2(qobject_cast<DecimalSpinBox *>(box),
                    qPrintable(QStringLiteral("%1 %2 is a %3")
                                   .arg(QLatin1String(form), label,
                                       QLatin1String(box->metaObject()->className()))));
                // Form and label must both match: "x:" alone appears in four forms, so a label
                // missing from one form could otherwise be covered by the row of another.
                bool listed = false;
                for (const DecimalField &field : kFields)
                    listed = listed
                        || (QLatin1String(field.form) == QLatin1String(form)
                            && QString::fromUtf8(field.label) == label);
                QVERIFY2(
                    listed, qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(form), label)));
                ++seen;
            }
        }
        // The loop shows that every field found has a row; the equal count shows the reverse, that
        // no row is left over for a field that is gone.
        QCOMPARE(seen, int(std::size(kFields)));
        // The window holds none besides those of its docks.
        for (QDoubleSpinBox *box : f.window->findChildren<QDoubleSpinBox *>())
            QVERIFY2(qobject_cast<DecimalSpinBox *>(box), qPrintable(WhatsThis::rowLabelText(box)));
    }

    void typedDecimalPoint_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("value");
        // Two locales times two separators run over the whole table, so each field is also typed
        // with the separator that is not its locale's own.
        for (const char *locale : { "de", "en" }) {
            for (const char *point : { ".", "," }) {
                for (const DecimalField &field : kFields) {
                    QString keys = QString::fromUtf8(field.typed);
                    keys.replace(QLatin1Char('.'), QLatin1String(point));
                    QTest::addRow("%s, '%s', %s %s", locale, point, field.form, field.label)
                        << QString::fromLatin1(locale) << QString::fromLatin1(field.form)
                        << QString::fromUtf8(field.label) << keys << field.value;
                }
            }
        }
        // An exponent with or without sign, either case of e.
        for (const char *locale : { "de", "en" }) {
            // All five spellings mean 2500. The last one has no decimal point at all, so the
            // exponent must work on a whole number too.
            for (const char *keys : { "2,5e3", "2.5e3", "2,5E3", "2.5E+3", "25e2" })
                QTest::addRow("%s, exponent %s", locale, keys)
                    << QString::fromLatin1(locale) << "E"
                    << "Feldstärke(E):" << QString::fromLatin1(keys) << 2500.0;
            QTest::addRow("%s, negative exponent without sign", locale)
                << QString::fromLatin1(locale) << "B"
                << "Flussdichte(B):"
                << "1,25e-3" << 1.25e-3;
        }
        // A number that ends in its decimal point is the number without it.
        for (const char *locale : { "de", "en" }) {
            // The region starts at x = 100, so a result of 32 shows that the entry was accepted
            // and not thrown away as unfinished.
            for (const char *keys : { "32,", "32." })
                QTest::addRow("%s, trailing point %s", locale, keys)
                    << QString::fromLatin1(locale) << "E"
                    << "x:" << QString::fromLatin1(keys) << 32.0;
            QTest::addRow("%s, trailing point in an exponent field", locale)
                << QString::fromLatin1(locale) << "B"
                << "Flussdichte(B):"
                << "2," << 2.0;
        }
        // A second separator is refused at the key: never a group separator.
        // A plain field then also refuses digits beyond its decimals.
        const struct
        {
            const char *locale;
            const char *form;
            const char *label;
            const char *keys;
            // What is left after the refused keys. For the probe's x, "1.234,5" gets as far as
            // 1.23: the 4 would be a third decimal, the comma a second separator and the 5 again a
            // third decimal. The charge has no such limit, so only the comma is dropped and 1.2345
            // remains.
            double value;
        } groups[] = {
            { "de", "probe", "x:", "1.234,5", 1.23 },
            { "en", "probe", "x:", "1,234.5", 1.23 },
            { "de", "E", "Phase(φ):", "1.234,5", 1.23 },
            // 1,23 is below the minimum and refused: the width stays.
            { "en", "E", "Breite(l):", "1,234.5", 100.0 },
            { "de", "animation", "Dauer der Animation:", "1.234,5", 1.234 },
            { "en", "animation", "Simulationsgeschwindigkeit:", "1,234.5", 1.234 },
            { "de", "probe", "Ladung:", "1.234,5", 1.2345 },
            { "en", "settings", "Ein Pixel entspricht:", "1,234.5", 1.2345 },
        };
        for (const auto &g : groups)
            QTest::addRow("%s, group separator, %s %s", g.locale, g.form, g.label)
                << QString::fromLatin1(g.locale) << QString::fromLatin1(g.form)
                << QString::fromUtf8(g.label) << QString::fromLatin1(g.keys) << g.value;
    }

    // Real keys and Enter; then the holder and the records a save writes.
    void typedDecimalPoint()
    {
        QFETCH(QString, locale);
        QFETCH(QString, form);
        QFETCH(QString, label);
        QFETCH(QString, keys);
        QFETCH(double, value);
        // Set before the fixture so that the widgets are built under this locale. Being declared
        // first, it also outlives them.
        const LocaleGuard guard(localeNamed(locale));
        Fixture f;
        QDoubleSpinBox *box = fieldIn(f.form(form), label);
        QVERIFY(box);
        typeAndEnter(box, keys);
        const double held = quantity(f, form, label, false);
        // The way through other quantities and back may cost accuracy, so a relative error of 1e-4
        // is allowed: 0.00125 V for 12.5 V. The bound has no absolute value around it and relies
        // on the typed values of these four fields being positive.
        if (derived(label))
            QVERIFY2(sameQuantity(held, value) || std::abs(held - value) <= 1e-4 * value,
                qPrintable(QString::number(held, 'g', 17)));
        else
            QCOMPARE(held, value);
        // Compared with the held value, not the typed one, so a derived field's rounding is not
        // counted twice. The two forms left out have no saved record to compare with.
        if (form != QStringLiteral("helmholtz") && form != QStringLiteral("series"))
            QVERIFY2(sameQuantity(quantity(f, form, label, true), held),
                qPrintable(QString::number(quantity(f, form, label, true), 'g', 17)));
    }

    void fourSignificantDigits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        for (const char *locale : { "de", "en" }) {
            const bool de = QLatin1String(locale) == QStringLiteral("de");
            // The value has more digits than the field shows. If Enter wrote the shown text back,
            // the holder would end up with 0.001139 in place of 0.0011386727, which the bit
            // comparison in the test would catch.
            QTest::addRow("%s, flux density", locale)
                << QString::fromLatin1(locale) << "B"
                << "Flussdichte(B):" << 1.1386727e-3 << (de ? "1,139e-03 T" : "1.139e-03 T");
            QTest::addRow("%s, metres per pixel", locale)
                << QString::fromLatin1(locale) << "settings"
                << "Ein Pixel entspricht:" << 1.5e-3 << (de ? "1,500e-03 m" : "1.500e-03 m");
            QTest::addRow("%s, field strength", locale)
                << QString::fromLatin1(locale) << "E"
                << "Feldstärke(E):" << 2.5e-3 << (de ? "2,500e-03 V/m" : "2.500e-03 V/m");
            QTest::addRow("%s, start speed", locale) << QString::fromLatin1(locale) << "probe"
                                                     << "Startgeschwindigkeit y:" << 0.123456
                                                     << (de ? "1,235e-01 m/s" : "1.235e-01 m/s");
            // This row expects plain notation with three decimals, unlike the others, which expect
            // an exponent.
            QTest::addRow("%s, frequency", locale)
                << QString::fromLatin1(locale) << "E"
                << "Frequenz(f):" << 12.5 << (de ? "12,500 Hz" : "12.500 Hz");
        }
    }

    // The holder's value is shown with four significant digits; Enter
    // without typing and leaving the field keep it bit for bit, in the holder
    // and in the saved record.
    void fourSignificantDigits()
    {
        QFETCH(QString, locale);
        QFETCH(QString, form);
        QFETCH(QString, label);
        QFETCH(double, value);
        QFETCH(QString, shown);
        const LocaleGuard guard(localeNamed(locale));
        Fixture f;
        // The field is given the keyboard focus further down, which needs a window that is on
        // screen.
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // The form is fetched before the value is set, so the change has to reach an editor that
        // is already open.
        QWidget *root = f.form(form);
        // The value goes in through the holder, not the field, since typing would round or
        // reformat it. Any label not named in this chain sets the start speed y, so a row for
        // another field needs a branch of its own.
        if (label == QStringLiteral("Flussdichte(B):"))
            f.b->setFluxDensity(value);
        else if (label == QStringLiteral("Ein Pixel entspricht:"))
            f.scene->setMeterPerPx(value);
        else if (label == QStringLiteral("Feldstärke(E):"))
            f.e->setFieldPower(value);
        else if (label == QStringLiteral("Frequenz(f):"))
            f.e->setFrequency(value);
        else
            f.probe->setStartSpeedY(value);
        QDoubleSpinBox *box = fieldIn(root, label);
        QVERIFY(box);
        // The line edit's text includes the unit suffix, so number format and unit are checked
        // together.
        QCOMPARE(box->findChild<QLineEdit *>()->text(), shown);

        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        // Compared bit for bit because QCOMPARE on doubles would overlook a change in the last
        // digits.
        QCOMPARE(bitsOf(quantity(f, form, label, false)), bitsOf(value));
        // Sent straight to the field so that its handling of a lost focus runs even if the
        // platform never made the test window active. clearFocus() then takes the ordinary way.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &focusOut);
        box->clearFocus();
        QCOMPARE(bitsOf(quantity(f, form, label, false)), bitsOf(value));
        QCOMPARE(bitsOf(quantity(f, form, label, true)), bitsOf(value));
        QCOMPARE(box->findChild<QLineEdit *>()->text(), shown);
    }

    // Every exponent field of a physical value shows four significant
    // digits; the step length in px keeps its fixed decimals.
    void everyPhysicalFieldShowsFourDigits()
    {
        Fixture f;
        int seen = 0;
        for (const char *form : { "probe", "settings", "E", "B", "helmholtz" }) {
            for (ExpDoubleSpinBox *box :
                f.form(QLatin1String(form))->findChildren<ExpDoubleSpinBox *>()) {
                const QString label = WhatsThis::rowLabelText(box);
                // Rounded to three fixed decimals, 0.0011386727 becomes 0.001; with four
                // significant digits it becomes 1.139e-03. Both texts have a "." because this test
                // runs in the program's own locale and sets none.
                const QString expected = label == QStringLiteral("Schrittlänge:")
                    ? QStringLiteral("0.001")
                    : QStringLiteral("1.139e-03");
                // Formats the number without setting it, so the field's range plays no part and
                // the suffix is not included.
                QCOMPARE(box->textFromValue(1.1386727e-3), expected);
                ++seen;
            }
        }
        QCOMPARE(seen, 14);
    }

    void shownTextCanBeEdited_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("de") << "de";
        QTest::newRow("en") << "en";
    }

    // A shown value of four digits before the point carries no group
    // separator, which typed text never takes: deleting its last two digits
    // and typing another edits the value, in every decimal field.
    void shownTextCanBeEdited()
    {
        QFETCH(QString, locale);
        const LocaleGuard guard(localeNamed(locale));
        Fixture f;
        int edited = 0;
        for (const char *form :
            { "probe", "settings", "animation", "E", "B", "plate", "helmholtz" }) {
            for (QDoubleSpinBox *box :
                f.form(QLatin1String(form))->findChildren<QDoubleSpinBox *>()) {
                const double value = 1234.5;
                // Outside the range setValue() would clamp the number, and a disabled field takes
                // no keys, so neither kind could show the edit.
                if (value < box->minimum() || value > box->maximum() || !box->isEnabled())
                    continue;
                box->setValue(value);
                QString number = box->findChild<QLineEdit *>()->text();
                // Cuts off the unit so that only the number remains. Its length then also gives
                // the cursor position after the last digit.
                number.chop(box->suffix().size());
                const QString where
                    = QStringLiteral("%1 %2: %3")
                          .arg(QLatin1String(form), WhatsThis::rowLabelText(box), number);
                QVERIFY2(!number.contains(QLocale().groupSeparator()), qPrintable(where));
                // The cursor after the number's last digit, as a click there
                // puts it.
                box->findChild<QLineEdit *>()->setCursorPosition(int(number.size()));
                QTest::keyClick(box, Qt::Key_Backspace);
                QTest::keyClick(box, Qt::Key_Backspace);
                QTest::keyClick(box, Qt::Key_7);
                // Read before Enter, which may reformat the text. It is used only in the failure
                // message, to show what the keys had produced.
                const QString typed = box->findChild<QLineEdit *>()->text();
                QTest::keyClick(box, Qt::Key_Return);
                number.chop(2);
                number += QLatin1Char('7');
                const double expected
                    = number.replace(QLocale().decimalPoint(), QStringLiteral(".")).toDouble();
                QVERIFY2(sameQuantity(box->value(), expected),
                    qPrintable(where + QStringLiteral(" -> ") + typed + QStringLiteral(" -> ")
                        + QString::number(box->value(), 'g', 17)));
                ++edited;
            }
        }
        // All but those whose range ends below (the phase, the coil radius)
        // and those switched off.
        QVERIFY2(edited >= 25, qPrintable(QString::number(edited)));
    }

    // The whole-number fields take no separator at all: "3.5" is never 35.
    void wholeNumberFields_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("keys");
        for (const char *locale : { "de", "en" }) {
            for (const char *keys : { "3.5", "3,5", "1.234", "1,234" }) {
                QTest::addRow("%s, %s, steps", locale, keys)
                    << QString::fromLatin1(locale) << "settings"
                    << "Maximale Schrittanzahl:" << QString::fromLatin1(keys);
                QTest::addRow("%s, %s, rotation", locale, keys)
                    << QString::fromLatin1(locale) << "E"
                    << "Rotation:" << QString::fromLatin1(keys);
                QTest::addRow("%s, %s, windings", locale, keys)
                    << QString::fromLatin1(locale) << "helmholtz"
                    << "Windungszahl je Spule:" << QString::fromLatin1(keys);
                QTest::addRow("%s, %s, beam particles", locale, keys)
                    << QString::fromLatin1(locale) << "probe"
                    << "Anzahl:" << QString::fromLatin1(keys);
            }
        }
    }
    void wholeNumberFields()
    {
        QFETCH(QString, locale);
        QFETCH(QString, form);
        QFETCH(QString, label);
        QFETCH(QString, keys);
        const LocaleGuard guard(localeNamed(locale));
        Fixture f;
        QSpinBox *box = nullptr;
        for (QSpinBox *candidate : f.form(form)->findChildren<QSpinBox *>()) {
            if (WhatsThis::rowLabelText(candidate) == label)
                box = candidate;
        }
        QVERIFY(box);
        QVERIFY(qobject_cast<WholeSpinBox *>(box));
        // A field that passes each keystroke on holds the digit before the
        // separator; the others keep their value.
        const int before = box->keyboardTracking() ? keys.left(1).toInt() : box->value();
        typeAndEnter(box, keys);
        QCOMPARE(box->value(), before);
        if (label == QStringLiteral("Maximale Schrittanzahl:"))
            QCOMPARE(f.scene->steps(), before);
        else if (label == QStringLiteral("Rotation:"))
            QCOMPARE(f.e->rotation(), before);
        else if (label == QStringLiteral("Anzahl:"))
            QCOMPARE(f.probe->beamSettings().particles, before);
        // A whole number typed afterwards must still arrive, which shows that the refused entry
        // did not leave the field stuck.
        typeAndEnter(box, QStringLiteral("35"));
        QCOMPARE(box->value(), 35);
        if (label == QStringLiteral("Anzahl:"))
            QCOMPARE(f.probe->beamSettings().particles, 35);
    }

    // Every whole-number field of the forms and of the picture-size dialog
    // is a WholeSpinBox.
    void everyWholeNumberFieldIsOne()
    {
        Fixture f;
        int seen = 0;
        for (const char *form :
            { "probe", "settings", "animation", "E", "B", "plate", "helmholtz" }) {
            for (QSpinBox *box : f.form(QLatin1String(form))->findChildren<QSpinBox *>()) {
                QVERIFY2(
                    qobject_cast<WholeSpinBox *>(box), qPrintable(WhatsThis::rowLabelText(box)));
                ++seen;
            }
        }
        // Steps, the two rotations, the windings, the beam's particles.
        QCOMPARE(seen, 5);
        int inDialog = 0;
        bool allWhole = true;
        // Queued before the dialog opens, because askPictureSize() does not return until the
        // dialog is closed; the timer fires inside the dialog's own event loop. Capturing the
        // locals by reference works since this function is still waiting in that call.
        QTimer::singleShot(0, this, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            for (QSpinBox *box : dialog->findChildren<QSpinBox *>()) {
                // Only collected here and checked after the dialog is gone: a failing QVERIFY
                // would return from the lambda alone and skip the reject() that closes the dialog.
                allWhole = allWhole && qobject_cast<WholeSpinBox *>(box);
                ++inDialog;
            }
            static_cast<QDialog *>(dialog)->reject();
        });
        askPictureSize(f.window.get(), QSize(800, 600), 10000);
        // Also shows that the timer found the dialog. If it had not, the count would be 0 while
        // allWhole still had its initial true.
        QCOMPARE(inDialog, 2);
        QVERIFY(allWhole);
    }
};

VEMO_TEST_MAIN(TestDecimalFields)
#include "tst_decimalfields.moc"
