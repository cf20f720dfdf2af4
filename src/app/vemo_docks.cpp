#include "app/vemo.h"
#include "core/controlranges.h"
#include "fields/fielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/methodcombo.h"
#include "widgets/probechargewidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A form whose groups keep their natural height at the top of the dock.
QWidget *stackedForm(const QList<QGroupBox *> &groups)
{
    auto *form = new QWidget;
    auto *layout = new QVBoxLayout;
    for (QGroupBox *group : groups)
        layout->addWidget(group);
    layout->addStretch();
    form->setLayout(layout);
    return form;
}

QDockWidget *makeDock(
    const QString &title, const char *name, Qt::DockWidgetAreas areas, QWidget *parent)
{
    auto *dock = new QDockWidget(title, parent);
    dock->setObjectName(QLatin1String(name));
    dock->setAllowedAreas(areas);
    return dock;
}

// A read-out label the user can select text from.
QLabel *valueLabel(const QString &text, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

ExpDoubleSpinBox *expField(
    const char *name, const ControlRange &range, const QString &suffix, double value)
{
    auto *field = new ExpDoubleSpinBox;
    field->setObjectName(QLatin1String(name));
    // Decimals first: a range set with the default two decimals would be
    // rounded to 0.
    field->setDecimals(range.decimals);
    field->setDisplayDecimals(3);
    field->setRange(range.minimum, range.maximum);
    field->setSuffix(suffix);
    field->setKeyboardTracking(false);
    field->setValue(value);
    return field;
}

// An animation field: a plain spin box that passes every keystroke on at
// once (keyboard tracking on).
QDoubleSpinBox *plainField(
    const char *name, const ControlRange &range, const QString &suffix, double value)
{
    auto *field = new QDoubleSpinBox;
    field->setObjectName(QLatin1String(name));
    field->setDecimals(range.decimals);
    field->setRange(range.minimum, range.maximum);
    field->setSuffix(suffix);
    field->setValue(value);
    return field;
}

// A titled group of fields, one a row, each with its label right-aligned
// in the column before it.
QGroupBox *labelledFields(const QString &title, const QList<QPair<QString, QWidget *>> &rows)
{
    auto *group = new QGroupBox(title);
    auto *grid = new QGridLayout;
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(new QLabel(rows.at(row).first), row, 0, Qt::AlignRight);
        grid->addWidget(rows.at(row).second, row, 1);
    }
    group->setLayout(grid);
    return group;
}

QCheckBox *checkField(const char *name, bool checked)
{
    auto *box = new QCheckBox;
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    return box;
}

} // namespace

void vemo::createDockWindows()
{
    const Qt::DockWidgetAreas sides
        = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea;
    GraphicsEllipseItem *probe = scene->probeItem();
    using namespace ControlRanges;

    // Calculation settings.
    editSettingsDock = makeDock(tr("Allgemeines"), "editSettingsDock", sides, this);
    {
        auto *stepsField = new QSpinBox;
        stepsField->setObjectName(QStringLiteral("stepsField"));
        stepsField->setRange(kMinimumSteps, kMaximumSteps);
        stepsField->setKeyboardTracking(false);
        stepsField->setValue(scene->steps());
        connect(stepsField, &QSpinBox::valueChanged, scene, &SimulScene::setSteps);
        connect(scene, &SimulScene::stepsChanged, stepsField, &QSpinBox::setValue);

        ExpDoubleSpinBox *timeField = expField(
            "timePerStepField", kTimePerStep, QStringLiteral(" s"), scene->timePerStep());
        connect(timeField, &QDoubleSpinBox::valueChanged, scene, &SimulScene::setTimePerStep);
        connect(scene, &SimulScene::timePerStepChanged, timeField, &QDoubleSpinBox::setValue);

        QCheckBox *adaptiveBox
            = checkField("adaptiveStepControlField", probe->adaptiveStepControl());
        ExpDoubleSpinBox *stepLengthField = expField("adaptiveStepLengthField", kAdaptiveStepLength,
            QStringLiteral(" px"), probe->adaptiveStepLength());
        connect(
            adaptiveBox, &QCheckBox::toggled, probe, &GraphicsEllipseItem::setAdaptiveStepControl);
        connect(adaptiveBox, &QCheckBox::toggled, stepLengthField, &QWidget::setEnabled);
        connect(probe, &GraphicsEllipseItem::adaptiveStepControlChanged, adaptiveBox,
            &QCheckBox::setChecked);
        connect(stepLengthField, &QDoubleSpinBox::valueChanged, probe,
            &GraphicsEllipseItem::setAdaptiveStepLength);
        connect(probe, &GraphicsEllipseItem::adaptiveStepLengthChanged, stepLengthField,
            &QDoubleSpinBox::setValue);

        ExpDoubleSpinBox *meterField
            = expField("meterPerPxField", kMeterPerPx, QStringLiteral(" m"), scene->meterPerPx());
        connect(meterField, &QDoubleSpinBox::valueChanged, scene, &SimulScene::setMeterPerPx);
        connect(scene, &SimulScene::meterPerPxChanged, meterField, &QDoubleSpinBox::setValue);

        QWidget *methodField = createMethodCombo(scene);

        editSettingsDock->setWidget(stackedForm({ labelledFields(tr("Allgemeines"),
            { { tr("Maximale Schrittanzahl:"), stepsField }, { tr("Zeit pro Schritt:"), timeField },
                { tr("Automatische Schrittlänge:"), adaptiveBox },
                { tr("Schrittlänge:"), stepLengthField },
                { tr("Ein Pixel entspricht:"), meterField },
                { tr("Rechenverfahren:"), methodField } }) }));
    }

    // Animation settings.
    simulSettingsDock = makeDock(tr("Allgemeines"), "simulSettingsDock", sides, this);
    {
        QCheckBox *pathBox = checkField("flightPathVisibleField", scene->isFlightPathVisible());
        connect(pathBox, &QCheckBox::toggled, scene,
            qOverload<bool>(&SimulScene::setFlightPathVisible));
        connect(scene, &SimulScene::flightPathVisibilityChanged, pathBox, &QCheckBox::setChecked);

        QDoubleSpinBox *durationField = plainField("durationField", kDurationSec,
            QStringLiteral(" s"), durationMsecToSec(scene->timeLineDuration()));
        connect(durationField, &QDoubleSpinBox::valueChanged, this,
            &vemo::timeLineDurationSetWrapperToMsec);
        connect(durationField, &QDoubleSpinBox::valueChanged, stopAct, &QAction::trigger);
        connect(this, &vemo::timeLineDurationChangedSec, durationField, &QDoubleSpinBox::setValue);

        QDoubleSpinBox *speedField
            = plainField("pxPerSecField", kPxPerSec, QStringLiteral(" px/s"), scene->pxPerSec());
        connect(speedField, &QDoubleSpinBox::valueChanged, scene, &SimulScene::setPxPerSec);
        connect(scene, &SimulScene::pxPerSecChanged, speedField, &QDoubleSpinBox::setValue);

        QLabel *realTime = valueLabel(tr("keine Daten"), "realSimulTimeLabel");
        connect(scene, &SimulScene::realSimulTimeChanged, realTime, &QLabel::setText);

        simulSettingsDock->setWidget(stackedForm({ labelledFields(tr("Allgemeines"),
            { { tr("Flugbahn anzeigen:"), pathBox }, { tr("Dauer der Animation:"), durationField },
                { tr("Simulationsgeschwindigkeit:"), speedField },
                { tr("\"Reale\" Simulationsdauer:"), realTime } }) }));
    }

    // Live data.
    dataDock = makeDock(tr("Daten"), "dataDock", sides, this);
    {
        const bool active = scene->scenePosLablesActive();

        auto *switchGroup = new QGroupBox;
        auto *switchGrid = new QGridLayout;
        QCheckBox *activeBox = checkField("scenePosLablesActiveField", active);
        switchGrid->addWidget(new QLabel(tr("Anzeige aktivieren")), 0, 0, Qt::AlignCenter);
        switchGrid->addWidget(activeBox, 0, 1, Qt::AlignCenter);
        switchGroup->setLayout(switchGrid);

        auto *positionGroup = new QGroupBox(tr("Position"));
        positionGroup->setObjectName(QStringLiteral("positionGroup"));
        auto *positionGrid = new QGridLayout;
        QLabel *xPixel = valueLabel(QStringLiteral("0,00 px"), "posXPixelLabel");
        QLabel *xMeter = valueLabel(QStringLiteral("0,00 m"), "posXMeterLabel");
        QLabel *yPixel = valueLabel(QStringLiteral("0,00 px"), "posYPixelLabel");
        QLabel *yMeter = valueLabel(QStringLiteral("0,00 m"), "posYMeterLabel");
        positionGrid->addWidget(new QLabel(tr("x:")), 0, 0, Qt::AlignCenter);
        positionGrid->addWidget(xPixel, 0, 1, Qt::AlignCenter);
        positionGrid->addWidget(xMeter, 0, 2, Qt::AlignCenter);
        positionGrid->addWidget(new QLabel(tr("y:")), 1, 0, Qt::AlignCenter);
        positionGrid->addWidget(yPixel, 1, 1, Qt::AlignCenter);
        positionGrid->addWidget(yMeter, 1, 2, Qt::AlignCenter);
        positionGroup->setLayout(positionGrid);
        connect(probe, &GraphicsEllipseItem::ScenePosXChangedPixel, xPixel, &QLabel::setText);
        connect(probe, &GraphicsEllipseItem::ScenePosYChangedPixel, yPixel, &QLabel::setText);
        connect(probe, &GraphicsEllipseItem::ScenePosXChangedMeter, xMeter, &QLabel::setText);
        connect(probe, &GraphicsEllipseItem::ScenePosYChangedMeter, yMeter, &QLabel::setText);

        auto *speedGroup = new QGroupBox(tr("Geschwindigkeit"));
        speedGroup->setObjectName(QStringLiteral("speedGroup"));
        auto *speedGrid = new QGridLayout;
        QLabel *speedX = valueLabel(QStringLiteral("0,00 m/s"), "speedXLabel");
        QLabel *speedY = valueLabel(QStringLiteral("0,00 m/s"), "speedYLabel");
        QLabel *speed = valueLabel(QStringLiteral("0,00 m/s"), "speedLabel");
        speedGrid->addWidget(new QLabel(tr("x:")), 0, 0, Qt::AlignCenter);
        speedGrid->addWidget(speedX, 0, 1, Qt::AlignCenter);
        speedGrid->addWidget(new QLabel(tr("y:")), 1, 0, Qt::AlignCenter);
        speedGrid->addWidget(speedY, 1, 1, Qt::AlignCenter);
        speedGrid->addWidget(new QLabel(tr("Betrag gesamt:")), 2, 0, Qt::AlignCenter);
        speedGrid->addWidget(speed, 2, 1, Qt::AlignCenter);
        speedGroup->setLayout(speedGrid);
        connect(scene, &SimulScene::probeSpeedXChanged, speedX, &QLabel::setText);
        connect(scene, &SimulScene::probespeedYChanged, speedY, &QLabel::setText);
        connect(scene, &SimulScene::probeSpeedChanged, speed, &QLabel::setText);

        positionGroup->setEnabled(active);
        speedGroup->setEnabled(active);
        connect(activeBox, &QCheckBox::toggled, scene, &SimulScene::setScenePosLablesActive);
        connect(activeBox, &QCheckBox::toggled, positionGroup, &QWidget::setEnabled);
        connect(activeBox, &QCheckBox::toggled, speedGroup, &QWidget::setEnabled);
        connect(scene, &SimulScene::scenePosLablesActiveChanged, activeBox, &QCheckBox::setChecked);

        dataDock->setWidget(stackedForm({ switchGroup, positionGroup, speedGroup }));
    }

    // The editor of the selected field.
    fieldDock = makeDock(tr("Feldeinstellungen"), "fieldDock", sides, this);
    m_fieldDockContent = new QWidget;
    m_fieldDockShowsEditor = false;
    fieldDock->setWidget(m_fieldDockContent);
    connect(scene, &QGraphicsScene::selectionChanged, this, &vemo::updateDockFieldWidget);
    updateDockFieldWidget();

    // The probe's own editor, never replaced.
    probeDock = makeDock(tr("Probleladung"), "probeDock", Qt::AllDockWidgetAreas, this);
    probeDock->setWidget(scene->probeChargeWidget());

    setDockOptions(QMainWindow::VerticalTabs);
}

void vemo::takeFieldEditorOutOfDock()
{
    // A field editor belongs to its item, which deletes it; the dock only
    // borrows it. Taken out, it is a hidden widget without parent again.
    if (!m_fieldDockShowsEditor)
        return;
    QWidget *editor = m_fieldDockContent;
    m_fieldDockContent = nullptr;
    m_fieldDockShowsEditor = false;
    if (!editor)
        return; // its item has already deleted it
    if (fieldDock->widget() == editor)
        fieldDock->setWidget(nullptr);
    editor->hide();
    editor->setParent(nullptr);
}

void vemo::updateDockFieldWidget()
{
    QWidget *content = nullptr;
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.size() == 1 && isFieldItem(selected.first()))
        content = static_cast<FieldItem *>(selected.first())->editorWidget();

    if (content && content == m_fieldDockContent)
        return;

    // Take the previous content out: an editor goes back to its item, a
    // hint label is discarded.
    if (m_fieldDockShowsEditor) {
        takeFieldEditorOutOfDock();
    } else if (m_fieldDockContent) {
        QWidget *old = m_fieldDockContent;
        m_fieldDockContent = nullptr;
        if (fieldDock->widget() == old)
            fieldDock->setWidget(nullptr);
        delete old;
    }

    if (content) {
        m_fieldDockShowsEditor = true;
    } else {
        auto *hint = new QLabel(tr("Bitte ein Feld auswählen"));
        hint->setObjectName(QStringLiteral("fieldDockHint"));
        hint->setWordWrap(true);
        hint->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        content = hint;
        m_fieldDockShowsEditor = false;
    }
    m_fieldDockContent = content;
    fieldDock->setWidget(content);
}
