#include "widgets/probedatawidget.h"
#include "core/numbertext.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/formrows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

using namespace FormRows;

namespace {

// One row of a read-out grid, every cell centred: the label, then the values.
void addCentredRow(QGridLayout *grid, int row, const QString &label, const QList<QWidget *> &values)
{
    grid->addWidget(new QLabel(label), row, 0, Qt::AlignCenter);
    for (int i = 0; i < values.size(); ++i)
        grid->addWidget(values.at(i), row, i + 1, Qt::AlignCenter);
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
    const bool active = scene->scenePosLablesActive();

    auto *switchGroup = new QGroupBox;
    auto *switchGrid = new QGridLayout;
    QCheckBox *activeBox = checkField("scenePosLablesActiveField", active);
    addCentredRow(switchGrid, 0, tr("Anzeige aktivieren"), { activeBox });
    switchGroup->setLayout(switchGrid);

    auto *positionGroup = new QGroupBox(tr("Position"));
    positionGroup->setObjectName(QStringLiteral("positionGroup"));
    auto *positionGrid = new QGridLayout;
    QLabel *xPixel = valueLabel(zeroText(QStringLiteral(" px")), "posXPixelLabel");
    QLabel *xMeter = valueLabel(zeroText(QStringLiteral(" m")), "posXMeterLabel");
    QLabel *yPixel = valueLabel(zeroText(QStringLiteral(" px")), "posYPixelLabel");
    QLabel *yMeter = valueLabel(zeroText(QStringLiteral(" m")), "posYMeterLabel");
    addCentredRow(positionGrid, 0, tr("x:"), { xPixel, xMeter });
    addCentredRow(positionGrid, 1, tr("y:"), { yPixel, yMeter });
    positionGroup->setLayout(positionGrid);
    connect(probe, &GraphicsEllipseItem::ScenePosXChangedPixel, xPixel, &QLabel::setText);
    connect(probe, &GraphicsEllipseItem::ScenePosYChangedPixel, yPixel, &QLabel::setText);
    connect(probe, &GraphicsEllipseItem::ScenePosXChangedMeter, xMeter, &QLabel::setText);
    connect(probe, &GraphicsEllipseItem::ScenePosYChangedMeter, yMeter, &QLabel::setText);

    auto *speedGroup = new QGroupBox(tr("Geschwindigkeit"));
    speedGroup->setObjectName(QStringLiteral("speedGroup"));
    auto *speedGrid = new QGridLayout;
    QLabel *speedX = valueLabel(zeroText(QStringLiteral(" m/s")), "speedXLabel");
    QLabel *speedY = valueLabel(zeroText(QStringLiteral(" m/s")), "speedYLabel");
    QLabel *speed = valueLabel(zeroText(QStringLiteral(" m/s")), "speedLabel");
    addCentredRow(speedGrid, 0, tr("x:"), { speedX });
    addCentredRow(speedGrid, 1, tr("y:"), { speedY });
    addCentredRow(speedGrid, 2, tr("Betrag gesamt:"), { speed });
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

    stackGroups(this, { switchGroup, positionGroup, speedGroup });
}
