/*
 * Checks that forms showing an item's or the scene's values never send a handed value back, since
 * such an echo would round or re-record what the holder already has. One test works on single
 * forms: makeForm builds a scene, a form and a change, and the test compares what the controls
 * show before and after while spies watch their value signals. The other two drive a real window
 * with the mouse: arrange sets up the same three items each time, gestures follow, and the saved
 * bytes or the undo stack are compared. Because those bytes are fixed, positions, zoom, gesture
 * order and stacking values belong to the expected result.
 */
#include "comfortwindow.h"
#include "testsupport.h"

#include "core/particles.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/animationsettingswidget.h"
#include "widgets/calculationsettingswidget.h"
#include "widgets/probechargewidget.h"
#include "widgets/probedatawidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {

// A form and the change of its holders that gives every control of the form
// another value to show.
struct Form
{
    // Declared first, so it is destroyed last: members go in reverse order, and a widget held by
    // 'owned' is gone before the scene it was built on.
    std::unique_ptr<SimulScene> scene = std::make_unique<SimulScene>();
    QWidget *widget = nullptr; // owned by its holder or by 'owned'
    std::unique_ptr<QWidget> owned;
    // Captures raw pointers to the scene or its items, so it may be called only while this Form
    // lives.
    std::function<void()> change;
};

// One value per form under test; each needs a case in makeForm and a row in
// handedValueEmitsNothing_data.
enum FormKind {
    EEditor,
    BEditor,
    PlateEditor,
    ProbeEditor,
    CalculationForm,
    AnimationForm,
    DataForm
};

// Connects and adds a new item as one step, and returns it with its own type so the caller can
// reach its setters. The scene owns the item from addItem on.
template<typename Item> Item *addField(SimulScene *scene, Item *item)
{
    scene->connectFieldItem(item);
    scene->addItem(item);
    item->setPos(40, 40);
    return item;
}

// Builds the form in its starting state and leaves the change uncalled, so the test can note the
// shown values in between. A setter that repeats the starting value would make the test fail with
// "shows no new value"; a new control in a form therefore needs a line in the matching change.
Form makeForm(FormKind kind)
{
    Form f;
    SimulScene *scene = f.scene.get();
    switch (kind) {
    case EEditor: {
        auto *e = addField(scene, new HomoEFieldItem(QRectF(0, 0, 100, 80)));
        f.widget = e->editorWidget();
        f.change = [e] {
            e->setRotation(30);
            // Three decimals are finer than the 0.01 px the editor keeps, so a control that sent
            // its rounded value back would do so here.
            e->setPos(12.345, 67.891);
            e->handleSceneChange({});
            e->setRectF(QRectF(0, 0, 123.456, 77.777));
            e->setFieldPower(1234.5);
            e->setFrequency(50);
            e->setPhase(12.5);
        };
        break;
    }
    case BEditor: {
        auto *b = addField(scene, new HomoBFieldItem(QRectF(0, 0, 100, 80)));
        f.widget = b->editorWidget();
        f.change = [b] {
            b->setPos(-12.345, 7.891);
            // Called after setPos, so that whatever it passes on is read from the new position.
            b->handleSceneChange({});
            b->setRectF(QRectF(0, 0, 123.456, 77.777));
            b->setIsDirectionIntoPlane(false);
            b->setFluxDensity(0.5);
        };
        break;
    }
    case PlateEditor: {
        auto *s = addField(scene, new StopperItem(QPointF(0, 0), QPointF(120, 0)));
        f.widget = s->editorWidget();
        f.change = [s] {
            // For a negative angle the shown and the handed number differ (-1 stands as 359),
            // which makes an echo most likely here.
            s->setRotation(-1);
            s->setPos(12.345, 67.891);
            s->handleSceneChange({});
            s->setRectF(QRectF(0, 0, 123.456, 10));
        };
        break;
    }
    case ProbeEditor: {
        GraphicsEllipseItem *probe = scene->probeItem();
        f.widget = probe->probeChargeWidget();
        // Unlike the field editors, this widget is deleted by the Form; the raw pointer in
        // f.widget stays valid until then.
        f.owned.reset(f.widget);
        f.change = [probe] {
            probe->setPos(10.555, -20.254);
            probe->handleSceneChange({});
            probe->setStartSpeedX(1e5);
            probe->setStartSpeedY(-2e5);
            // A particle of the table, so that the particle box changes too.
            const Particles::Particle &p = Particles::all().last();
            // Charge and mass are set one after the other, and only both together match the
            // table's last particle.
            probe->setCharge(p.charge);
            probe->setMasse(p.mass);
            // The beam, its second particle one of the table too.
            Beam::Settings beam;
            beam.particles = 7;
            beam.speedSpread = 12.5;
            beam.angleSpread = 3.5;
            // The first particle of the table, where the probe takes the last, so the two particle
            // choices are not fed from the same entry.
            beam.secondMasse = Particles::all().first().mass;
            beam.secondCharge = Particles::all().first().charge;
            beam.secondShare = 20;
            probe->setBeamSettings(beam);
        };
        break;
    }
    case CalculationForm:
        f.owned = std::make_unique<CalculationSettingsWidget>(scene);
        f.widget = f.owned.get();
        f.change = [scene] {
            scene->setSteps(1000);
            scene->setTimePerStep(2e-9);
            scene->probeItem()->setAdaptiveStepControl(false);
            // Set although the control was just switched off: the length has a control of its own,
            // which must show a new value too.
            scene->probeItem()->setAdaptiveStepLength(0.5);
            scene->setMeterPerPx(0.001);
            scene->setIntegrationMethod(Exact::Method::Exact);
        };
        break;
    case AnimationForm:
        f.owned = std::make_unique<AnimationSettingsWidget>(scene, 12.5);
        f.widget = f.owned.get();
        f.change = [scene] {
            scene->setFlightPathVisible(false);
            scene->setPxPerSec(42.125);
        };
        break;
    case DataForm:
        f.owned = std::make_unique<ProbeDataWidget>(scene);
        f.widget = f.owned.get();
        // Inverts the current state instead of setting a fixed one, so it is a change whatever the
        // scene starts with.
        f.change = [scene] { scene->setScenePosLablesActive(!scene->scenePosLablesActive()); };
        break;
    }
    // The scene lives on the heap, so its address, and with it the pointers held by the change,
    // stays the same when the Form is handed out.
    return f;
}

// What a control shows, and a spy on the signal it sends its value with.
QString shownState(QWidget *control)
{
    // The text rather than the number: it is what the user sees, after rounding and with any
    // prefix or suffix.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
        return spin->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return QString::number(combo->currentIndex());
    // Controls of other kinds have no comparable state. The test doesn't get here with them, as
    // valueSpy gives them no spy.
    return QString();
}

// Tests for the concrete spin box classes, since their common base has no valueChanged signal.
// Null means the widget carries no value and is to be skipped.
std::unique_ptr<QSignalSpy> valueSpy(QWidget *control)
{
    if (qobject_cast<QDoubleSpinBox *>(control))
        return std::make_unique<QSignalSpy>(control, SIGNAL(valueChanged(double)));
    if (qobject_cast<QSpinBox *>(control))
        return std::make_unique<QSignalSpy>(control, SIGNAL(valueChanged(int)));
    // A plain push button has no on or off state to show, so it is left out.
    if (qobject_cast<QAbstractButton *>(control)
        && static_cast<QAbstractButton *>(control)->isCheckable())
        return std::make_unique<QSignalSpy>(control, SIGNAL(toggled(bool)));
    if (qobject_cast<QComboBox *>(control))
        return std::make_unique<QSignalSpy>(control, SIGNAL(currentIndexChanged(int)));
    return nullptr;
}

// Names a control in failure messages; the class is included because the object name can be empty.
QString describe(QWidget *control)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(control->metaObject()->className()), control->objectName());
}

// The fixed arrangement of the window tests below.
struct Arranged
{
    // Pointers only: the window's scene owns the items, so they are valid as long as the
    // ComfortWindow.
    HomoEFieldItem *e = nullptr;
    HomoBFieldItem *b = nullptr;
    StopperItem *s = nullptr;
};

// The window's counterpart of addField, with a chosen position and stacking value, since both
// enter the saved arrangement.
template<typename T> T *place(ComfortWindow &w, T *item, QPointF pos, double z)
{
    w.scene()->connectFieldItem(item);
    w.scene()->addItem(item);
    item->setPos(pos);
    item->setZValue(z);
    return item;
}

Arranged arrange(ComfortWindow &w)
{
    Arranged a;
    // Tiny offsets give the three items distinct, rising stacking values. Near 10 a double
    // resolves steps of about 2e-15, so offsets of 1e-10 are kept apart.
    a.e = place(w, new HomoEFieldItem(QRectF(0, 0, 100, 80)), QPointF(40, 40), 10 + 1e-10);
    a.b = place(w, new HomoBFieldItem(QRectF(0, 0, 100, 80)), QPointF(200, 40), 10 + 2e-10);
    a.s = place(w, new StopperItem(QPointF(0, 0), QPointF(120, 0)), QPointF(40, 200), 10 + 3e-10);
    // Outside the three items. The probe drag in gesturesSaveTheSameBytes starts at this very
    // point, so the two have to change together.
    w.probe()->setPos(-60, -60);
    w.view()->centerOn(150, 150);
    ComfortWindow::settle();
    return a;
}

// Clicks the middle of the item's rectangle, mapped through its own transform, so it hits turned
// and moved items as well. Without a modifier the item becomes the only selected one; with Ctrl it
// joins the selection.
void clickItem(ComfortWindow &w, FieldItem *item, Qt::KeyboardModifiers modifiers = {})
{
    const QPoint p = w.at(item->mapToScene(item->rectF().center()));
    QTest::mouseClick(w.viewport(), Qt::LeftButton, modifiers, p);
    ComfortWindow::settle();
}

// Rounds by way of the decimal text, giving the double nearest to that text, as a field with two
// decimals would: 63.304 becomes "63.30" and then 63.3.
double twoDecimals(double v)
{
    return QString::number(v, 'f', 2).toDouble();
}

} // namespace

// Lets FormKind be a column type of the test data; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FormKind)

class TestEditorsOnlyShow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initVemoResources(); }

    void handedValueEmitsNothing_data()
    {
        QTest::addColumn<FormKind>("kind");
        QTest::newRow("electric field editor") << EEditor;
        QTest::newRow("magnetic field editor") << BEditor;
        QTest::newRow("plate editor") << PlateEditor;
        QTest::newRow("probe editor") << ProbeEditor;
        QTest::newRow("calculation settings") << CalculationForm;
        QTest::newRow("animation settings") << AnimationForm;
        QTest::newRow("probe data") << DataForm;
    }

    // Every value control of every form shows what its holder announces and
    // sends nothing back: its value signal stays silent.
    void handedValueEmitsNothing()
    {
        QFETCH(FormKind, kind);
        Form form = makeForm(kind);
        QVERIFY(form.widget);
        // Shown and settled before the spies exist, so signals sent while the form first appears
        // are not counted.
        form.widget->show();
        ComfortWindow::settle();

        // Three parallel lists: the same index means the same control, the text it showed and its
        // spy.
        QList<QWidget *> controls;
        QList<QString> before;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        const QList<QWidget *> children = form.widget->findChildren<QWidget *>();
        for (QWidget *child : children) {
            // The duration goes out as the form's own value (durationChanged),
            // on which the window stops the animation: it is announced back.
            if (child->objectName() == QLatin1String("durationField"))
                continue;
            std::unique_ptr<QSignalSpy> spy = valueSpy(child);
            if (!spy)
                continue;
            controls << child;
            before << shownState(child);
            spies.push_back(std::move(spy));
        }
        // Without this, a form whose controls were not found would pass with nothing checked.
        QVERIFY(!controls.isEmpty());

        form.change();
        // Gives delayed updates and echoes the chance to happen before the checks.
        ComfortWindow::settle();

        for (int i = 0; i < controls.size(); ++i) {
            // Both checks are needed: a control that never received the value would be silent as
            // well.
            QVERIFY2(shownState(controls.at(i)) != before.at(i),
                qPrintable(describe(controls.at(i)) + " shows no new value"));
            QVERIFY2(spies.at(i)->isEmpty(),
                qPrintable(describe(controls.at(i)) + " sent a handed value back"));
        }
    }

    // Items moved, turned and resized in the window are saved with the same
    // bytes as before the editors stopped sending values back: an item whose
    // editor exists stands as the editor shows it (the turned corner and the
    // sizes rounded to 0.01 px, an angle below 0 as 359), one never shown
    // alone keeps what the gesture gave it.
    void gesturesSaveTheSameBytes()
    {
        ComfortWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.w()));
        const Arranged a = arrange(w);
        // Zoomed, so that mouse steps are fractions of a scene pixel.
        w.view()->scale(1.37, 1.37);
        // Centred again because zooming can move the middle of the view, and the gestures need
        // their targets visible.
        w.view()->centerOn(150, 150);
        ComfortWindow::settle();

        clickItem(w, a.e);
        // The centre is mapped anew for each gesture, as the one before may have moved it. What
        // the two wheel steps leave is checked below as a rotation of 5.
        w.wheel(a.e->mapToScene(a.e->rectF().center()), Qt::ControlModifier);
        w.wheel(a.e->mapToScene(a.e->rectF().center()), Qt::ShiftModifier, -120);
        ComfortWindow::settle();
        w.drag(a.e->mapToScene(a.e->rectF().center()),
            a.e->mapToScene(a.e->rectF().center()) + QPointF(23.3, 11.7));
        ComfortWindow::settle();
        {
            // The right handle (sixth), pressed at its middle.
            QGraphicsRectItem *handle = w.scene()->resizeHandles().at(5);
            const QPointF grip = handle->scenePos() + QPointF(3.5, 3.5);
            w.drag(grip, grip + QPointF(17.1, 0));
            ComfortWindow::settle();
        }

        clickItem(w, a.s);
        // The plate starts at 0, so this one step backwards leaves -1, which must end as 359.
        w.wheel(a.s->mapToScene(a.s->rectF().center()), Qt::ShiftModifier, -120);
        ComfortWindow::settle();
        w.drag(a.s->mapToScene(a.s->rectF().center()),
            a.s->mapToScene(a.s->rectF().center()) + QPointF(-9.9, 13.1));
        ComfortWindow::settle();

        // The magnetic field is only ever selected together with another.
        clickItem(w, a.e);
        clickItem(w, a.b, Qt::ControlModifier);
        w.drag(a.b->mapToScene(a.b->rectF().center()),
            a.b->mapToScene(a.b->rectF().center()) + QPointF(5.3, 7.7));
        ComfortWindow::settle();

        // The probe, dragged in the probe placing mode.
        QToolBar *editBar = w.child<QToolBar>("editToolBar");
        w.click(w.act("sceneModeAct4"), editBar);
        w.drag(QPointF(-60, -60), QPointF(-41.3, -33.9));
        ComfortWindow::settle();

        // The rule: every shown item's corner and sizes at two decimals.
        QCOMPARE(a.e->rotation(), 5);
        QCOMPARE(a.s->rotation(), 359);
        // The magnetic field is left out: it was not shown alone and keeps its unrounded position,
        // which is covered by the bytes alone.
        for (FieldItem *item : { static_cast<FieldItem *>(a.e), static_cast<FieldItem *>(a.s) }) {
            QCOMPARE(item->scenePos().x(), twoDecimals(item->scenePos().x()));
            QCOMPARE(item->scenePos().y(), twoDecimals(item->scenePos().y()));
            QCOMPARE(item->rectF().width(), twoDecimals(item->rectF().width()));
        }
        QCOMPARE(w.probe()->scenePos().x(), twoDecimals(w.probe()->scenePos().x()));
        QCOMPARE(w.probe()->scenePos().y(), twoDecimals(w.probe()->scenePos().y()));

        // Compared last, so that a broken rounding rule is reported by its value first. The hex
        // text is also the failure message, showing what was written instead.
        const QByteArray bytes = w.arrangementBytes();
        QVERIFY2(bytes.toHex() == kGestureBytes, bytes.toHex().constData());
    }

    // Undo applies an item's record once: the strength slot, which announces
    // every call, is called once, and the item ends exactly as recorded.
    void undoAppliesARecordOnce()
    {
        ComfortWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.w()));
        const Arranged a = arrange(w);
        QUndoStack *stack = w.w()->undoStack();
        // Drops whatever arranging recorded, so the count of 1 below stands for the wheel step
        // alone.
        stack->clear();
        clickItem(w, a.e);
        // Taken after the click, because selecting the item can already round its values to what
        // the editor shows.
        const QByteArray before = w.arrangementBytes();
        w.wheel(a.e->mapToScene(a.e->rectF().center()), Qt::ControlModifier);
        ComfortWindow::settle();
        QCOMPARE(stack->count(), 1);

        // Attached after the wheel step, so they count the undo alone. The step didn't change the
        // strength, yet one announcement is expected, because the record sets it too; a second
        // application would give 2.
        QSignalSpy strength(a.e, &HomoEFieldItem::fieldPowerChanged);
        QSignalSpy turned(a.e, qOverload<int>(&FieldItem::rotationChanged));
        stack->undo();
        ComfortWindow::settle();
        QCOMPARE(strength.count(), 1);
        QCOMPARE(turned.count(), 1);
        QCOMPARE(a.e->rotation(), 0);
        QCOMPARE(w.arrangementBytes(), before);
    }

private:
    // Hex text, not raw bytes, so it is compared with toHex() of an arrangement.
    static const QByteArray kGestureBytes;
};

// Written (as hex) by the program before its editors stopped sending values
// back, from the same gestures.
const QByteArray TestEditorsOnlyShow::kGestureBytes
    = "1f20d486000000010000000600000006003ddb7cdfd9d7bdbb0000000200000493e000000006003f847ae147"
      "ae147b0000000600405680000000000000000002000000753000000001000100000007000000060039b279dc"
      "8abb37300000000600bc079ca10c924223000000060000000000000000000000000600000000000000000000"
      "00001a00c044ce147ae147aec040ca3d70a3d70a00000006003f847ae147ae147b0000000100010000000600"
      "00000200000100010000001a0040557f85d7e60c65404ddabe1222f6ac000000140000000000000000000000"
      "000000000000405900000000000040540000000000000000000600402400000000dbe7000000020000000005"
      "00000006004024000000000000000000060000000200000100020000001a004069a380ef2eb71f4047a64e7b"
      "54166c0000001400000000000000000000000000000000004059000000000000405400000000000000000006"
      "00402400000001b7ce00000001000100000006003ef4f8b588e368f100000005000000020000010003000000"
      "1a00403dc7331e1648a9406aa48c08e7719d000000140000000000000000000000000000000000405e000000"
      "0000004024000000000000000000060040240000000293b5000000020000000167";

VEMO_TEST_MAIN(TestEditorsOnlyShow)
#include "tst_editorsonlyshow.moc"
