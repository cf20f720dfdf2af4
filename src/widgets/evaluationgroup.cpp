/*
 * Shows the key figures of the last flight and the beam's hits on metal plates as a two-column
 * table of texts. The constructor builds the labels, fills them once and then leaves every update
 * to the scene's calculationFinished signal. showEvaluation() takes the numbers from the scene,
 * lets FlightEvaluation turn them into texts, and puts a placeholder wherever a text is empty. The
 * scene is held by a plain pointer and used without a check, so it must outlive any call of
 * showEvaluation().
 */
#include "widgets/evaluationgroup.h"
#include "core/evaluationtext.h"
#include "scene/flightreport.h"
#include "fields/stopperitem.h"
#include "scene/beampaths.h"
#include "scene/simulscene.h"
#include "widgets/fieldeditorrows.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// The label has no parent yet; setLayout() in the constructor hands it to the group box.
QLabel *valueLabel(const char *name)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

} // namespace

EvaluationGroup::EvaluationGroup(SimulScene *scene)
    : QGroupBox(tr("Auswertung"))
    , m_scene(scene)
{
    setObjectName(QStringLiteral("evaluationGroup"));
    m_flightTime = valueLabel("evaluationFlightTime");
    m_pathLength = valueLabel("evaluationPathLength");
    m_end = valueLabel("evaluationEnd");
    m_endPoint = valueLabel("evaluationEndPoint");
    m_deflection = valueLabel("evaluationDeflection");
    m_fittedRadius = valueLabel("evaluationFittedRadius");
    m_textbookRadius = valueLabel("evaluationTextbookRadius");
    m_difference = valueLabel("evaluationDifference");
    m_plateHits = valueLabel("evaluationPlateHits");
    m_fittedRadius->setToolTip(tr("Ausgleichskreis durch die berechneten Punkte im Magnetfeld"));
    m_textbookRadius->setToolTip(tr("r = γ·m·v / (|q|·B)"));

    auto *grid = new QGridLayout;
    using FieldEditorRows::addRow;
    addRow(grid, 0, tr("Flugzeit:"), m_flightTime);
    addRow(grid, 1, tr("Weglänge:"), m_pathLength);
    addRow(grid, 2, tr("Ende:"), m_end);
    addRow(grid, 3, tr("Endpunkt:"), m_endPoint);
    addRow(grid, 4, tr("Größte Ablenkung:"), m_deflection);
    addRow(grid, 5, tr("Kreisradius (Fit):"), m_fittedRadius);
    addRow(grid, 6, tr("Kreisradius (Lehrbuch):"), m_textbookRadius);
    addRow(grid, 7, tr("Abweichung:"), m_difference);
    addRow(grid, 8, tr("Treffer auf Metallplatten:"), m_plateHits);
    grid->setColumnStretch(1, 1);
    setLayout(grid);

    connect(scene, &SimulScene::calculationFinished, this, &EvaluationGroup::showEvaluation);
    // The signal tells of later runs only, so a flight already there, or the placeholders, must be
    // shown by hand.
    showEvaluation();
}

void EvaluationGroup::showEvaluation()
{
    const GraphicsEllipseItem *probe = m_scene->probeItem();
    // Without a path an empty result is used, so the scene's last evaluation can't appear beside a
    // probe that has no flight.
    const FlightEvaluation::Result result
        = probe->pathPositions().isEmpty() ? FlightEvaluation::Result() : m_scene->lastEvaluation();
    const FlightEvaluation::Texts t = FlightEvaluation::texts(result, m_scene->meterPerPx());
    const QString none = tr("keine Daten");
    const auto orNone = [&none](const QString &text) { return text.isEmpty() ? none : text; };
    m_flightTime->setText(orNone(t.flightTime));
    m_pathLength->setText(orNone(t.pathLength));
    m_end->setText(result.points ? stopReasonText(probe->stopReason()) : none);
    m_endPoint->setText(orNone(t.endPoint));
    m_deflection->setText(orNone(t.deflection));
    // A circle only for a flight through one magnetic region.
    const QString noCircle = result.points ? tr("–") : none;
    m_fittedRadius->setText(t.fittedRadius.isEmpty() ? noCircle : t.fittedRadius);
    m_textbookRadius->setText(t.textbookRadius.isEmpty() ? noCircle : t.textbookRadius);
    m_difference->setText(t.difference.isEmpty() ? noCircle : t.difference);
    m_plateHits->setText(plateHitsText());
}

QString EvaluationGroup::plateHitsText() const
{
    const BeamPaths *beam = m_scene->beamPaths();
    if (!beam || beam->flights().isEmpty())
        return tr("kein Strahl");
    // The plates by their number in the stacking order, as a file lists them.
    const QList<QGraphicsItem *> sorted = m_scene->sortedFieldItems();
    QStringList parts;
    int number = 0;
    int hits = 0;
    for (QGraphicsItem *item : sorted) {
        if (!isFieldItem(item))
            continue;
        // Counts every field, not just plates, so a plate's number can start above 1: with another
        // field below two plates, these are "Feld 2" and "Feld 3".
        ++number;
        if (item->type() != StopperItem::Type)
            continue;
        const auto *plate = static_cast<const StopperItem *>(item);
        parts << tr("Feld %1: %2").arg(number).arg(plate->beamHits().size());
        hits += int(plate->beamHits().size());
    }
    // Flights minus hits gives the misses as long as a flight counts on at most one plate: 10
    // flights with 4 and 3 hits leave 3.
    parts << tr("ohne Treffer: %1").arg(beam->flights().size() - hits);
    return parts.join(QStringLiteral(", "));
}
