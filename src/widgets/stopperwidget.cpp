/*
 * Builds the edit form for one plate: a geometry group whose boxes are bound to the item, and a
 * detector group that displays the item's beam hits. Editing runs through the shared row and
 * binding helpers, while the hit display is refreshed by the item's own signal.
 */
#include "widgets/stopperwidget.h"
#include "core/controlranges.h"
#include "core/fieldkinds.h"
#include "fields/stopperitem.h"
#include "widgets/decimalspinbox.h"
#include "widgets/fieldeditorrows.h"
#include "widgets/hithistogram.h"

#include <QLabel>

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace FieldEditorRows;

StopperWidget::StopperWidget(QWidget *parent, Qt::WindowFlags flags, StopperItem *item)
    : QWidget(parent, flags)
    , m_item(item)
{
    // A plate keeps its drawn height: the form offers no height and no
    // physical value.
    QSpinBox *rotation = rotationBox();
    DecimalSpinBox *x = lengthBox(ControlRanges::kFieldPosition);
    DecimalSpinBox *y = lengthBox(ControlRanges::kFieldPosition);
    // The size boxes take what the kind allows.
    const FieldKinds::FieldKind &kind = *FieldKinds::fieldKind(StopperItem::Type);
    DecimalSpinBox *width = lengthBox(kind.width);

    auto *geometryGrid = new QGridLayout;
    addRow(geometryGrid, 0, tr("Rotation:"), rotation);
    addRow(geometryGrid, 1, tr("x:"), x);
    addRow(geometryGrid, 2, tr("y:"), y);
    addRow(geometryGrid, 3, tr("Breite:"), width);
    auto *geometry = new QGroupBox(tr("Geometrie"));
    geometry->setLayout(geometryGrid);

    // The plate as a detector of the last beam.
    auto *hits = new QLabel;
    hits->setObjectName(QStringLiteral("plateHitsLabel"));
    hits->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *histogram = new HitHistogram;
    auto *detectorGrid = new QGridLayout;
    addRow(detectorGrid, 0, tr("Treffer:"), hits);
    addRow(detectorGrid, 1, tr("Verteilung:"), histogram);
    auto *detector = new QGroupBox(tr("Teilchenstrahl"));
    detector->setObjectName(QStringLiteral("plateDetectorGroup"));
    detector->setLayout(detectorGrid);

    // The boxes and labels above are created without a parent; adding their groups to this layout
    // makes them children of the form, which then deletes them.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(geometry);
    layout->addWidget(detector);
    layout->addStretch();

    // Each call places its second box right after its first, so the pairs must run in the order of
    // the chain.
    setTabOrder(rotation, x);
    setTabOrder(x, y);
    setTabOrder(y, width);

    bindRotation(m_item, rotation);
    bindGeometry(m_item, x, y, width);

    // An empty hit list while hasBeamHits() is true shows "0"; without a beam the text replaces
    // the number, the histogram is hidden and the group is disabled.
    const auto showHits = [this, hits, histogram, detector]() {
        const QList<double> &along = m_item->beamHits();
        hits->setText(m_item->hasBeamHits() ? QString::number(along.size()) : tr("kein Strahl"));
        histogram->setHits(along, m_item->faceLength());
        histogram->setVisible(m_item->hasBeamHits());
        detector->setEnabled(m_item->hasBeamHits());
    };
    // With this as context the connection ends with the form, so the captured child pointers are
    // not used after it.
    connect(m_item, &StopperItem::beamHitsChanged, this, showHits);
    // The signal reports only later changes, so the present state is filled in once here.
    showHits();
}
