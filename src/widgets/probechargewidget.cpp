/*
 * Builds the form for the probe: position, start speed, charge and mass, and a foldable group for
 * a beam of particles. The probe holds the values; fields send entries to its setters and show
 * what its signals announce. The plain fields are bound one by one with FieldEditorRows::follow,
 * and remain unfilled until the probe announces its values. The beam group instead has one signal
 * for all its settings, upon which a local function refreshes the whole group, and it fills itself
 * while being built.
 */
#include "widgets/probechargewidget.h"
#include "core/controlranges.h"
#include "probe/graphicsellipseitem.h"
#include "widgets/apparatusrows.h"
#include "widgets/decimalspinbox.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/editorcommits.h"
#include "widgets/fieldeditorrows.h"
#include "widgets/wholespinbox.h"
#include "core/particles.h"

#include <QPointer>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A decimal field of the beam: its range, a suffix, and every typed value
// taken on Enter or when the field is left.
DecimalSpinBox *beamField(const char *name, const ControlRange &range, const QString &suffix)
{
    auto *box = new DecimalSpinBox;
    box->setObjectName(QLatin1String(name));
    // Set before the range, whose limits QDoubleSpinBox rounds to the current number of decimals.
    box->setDecimals(range.decimals);
    box->setRange(range.minimum, range.maximum);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false);
    return box;
}

} // namespace

// Three local functions and connections do the work here: unfold shows or hides the rows, follow
// copies the probe's beam settings into the controls, and the connections carry the user's entries
// to the probe. Inside this method the plain name follow means that local function, not the
// template in FieldEditorRows.
QGroupBox *ProbeChargeWidget::beamGroup(GraphicsEllipseItem *probe)
{
    using FieldEditorRows::addRow;
    using namespace ControlRanges;
    auto *particles = new WholeSpinBox;
    particles->setObjectName(QStringLiteral("beamParticlesField"));
    particles->setRange(1, kMaxBeamParticles);
    particles->setKeyboardTracking(false);
    DecimalSpinBox *speedSpread
        = beamField("beamSpeedSpreadField", kSpeedSpread, QStringLiteral(" %"));
    speedSpread->setPrefix(QStringLiteral("± "));
    DecimalSpinBox *angleSpread
        = beamField("beamAngleSpreadField", kAngleSpread, QStringLiteral(" °"));
    angleSpread->setPrefix(QStringLiteral("± "));
    auto *second = new QComboBox;
    second->setObjectName(QStringLiteral("beamSecondParticleField"));
    // The entries stand in the order of Particles::all(), so an index in the box is also an index
    // in that list. The code below relies on this in both directions.
    for (const Particles::Particle &p : Particles::all())
        second->addItem(p.name());
    second->addItem(tr("eigene Werte"));
    // The entry for own values comes after all particles: with four particles they have the
    // indices 0 to 3 and this one has 4.
    const int own = second->count() - 1;
    DecimalSpinBox *share = beamField("beamSecondShareField", kSecondShare, QStringLiteral(" %"));

    // Folded while no beam is set, so that the form stays as short as it
    // was; switching it off sends the probe alone again.
    auto *group = new QGroupBox(tr("Strahl"));
    group->setObjectName(QStringLiteral("beamGroup"));
    group->setCheckable(true);
    // Needed because setCheckable(true) leaves a group box checked.
    group->setChecked(false);
    auto *grid = new QGridLayout;
    addRow(grid, 0, tr("Anzahl:"), particles);
    addRow(grid, 1, tr("Streuung v:"), speedSpread);
    addRow(grid, 2, tr("Streuung Richtung:"), angleSpread);
    addRow(grid, 3, tr("Zweites Teilchen:"), second);
    addRow(grid, 4, tr("Anteil:"), share);
    group->setLayout(grid);

    using Probe = GraphicsEllipseItem;
    // Becomes null when the probe is destroyed, so the lambdas can test for that before they use
    // it.
    QPointer<Probe> guarded(probe);
    const auto unfold = [group](bool open) {
        // Only direct children, that is the labels and controls of the rows. Parts inside a
        // control, such as the line edit of a spin box, keep the visibility their control gave
        // them.
        for (QWidget *w : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            w->setVisible(open);
    };
    const auto follow = [=]() {
        if (!guarded)
            return;
        const Beam::Settings &b = guarded->beamSettings();
        // This only ever opens the group. Default settings do not fold it, so a group the user has
        // just opened stays open although nothing is set yet.
        if (b != Beam::Settings() && !group->isChecked()) {
            FieldEditorRows::showQuietly(group, [&] { group->setChecked(true); });
            // Must be called here, because setChecked does not emit clicked, the signal that
            // unfolds the group for the user.
            unfold(true);
        }
        FieldEditorRows::showQuietly(particles, [&] { particles->setValue(b.particles); });
        FieldEditorRows::showQuietly(speedSpread, [&] { speedSpread->setValue(b.speedSpread); });
        FieldEditorRows::showQuietly(angleSpread, [&] { angleSpread->setValue(b.angleSpread); });
        FieldEditorRows::showQuietly(share, [&] { share->setValue(b.secondShare); });
        // The probe stores mass and charge, not a particle, so the entry is looked up from the
        // two. A negative index means that no listed particle fits, and the entry for own values
        // is shown.
        const int index = Particles::matching(b.secondMasse, b.secondCharge);
        FieldEditorRows::showQuietly(
            second, [&] { second->setCurrentIndex(index < 0 ? own : index); });
        // The spreads and the mix need a beam of two or more.
        const bool beam = b.particles >= 2;
        // The number of particles itself stays enabled: at 1 the four other controls are off, and
        // raising it to 2 turns them on.
        speedSpread->setEnabled(beam);
        angleSpread->setEnabled(beam);
        second->setEnabled(beam);
        share->setEnabled(beam);
    };
    connect(probe, &Probe::beamSettingsChanged, group, follow);
    // clicked comes only from the user, unlike toggled, so opening the group from follow does not
    // arrive here. Opening alone changes no setting; closing puts the default settings back, and
    // with those follow does not open the group again.
    connect(group, &QGroupBox::clicked, probe, [=](bool open) {
        unfold(open);
        if (!open && guarded) {
            guarded->setBeamSettings(Beam::Settings());
            EditorCommits::announceValue(group);
        }
    });
    connect(particles, qOverload<int>(&QSpinBox::valueChanged), probe, &Probe::setBeamParticles);
    const auto changed = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(speedSpread, changed, probe, &Probe::setBeamSpeedSpread);
    connect(angleSpread, changed, probe, &Probe::setBeamAngleSpread);
    connect(share, changed, probe, &Probe::setBeamSecondShare);
    // Only the user's choice sets values, as in the probe's own choice.
    connect(second, &QComboBox::activated, probe, [second, guarded, follow](int index) {
        // The entry for own values has the index Particles::all().size() and fails this test, so
        // choosing it leaves mass and charge alone.
        if (guarded && index >= 0 && index < Particles::all().size()) {
            const Particles::Particle &p = Particles::all().at(index);
            guarded->setBeamSecondParticle(p.mass, p.charge);
        }
        // Brings the box back in line with the probe. If own values were chosen while the stored
        // mass and charge still fit a listed particle, the box returns to that particle.
        follow();
        EditorCommits::announceValue(second);
    });
    // Folding comes first, then follow, which opens the group again if the probe already has a
    // beam. The other way round, a set beam would end up hidden under a checked title.
    unfold(false);
    follow();
    return group;
}

ProbeChargeWidget::ProbeChargeWidget(
    QWidget *parent, Qt::WindowFlags flags, GraphicsEllipseItem *probe)
    : QWidget(parent, flags)
    , m_probe(probe)
{
    using FieldEditorRows::addRow;
    using FieldEditorRows::expBox;
    // Values that may be tiny are stored with 50 decimals.
    using namespace ControlRanges;
    DecimalSpinBox *x = FieldEditorRows::lengthBox(kProbePosition);
    DecimalSpinBox *y = FieldEditorRows::lengthBox(kProbePosition);
    ExpDoubleSpinBox *speedX = expBox(kStartSpeed, QStringLiteral(" m/s"));
    ExpDoubleSpinBox *speedY = expBox(kStartSpeed, QStringLiteral(" m/s"));
    // expBox turns keyboard tracking off, which matters for typed exponents: on the way to 1.6e-19
    // the value 1.6 is not passed to the probe.
    ExpDoubleSpinBox *charge = expBox(kCharge, tr(" As"));
    charge->setObjectName(QStringLiteral("chargeField"));
    ExpDoubleSpinBox *masse = expBox(kMasse, QStringLiteral(" kg"));

    auto *geometry = new QGroupBox(tr("Geometrie"));
    auto *geometryGrid = new QGridLayout;
    addRow(geometryGrid, 1, tr("x:"), x);
    addRow(geometryGrid, 2, tr("y:"), y);
    addRow(geometryGrid, 3, tr("Startgeschwindigkeit x:"), speedX);
    addRow(geometryGrid, 4, tr("Startgeschwindigkeit y:"), speedY);
    addRow(geometryGrid, 5, tr("Beschleunigungsspannung:"),
        ApparatusRows::accelerationVoltageBox(probe));
    geometry->setLayout(geometryGrid);

    auto *constants = new QGroupBox(tr("Konstanten"));
    auto *constantsGrid = new QGridLayout;
    addRow(constantsGrid, 0, tr("Ladung:"), charge);
    addRow(constantsGrid, 1, tr("Masse:"), masse);
    addRow(constantsGrid, 2, tr("Teilchen:"), ApparatusRows::particleBox(probe));
    constants->setLayout(constantsGrid);

    auto *layout = new QVBoxLayout;
    layout->addWidget(geometry);
    layout->addWidget(constants);
    // Unlike the fields above, this group reads the probe's settings at once, so it is already
    // right when the form appears.
    layout->addWidget(beamGroup(probe));
    layout->addStretch();
    setLayout(layout);

    setTabOrder(x, y);
    setTabOrder(y, speedY);
    setTabOrder(speedY, speedX);

    // The probe holds every value; the fields only show (quietly, follow)
    // and forward them.
    // The values arrive through the probe's change signals, starting with
    // its defaults right after this form is built.
    using Probe = GraphicsEllipseItem;
    const auto changed = qOverload<double>(&QDoubleSpinBox::valueChanged);
    // Each pair below forms one loop: an entry goes to the setter, and the probe's announcement
    // comes back through follow, which blocks the field's signals and so ends it. A value the
    // field has to round for display is therefore not written back to the probe.
    connect(x, changed, probe, &Probe::setScenePosX);
    FieldEditorRows::follow(probe, &Probe::ScenePosXChanged, x, &QDoubleSpinBox::setValue);
    connect(y, changed, probe, &Probe::setScenePosY);
    FieldEditorRows::follow(probe, &Probe::ScenePosYChanged, y, &QDoubleSpinBox::setValue);
    connect(speedX, changed, probe, &Probe::setStartSpeedX);
    FieldEditorRows::follow(probe, &Probe::startSpeedXChanged, speedX, &QDoubleSpinBox::setValue);
    connect(speedY, changed, probe, &Probe::setStartSpeedY);
    FieldEditorRows::follow(probe, &Probe::startSpeedYChanged, speedY, &QDoubleSpinBox::setValue);
    connect(charge, changed, probe, &Probe::setCharge);
    FieldEditorRows::follow(probe, &Probe::chargeChanged, charge, &QDoubleSpinBox::setValue);
    connect(masse, changed, probe, &Probe::setMasse);
    FieldEditorRows::follow(probe, &Probe::masseChanged, masse, &QDoubleSpinBox::setValue);
}
