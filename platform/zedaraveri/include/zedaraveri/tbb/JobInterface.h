#pragma once

#include <QMetaType>

#include <memory>

namespace tbb
{

// One unit of work for a tbb::Queue. A queue calls run() at most once on its worker thread and
// finish() exactly once afterwards, also for a job that never ran (cancelled while waiting, left
// over at shutdown, or refused by a queue that was shut down), so whoever waits for a job hears
// about it. The order of the operations is part of the library's binary interface.
class JobInterface
{
public:
	virtual ~JobInterface();
	// Does the work, on the queue's worker thread.
	virtual void run() = 0;
	// Asks the job to stop; any thread, any number of times. Work already done is not undone.
	virtual void cancel() = 0;
	virtual bool isCanceled() const = 0;
	// True when the work ran and reported success; false before it ran, and when it never ran.
	virtual bool isSuccess() const = 0;
	// The job has left its queue. self is the queue's own reference, handed over so that a job
	// that must report elsewhere (tbb::QJob) can decide on which thread it is released.
	virtual void finish(std::shared_ptr<JobInterface> self) = 0;
};

} // namespace tbb

Q_DECLARE_METATYPE(std::shared_ptr<tbb::JobInterface>)
