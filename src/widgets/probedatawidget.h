#pragma once

#include <QWidget>

class SimulScene;

// The live data form of the "Daten" dock: the switch of the read-out, the
// probe's position in pixels and metres and its speed, fed by the probe's
// and the scene's announcements; it holds no values.
class ProbeDataWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ProbeDataWidget(SimulScene *scene, QWidget *parent = nullptr);
};
