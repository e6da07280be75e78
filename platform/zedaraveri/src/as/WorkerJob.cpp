#include "WorkerJob.h"

#include <QMetaObject>

namespace as
{

WorkerJob::WorkerJob(std::function<void()> work, QObject *context, std::function<void(bool)> done)
	: work_(std::move(work))
	, context_(context)
	, done_(std::move(done))
{
}

WorkerJob::~WorkerJob() = default;

bool WorkerJob::work()
{
	work_();
	std::lock_guard<std::mutex> lock(mutex_);
	ran_ = true;
	return true;
}

void WorkerJob::finish(std::shared_ptr<tbb::JobInterface> self)
{
	{
		// Posted before the job counts as finished: its owner may destroy the context as soon as
		// it does, and Qt drops the events of a destroyed receiver.
		std::lock_guard<std::mutex> lock(mutex_);
		std::function<void(bool)> done = done_;
		const bool ran = ran_;
		QMetaObject::invokeMethod(context_, [done, ran] { done(ran); }, Qt::QueuedConnection);
		finished_ = true;
	}
	finishedChanged_.notify_all();
	tbb::Job::finish(std::move(self));
}

void WorkerJob::waitFinished()
{
	std::unique_lock<std::mutex> lock(mutex_);
	finishedChanged_.wait(lock, [this] { return finished_; });
}

} // namespace as
