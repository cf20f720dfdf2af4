// A keyboard user's keys reach the control that holds the focus, whatever
// the window's own keys are: Space toggles a check box, a radio button or a
// checkable group, presses a button and opens a combo box's list, and never
// starts the animation meanwhile; the arrow keys step a spin box and Return
// commits what was typed into it. Every such control of every dock and field
// editor, one row each, in both window modes (a dock of the other mode shown
// through "Fenster", as a user shows it), pressed with real key events on the
// focused control. Space on the view still plays and pauses.

#include "comfortwindow.h"
#include "testsupport.h"

#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "widgets/dockform.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/serieswidget.h"
#include "widgets/whatsthis.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHash>
#include <QKeyEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeLine>
#include <QTimer>
#include <QToolBar>

#include <cmath>
#include <memory>

namespace {

enum class Kind { Toggle, Radio, Press, Group, Combo, Spin, None };

Kind kindOf(const QWidget *w)
{
    if (!(w->focusPolicy() & Qt::TabFocus))
        return Kind::None;
    if (qobject_cast<const QRadioButton *>(w))
        return Kind::Radio;
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->isCheckable() ? Kind::Toggle : Kind::Press;
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return group->isCheckable() ? Kind::Group : Kind::None;
    if (qobject_cast<const QComboBox *>(w))
        return Kind::Combo;
    if (qobject_cast<const QAbstractSpinBox *>(w))
        return Kind::Spin;
    return Kind::None;
}

QList<QWidget *> controlsOf(QWidget *form)
{
    QList<QWidget *> controls;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (kindOf(w) != Kind::None)
            controls << w;
    }
    return controls;
}

// What the row is called: the control's own name, else the label of its
// row, else its text.
QString controlName(QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = WhatsThis::rowLabelText(w);
    if (name.isEmpty()) {
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            name = button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            name = group->title();
    }
    return QLatin1String(w->metaObject()->className()) + QLatin1Char(' ') + name;
}

const char *const kModeNames[] = { "edit", "simulation" };

// Each form a mode can show: the field editors only in edit mode (simulation
// mode selects no field), the diagrams and the series only in simulation
// mode; the five docks of the window in both.
QStringList formsOf(vemo::WindowMode mode)
{
    if (mode == vemo::EditMode)
        return { "E", "B", "plate", "probe", "settings", "animation", "data" };
    return { "probe", "settings", "animation", "data", "diagrams", "series" };
}

// The window with one region of each kind, an alternating field, a beam and
// every switch on that makes other controls usable.
struct Fixture
{
    explicit Fixture(vemo::WindowMode mode)
    {
        SimulScene *scene = win.scene();
        e = new HomoEFieldItem(QRectF());
        b = new HomoBFieldItem(QRectF());
        plate = new StopperItem(QPointF(), QPointF());
        for (FieldItem *item : { static_cast<FieldItem *>(e), static_cast<FieldItem *>(b),
                 static_cast<FieldItem *>(plate) })
            scene->addItem(item);
        e->setPos(100, 50);
        e->setRectF(QRectF(0, 0, 100, 60));
        e->setFrequency(1e6);
        b->setPos(300, 50);
        b->setRectF(QRectF(0, 0, 120, 80));
        plate->setPos(500, 50);
        plate->setRectF(QRectF(0, 0, 90, 10));
        GraphicsEllipseItem *probe = win.probe();
        probe->setBeamParticles(5);
        probe->setAdaptiveStepControl(true);
        scene->setScenePosLablesActive(true);
        if (mode == vemo::SimulMode) {
            win.act("simulModeAct")->trigger();
            ComfortWindow::settle();
            QTRY_VERIFY_WITH_TIMEOUT(!scene->calculationRunning(), 30000);
        }
    }

    // The form, shown and on top of its dock group as a user makes it:
    // the field dock by selecting the field, a dock the mode hides through
    // its entry in "Fenster", the series through its action.
    QWidget *form(const QString &name)
    {
        FieldItem *field = name == QLatin1String("E") ? static_cast<FieldItem *>(e)
            : name == QLatin1String("B")              ? static_cast<FieldItem *>(b)
            : name == QLatin1String("plate")          ? static_cast<FieldItem *>(plate)
                                                      : nullptr;
        const char *dockName = field                    ? "fieldDock"
            : name == QLatin1String("probe")            ? "probeDock"
            : name == QLatin1String("settings")         ? "editSettingsDock"
            : name == QLatin1String("animation")        ? "simulSettingsDock"
            : name == QLatin1String("data")             ? "dataDock"
            : name == QLatin1String("diagrams")         ? "diagramDock"
                                                        : "seriesDock";
        QDockWidget *dock = win.dock(dockName);
        if (field) {
            win.scene()->clearSelection();
            field->setSelected(true);
        }
        if (dock->isHidden()) {
            if (name == QLatin1String("series"))
                win.act("seriesAct")->trigger();
            else
                win.act((QByteArray(dockName) + "ToggleAct").constData())->trigger();
        }
        dock->raise();
        ComfortWindow::settle();
        QWidget *shown = dockForm(dock);
        if (field && shown != field->editorWidget())
            return nullptr;
        return shown;
    }

    SeriesWidget *series() const { return win.w()->findChild<SeriesWidget *>(); }

    // What a control needs before it can be pressed at all: the comparison
    // paths' clearing a kept path, the series' cancelling a running series,
    // its exports a finished one.
    void prepare(QWidget *control)
    {
        const QString name = control->objectName();
        if (name == QLatin1String("clearComparisonPathsButton")) {
            // A path kept in simulation mode stays when editing goes on.
            const vemo::WindowMode mode = win.w()->windowMode();
            if (mode != vemo::SimulMode)
                win.act("simulModeAct")->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(!win.scene()->calculationRunning(), 30000);
            win.child<QAbstractButton>("keepPathField")->setChecked(true);
            win.act("calculateAct")->trigger();
            // The calculation runs beside the window; its end keeps the path.
            QTRY_VERIFY_WITH_TIMEOUT(control->isEnabled(), 30000);
            if (mode != vemo::SimulMode) {
                win.act("editModeAct")->trigger();
                form(QStringLiteral("animation"));
            }
        } else if (name == QLatin1String("seriesRegionField")) {
            // A value of a field is varied.
            auto *varied = win.child<QComboBox>("seriesVariedField");
            varied->setCurrentIndex(varied->findText(QStringLiteral("Feldstärke E eines Felds")));
        } else if (name == QLatin1String("seriesPlateField")) {
            // Where the flight hits a plate is measured.
            auto *measured = win.child<QComboBox>("seriesMeasuredField");
            measured->setCurrentIndex(measured->findText(QStringLiteral("x des Auftreffpunkts")));
        } else if (name == QLatin1String("seriesCancelButton")) {
            // Long flights, so that the series is still running when cancelled.
            win.scene()->setSteps(400000);
            win.child<QSpinBox>("seriesCountField")->setValue(1000);
            QTest::mouseClick(win.child<QPushButton>("seriesStartButton"), Qt::LeftButton);
        } else if (name.startsWith(QLatin1String("seriesExport"))) {
            QSignalSpy finished(series(), &SeriesWidget::finished);
            win.child<QSpinBox>("seriesCountField")->setValue(2);
            QTest::mouseClick(win.child<QPushButton>("seriesStartButton"), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        }
    }

    // A series started by a row is ended before the window goes.
    ~Fixture()
    {
        if (SeriesWidget *form = series(); form && form->running()) {
            QSignalSpy finished(form, &SeriesWidget::finished);
            form->cancel();
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        }
    }

    ComfortWindow win;
    HomoEFieldItem *e = nullptr;
    HomoBFieldItem *b = nullptr;
    StopperItem *plate = nullptr;
};

// Rejects every dialog a pressed button opens (the Helmholtz coils' dialog).
class DialogCloser : public QObject
{
public:
    DialogCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++opened;
                dialog->reject();
            }
        });
        m_timer.start(20);
    }
    int opened = 0;

private:
    QTimer m_timer;
};

// The one view of a whole-number and a decimal field the rows need.
struct Spin
{
    explicit Spin(QAbstractSpinBox *box)
        : decimal(qobject_cast<QDoubleSpinBox *>(box))
        , whole(qobject_cast<QSpinBox *>(box))
    {
    }
    double value() const { return decimal ? decimal->value() : whole->value(); }
    double minimum() const { return decimal ? decimal->minimum() : whole->minimum(); }
    double maximum() const { return decimal ? decimal->maximum() : whole->maximum(); }
    double step() const { return decimal ? decimal->singleStep() : whole->singleStep(); }
    // The value's text without prefix and suffix, as a user types it.
    QString textOf(double v) const
    {
        return decimal ? decimal->textFromValue(v) : QString::number(int(v));
    }
    QString shown() const { return decimal ? decimal->cleanText() : whole->cleanText(); }
    double read(const QString &text) const
    {
        return decimal ? decimal->valueFromText(text) : text.toInt();
    }
    // The box's own rule: steps make no sense for values far below a step.
    bool steps() const
    {
        auto *exp = qobject_cast<ExpDoubleSpinBox *>(decimal);
        const double magnitude = std::abs(value());
        return !exp || magnitude == 0 || magnitude >= std::pow(10.0, -exp->lowerExpThreshold());
    }
    QDoubleSpinBox *decimal;
    QSpinBox *whole;
};

// Counts the presses of each key the control itself receives.
class KeyCounter : public QObject
{
public:
    explicit KeyCounter(QWidget *control) { control->installEventFilter(this); }
    int count(Qt::Key key) const { return m_counts.value(key); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++m_counts[static_cast<QKeyEvent *>(event)->key()];
        return QObject::eventFilter(watched, event);
    }

private:
    QHash<int, int> m_counts;
};

} // namespace

class TestControlKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void focusedControlKeepsItsKeys_data();
    void focusedControlKeepsItsKeys();
    void spacePlaysWhereNoControlAnswersIt();
};

void TestControlKeys::focusedControlKeepsItsKeys_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    int rows = 0;
    for (vemo::WindowMode mode : { vemo::EditMode, vemo::SimulMode }) {
        for (const QString &formName : formsOf(mode)) {
            Fixture f(mode);
            QWidget *form = f.form(formName);
            QVERIFY2(form, qPrintable(formName));
            const QList<QWidget *> controls = controlsOf(form);
            QVERIFY2(!controls.isEmpty(), qPrintable(formName));
            for (int i = 0; i < controls.size(); ++i) {
                const QString name = controlName(controls.at(i));
                QTest::addRow("%s/%s/%d %s", kModeNames[mode], qPrintable(formName), i,
                    qPrintable(name))
                    << int(mode) << formName << i << name;
                ++rows;
            }
        }
    }
    // Both modes, every dock and editor: far more than a handful.
    QVERIFY(rows > 80);
}

void TestControlKeys::focusedControlKeepsItsKeys()
{
    QFETCH(int, mode);
    QFETCH(QString, form);
    QFETCH(int, index);
    QFETCH(QString, name);

    Fixture f{ vemo::WindowMode(mode) };
    QWidget *shown = f.form(form);
    QVERIFY(shown);
    const QList<QWidget *> controls = controlsOf(shown);
    QVERIFY(index < controls.size());
    QWidget *control = controls.at(index);
    QCOMPARE(controlName(control), name);
    f.prepare(control);
    QVERIFY2(control->isVisible(), "not shown");
    QVERIFY2(control->isEnabled(), "not enabled");

    control->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(control->hasFocus());
    QAction *playPause = f.win.act("playPauseAct");
    QTimeLine *timeLine = f.win.scene()->timeLine();
    QVERIFY(!playPause->isChecked());
    const KeyCounter keys(control);
    const auto notPlayed = [&] {
        return !playPause->isChecked() && timeLine->state() != QTimeLine::Running;
    };

    switch (kindOf(control)) {
    case Kind::Toggle: {
        auto *button = qobject_cast<QAbstractButton *>(control);
        const bool before = button->isChecked();
        QTest::keyClick(control, Qt::Key_Space);
        QCOMPARE(button->isChecked(), !before);
        QVERIFY(notPlayed());
        QTest::keyClick(control, Qt::Key_Space);
        QCOMPARE(button->isChecked(), before);
        break;
    }
    case Kind::Radio: {
        auto *button = qobject_cast<QAbstractButton *>(control);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(control, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(button->isChecked());
        break;
    }
    case Kind::Press: {
        auto *button = qobject_cast<QAbstractButton *>(control);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        DialogCloser closer;
        QTest::keyClick(control, Qt::Key_Space);
        QTRY_COMPARE(clicked.count(), 1);
        break;
    }
    case Kind::Group: {
        auto *group = qobject_cast<QGroupBox *>(control);
        const bool before = group->isChecked();
        QTest::keyClick(control, Qt::Key_Space);
        QCOMPARE(group->isChecked(), !before);
        QVERIFY(notPlayed());
        QTest::keyClick(control, Qt::Key_Space);
        QCOMPARE(group->isChecked(), before);
        break;
    }
    case Kind::Combo: {
        auto *combo = qobject_cast<QComboBox *>(control);
        const int before = combo->currentIndex();
        QTest::keyClick(control, Qt::Key_Space);
        QTRY_VERIFY(combo->view()->isVisible());
        QVERIFY(notPlayed());
        combo->hidePopup();
        QTRY_VERIFY(!combo->view()->isVisible());
        QCOMPARE(combo->currentIndex(), before);
        break;
    }
    case Kind::Spin: {
        auto *box = qobject_cast<QAbstractSpinBox *>(control);
        const Spin spin(box);
        const double before = spin.value();
        QTest::keyClick(control, Qt::Key_Space);
        QCOMPARE(keys.count(Qt::Key_Space), 1);
        QCOMPARE(spin.value(), before);
        // Stepped towards the side the range leaves room on, and back.
        const bool up = before < spin.maximum();
        const Qt::Key there = up ? Qt::Key_Up : Qt::Key_Down;
        const Qt::Key back = up ? Qt::Key_Down : Qt::Key_Up;
        QTest::keyClick(control, there);
        QCOMPARE(keys.count(there), 1);
        const double stepped = spin.value();
        if (spin.steps() || stepped != before)
            QVERIFY2(up ? stepped > before : stepped < before,
                qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(stepped)));
        QTest::keyClick(control, back);
        QCOMPARE(keys.count(back), 1);
        QCOMPARE(spin.value(), before);
        // Another value typed, committed by Return.
        QString typed;
        const double ten = 10 * spin.step();
        for (double v : { before + ten, before - ten, before * 2, before / 2 }) {
            if (v >= spin.minimum() && v <= spin.maximum() && spin.read(spin.textOf(v)) != before) {
                typed = spin.textOf(v);
                break;
            }
        }
        QVERIFY(!typed.isEmpty());
        QSignalSpy finished(box, &QAbstractSpinBox::editingFinished);
        box->selectAll();
        QTest::keyClicks(control, typed);
        QTest::keyClick(control, Qt::Key_Return);
        QCOMPARE(keys.count(Qt::Key_Return), 1);
        QVERIFY(finished.count() >= 1);
        QCOMPARE(spin.shown(), typed);
        QVERIFY(spin.value() != before);
        break;
    }
    case Kind::None:
        QFAIL("not a control");
    }
    QVERIFY2(notPlayed(), "Space started the animation");
    // Every press of Space reached the control itself.
    QVERIFY(keys.count(Qt::Key_Space) >= 1);
    QVERIFY(control->hasFocus() || kindOf(control) == Kind::Press);
}

// On the view Space plays and pauses. The time-line buttons take no focus,
// and playing or pausing leaves the focus nowhere: after a click on them,
// also from a focused check box, Space pauses again.
void TestControlKeys::spacePlaysWhereNoControlAnswersIt()
{
    Fixture f(vemo::SimulMode);
    QAction *playPause = f.win.act("playPauseAct");
    QTimeLine *timeLine = f.win.scene()->timeLine();
    GraphicsView *view = f.win.view();
    view->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(playPause->isChecked());
    QCOMPARE(timeLine->state(), QTimeLine::Running);
    QTest::keyClick(f.win.w(), Qt::Key_Space);
    QVERIFY(!playPause->isChecked());
    QVERIFY(timeLine->state() != QTimeLine::Running);

    auto *bar = f.win.child<QToolBar>("timerToolBar");
    for (QAction *action : bar->actions())
        QCOMPARE(bar->widgetForAction(action)->focusPolicy(), Qt::NoFocus);
    auto *box = f.win.child<QAbstractButton>("flightPathVisibleField");
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    const bool shown = box->isChecked();
    f.win.click(playPause, bar);
    QVERIFY(playPause->isChecked());
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(f.win.w(), Qt::Key_Space);
    QVERIFY(!playPause->isChecked());
    QCOMPARE(box->isChecked(), shown);
}

VEMO_TEST_MAIN(TestControlKeys)
#include "tst_controlkeys.moc"
