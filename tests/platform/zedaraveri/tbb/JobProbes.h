#pragma once

#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/tbb/ProgressiveWorker.h>
#include <zedaraveri/tbb/QJob.h>

#include <QThread>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// Probes the job tests share. Waits are bounded; none sleeps a fixed time.

const int waitMs = 10000;

// Polls the condition while the GUI thread processes events, until it holds or the time is up.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = waitMs);

// A one-way gate between threads. Waiting blocks the caller without processing events, which is
// how a test keeps the GUI thread from serving a worker's request.
class Gate
{
public:
	void open();
	bool isOpen() const;
	bool wait(int timeoutMs = waitMs) const;

private:
	mutable std::mutex mutex_;
	mutable std::condition_variable opened_;
	bool open_ = false;
};

// A worker whose work is a function of the listener.
class FunctionWorker : public tbb::ProgressiveWorker
{
public:
	using Body = std::function<bool(core::ProgressListener *)>;
	explicit FunctionWorker(Body body);
	bool runWork(core::ProgressListener *listener) override;

private:
	Body body_;
};

// Another worker class, for taking a worker back under the wrong class.
class IdleWorker : public tbb::ProgressiveWorker
{
public:
	bool runWork(core::ProgressListener *) override { return true; }
};

// Records every done() of a job: how often, on which thread, with which job.
struct DoneProbe
{
	explicit DoneProbe(tbb::QJob &job);

	int count = 0;
	QThread *thread = nullptr;
	std::shared_ptr<tbb::JobInterface> self;
	bool successSeen = false;
	bool canceledSeen = false;
};
