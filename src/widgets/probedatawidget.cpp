#include "widgets/probedatawidget.h"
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
    QLabel *xPixel = valueLabel(QStringLiteral("0,00 px"), "posXPixelLabel");
    QLabel *xMeter = valueLabel(QStringLiteral("0,00 m"), "posXMeterLabel");
    QLabel *yPixel = valueLabel(QStringLiteral("0,00 px"), "posYPixelLabel");
    QLabel *yMeter = valueLabel(QStringLiteral("0,00 m"), "posYMeterLabel");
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
    QLabel *speedX = valueLabel(QStringLiteral("0,00 m/s"), "speedXLabel");
    QLabel *speedY = valueLabel(QStringLiteral("0,00 m/s"), "speedYLabel");
    QLabel *speed = valueLabel(QStringLiteral("0,00 m/s"), "speedLabel");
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
