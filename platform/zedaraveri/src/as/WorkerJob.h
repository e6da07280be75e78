#pragma once

#include <zedaraveri/tbb/Job.h>

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace as
{

// A job whose work runs on a queue's worker and whose continuation runs afterwards on the thread
// of a context object (the GUI thread), also when the work never ran (it was cancelled). The
// owner can wait for the job to leave its queue, which shutdown does before the context goes away.
class WorkerJob : public tbb::Job
{
public:
	// done gets whether work ran to its end.
	WorkerJob(std::function<void()> work, QObject *context, std::function<void(bool ran)> done);
	~WorkerJob() override;

	void finish(std::shared_ptr<tbb::JobInterface> self) override;
	// Blocks until the job has left its queue.
	void waitFinished();

protected:
	bool work() override;

private:
	std::function<void()> work_;
	QObject *context_;
	std::function<void(bool)> done_;
	std::mutex mutex_;
	std::condition_variable finishedChanged_;
	bool finished_ = false;
	bool ran_ = false;
};

} // namespace as
