#pragma once

#include "core/beam.h"
#include "core/calculationmethod.h"
#include "core/integration.h"

#include <QGraphicsEllipseItem>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QVariant>

class ProbeChargeWidget;
class SimulScene;
namespace FlightRun {
struct Inputs;
}
namespace FlightJob {
struct Result;
}
struct ControlRange;

// The probe charge: the one charged particle of the arrangement. Holds the
// particle's constants, its start state, the adaptive-step settings and the
// results of the last flight-path calculation.
class GraphicsEllipseItem : public QObject, public QGraphicsEllipseItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    // Why the last calculation ended.
    enum class StopReason {
        None, // no calculation has run yet
        MaxSteps, // the maximum number of recorded points was reached
        Stopper, // absorbed by a metal plate
        OutOfRange, // the next point would leave the coordinate range
        NotFinite // the next point or speed was not a finite number
    };
    Q_ENUM(StopReason)

    GraphicsEllipseItem();
    ~GraphicsEllipseItem() override;

    // Rest mass below 0.1 c, relativistic mass from there on.
    double masse(double speed) const;
    double charge() const { return m_charge; }
    double startSpeedX() const { return m_startSpeedX; }
    double startSpeedY() const { return m_startSpeedY; }
    double adaptiveStepLength() const { return m_adaptiveStepLength; }
    bool adaptiveStepControl() const { return m_adaptiveStepControl; }

    // The drawn path at zoom 1 (thinned to half a pixel).
    QPainterPath flightPath() const { return m_flightPath; }
    // The length of the computed path (every recorded point), in scene
    // pixels; of a path set with setFlightPath, that path's length.
    double flightPathLength() const { return m_flightPathLength; }
    const QList<QPointF> &pathPositions() const { return m_pathPositions; }
    const QList<double> &pathSpeedsX() const { return m_pathSpeedsX; }
    const QList<double> &pathSpeedsY() const { return m_pathSpeedsY; }
    const QList<double> &pathTimes() const { return m_pathTimes; }
    // What the recorded points add up to, gathered by the last calculation.
    const Integration::PathTally &pathTally() const { return m_pathTally; }
    StopReason stopReason() const { return m_stopReason; }
    // The method of the last calculation.
    Exact::Method lastMethod() const { return m_lastMethod; }
    // Counts the flights the lists have held: a figure worked out from
    // them is current while this stays.
    quint64 flightSerial() const { return m_flightSerial; }

    ProbeChargeWidget *probeChargeWidget() const;

    // Runs the calculation (FlightRun::runFlight) into the four lists and
    // the flight path: over the regions of 'fields', or, with 'direct' and
    // the described method, asking the scene's items at every step.
    void calculateFlight(const FlightRun::Inputs &in, const Integration::FieldSnapshot &fields);
    void calculateFlightAskingItems(const FlightRun::Inputs &in, const SimulScene *direct);
    // Takes the lists, the end, the method and the drawn path of a finished
    // job (FlightJob::run); the job keeps the lists these replace.
    void takeFlight(FlightJob::Result &result);

    // The beam sent from the probe's start; the file keeps it in a record of
    // its own (Beam::record), written only when set.
    const Beam::Settings &beamSettings() const { return m_beam; }

    QList<QVariant> toData();
    // Applies a record; its values are kept as they are, whatever the editor
    // would show of them.
    void fromData(QList<QVariant> record);
    // Announces the scene position as it stands, fitting nothing to the
    // editor: after a record was applied.
    void announceScenePos();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

public Q_SLOTS:
    // The calculation from startPoint over the current items and settings of
    // the probe's scene (SimulScene::calculateFlightFrom); nothing outside one.
    void calculateProbePath(QPointF startPoint = QPointF(0, 0));
    void setMasse(double theValue);
    void setCharge(double theValue);
    void setStartSpeedX(double theValue);
    void setStartSpeedY(double theValue);
    void setScenePosY(double newPosY);
    void setScenePosX(double newPosX);
    void handleSceneChange(QList<QRectF> region);
    void setFlightPath(QPainterPath theValue);
    void resetProbe();
    void setAdaptiveStepControl(bool theValue);
    void setAdaptiveStepLength(double theValue);
    void updateScenePosLabels();
    void setBeamSettings(const Beam::Settings &settings);
    void setBeamParticles(int particles);
    void setBeamSpeedSpread(double percent);
    void setBeamAngleSpread(double degrees);
    void setBeamSecondParticle(double masse, double charge);
    void setBeamSecondShare(double percent);

Q_SIGNALS:
    // Any of the beam's settings changed.
    void beamSettingsChanged();
    void startSpeedXChanged(double speed);
    void startSpeedYChanged(double speed);
    void masseChanged(double masse);
    void chargeChanged(double Charge);
    void ScenePosChanged(QPointF newpos);
    void ScenePosXChanged(double newX);
    void ScenePosYChanged(double newY);
    void adaptiveStepControlChanged(bool truefalse);
    void adaptiveStepLengthChanged(double length);
    void ScenePosXChangedPixel(QString newX);
    void ScenePosYChangedPixel(QString newY);
    void ScenePosXChangedMeter(QString newX);
    void ScenePosYChangedMeter(QString newY);

private:
    // The end of a run just recorded into the lists, and the path drawn from them.
    void takeFlightEnd(Integration::PathEnd end);
    // A value handed to the probe from outside ends as its editor's control
    // shows it (settledValue); not while a record is applied.
    double settled(double value, double &shown, const ControlRange &range) const;

    Beam::Settings m_beam;
    double m_masse = 0;
    double m_charge = 0;
    double m_startSpeedX = 0;
    double m_startSpeedY = 0;
    bool m_adaptiveStepControl = false;
    double m_adaptiveStepLength = 0;
    QPointF m_lastScenePos;
    QPainterPath m_flightPath;
    double m_flightPathLength = 0;
    QList<QPointF> m_pathPositions;
    QList<double> m_pathSpeedsX;
    QList<double> m_pathSpeedsY;
    QList<double> m_pathTimes;
    Integration::PathTally m_pathTally;
    StopReason m_stopReason = StopReason::None;
    Exact::Method m_lastMethod = Exact::Method::Simple;
    quint64 m_flightSerial = 0;
    // Shown in the window's probe dock, which then owns it; the probe deletes
    // it only when it was never handed to a dock.
    QPointer<ProbeChargeWidget> m_editor;
    bool m_applyingRecord = false;
    // What the editor's fields show of the probe's values; they start at 0.
    double m_shownMasse = 0;
    double m_shownCharge = 0;
    double m_shownSpeedX = 0;
    double m_shownSpeedY = 0;
    double m_shownX = 0;
    double m_shownY = 0;
};
