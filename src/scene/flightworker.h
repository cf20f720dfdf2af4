#pragma once

// Runs FlightJob::run on a thread of its own and hands the result back on
// the thread that owns the worker. One job at a time: a new one stops the
// one before, whose result is never delivered; so does cancel(). A stopped
// job ends within a stride of steps or one part of its tail; the
// destructor waits for every job it started.

#include "scene/flightjob.h"

#include <QList>
#include <QObject>

#include <memory>

class QThread;

class FlightWorker : public QObject
{
    Q_OBJECT

public:
    explicit FlightWorker(QObject *parent = nullptr);
    ~FlightWorker() override;

    // Starts computing over the request (a copy, read by the job alone).
    void start(FlightJob::Request request);
    void cancel();
    bool isRunning() const { return bool(m_current); }
    // The steps the running job has done and will do at most.
    qint64 stepsDone() const;
    qint64 stepsTotal() const;

Q_SIGNALS:
    // The running job's result; the receiver may take its lists.
    void finished(std::shared_ptr<FlightJob::Result> result);

private:
    struct Job;
    void jobEnded(const std::shared_ptr<Job> &job, QThread *thread);

    std::shared_ptr<Job> m_current;
    // Every job's thread until it has ended, stopped ones too.
    QList<QThread *> m_threads;
};
