/*
 * Builds the read-out form once, in the constructor; from then on signal connections do all the
 * work. The probe's position signals and the scene's speed signals go straight to showText() of
 * their cells, so new values pass through no code here. The scene's scenePosLablesActive flag and
 * the switch follow each other, and both enable or disable the two value groups. The scene's time
 * line tells every cell whether it runs, which decides whether the cell's text can be selected.
 */
#include "widgets/probedatawidget.h"
#include "core/numbertext.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/accessiblenames.h"
#include "widgets/fieldeditorrows.h"
#include "widgets/formrows.h"
#include "widgets/readoutlabel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimeLine>

using namespace FormRows;

namespace {

// One row of a read-out grid, every cell centred: the label, then the values.
// A value cell of the read-out, told a new text on every animation tick.
ReadoutLabel *readout(const QString &text, const char *name)
{
    auto *label = new ReadoutLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The label goes to column 0 and the values to the columns from 1 on, so { xPixel, xMeter } fills
// columns 1 and 2. A ReadoutLabel is a QLabel and fails the cast test below, which leaves the
// check box as the single value named after its label here.
void addCentredRow(QGridLayout *grid, int row, const QString &label, const QList<QWidget *> &values)
{
    auto *text = new QLabel(label);
    grid->addWidget(text, row, 0, Qt::AlignCenter);
    for (int i = 0; i < values.size(); ++i)
        grid->addWidget(values.at(i), row, i + 1, Qt::AlignCenter);
    // A control is named by its label; the value cells are named below.
    if (values.size() == 1 && !qobject_cast<QLabel *>(values.first()))
        AccessibleNames::nameAfterLabel(text, values.first());
}

// The read-out before the first value: "0,00 px" with the decimal point of
// the locale that also writes the live values.
QString zeroText(const QString &unit)
{
    return formatFixedOrExp(0.0, 'f', 2) + unit;
}

} // namespace

ProbeDataWidget::ProbeDataWidget(SimulScene *scene, QWidget *parent)
    : QWidget(parent)
{
    GraphicsEllipseItem *probe = scene->probeItem();
    // Read once for the starting state; later changes arrive through scenePosLablesActiveChanged.
    const bool active = scene->scenePosLablesActive();

    auto *switchGroup = new QGroupBox;
    auto *switchGrid = new QGridLayout;
    QCheckBox *activeBox = checkField("scenePosLablesActiveField", active);
    addCentredRow(switchGrid, 0, tr("Anzeige aktivieren"), { activeBox });
    switchGroup->setLayout(switchGrid);

    auto *positionGroup = new QGroupBox(tr("Position"));
    positionGroup->setObjectName(QStringLiteral("positionGroup"));
    auto *positionGrid = new QGridLayout;
    ReadoutLabel *xPixel = readout(zeroText(QStringLiteral(" px")), "posXPixelLabel");
    ReadoutLabel *xMeter = readout(zeroText(QStringLiteral(" m")), "posXMeterLabel");
    ReadoutLabel *yPixel = readout(zeroText(QStringLiteral(" px")), "posYPixelLabel");
    ReadoutLabel *yMeter = readout(zeroText(QStringLiteral(" m")), "posYMeterLabel");
    addCentredRow(positionGrid, 0, tr("x:"), { xPixel, xMeter });
    addCentredRow(positionGrid, 1, tr("y:"), { yPixel, yMeter });
    // Installing the grid makes the group the parent of the labels and cells added to it; until
    // then they have none.
    positionGroup->setLayout(positionGrid);
    // The signals carry the finished text, so the sender decides the unit and number format of a
    // live value. The zero texts above stand only until the first signal.
    connect(probe, &GraphicsEllipseItem::ScenePosXChangedPixel, xPixel, &ReadoutLabel::showText);
    connect(probe, &GraphicsEllipseItem::ScenePosYChangedPixel, yPixel, &ReadoutLabel::showText);
    connect(probe, &GraphicsEllipseItem::ScenePosXChangedMeter, xMeter, &ReadoutLabel::showText);
    connect(probe, &GraphicsEllipseItem::ScenePosYChangedMeter, yMeter, &ReadoutLabel::showText);

    auto *speedGroup = new QGroupBox(tr("Geschwindigkeit"));
    speedGroup->setObjectName(QStringLiteral("speedGroup"));
    auto *speedGrid = new QGridLayout;
    ReadoutLabel *speedX = readout(zeroText(QStringLiteral(" m/s")), "speedXLabel");
    ReadoutLabel *speedY = readout(zeroText(QStringLiteral(" m/s")), "speedYLabel");
    ReadoutLabel *speed = readout(zeroText(QStringLiteral(" m/s")), "speedLabel");
    addCentredRow(speedGrid, 0, tr("x:"), { speedX });
    addCentredRow(speedGrid, 1, tr("y:"), { speedY });
    addCentredRow(speedGrid, 2, tr("Betrag gesamt:"), { speed });
    speedGroup->setLayout(speedGrid);
    connect(scene, &SimulScene::probeSpeedXChanged, speedX, &ReadoutLabel::showText);
    connect(scene, &SimulScene::probespeedYChanged, speedY, &ReadoutLabel::showText);
    connect(scene, &SimulScene::probeSpeedChanged, speed, &ReadoutLabel::showText);

    // Connecting does not replay the present state, so the groups are set by hand once. Without
    // this they would start enabled even with the read-out switched off.
    positionGroup->setEnabled(active);
    speedGroup->setEnabled(active);
    connect(activeBox, &QCheckBox::toggled, scene, &SimulScene::setScenePosLablesActive);
    connect(activeBox, &QCheckBox::toggled, positionGroup, &QWidget::setEnabled);
    connect(activeBox, &QCheckBox::toggled, speedGroup, &QWidget::setEnabled);
    // The way back from the scene to the form. The groups are set here as well, so they are right
    // even if the box emits no toggled, as when it already has that state.
    FieldEditorRows::follow(scene, &SimulScene::scenePosLablesActiveChanged, activeBox,
        [positionGroup, speedGroup](QCheckBox *box, bool active) {
            box->setChecked(active);
            positionGroup->setEnabled(active);
            speedGroup->setEnabled(active);
        });

    // What each cell shows, for a screen reader; the cell's text is its value.
    using AccessibleNames::nameValueCell;
    nameValueCell(xPixel, tr("Position x in Pixel"));
    nameValueCell(xMeter, tr("Position x in Meter"));
    nameValueCell(yPixel, tr("Position y in Pixel"));
    nameValueCell(yMeter, tr("Position y in Meter"));
    nameValueCell(speedX, tr("Geschwindigkeit x"));
    nameValueCell(speedY, tr("Geschwindigkeit y"));
    nameValueCell(speed, tr("Geschwindigkeit Betrag gesamt"));

    // Running makes a cell live, Paused and NotRunning make it selectable again. The cell is the
    // context object of the connection, which therefore ends with the cell.
    for (ReadoutLabel *cell : { xPixel, xMeter, yPixel, yMeter, speedX, speedY, speed }) {
        connect(scene->timeLine(), &QTimeLine::stateChanged, cell,
            [cell](QTimeLine::State state) { cell->setLive(state == QTimeLine::Running); });
    }

    stackGroups(this, { switchGroup, positionGroup, speedGroup });
}
