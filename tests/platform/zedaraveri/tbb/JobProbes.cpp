#include "JobProbes.h"

#include <QTest>

#include <chrono>

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
	return QTest::qWaitFor(condition, timeoutMs);
}

void Gate::open()
{
	// Notified under the lock: a waiter that wakes may destroy the gate as soon as it can lock.
	std::lock_guard<std::mutex> lock(mutex_);
	open_ = true;
	opened_.notify_all();
}

bool Gate::isOpen() const
{
	std::lock_guard<std::mutex> lock(mutex_);
	return open_;
}

bool Gate::wait(int timeoutMs) const
{
	std::unique_lock<std::mutex> lock(mutex_);
	return opened_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return open_; });
}

FunctionWorker::FunctionWorker(Body body)
	: body_(std::move(body))
{
}

bool FunctionWorker::runWork(core::ProgressListener *listener)
{
	return body_(listener);
}

DoneProbe::DoneProbe(tbb::QJob &job)
{
	QObject::connect(&job, &tbb::QJob::done, &job, [this](std::shared_ptr<tbb::JobInterface> job) {
		++count;
		thread = QThread::currentThread();
		self = job;
		successSeen = job->isSuccess();
		canceledSeen = job->isCanceled();
	});
}
