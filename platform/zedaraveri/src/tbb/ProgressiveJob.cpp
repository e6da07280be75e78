#include <zedaraveri/tbb/ProgressiveJob.h>

#include "ProgressiveJobListener.h"

#include <algorithm>

namespace tbb
{

ProgressiveJob::ProgressiveJob(std::unique_ptr<ProgressiveWorker> worker, QObject *parent)
	: QJob(parent)
	, worker_(std::move(worker))
{
}

ProgressiveJob::~ProgressiveJob() = default;

std::unique_ptr<ProgressiveWorker> ProgressiveJob::takeWorker()
{
	std::lock_guard<std::mutex> lock(workerMutex_);
	if (working_)
		return {};
	return std::move(worker_);
}

bool ProgressiveJob::work()
{
	ProgressiveWorker *worker = nullptr;
	{
		std::lock_guard<std::mutex> lock(workerMutex_);
		if (!worker_)
			return false;
		worker = worker_.get();
		working_ = true;
	}
	// Cleared on every way out, exceptions included, so the worker can be taken back.
	struct WorkingFlag
	{
		ProgressiveJob &job;
		~WorkingFlag()
		{
			std::lock_guard<std::mutex> lock(job.workerMutex_);
			job.working_ = false;
		}
	} workingFlag{*this};

	ProgressiveJobListener listener(*this);
	return worker->runWork(&listener);
}

bool ProgressiveJob::report(int maximum, int value)
{
	if (maximum >= 1)
	{
		value = std::clamp(value, 0, maximum);
		if (maximum != lastMaximum_ || value != lastValue_)
		{
			lastMaximum_ = maximum;
			lastValue_ = value;
			Q_EMIT progressValue(maximum, value);
		}
	}
	return !isCanceled();
}

void ProgressiveJob::describe(const QString &text)
{
	Q_EMIT progressDescription(text);
}

} // namespace tbb
