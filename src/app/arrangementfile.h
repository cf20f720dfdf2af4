#pragma once
#include <QList>
#include <QString>
#include <QVariant>
class QIODevice;
class SimulScene;
struct ArrangementRecords {
    QList<QVariant> scene;               // 6 elements
    QList<QVariant> probe;               // 7 elements
    QList<QList<QVariant>> fields;       // records of the three kinds, complete layouts only, file order
};
bool readArrangement(QIODevice *device, ArrangementRecords *records, QString *reason = nullptr);  // German reason on failure
void applyArrangement(SimulScene *scene, const ArrangementRecords &records);  // fresh scene: scene rec, probe rec, field items
bool writeArrangement(QIODevice *device, SimulScene *scene);
bool writeArrangementRecords(QIODevice *device, const ArrangementRecords &records);
