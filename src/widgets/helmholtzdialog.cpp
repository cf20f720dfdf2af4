/*
 * Computes the flux density of a Helmholtz pair from three entry fields and shows it in a label
 * that follows every change. Each field's valueChanged runs showFluxDensity, which reads the
 * fields through fluxDensity and writes the label. The result is not stored: fluxDensity works it
 * out from the fields on each call, so a caller can also ask for it after the dialog was accepted.
 */
#include "widgets/helmholtzdialog.h"
#include "core/apparatus.h"
#include "core/controlranges.h"
#include "core/numbertext.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/fieldeditorrows.h"
#include "widgets/whatsthis.h"
#include "widgets/wholespinbox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

HelmholtzDialog::HelmholtzDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Helmholtz-Spulen"));
    m_windings = new WholeSpinBox;
    m_windings->setObjectName(QStringLiteral("helmholtzWindings"));
    m_windings->setRange(1, 1000000);
    // A school pair (130 windings, 15 cm) as the start.
    m_windings->setValue(130);
    m_current = FieldEditorRows::expBox(ControlRange { 0, 1e6, 10 }, QStringLiteral(" A"));
    m_current->setObjectName(QStringLiteral("helmholtzCurrent"));
    m_current->setValue(1.0);
    // The minimum above zero matters because the radius is the divisor of the formula. It needs
    // the ten decimals: rounded to fewer than six it would become 0.
    m_radius = FieldEditorRows::expBox(ControlRange { 1e-6, 1e3, 10 }, QStringLiteral(" m"));
    m_radius->setObjectName(QStringLiteral("helmholtzRadius"));
    m_radius->setValue(0.15);
    // Typed values show their result at once.
    m_windings->setKeyboardTracking(true);
    // expBox switches keyboard tracking off, so this has to come after it; otherwise the result
    // would wait for Enter or for the field to lose focus.
    m_current->setKeyboardTracking(true);
    m_radius->setKeyboardTracking(true);
    m_result = new QLabel;
    m_result->setObjectName(QStringLiteral("helmholtzResult"));
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The rows sit in a widget of their own, so that each value knows the
    // label of its row (the "Was ist das?" texts are found by it).
    auto *rows = new QWidget;
    auto *grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    FieldEditorRows::addRow(grid, 0, tr("Windungszahl je Spule:"), m_windings);
    FieldEditorRows::addRow(grid, 1, tr("Stromstärke:"), m_current);
    FieldEditorRows::addRow(grid, 2, tr("Radius der Spulen:"), m_radius);
    FieldEditorRows::addRow(grid, 3, tr("Flussdichte(B):"), m_result);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("B = (4/5)^(3/2) · μ0 · n · I / R")));
    layout->addWidget(rows);
    layout->addWidget(buttons);
    WhatsThis::apply(this);

    // Connected only after the starting values are set and m_result exists, since showFluxDensity
    // reads all three fields and writes that label.
    connect(m_windings, &QSpinBox::valueChanged, this, &HelmholtzDialog::showFluxDensity);
    connect(m_current, &QDoubleSpinBox::valueChanged, this, &HelmholtzDialog::showFluxDensity);
    connect(m_radius, &QDoubleSpinBox::valueChanged, this, &HelmholtzDialog::showFluxDensity);
    // The starting values were set before the connections, so the first result needs this call. By
    // the formula above, 130 windings, 1 A and 0.15 m give about 7.79e-4 T.
    showFluxDensity();
}

double HelmholtzDialog::fluxDensity() const
{
    return Apparatus::helmholtzFluxDensity(
        m_windings->value(), m_current->value(), m_radius->value());
}

void HelmholtzDialog::showFluxDensity()
{
    m_result->setText(formatGeneral(fluxDensity(), 4) + QStringLiteral(" T"));
}
