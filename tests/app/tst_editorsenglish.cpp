/*
 * Checks the texts the program shows in German and in English: forms and dialogs, undo steps, file
 * errors, particle names, composed read-outs and the diagram's export. The data functions for
 * these enter a text once per language, and the test function installs the row's language through
 * LanguageScope before it builds anything that shows text. For the fixed texts, a Lab builds the
 * form, locate() finds the widget in it and aspectOf() reads the string to compare. Because the
 * installed language is state of the whole application, every scope puts German back, which later
 * tests count on. The last test varies the number locale instead of the language.
 */
#include "app/language.h"
#include "comfortwindow.h"
#include "core/arrangementfile.h"
#include "core/particles.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "scene/comparisonpaths.h"
#include "scene/flightreport.h"
#include "scene/undocommands.h"
#include "testsupport.h"
#include "view/measuretool.h"
#include "widgets/animationsettingswidget.h"
#include "widgets/calculationsettingswidget.h"
#include "widgets/diagramwidget.h"
#include "widgets/evaluationgroup.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/helmholtzdialog.h"
#include "widgets/probechargewidget.h"
#include "widgets/probedatawidget.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QValueAxis>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <memory>

using Languages::Language;

namespace {

// Installs a language for the lifetime of the scope, German again after it,
// so that every other test function sees the program's own language.
class LanguageScope
{
public:
    // The language is installed on the application object, so one has to exist. Widgets meant to
    // show this language must be created after the scope.
    explicit LanguageScope(Language language)
    {
        // A failed installation is only recorded here, since a constructor cannot end a test
        // function; the caller checks it with QVERIFY(scope.ok) as its next step.
        ok = Languages::installLanguage(QCoreApplication::instance(), language);
    }
    // Goes back to German whatever was installed before, so scopes must not be nested: the end of
    // an inner one would leave the outer one in German too.
    ~LanguageScope() { Languages::installLanguage(QCoreApplication::instance(), Language::German); }
    // A copy would have a destructor of its own, and its end would switch to German while the
    // first scope is still in use.
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;
    // Stays false unless installLanguage() reports success.
    bool ok = false;
};

// The forms of the docks and the editors, each on a scene of its own with an
// electric region, a magnetic one and a plate in it.
struct Lab
{
    // Declared first and therefore destroyed last: the form below is built with a pointer to this
    // scene and has to go before it.
    SimulScene scene;
    // These three have no owner until the constructor adds them to the scene, which then deletes
    // them; the pointers here must not be deleted.
    HomoEFieldItem *e = new HomoEFieldItem(QRectF(0, 0, 100, 80));
    HomoBFieldItem *b = new HomoBFieldItem(QRectF(0, 0, 100, 80));
    StopperItem *plate = new StopperItem(QPointF(0, 0), QPointF(120, 0));
    // Holds only the forms that build() creates itself. The field editors never go in here, as
    // that would give them a second owner.
    std::unique_ptr<QWidget> form;

    Lab()
    {
        // The casts give the three different item types one common type, without which the braced
        // list could not be deduced for the loop.
        for (FieldItem *item : { static_cast<FieldItem *>(e), static_cast<FieldItem *>(b),
                 static_cast<FieldItem *>(plate) }) {
            // Each item is connected before it enters the scene, the same order the window test
            // below keeps.
            scene.connectFieldItem(item);
            scene.addItem(item);
        }
    }

    // An editor belongs to its item; a dock form or dialog to the lab.
    QWidget *build(const QString &name)
    {
        // The names are those in the first column of kShownTexts. The three editors are returned
        // straight from their items, without touching 'form'.
        if (name == "E")
            return e->editorWidget();
        if (name == "B")
            return b->editorWidget();
        if (name == "plate")
            return plate->editorWidget();
        if (name == "probe")
            form = std::make_unique<ProbeChargeWidget>(
                nullptr, Qt::WindowFlags(), scene.probeItem());
        else if (name == "settings")
            form = std::make_unique<CalculationSettingsWidget>(&scene);
        else if (name == "animation")
            form = std::make_unique<AnimationSettingsWidget>(&scene, 2.0);
        else if (name == "data")
            form = std::make_unique<ProbeDataWidget>(&scene);
        else if (name == "evaluation")
            form = std::make_unique<EvaluationGroup>(&scene);
        else if (name == "diagrams")
            form = std::make_unique<DiagramWidget>(&scene);
        else if (name == "helmholtz")
            form = std::make_unique<HelmholtzDialog>();
        // For an unknown name nothing has been assigned, so a fresh lab returns null and the
        // caller's QVERIFY(built) reports it. A second call for a dock form deletes the first one,
        // so its pointer is no longer usable.
        return form.get();
    }
};

// "name:X" is the child of that object name, "suffix:X" the first spin box
// showing that unit, "radio:N" the N-th radio button, "self" the form.
QWidget *locate(QWidget *form, const QString &locator)
{
    // Takes everything after the first colon, leading blanks included: "suffix: V/m" gives " V/m",
    // which is how the spin box stores its suffix. Without the blank the comparison would fail.
    const QString key = locator.section(':', 1);
    if (locator == "self")
        return form;
    // The search covers all descendants, not just direct children, and gives null when no widget
    // has that name.
    if (locator.startsWith("name:"))
        return form->findChild<QWidget *>(key);
    if (locator.startsWith("suffix:")) {
        // When several boxes share a unit, the first in findChildren() order wins. For "suffix:
        // m/s" the table expects that to be the x velocity.
        const QList<QAbstractSpinBox *> boxes = form->findChildren<QAbstractSpinBox *>();
        for (QAbstractSpinBox *box : boxes) {
            // QAbstractSpinBox has no suffix() of its own, so the value is read as a property,
            // which works for integer and floating-point boxes alike. A box without the property
            // gives an empty string and does not match.
            const QVariant suffix = box->property("suffix");
            if (suffix.toString() == key)
                return box;
        }
    }
    if (locator.startsWith("radio:")) {
        const QList<QRadioButton *> radios = form->findChildren<QRadioButton *>();
        // value() returns null for an index past the end, where operator[] would assert. Counting
        // starts at 0, so "radio:1" is the second button.
        return radios.value(key.toInt());
    }
    // Reached by an unknown kind of locator and by a suffix that no box shows. The caller turns
    // the null into a failure that prints the locator.
    return nullptr;
}

// Depth-first search for the grid that contains the control directly. Forms nest their grids in
// other layouts, so the parent widget's top layout need not be the one with the control's row.
QGridLayout *gridHolding(QLayout *layout, QWidget *control)
{
    // This also ends the recursion: an item that is a widget or a spacer returns null from
    // layout() and is passed down as such.
    if (!layout)
        return nullptr;
    auto *grid = qobject_cast<QGridLayout *>(layout);
    // indexOf() looks only at a layout's own entries and returns -1 if the control is not among
    // them, so a grid further out is not mistaken for the one wanted.
    if (grid && grid->indexOf(control) >= 0)
        return grid;
    for (int i = 0; i < layout->count(); ++i) {
        if (QGridLayout *inner = gridHolding(layout->itemAt(i)->layout(), control))
            return inner;
    }
    return nullptr;
}

// The label in the first column of the control's row: what the user reads
// as the control's name.
QString labelBeside(QWidget *control)
{
    // The control needs a parent widget, so this cannot be asked of a top-level form ("self"). A
    // parent without a layout is fine and ends in "<no grid>".
    QGridLayout *grid = gridHolding(control->parentWidget()->layout(), control);
    if (!grid)
        return "<no grid>";
    int row = 0, column = 0, rows = 0, columns = 0;
    // Only the row is used afterwards; the other three values are there because getItemPosition()
    // fills all four.
    grid->getItemPosition(grid->indexOf(control), &row, &column, &rows, &columns);
    QLayoutItem *item = grid->itemAtPosition(row, 0);
    auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    // The texts in angle brackets stand in for a missing label, so that QCOMPARE shows what went
    // wrong instead of the test crashing on a null pointer.
    return label ? label->text() : "<no label>";
}

// Walks from the widget itself outwards and stops at the nearest group box, so with nested groups
// the innermost title counts, and a group box gives its own.
QString groupTitle(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (auto *group = qobject_cast<QGroupBox *>(p))
            return group->title();
    }
    return "<no group>";
}

// Picks the text by the widget's type, since QWidget has no common text(). Anything that is not a
// label, button or group box falls back to the window title, which is what a dialog found through
// "self" shows.
QString shownText(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return group->title();
    return w->windowTitle();
}

// "label", "group", "text", "statusTip", "toolTip", "item N", "itemTip N".
QString aspectOf(QWidget *w, const QString &aspect)
{
    // Gives 4 for "item 4" and -1 for "item -1". Aspects without a number give 0, which is then
    // not used.
    const int index = aspect.section(' ', 1).toInt();
    auto *combo = qobject_cast<QComboBox *>(w);
    if (aspect == "label")
        return labelBeside(w);
    if (aspect == "group")
        return groupTitle(w);
    if (aspect == "text")
        return shownText(w);
    if (aspect == "statusTip")
        return w->statusTip();
    if (aspect == "toolTip")
        return w->toolTip();
    // Reads the unit as shown, with its leading blank, e.g. " As" in German and " C" in English
    // for the charge.
    if (aspect == "suffix")
        return w->property("suffix").toString();
    // A negative index counts from the end: with nine entries, -1 becomes 9 - 1 = 8, the last one.
    // That keeps rows about the last entry valid when entries are added before it. The blank in
    // "item " keeps "itemTip 1" out of this branch.
    if (aspect.startsWith("item ") && combo)
        return combo->itemText(index < 0 ? combo->count() + index : index);
    // The tip is stored per entry under the status tip role. Negative indexes are not converted
    // here, so rows have to give the real position.
    if (aspect.startsWith("itemTip ") && combo)
        return combo->itemData(index, Qt::StatusTipRole).toString();
    // Also the answer when an item is asked of something that is not a combo box. The text matches
    // no expected string, so a misspelt aspect fails its row.
    return "<no " + aspect + ">";
}

// One line of the table below: which form to build, which widget in it, what to read there, and
// the text in both languages. The strings are UTF-8 literals and live as long as the program.
struct Shown
{
    const char *form;
    const char *locator;
    const char *aspect;
    const char *german;
    const char *english;
};

// Every entry becomes two test rows. The comparison is exact, so blanks, colons and signs count:
// the German "Phase(φ):" has no blank before the bracket, the English text has one. Entries that
// read the same in both languages, such as "Ne-20⁺", check that the name is left as it is.
const Shown kShownTexts[] = {
    // The electric field's editor.
    { "E", "suffix: V/m", "label", "Feldstärke(E):", "Field strength (E):" },
    { "E", "suffix: V/m", "group", "Feldkonstanten", "Field values" },
    { "E", "suffix:°", "group", "Geometrie", "Geometry" },
    { "E", "name:plateVoltageField", "label", "Spannung:", "Voltage:" },
    { "E", "name:plateVoltageField", "statusTip",
        "Die Spannung, die die Ladung im Feld durchläuft: U = E · (d + 2 px), denn das Feld wirkt "
        "bis 2 px unter seine untere Kante",
        "The voltage the charge crosses in the field: U = E · (d + 2 px), since the field acts "
        "down to 2 px below its lower edge" },
    { "E", "name:frequencyField", "statusTip",
        "Frequenz des Wechselfeldes E(t) = E · cos(2π f t + φ); 0 Hz ist ein statisches Feld",
        "Frequency of the alternating field E(t) = E · cos(2π f t + φ); 0 Hz is a static field" },
    { "E", "name:phaseField", "label", "Phase(φ):", "Phase (φ):" },
    { "E", "name:resonanceButton", "text", "Resonanz", "Resonance" },
    { "E", "name:resonanceButton", "statusTip",
        "Setzt die Frequenz auf die Zyklotronfrequenz |q|·B/(2π·m) der Probeladung im "
        "Magnetfeld an ihrem Startpunkt",
        "Sets the frequency to the cyclotron frequency |q|·B/(2π·m) of the test charge in the "
        "magnetic field at its starting point" },
    // The magnetic field's editor.
    { "B", "suffix: T", "label", "Flussdichte(B):", "Flux density (B):" },
    { "B", "suffix: T", "statusTip", "Die Manetische Flussdichte B in Tesla",
        "The magnetic flux density B in tesla" },
    { "B", "radio:0", "text", "in die Ebene hinein", "into the plane" },
    { "B", "radio:1", "group", "Feldrichtung", "Field direction" },
    { "B", "name:helmholtzButton", "text", "Helmholtz-Spulen…", "Helmholtz coils…" },
    // The plate's editor.
    { "plate", "suffix:°", "label", "Rotation:", "Rotation:" },
    { "plate", "suffix:°", "group", "Geometrie", "Geometry" },
    // The probe charge's editor.
    { "probe", "name:particleField", "label", "Teilchen:", "Particle:" },
    { "probe", "name:particleField", "item 0", "Elektron", "electron" },
    { "probe", "name:particleField", "item 4", "Alpha-Teilchen", "alpha particle" },
    { "probe", "name:particleField", "item 5", "Ne-20⁺", "Ne-20⁺" },
    { "probe", "name:particleField", "item -1", "eigene Werte", "custom" },
    { "probe", "name:accelerationVoltageField", "label",
        "Beschleunigungsspannung:", "Accelerating voltage:" },
    { "probe", "suffix: kg", "label", "Masse:", "Mass:" },
    { "probe", "name:chargeField", "group", "Konstanten", "Constants" },
    // Charge in coulombs in English, in ampere-seconds in German.
    { "probe", "name:chargeField", "suffix", " As", " C" },
    { "probe", "name:chargeField", "label", "Ladung:", "Charge:" },
    { "probe", "suffix: m/s", "label", "Startgeschwindigkeit x:", "Initial velocity x:" },
    // "Allgemeines" in edit mode.
    { "settings", "name:stepsField", "label",
        "Maximale Schrittanzahl:", "Maximum number of steps:" },
    { "settings", "name:stepsField", "group", "Allgemeines", "General" },
    { "settings", "name:meterPerPxField", "label", "Ein Pixel entspricht:", "One pixel equals:" },
    { "settings", "name:methodField", "label", "Rechenverfahren:", "Calculation method:" },
    { "settings", "name:methodField", "item 0", "einfach (Euler)", "simple (Euler)" },
    { "settings", "name:methodField", "item 1", "genau", "exact" },
    { "settings", "name:methodField", "itemTip 1",
        "„genau“ rechnet relativistisch und energieerhaltend und beendet Schritte genau an "
        "Feldrändern und Metallplatten.",
        "“exact” calculates relativistically, conserves energy and ends steps exactly at field "
        "edges and metal plates." },
    // "Allgemeines" in simulation mode.
    { "animation", "name:durationField", "label", "Dauer der Animation:", "Animation duration:" },
    { "animation", "name:realSimulTimeLabel", "label",
        "\"Reale\" Simulationsdauer:", "Flight time:" },
    { "animation", "name:realSimulTimeLabel", "text", "keine Daten", "no data" },
    // "Daten".
    { "data", "name:scenePosLablesActiveField", "label", "Anzeige aktivieren", "Enable display" },
    { "data", "name:speedGroup", "text", "Geschwindigkeit", "Velocity" },
    { "data", "name:speedLabel", "label", "Betrag gesamt:", "Magnitude:" },
    { "evaluation", "self", "text", "Auswertung", "Evaluation" },
    { "evaluation", "name:evaluationFlightTime", "label", "Flugzeit:", "Flight time:" },
    { "evaluation", "name:evaluationFlightTime", "text", "keine Daten", "no data" },
    { "evaluation", "name:evaluationDeflection", "label",
        "Größte Ablenkung:", "Largest deflection:" },
    { "evaluation", "name:evaluationFittedRadius", "toolTip",
        "Ausgleichskreis durch die berechneten Punkte im Magnetfeld",
        "Best-fit circle through the calculated points in the magnetic field" },
    // "Diagramme".
    { "diagrams", "name:diagramFirstChoice", "label", "Größe 1:", "Quantity 1:" },
    { "diagrams", "name:diagramFirstChoice", "item 0", "x (Ort)", "x (position)" },
    { "diagrams", "name:diagramFirstChoice", "item 2", "vx (Geschwindigkeit)", "vx (velocity)" },
    { "diagrams", "name:diagramFirstChoice", "item 4", "|v| (Geschwindigkeit)", "|v| (speed)" },
    { "diagrams", "name:diagramSecondChoice", "item 0", "keine", "none" },
    { "diagrams", "name:diagramSecondChoice", "item -1", "E_kin (kinetische Energie)",
        "E_kin (kinetic energy)" },
    // The Helmholtz dialog.
    { "helmholtz", "self", "text", "Helmholtz-Spulen", "Helmholtz coils" },
    { "helmholtz", "name:helmholtzWindings", "label", "Windungszahl je Spule:", "Turns per coil:" },
    { "helmholtz", "name:helmholtzResult", "label", "Flussdichte(B):", "Flux density (B):" },
};

// Call it after the other addColumn() calls: cells are streamed in the order of the columns, and
// the rows put the language last.
void addLanguageColumn()
{
    QTest::addColumn<Language>("language");
}

// German rows first, then English, so that a text kept from the first
// language installed would show up.
const Language kBothLanguages[] = { Language::German, Language::English };

// Returns the new row for the caller to stream its cells into. The ending keeps the two rows of
// one text apart, e.g. "delete two de" and "delete two en". QTest copies the tag, so the local
// byte array may go out of scope.
QTestData &newRowIn(const QByteArray &name, Language language)
{
    const QByteArray tag = name + (language == Language::German ? " de" : " en");
    return QTest::newRow(tag.constData());
}

// Chooses between two given literals and asks no translator, so the data functions can call it
// before any language is installed and the expected text stays independent of the translation
// under test.
QString inLanguage(Language language, const char *german, const char *english)
{
    return QString::fromUtf8(language == Language::German ? german : english);
}

// A file that begins as a vemo file and then holds 'tail'.
QByteArray vemoFile(qint32 version, const QByteArray &tail)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes the stream's encoding, so that the header does not depend on the Qt version the test
    // is built with.
    out.setVersion(QDataStream::Qt_4_4);
    out << kArrangementMagic << version;
    // The tail is appended as raw bytes. Streaming the byte array would put its length in front
    // and change what the reader meets after the version.
    return bytes + tail;
}

} // namespace

// Lets QTest store a Language in a data column. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Language)

class TestEditorsEnglish : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this once, ahead of every test and data function, so the resources are set up
    // before the first language is installed.
    void initTestCase() { initVemoResources(); }

    // Flattens kShownTexts into rows; QtTest finds the function by its name, the test's name with
    // "_data" added.
    void shownTexts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QString>("expected");
        addLanguageColumn();
        for (const Shown &s : kShownTexts) {
            // The tag repeats form, locator and aspect, so that a failing row names its table
            // entry, e.g. "E suffix: V/m label de".
            const QByteArray name = QByteArray(s.form) + ' ' + s.locator + ' ' + s.aspect;
            for (Language language : kBothLanguages) {
                newRowIn(name, language)
                    << QString(s.form) << QString(s.locator) << QString(s.aspect)
                    << inLanguage(language, s.german, s.english) << language;
            }
        }
    }
    void shownTexts()
    {
        QFETCH(QString, form);
        QFETCH(QString, locator);
        QFETCH(QString, aspect);
        QFETCH(QString, expected);
        QFETCH(Language, language);
        // Must come before the lab: the forms are then created, and also destroyed, while the
        // row's language is installed, since locals go in reverse order.
        const LanguageScope scope(language);
        QVERIFY(scope.ok);
        Lab lab;
        QWidget *built = lab.build(form);
        QVERIFY(built);
        QWidget *w = locate(built, locator);
        QVERIFY2(w, qPrintable(locator));
        QCOMPARE(aspectOf(w, aspect), expected);
    }

    // The steps' names after real changes in the window, in the history
    // and behind the undo action.
    void undoTexts_data()
    {
        // The number selects the case in the test's switch, so the two have to be changed
        // together.
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("expected");
        addLanguageColumn();
        const struct
        {
            const char *name;
            int change;
            const char *german;
            const char *english;
        } rows[] = {
            { "delete by key", 0, "Elektrisches Feld löschen", "Delete electric field" },
            { "delete by menu", 1, "Magnetfeld löschen", "Delete magnetic field" },
            { "delete two", 2, "2 Felder löschen", "Delete 2 fields" },
            { "typed strength", 3, "Elektrisches Feld: Feldstärke ändern",
                "Electric field: change field strength" },
            { "typed frequency", 4, "Elektrisches Feld: Frequenz ändern",
                "Electric field: change frequency" },
            { "turned by the wheel", 5, "Elektrisches Feld drehen", "Rotate electric field" },
        };
        for (const auto &r : rows) {
            for (Language language : kBothLanguages) {
                newRowIn(r.name, language)
                    << r.change << inLanguage(language, r.german, r.english) << language;
            }
        }
    }
    void undoTexts()
    {
        QFETCH(int, change);
        QFETCH(QString, expected);
        QFETCH(Language, language);
        const LanguageScope scope(language);
        QVERIFY(scope.ok);
        ComfortWindow w;
        // Some of the changes are typed, and key events and focus need an active window.
        QVERIFY(QTest::qWaitForWindowActive(w.w()));
        auto *e = new HomoEFieldItem(QRectF(0, 0, 100, 80));
        auto *b = new HomoBFieldItem(QRectF(0, 0, 100, 80));
        for (FieldItem *item : { static_cast<FieldItem *>(e), static_cast<FieldItem *>(b) }) {
            w.scene()->connectFieldItem(item);
            w.scene()->addItem(item);
        }
        // The 100 px wide regions now span x = 40 to 140 and 200 to 300. They do not overlap, so a
        // click at one centre cannot reach the other.
        e->setPos(40, 40);
        b->setPos(200, 40);
        w.view()->centerOn(150, 150);
        ComfortWindow::settle();
        // Drops any steps the set-up may have left, so the text read at the end can only come from
        // the change made below.
        w.w()->undoStack()->clear();
        // Clicks the middle of an item with a real mouse event, going from item to scene to
        // viewport coordinates. For the electric region, the centre (50, 40) plus its position
        // (40, 40) gives the scene point (90, 80).
        const auto clickItem = [&w](FieldItem *item, Qt::KeyboardModifiers modifiers) {
            QTest::mouseClick(w.viewport(), Qt::LeftButton, modifiers,
                w.at(item->mapToScene(item->rectF().center())));
            ComfortWindow::settle();
        };

        switch (change) {
        case 0:
            clickItem(e, {});
            QTest::keyClick(w.view(), Qt::Key_Delete);
            break;
        case 1: {
            // The caller owns the menu, and its actions go with it, so it has to outlive the
            // trigger() call.
            std::unique_ptr<QMenu> menu(b->createContextMenu());
            QAction *remove = menu->actions().first();
            // Makes sure that the first entry really is the one that deletes before it is
            // triggered, and checks its translation as well.
            QCOMPARE(remove->text(), inLanguage(language, "Löschen", "Delete"));
            remove->trigger();
            break;
        }
        case 2:
            clickItem(e, {});
            // Ctrl adds the second field to the selection; a plain click would replace it and only
            // one field would be deleted. One key press then has to give a single step that names
            // both.
            clickItem(b, Qt::ControlModifier);
            QTest::keyClick(w.view(), Qt::Key_Delete);
            break;
        case 3:
        case 4: {
            clickItem(e, {});
            // The strength's box, or the frequency's.
            QAbstractSpinBox *field = nullptr;
            // The frequency box is found by its object name, the strength box by its unit. The
            // loop does not stop at a match, so the last matching box would win.
            for (auto *box : e->editorWidget()->findChildren<ExpDoubleSpinBox *>()) {
                if (change == 4 ? box->objectName() == "frequencyField" : box->suffix() == " V/m")
                    field = box;
            }
            QVERIFY(field);
            field->setFocus();
            // Selects the old value so that the typed digits replace it. Without this, "250" would
            // be inserted into the text already there.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, change == 4 ? "50" : "250");
            // Return finishes the input, so that the typed value is taken over as one change.
            QTest::keyClick(field, Qt::Key_Return);
            break;
        }
        case 5:
            // The wheel has to turn over the field, with Shift held, for the step to be a
            // rotation.
            w.wheel(e->mapToScene(e->rectF().center()), Qt::ShiftModifier);
            break;
        }
        ComfortWindow::settle();
        QCOMPARE(w.w()->undoStack()->undoText(), expected);
        // The action's text is its own translated prefix plus the step's name, e.g. "&Undo: Delete
        // 2 fields", so both parts must be in the same language.
        QCOMPARE(
            w.act("undoAct")->text(), inLanguage(language, "&Rückgängig: ", "&Undo: ") + expected);
    }

    // The reasons the core reader gives for a file it refuses reach the
    // window and vemo-cli alike.
    void arrangementFileErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        addLanguageColumn();
        const struct
        {
            const char *name;
            // A QByteArray, not a char pointer as in the other tables: the headers contain zero
            // bytes, which would end a C string early.
            QByteArray bytes;
            const char *german;
            const char *english;
        } rows[] = {
            { "not vemo", QByteArray("PNG and more"), "keine vemo-Datei", "not a vemo file" },
            { "later version", vemoFile(kArrangementVersion + 1, {}), "unbekannte Version 2",
                "unknown version 2" },
            { "cut off", vemoFile(kArrangementVersion, QByteArray(3, '\0')),
                "Datei ist unvollständig", "file is incomplete" },
        };
        for (const auto &r : rows) {
            for (Language language : kBothLanguages) {
                newRowIn(r.name, language)
                    << r.bytes << inLanguage(language, r.german, r.english) << language;
            }
        }
    }
    void arrangementFileErrors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QFETCH(Language, language);
        // The expected texts spell out "Version 2". When the format version is raised, this line
        // fails first and points to the literals in the table.
        QCOMPARE(kArrangementVersion + 1, 2);
        const LanguageScope scope(language);
        QVERIFY(scope.ok);
        // The buffer works on the fetched array itself, which therefore has to stay alive and
        // unchanged while the file is read.
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        ArrangementRecords records;
        QString reason;
        QVERIFY(!readArrangement(&buffer, &records, &reason));
        QCOMPARE(reason, expected);
    }

    // The table of particles is built once; its names follow the language
    // installed at the time they are shown.
    void particleNamesFollowTheLanguage()
    {
        // Listed in the order of the particle table, since whole lists are compared: a new,
        // missing or moved particle fails here too.
        const QStringList german { "Elektron", "Positron", "Proton", "Neutron", "Alpha-Teilchen",
            "Ne-20⁺", "Ne-22⁺", "Deuteron" };
        const QStringList english { "electron", "positron", "proton", "neutron", "alpha particle",
            "Ne-20⁺", "Ne-22⁺", "deuteron" };
        // Asks the table again at every call, so the same entries are read under each language.
        const auto names = []() {
            QStringList list;
            for (const Particles::Particle &p : Particles::all())
                list << p.name();
            return list;
        };
        // Read in German first, so that the table is already in use when English is installed.
        // Names fixed at that moment would then show up as German in the English check.
        QCOMPARE(names(), german);
        {
            const LanguageScope scope(Language::English);
            QVERIFY(scope.ok);
            QCOMPARE(names(), english);
            // Mass and charge are those of the electron, so the label uses the particle's name.
            // The speed 2e6 is written as 2e+06.
            QCOMPARE(ComparisonPaths::labelFor(9.1093837015e-31, -1.602176634e-19, 2e6),
                QStringLiteral("electron, 2e+06 m/s"));
        }
        // The inner block has ended and with it the scope, so German is installed again and the
        // names have to follow back.
        QCOMPARE(names(), german);
        QCOMPARE(ComparisonPaths::labelFor(9.1093837015e-31, -1.602176634e-19, 2e6),
            QStringLiteral("Elektron, 2e+06 m/s"));
    }

    // Texts put together from numbers and words.
    void composedTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        addLanguageColumn();
        const struct
        {
            const char *kind;
            const char *german;
            const char *english;
        } rows[] = {
            { "mouse position", "Mausposition: x: 120 px/0.12 m    y: -40 px/-0.04 m",
                "Mouse position: x: 120 px/0.12 m    y: -40 px/-0.04 m" },
            { "measure", "Abstand: 50 px = 0.05 m, Winkel: -53.13°",
                "Distance: 50 px = 0.05 m, angle: -53.13°" },
            { "own particle", "m = 2e-30 kg, q = 3e-19 As, 1e+03 m/s",
                "m = 2e-30 kg, q = 3e-19 C, 1e+03 m/s" },
            { "axis titles", "x in m | t in µs", "x / m | t / µs" },
            { "stop reason", "von einer Metallplatte absorbiert", "absorbed by a metal plate" },
            { "setting step", "Maximale Schrittanzahl ändern", "Change maximum number of steps" },
        };
        for (const auto &r : rows) {
            for (Language language : kBothLanguages) {
                newRowIn(r.kind, language)
                    << QString(r.kind) << inLanguage(language, r.german, r.english) << language;
            }
        }
    }
    void composedTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QFETCH(Language, language);
        const LanguageScope scope(language);
        QVERIFY(scope.ok);
        // An unknown kind leaves this empty, and the comparison at the end fails.
        QString text;
        if (kind == "mouse position") {
            // At 0.001 m per pixel, 120 px are 0.12 m and -40 px are -0.04 m.
            text = mousePositionText(QPointF(120, -40), 0.001);
        } else if (kind == "measure") {
            // A 3-4-5 triangle: 30 px across and 40 px down make 50 px, or 0.05 m. Scene y grows
            // downwards, so the line falls on the screen and its angle is -atan(40/30) = -53.13°.
            text
                = MeasureTool::textFor(Measurement::measure(QPointF(0, 0), QPointF(30, 40), 0.001));
        } else if (kind == "own particle") {
            // No particle has this mass and charge, so the label lists the values instead of a
            // name. The unit of the charge depends on the language, and 1000 appears as 1e+03.
            text = ComparisonPaths::labelFor(2e-30, 3e-19, 1000);
        } else if (kind == "axis titles") {
            // Declared before the diagram that points to it, so that it is destroyed after it.
            SimulScene scene;
            DiagramWidget diagram(&scene);
            scene.startCalculation();
            text = diagram.valueAxis(0)->titleText() + " | " + diagram.timeAxis()->titleText();
        } else if (kind == "stop reason") {
            text = stopReasonText(GraphicsEllipseItem::StopReason::Stopper);
        } else if (kind == "setting step") {
            ArrangementChange change;
            SimulScene scene;
            change.sceneBefore = scene.toData();
            // Going one up from the present value gives a real difference whatever the default is.
            // The two snapshots differ in this setting alone, so the text can name it.
            scene.setSteps(scene.steps() + 1);
            change.sceneAfter = scene.toData();
            text = arrangementChangeText(change);
        }
        QCOMPARE(text, expected);
    }

    // The diagram's export through its context menu, refused by the disk:
    // the file dialog's caption and filter and the message.
    void diagramExportMessage_data()
    {
        addLanguageColumn();
        QTest::newRow("de") << Language::German;
        QTest::newRow("en") << Language::English;
    }
    void diagramExportMessage()
    {
        QFETCH(Language, language);
        const LanguageScope scope(language);
        QVERIFY(scope.ok);
        SimulScene scene;
        DiagramWidget diagram(&scene);
        diagram.show();
        QVERIFY(QTest::qWaitForWindowExposed(&diagram));
        QString caption, filter, title, message;
        // Replaces the file dialog, which would wait for a user: it keeps the caption and filter
        // it was given and answers with a path in a folder that does not exist, so that the write
        // fails.
        diagram.askFileName = [&](QWidget *, const QString &c, const QString &f) {
            caption = c;
            filter = f;
            return QStringLiteral("/nonexistent-folder/graph.png");
        };
        // Takes the place of the message box in the same way and keeps its texts for the
        // comparison.
        diagram.warn = [&](QWidget *, const QString &t, const QString &m) {
            title = t;
            message = m;
        };
        QStringList entries;
        // The menu runs its own loop: its first entry is chosen from inside.
        QTimer chooser;
        // The timer repeats, because the menu may not be open yet at the first tick; ticks without
        // an open menu do nothing.
        chooser.setInterval(10);
        connect(&chooser, &QTimer::timeout, &chooser, [&entries, &chooser]() {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before the entry is chosen, so that no further tick runs while the export is
            // under way and adds the entries a second time.
            chooser.stop();
            // The texts are collected while the menu is open, as it may be gone once an entry is
            // chosen.
            for (QAction *a : menu->actions())
                entries << a->text();
            // The first entry is the PNG export. Return triggers whichever action is active, so it
            // is set explicitly.
            menu->setActiveAction(menu->actions().first());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // Has to run before the event is sent: sendEvent() comes back only when the menu has
        // closed, and nothing after it could choose an entry.
        chooser.start();
        const QPoint at(20, 20);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, diagram.mapToGlobal(at));
        QApplication::sendEvent(&diagram, &event);
        const QStringList expectedEntries = language == Language::German
            ? QStringList { "Diagramm als PNG exportieren...", "Daten als CSV exportieren...",
                  "Daten als CSV für Tabellenkalkulation exportieren..." }
            : QStringList { "Export graph as PNG...", "Export data as CSV...",
                  "Export data as CSV for spreadsheets..." };
        // If no menu opened, this list is still empty and the test fails here, before the dialog's
        // texts are looked at.
        QCOMPARE(entries, expectedEntries);
        QCOMPARE(caption, inLanguage(language, "Diagramm exportieren", "Export Graph"));
        QCOMPARE(filter, inLanguage(language, "PNG-Bilder (*.png)", "PNG images (*.png)"));
        QCOMPARE(title, inLanguage(language, "Fehler", "Error"));
        // The message has two parts, the sentence with the path and, on a line of its own, the
        // reason; both have to be translated.
        QCOMPARE(message,
            inLanguage(language,
                "Die Datei /nonexistent-folder/graph.png konnte nicht geschrieben werden.\n"
                "der Ordner ist nicht vorhanden",
                "The file /nonexistent-folder/graph.png could not be written.\n"
                "the folder does not exist"));
    }

    // The read-out's first texts are written as its live values are: with
    // the locale's decimal point.
    void initialReadoutFollowsTheLocale_data()
    {
        // The expected strings hold only digits and units, so no language is installed here and
        // just the locale matters: "0.00 px" with a point, "0,00 px" for de_DE.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pixels");
        QTest::addColumn<QString>("speed");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.00 px"
                               << "0.00 m/s";
        QTest::newRow("C") << QLocale::c() << "0.00 px"
                           << "0.00 m/s";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "0,00 px"
                               << "0,00 m/s";
    }
    void initialReadoutFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, pixels);
        QFETCH(QString, speed);
        // Set before the form is created, since the test reads the texts the labels have from the
        // start, with no calculation run.
        const LocaleGuard guard(locale);
        SimulScene scene;
        ProbeDataWidget form(&scene);
        for (const char *name : { "posXPixelLabel", "posYPixelLabel" })
            QCOMPARE(form.findChild<QLabel *>(name)->text(), pixels);
        // The metre labels differ only in the unit: "0,00 px" becomes "0,00 m". replace() changes
        // the string it is called on, hence the copy.
        for (const char *name : { "posXMeterLabel", "posYMeterLabel" })
            QCOMPARE(form.findChild<QLabel *>(name)->text(), QString(pixels).replace("px", "m"));
        for (const char *name : { "speedXLabel", "speedYLabel", "speedLabel" })
            QCOMPARE(form.findChild<QLabel *>(name)->text(), speed);
    }
};

VEMO_TEST_MAIN(TestEditorsEnglish)
#include "tst_editorsenglish.moc"
