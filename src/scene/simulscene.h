#pragma once

#include "core/calculationmethod.h"
#include "core/flightevaluation.h"
#include "core/plotdata.h"

#include <QGraphicsScene>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVariant>

#include <memory>
#include <optional>

class QCursor;
class QGraphicsItem;
class QGraphicsItemAnimation;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsSimpleTextItem;
class QGraphicsRectItem;
class QGraphicsSceneMouseEvent;
class QGraphicsSceneWheelEvent;
class QKeyEvent;
class QTimeLine;
class FieldItem;
class GraphicsEllipseItem;
class HomoBFieldItem;
class HomoEFieldItem;
class BeamPaths;
class ProbeChargeWidget;
class StopperItem;
class FlightWorker;
namespace Integration {
class FieldSnapshot;
}
namespace FlightJob {
struct Request;
struct Result;
struct Tail;
}
namespace FlightRun {
struct Inputs;
}

// Duration in ms of an animation that covers a path of the given length at
// pxPerSec pixels per second; 0 when no positive finite duration results
// (FlightRun::animationDurationMs, which vemo-cli uses without a scene).
int animationDurationMs(double pathLengthPx, double pxPerSec);

// The one scene: holds the arrangement (probe and field items), the
// simulation settings, the decorations, the animation machinery and the
// state of the mouse editing.
class SimulScene : public QGraphicsScene
{
    Q_OBJECT

public:
    enum SceneMode {
        InsertHomoEField = 0,
        EditFields = 1,
        InsertHomoBField = 2,
        InsertStopper = 3,
        PlaceProbeCharge = 4,
        // Held before the first setSceneMode call; the mouse then behaves as
        // in EditFields.
        NoSceneMode = -1
    };
    Q_ENUM(SceneMode)

    explicit SimulScene(QObject *parent = nullptr);
    ~SimulScene() override;

    double timePerStep() const { return m_timePerStep; }
    int steps() const { return m_steps; }
    double meterPerPx() const { return m_meterPerPx; }
    double pxPerSec() const { return m_pxPerSec; }
    bool scenePosLablesActive() const { return m_scenePosLablesActive; }
    // How the flight path is computed: the described method ("einfach") or
    // "genau".
    Exact::Method integrationMethod() const { return m_integrationMethod; }
    // The measurement series' settings as the file holds them (isSeriesRecord;
    // empty until the user sets up a series). The series dock shows and sets
    // them; the scene only keeps them with the arrangement. Its region and
    // plate name their fields by the fields' current places: they follow
    // restacking, deletion of other fields and undo, and become none (-1)
    // while their own field is deleted.
    QList<QVariant> seriesRecord() const;
    bool isFlightPathVisible() const;
    int timeLineDuration() const;
    SceneMode sceneMode() const { return m_sceneMode; }
    GraphicsEllipseItem *probeItem() const { return m_probeItem; }
    ProbeChargeWidget *probeChargeWidget() const;
    QTimeLine *timeLine() const { return m_timeLine; }
    // Whether the animation has moved the probe off its start: running,
    // paused or finished anywhere but at time 0.
    bool animationAwayFromStart() const;
    QGraphicsItemAnimation *animation() const { return m_animation; }
    QGraphicsPathItem *flightPathItem() const { return m_flightPathItem; }
    const QList<QGraphicsRectItem *> &resizeHandles() const { return m_resizeHandles; }

    void clearFlightPath();
    void connectFieldItem(FieldItem *item);
    QList<QGraphicsItem *> sortedFieldItems() const;
    double lowestFieldZValue() const;
    double highestFieldZValue() const;
    double highestVisibleZValue() const;

    // Sum in newtons of the force components along axis 'x' or 'y' of every
    // field region containing point (scene pixels).
    double fieldForce(QPointF point, double charge, double speedX, double speedY, char axis) const;
    // Whether the straight step from 'from' to 'to' touches a metal plate.
    bool stopperHit(QPointF from, QPointF to) const;
    // The items of the three lists as one calculation reads them: transforms,
    // sizes and values taken now. Gives the same results as the two calls
    // above, without asking every item at every step.
    Integration::FieldSnapshot fieldSnapshot() const;
    // Whether the calculation reads such a snapshot (the default) or calls
    // fieldForce and stopperHit at every step.
    void setUseFieldSnapshot(bool on) { m_useFieldSnapshot = on; }
    bool useFieldSnapshot() const { return m_useFieldSnapshot; }
    // Whether an electric region alternates (such regions always go through
    // the snapshot, which knows the time).
    bool hasAlternatingFields() const;
    // The cyclotron frequency |q| B / (2 pi m) in Hz of the probe in the
    // magnetic field at its start point (the regions there summed with their
    // directions), or in the strongest magnetic region when none is there;
    // 0 without a magnetic field.
    double cyclotronFrequency() const;

    // Rebuilds the three item lists that the integration reads from the
    // scene's items, in items() order.
    void collectFieldItems();
    // The probe's flight from 'start' with the settings and the probe's
    // values as their records hold them and the regions of the current items
    // (collected once): what startCalculation computes, without the drawing.
    // The regions come from the items rather than their records, since a
    // turned region resized later keeps its old turning point, which its
    // record does not hold.
    void calculateFlightFrom(QPointF start);
    // What a calculation from the probe's start reads: the run's settings
    // from the records a save would write, a snapshot of the current items
    // (collected once), the view's drawing level and the diagrams' choice.
    FlightJob::Request calculationRequest();
    // The calculation of startCalculation on a worker thread over such a
    // request: the arrangement stays as it is and may change meanwhile
    // without changing what is computed. The result is applied when it
    // arrives (calculationAboutToStart, the results, calculationFinished);
    // a new start or cancelCalculation drops the running one unseen. It
    // always reads the snapshot: the direct form (setUseFieldSnapshot(false))
    // asks the items and so stays with startCalculation, whose points the
    // snapshot's equal bit for bit.
    void beginCalculation();
    void cancelCalculation();
    bool calculationRunning() const;
    // The running calculation's steps done and its step limit (0 when none runs).
    qint64 calculationStepsDone() const;
    qint64 calculationStepsTotal() const;
    // The running calculation's beam: its flights finished (-1 until the
    // beam starts after the probe's flight) and its particles (0: none).
    int calculationParticlesDone() const;
    int calculationParticlesTotal() const;
    // A result of FlightJob::run: the probe takes its lists, the path item,
    // the animation and the read-out what they show.
    void applyFlight(FlightJob::Result &result);
    // What the last calculation worked out besides the path: its evaluation,
    // the speed change of the described method in magnetic regions
    // (Exact::magneticSpeedChange, 0 otherwise) and the curves of the
    // quantities the diagrams showed.
    const FlightEvaluation::Result &lastEvaluation() const { return m_lastEvaluation; }
    double lastMagneticSpeedChange() const { return m_lastMagneticSpeedChange; }
    const QList<PlotData::Curve> &lastCurves() const { return m_lastCurves; }
    // The last calculation's form as a kept comparison path; empty unless
    // "Bahn behalten" was on when it started.
    const QPainterPath &lastKeptForm() const { return m_lastKeptForm; }
    // The probe's flightSerial the curves belong to.
    quint64 lastCurvesSerial() const { return m_lastCurvesSerial; }
    // The quantities the diagrams show, worked out with each calculation.
    void setPlottedQuantities(const QList<PlotData::Quantity> &quantities);
    // The arrows of alternating regions show the sign of E(t) at time t in
    // s (NaN: as drawn, the sign of E itself).
    void showFieldSignsAt(double t);
    const QList<HomoEFieldItem *> &eFieldItems() const { return m_eFieldItems; }
    const QList<HomoBFieldItem *> &bFieldItems() const { return m_bFieldItems; }
    const QList<StopperItem *> &stopperItems() const { return m_stopperItems; }
    // The probe's beam, computed after its own flight (FlightJob::runBeam)
    // and drawn, moved by the animation with the probe.
    const BeamPaths *beamPaths() const { return m_beamPaths.get(); }

    // A new field of an insert mode's kind at its default size, centred on
    // the whole pixel nearest 'centre', on top of the others and selected;
    // the scene mode becomes EditFields. Null for a mode that inserts none.
    FieldItem *insertFieldAt(SimulScene::SceneMode kind, QPointF centre);
    // Moves the selected field items by 'delta' scene pixels.
    void moveSelectedFieldItemsBy(QPointF delta);

    void resizeWithHandle(QGraphicsSceneMouseEvent *event, QGraphicsItem *handle, QRectF &rect,
        QPointF &pos, double minWidth, double minHeight);

    QList<QVariant> toData();
    void fromData(QList<QVariant> record);

    void applyDefaultSettings();

    // Drawing for a projector: the flight path, the axis cross and every
    // field's lines 3 px wide, the probe three times larger, the plates
    // strong, the texts in the scene twice as large. Off gives the normal
    // drawing.
    void setPresentationMode(bool on);
    bool presentationMode() const { return m_presentationMode; }
    // Whether the flight path is drawn with antialiasing (the window turns
    // it on; off by default, so renderings stay pixel-exact).
    void setFlightPathAntialiased(bool on);
    bool isFlightPathAntialiased() const;
    const QList<QGraphicsLineItem *> &axisLines() const { return m_axisLines; }
    const QList<QGraphicsSimpleTextItem *> &axisLabels() const { return m_axisLabels; }

public Q_SLOTS:
    void setSceneMode(SimulScene::SceneMode mode);
    void startTimer();
    void stopTimer();
    void pauseTimer(bool yesno);
    void startPauseTimer(bool yesno);
    void deleteSelectedFieldItems();
    void setTimePerStep(double time);
    void startCalculation();
    void setSteps(int steps);
    void setMeterPerPx(double theValue);
    void setPxPerSec(double theValue);
    void setFlightPathVisible(bool visible = true);
    void setTimeLineDuration(int duration);
    void moveFieldItemDown(QGraphicsItem *fieldItem);
    void moveSelectedFieldItemDown();
    void moveFieldItemUp(QGraphicsItem *fieldItem);
    void moveSelectedFieldItemUp();
    void moveFieldItemOnTop(QGraphicsItem *fieldItem);
    void moveSelectedFieldItemOnTop();
    void moveFieldItemOnBottom(QGraphicsItem *fieldItem);
    void moveSelectedFieldItemOnBottom();
    void resetScene();
    void handleTimeLineValueChange(qreal value);
    void setScenePosLablesActive(bool theValue);
    // Values other than 0 and 1 are refused.
    void setIntegrationMethod(Exact::Method method);
    // Takes a series record (isSeriesRecord) or none (empty); anything else
    // is left as it is.
    void setSeriesRecord(const QList<QVariant> &record);
    // Ends a drawing, resize, placement or move gesture at once (Escape): a
    // field being drawn is dropped, a resized or moved field and a placed
    // probe return to where they were, and the scene returns to EditFields.
    void cancelGesture();

Q_SIGNALS:
    void presentationModeChanged(bool on);
    void sceneModeChanged(int mode);
    void stepsChanged(int steps);
    void timePerStepChanged(double timePerStep);
    void meterPerPxChanged(double meterPerPx);
    void pxPerSecChanged(double pxps);
    void flightPathVisibilityChanged(bool visible);
    void timeLineDurationChanged(int duration);
    void timeLineInRunningState(bool yesno = false);
    void realSimulTimeChanged(QString theString);
    void probeSpeedXChanged(QString text);
    void probespeedYChanged(QString text);
    void probeSpeedChanged(QString text);
    void scenePosLablesActiveChanged(bool truefalse);
    void integrationMethodChanged(Exact::Method method);
    void seriesRecordChanged(const QList<QVariant> &record);
    // Around every calculation run: before the previous results are
    // replaced, and once the new path, key frames and duration are set.
    // Field items came or went, or a stacking value changed; announced once
    // from the event loop for every batch of such changes.
    void fieldStackChanged();
    void calculationAboutToStart();
    void calculationFinished();
    // A calculation on the worker thread began, or ended (applied or dropped).
    void calculationRunningChanged(bool running);
    // The arrangement was reset (also before another one is opened).
    void sceneReset();
    // A field item joined the scene's editing (drawn, opened, restored).
    void fieldItemConnected(FieldItem *item);
    // The left button went down in edit mode: what it changes is one step,
    // committed when the gesture ends.
    void editGestureBegun();
    // A change of the arrangement is complete: a gesture ended (release,
    // Delete, a stacking command), or the wheel turned an item ('wheel').
    void editCommitted(bool wheel = false);

protected:
    void keyPressEvent(QKeyEvent *keyEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *mouseEvent) override;
    void wheelEvent(QGraphicsSceneWheelEvent *wheelEvent) override;
    void endEditStep();
    // The same as a press: the toolkit's own handler would select and move
    // items whatever the mode.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *mouseEvent) override;

private Q_SLOTS:
    void displayResizeRects(bool move = false);
    void moveResizeRects();

private:
    void createResizeHandles();
    // The item that draws the computed path, antialiased.
    static QGraphicsPathItem *createFlightPathItem();
    void scheduleFieldStackChanged();
    // Announces the probe's position and its read-out texts, where the probe
    // is drawn now.
    void refreshProbeReadout();
    // The read-out's three speed texts.
    void announceSpeed(double vx, double vy);
    // The whole read-out at once: the probe where it stands, with this
    // speed (a new run's start, or the reset probe's).
    void showReadoutAt(double vx, double vy);
    // The read-out at the start of the run computed last (before any, the
    // probe's start values).
    void showRunStart();
    // The probe's new flight drawn, animated and announced.
    void showFlight(FlightJob::Tail &tail);
    void takeWorkerResult(const std::shared_ptr<FlightJob::Result> &result);

    // Mouse gestures: a drawing, a handle drag or a probe placement runs from
    // a press to the next release; these keep one at a time and end it
    // cleanly whatever happens in between (mode change, deletion, lost
    // release).
    bool gestureInProgress() const;
    // The field being drawn, or null.
    FieldItem *drawnField() const;
    void endGesture(bool switchToEditFields);
    void abandonGesture();
    void clearGesturePointers();
    void popGestureCursor();
    void watchGestureItem(FieldItem *item);
    void pushGestureCursor(const QCursor &cursor);
    void growNewField(FieldItem *item, QPointF p);
    void dragResizedField(FieldItem *item, QGraphicsSceneMouseEvent *event);
    void dragResizedStopper(QGraphicsSceneMouseEvent *event);
    void startHandleDrag(QGraphicsItem *handle);
    // The places the items dragged by the toolkit started from (after a
    // press handed to it), so Escape can put them back.
    void rememberMoveStart();
    void cancelMove();

    QTimeLine *m_timeLine = nullptr;
    QGraphicsItemAnimation *m_animation = nullptr;
    // The steps (0 .. 1) of the animation's key frames, ascending.
    QList<double> m_keySteps;
    // The animation's clock in s: the probe's flight time, or the longest
    // of the beam's (Beam::clockTime).
    double m_clockTime = 0;
    QList<QPointF> m_keyPoints;
    GraphicsEllipseItem *m_probeItem = nullptr;
    QGraphicsPathItem *m_flightPathItem = nullptr;
    bool m_scenePosLablesActive = false;
    SceneMode m_sceneMode = NoSceneMode;
    double m_timePerStep = 0;
    int m_steps = 0;
    double m_meterPerPx = 0;
    double m_pxPerSec = 0;
    Exact::Method m_integrationMethod = Exact::Method::Simple;
    QList<QVariant> m_seriesRecord;
    // A field the series names, followed through restacking, deletion and
    // the undo of a deletion (see seriesRecord).
    struct SeriesField
    {
        QPointer<FieldItem> item;
        QVariant historyId;
        QMetaObject::Connection watch;
    };
    void nameSeriesField(SeriesField *named, FieldItem *item) const;
    int seriesFieldIndex(SeriesField *named) const;
    mutable SeriesField m_seriesRegion;
    mutable SeriesField m_seriesPlate;

    HomoEFieldItem *m_newEField = nullptr;
    HomoBFieldItem *m_newBField = nullptr;
    StopperItem *m_newStopper = nullptr;
    HomoEFieldItem *m_resizedEField = nullptr;
    HomoBFieldItem *m_resizedBField = nullptr;
    StopperItem *m_resizedStopper = nullptr;
    bool m_placingProbe = false;
    QGraphicsItem *m_activeHandle = nullptr;
    QList<QGraphicsRectItem *> m_resizeHandles;
    QMetaObject::Connection m_gestureItemWatch;
    bool m_gestureCursorPushed = false;
    // Where a gesture's items were before it: a resized field, the moved
    // fields, the placed probe.
    struct PlaceBefore
    {
        QPointer<FieldItem> item;
        QPointF pos;
        QRectF rect;
    };
    std::optional<PlaceBefore> m_resizeStart;
    QList<PlaceBefore> m_moveStart;
    QPointF m_probeStart;

    QList<HomoEFieldItem *> m_eFieldItems;
    QList<HomoBFieldItem *> m_bFieldItems;
    QList<StopperItem *> m_stopperItems;
    std::unique_ptr<BeamPaths> m_beamPaths;
    bool m_useFieldSnapshot = true;
    bool m_presentationMode = false;
    QList<QGraphicsLineItem *> m_axisLines;
    QList<QGraphicsSimpleTextItem *> m_axisLabels;
    // The left button is down on the scene in edit mode.
    bool m_editHeld = false;
    bool m_fieldStackChangePending = false;
    std::optional<QPointF> m_readoutPos; // where the read-out last put the probe
    FlightWorker *m_worker = nullptr;
    FlightEvaluation::Result m_lastEvaluation;
    double m_lastMagneticSpeedChange = 0;
    QList<PlotData::Curve> m_lastCurves;
    QPainterPath m_lastKeptForm;
    quint64 m_lastCurvesSerial = 0;
    QList<PlotData::Quantity> m_plotted;
};
