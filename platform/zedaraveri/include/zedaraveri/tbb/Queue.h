#pragma once

#include <zedaraveri/tbb/JobInterface.h>
#include <zedaraveri/tbb/QueueSignals.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

class QThread;

namespace tbb
{

// The editor's job queue: one worker thread (a QThread, so jobs may run local event loops) runs
// the jobs one at a time, in the order they were enqueued. The worker thread is started with the
// queue and ends with shutdown().
//
// Shutdown, for the editor's exit: the queue refuses new jobs, fails the main-thread requests
// (core::MainThreadRunner::runWait) its worker is waiting in or makes later, cancels the running
// and the waiting jobs, ends any local event loop running on its worker, and waits for the worker
// to finish. Waiting jobs are skipped, not run, but still finished (tbb::QJob::done is delivered).
// So a GUI thread that shuts the queue down never waits for itself.
//
// All operations are thread-safe, except that shutdown() and the destructor must not be called
// from a job of the same queue (the worker cannot wait for itself; it is then only told to stop).
class Queue
{
public:
	// queueSignals, when given, is owned by the queue and hears about every job (see QueueSignals).
	explicit Queue(std::unique_ptr<QueueSignals> queueSignals = nullptr);
	// Shuts the queue down (above).
	~Queue();

	Queue(const Queue &) = delete;
	Queue &operator=(const Queue &) = delete;

	// The editor's global queue, made on first use; it lives until the process ends.
	static Queue *instance();
	// The queue whose worker runs the calling thread; null on any other thread.
	static Queue *current();

	// Appends the job. A queue that was shut down refuses it: the job is cancelled and finished at
	// once (a tbb::QJob still gets done) and the result is false. An empty pointer is refused too.
	bool enqueue(const std::shared_ptr<JobInterface> &job);
	// The same as enqueue, under the name some callers use.
	bool enqueue_(const std::shared_ptr<JobInterface> &job) { return enqueue(job); }

	// Cancels the job when it is waiting in or running on this queue; false when it is not here.
	// A waiting job is skipped when its turn comes; a running one is asked to stop.
	bool cancel(const std::shared_ptr<JobInterface> &job);
	// Cancels every waiting and the running job. The queue goes on accepting new jobs.
	void cancelAll();

	void shutdown();
	bool isShutDown() const;

	QueueSignals *queueSignals() const { return queueSignals_.get(); }

private:
	void workLoop();
	void runOne(std::shared_ptr<JobInterface> job);

	std::unique_ptr<QueueSignals> queueSignals_;
	mutable std::mutex mutex_;
	std::condition_variable wake_;
	std::deque<std::shared_ptr<JobInterface>> waiting_;
	std::shared_ptr<JobInterface> running_;
	bool stopping_ = false;
	QThread *worker_ = nullptr;
};

} // namespace tbb
