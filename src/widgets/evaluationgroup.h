#pragma once

#include <QGroupBox>

class QLabel;
class SimulScene;

// "Auswertung": the evaluation of the last flight in the data dock, renewed
// after every calculation run.
class EvaluationGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit EvaluationGroup(SimulScene *scene);

public Q_SLOTS:
    void showEvaluation();

private:
    // Each plate's hits by the last beam; "kein Strahl" without one.
    QString plateHitsText() const;

    SimulScene *m_scene;
    QLabel *m_flightTime;
    QLabel *m_pathLength;
    QLabel *m_end;
    QLabel *m_endPoint;
    QLabel *m_deflection;
    QLabel *m_fittedRadius;
    QLabel *m_textbookRadius;
    QLabel *m_difference;
    QLabel *m_plateHits;
};
