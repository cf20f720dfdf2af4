/*
 * Runs one flight calculation at a time on its own thread and emits the result on the worker's
 * thread. start() cancels the job before it, and jobEnded() compares the ended job with m_current,
 * so a replaced or cancelled one ends silently.
 */
#include "scene/flightworker.h"

#include <QThread>

struct FlightWorker::Job
{
    FlightJob::Request request;
    Integration::RunProgress progress;
    std::shared_ptr<FlightJob::Result> result;
};

FlightWorker::FlightWorker(QObject *parent)
    : QObject(parent)
{ }

FlightWorker::~FlightWorker()
{
    cancel();
    for (QThread *thread : std::as_const(m_threads)) {
        thread->wait();
        delete thread;
    }
}

void FlightWorker::start(FlightJob::Request request)
{
    cancel();
    auto job = std::make_shared<Job>();
    job->request = std::move(request);
    // The thread and the connection below share ownership of the job, so its request and progress
    // outlive the reset of m_current in cancel().
    QThread *thread = QThread::create([job] {
        job->result
            = std::make_shared<FlightJob::Result>(FlightJob::run(job->request, &job->progress));
    });
    // Queued to this object's thread: the job's result is complete by then.
    connect(thread, &QThread::finished, this, [this, job, thread] { jobEnded(job, thread); });
    m_threads.append(thread);
    m_current = job;
    thread->start();
}

void FlightWorker::cancel()
{
    if (!m_current)
        return;
    m_current->progress.cancelled.store(true, std::memory_order_relaxed);
    m_current.reset();
}

qint64 FlightWorker::stepsDone() const
{
    return m_current ? m_current->progress.steps.load(std::memory_order_relaxed) : 0;
}

qint64 FlightWorker::stepsTotal() const
{
    return m_current ? m_current->request.inputs.path.steps : 0;
}

void FlightWorker::jobEnded(const std::shared_ptr<Job> &job, QThread *thread)
{
    m_threads.removeOne(thread);
    thread->deleteLater();
    if (job != m_current)
        return;
    // Cleared before the signal, so that a receiver sees isRunning() false and can start the next
    // job from its slot.
    m_current.reset();
    if (job->result && !job->result->cancelled)
        Q_EMIT finished(job->result);
}
