/*
 * Builds controls that convert between the values a probe or field region stores and the apparatus
 * quantities a user knows. Each box that shows something pairs a follow or refresh function, which
 * recomputes the display from the item, with an input handler that writes converted values to the
 * item and then refreshes, so the box ends on what the item really holds. The item's change
 * signals run the same function, and one call at the end of the builder fills the box. Items are
 * held in QPointers, as they can be deleted while a control still exists.
 */
#include "widgets/apparatusrows.h"
#include "core/apparatus.h"
#include "core/controlranges.h"
#include "core/particles.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/fieldeditorrows.h"
#include "widgets/helmholtzdialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>
#include <functional>
#include <memory>

namespace ApparatusRows {

namespace {

    // Volts, stored with as many decimals as the values they stand for.
    constexpr ControlRange kAccelerationVoltage { 0, 1e200, 50 };
    constexpr ControlRange kPlateVoltage { 0, 1e200, 35 };

    struct Texts
    {
        Q_DECLARE_TR_FUNCTIONS(ApparatusRows)
    };

    // Refreshes a derived display whenever its widget is shown again, since the
    // scene's metres per pixel may have changed meanwhile in another dock.
    class ShowWatcher : public QObject
    {
    public:
        // The watched widget becomes the parent, so the watcher and the function it holds are
        // freed together with that widget.
        ShowWatcher(QWidget *watched, std::function<void()> refresh)
            : QObject(watched)
            , m_refresh(std::move(refresh))
        {
            watched->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *object, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                m_refresh();
            // The event is passed on, so the widget still handles its own show event.
            return QObject::eventFilter(object, event);
        }

    private:
        std::function<void()> m_refresh;
    };

} // namespace

QComboBox *particleBox(GraphicsEllipseItem *probe)
{
    auto *box = new QComboBox;
    box->setObjectName(QStringLiteral("particleField"));
    for (const Particles::Particle &p : Particles::all())
        box->addItem(p.name());
    box->addItem(Texts::tr("eigene Werte"));
    // The entry for own values comes after the listed particles, so its index equals their number:
    // with 4 particles at 0 to 3 it is 4. The range check in the activated handler relies on this
    // order.
    const int own = box->count() - 1;
    QPointer<GraphicsEllipseItem> guarded(probe);

    const auto follow = [box, guarded, own]() {
        if (!guarded)
            return;
        // A negative index means that no listed particle has this rest mass and charge, and the
        // box then shows the entry for own values.
        const int index = Particles::matching(guarded->masse(0), guarded->charge());
        FieldEditorRows::showQuietly(box, [&] { box->setCurrentIndex(index < 0 ? own : index); });
    };
    QObject::connect(probe, &GraphicsEllipseItem::masseChanged, box, follow);
    QObject::connect(probe, &GraphicsEllipseItem::chargeChanged, box, follow);
    // Only the user's choice sets values: a change that follows the probe
    // must not send anything back.
    QObject::connect(box, &QComboBox::activated, probe, [guarded, follow](int index) {
        // Choosing the entry for own values fails this check and writes nothing; follow() below
        // then puts the box back on a particle if the probe's values still match one.
        if (guarded && index >= 0 && index < Particles::all().size()) {
            const Particles::Particle &p = Particles::all().at(index);
            // Between the two setters the probe may hold the new mass with the old charge, which
            // can match no particle; the closing follow() settles the box on the finished pair.
            guarded->setMasse(p.mass);
            guarded->setCharge(p.charge);
        }
        follow();
    });
    follow();
    return box;
}

ExpDoubleSpinBox *accelerationVoltageBox(GraphicsEllipseItem *probe)
{
    ExpDoubleSpinBox *box = FieldEditorRows::expBox(kAccelerationVoltage, QStringLiteral(" V"));
    box->setObjectName(QStringLiteral("accelerationVoltageField"));
    QPointer<GraphicsEllipseItem> guarded(probe);

    const auto follow = [box, guarded]() {
        if (!guarded)
            return;
        const double m = guarded->masse(0);
        const double q = guarded->charge();
        // The voltage depends on the size of the start velocity alone: components 3 and 4 give 5.
        const double v = std::hypot(guarded->startSpeedX(), guarded->startSpeedY());
        const bool possible = q != 0 && m > 0;
        box->setEnabled(possible);
        const double u = possible ? Apparatus::voltageFromSpeed(v, m, q) : 0.0;
        // A voltage too large for a double is shown as the box's maximum, since infinity or NaN is
        // no usable field value.
        FieldEditorRows::showQuietly(
            box, [&] { box->setValue(std::isfinite(u) ? u : box->maximum()); });
    };
    QObject::connect(probe, &GraphicsEllipseItem::masseChanged, box, follow);
    QObject::connect(probe, &GraphicsEllipseItem::chargeChanged, box, follow);
    QObject::connect(probe, &GraphicsEllipseItem::startSpeedXChanged, box, follow);
    QObject::connect(probe, &GraphicsEllipseItem::startSpeedYChanged, box, follow);
    QObject::connect(box, &QDoubleSpinBox::valueChanged, probe, [guarded, follow](double u) {
        if (!guarded)
            return;
        // Both components are read before either is set; after the first setter the probe would
        // hold a mix of new x and old y, and the direction would be wrong.
        const double vx = guarded->startSpeedX();
        const double vy = guarded->startSpeedY();
        const double v = std::hypot(vx, vy);
        const double speed = Apparatus::speedFromVoltage(u, guarded->masse(0), guarded->charge());
        // Along the current start direction, +x when there is none.
        const double dx = v > 0 ? vx / v : 1.0;
        // For a start velocity of (3, 4) the direction is (0.6, 0.8), so a new speed of 10 sets
        // (6, 8). Once both components are 0 the direction is lost and the next voltage starts
        // along +x.
        const double dy = v > 0 ? vy / v : 0.0;
        guarded->setStartSpeedX(speed * dx);
        guarded->setStartSpeedY(speed * dy);
        follow();
    });
    follow();
    return box;
}

ExpDoubleSpinBox *plateVoltageBox(HomoEFieldItem *item)
{
    ExpDoubleSpinBox *box = FieldEditorRows::expBox(kPlateVoltage, QStringLiteral(" V"));
    box->setObjectName(QStringLiteral("plateVoltageField"));
    box->setStatusTip(
        Texts::tr("Die Spannung, die die Ladung im Feld durchläuft: U = E · (d + 2 px), "
                  "denn das Feld wirkt bis 2 px unter seine untere Kante"));
    QPointer<HomoEFieldItem> guarded(item);
    // Remembers the scene whose change of scale is already connected, so that repeated refreshes
    // don't add a connection each time. It is shared because copies of the lambda must see the
    // same pointer.
    auto watched = std::make_shared<QPointer<SimulScene>>();

    // The height the field acts over, in metres: the bounding rectangle's,
    // the drawn height and 2 px more (isInField), so that the voltage shown
    // is the one a crossing charge gains. 0 while the region is in no scene.
    const auto spacing = [guarded]() {
        // A bounding height of 100 px at 0.001 m per pixel gives 0.1 m, so a field of 500 V/m
        // shows as 50 V.
        auto *scene = guarded ? qobject_cast<SimulScene *>(guarded->scene()) : nullptr;
        return scene ? guarded->boundingRect().height() * scene->meterPerPx() : 0.0;
    };
    // Shared, so that the scene's change of scale can call it too.
    auto follow = std::make_shared<std::function<void()>>();
    *follow = [box, guarded, spacing, watched, weak = std::weak_ptr(follow)]() {
        if (!guarded)
            return;
        // The scene is looked up on each refresh, as the item may enter one after the box was
        // built.
        auto *scene = qobject_cast<SimulScene *>(guarded->scene());
        if (scene && *watched != scene) {
            *watched = scene;
            // The connection holds a weak pointer, as does the function itself: a strong one
            // inside the function would be a cycle that is never freed.
            QObject::connect(scene, &SimulScene::meterPerPxChanged, box, [weak]() {
                if (const auto f = weak.lock())
                    (*f)();
            });
        }
        box->setEnabled(spacing() > 0);
        FieldEditorRows::showQuietly(box,
            [&] { box->setValue(Apparatus::voltageFromField(guarded->fieldPower(), spacing())); });
    };
    // This copy owns the function strongly and keeps it alive through the connections and the
    // ShowWatcher that hold it.
    const auto refresh = [follow]() { (*follow)(); };
    QObject::connect(item, &HomoEFieldItem::fieldPowerChanged, box, refresh);
    QObject::connect(item, &FieldItem::heightChanged, box, refresh);
    QObject::connect(
        box, &QDoubleSpinBox::valueChanged, item, [guarded, spacing, refresh](double u) {
            const double d = spacing();
            // Outside a scene the spacing is 0 and the field would come from a division by zero,
            // so the entry is dropped and refresh() restores the display.
            if (guarded && d > 0)
                guarded->setFieldPower(Apparatus::fieldFromVoltage(u, d));
            refresh();
        });
    new ShowWatcher(box, refresh);
    refresh();
    return box;
}

QPushButton *helmholtzButton(HomoBFieldItem *item)
{
    auto *button = new QPushButton(Texts::tr("Helmholtz-Spulen…"));
    button->setObjectName(QStringLiteral("helmholtzButton"));
    button->setStatusTip(Texts::tr("Die Flussdichte aus Windungszahl, Stromstärke und Radius eines "
                                   "Helmholtz-Spulenpaares berechnen"));
    QPointer<HomoBFieldItem> guarded(item);
    QObject::connect(button, &QPushButton::clicked, item, [button, guarded]() {
        HelmholtzDialog dialog(button->window());
        // exec() runs its own event loop, in which the region may be deleted, so the pointer is
        // tested after the dialog has closed.
        if (dialog.exec() == QDialog::Accepted && guarded)
            guarded->setFluxDensity(dialog.fluxDensity());
    });
    return button;
}

} // namespace ApparatusRows
