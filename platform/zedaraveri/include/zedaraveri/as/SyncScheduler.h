#pragma once

#include <zedaraveri/tbb/QueueSignals.h>

#include <QObject>

#include <atomic>

namespace as
{

// The queue signals of the asset pipeline's private job queue: it counts the jobs that are waiting
// or running and, when the queue runs dry, reports idle() on the GUI thread, so the GUI side knows
// when every pending import has been handed over.
class SyncScheduler : public QObject, public tbb::QueueSignals
{
	Q_OBJECT

public:
	SyncScheduler();
	~SyncScheduler() override;

	void jobAdded(const std::shared_ptr<tbb::JobInterface> &job) override;
	void jobFinished(const std::shared_ptr<tbb::JobInterface> &job) override;
	void idle() override;

	// Jobs added and not finished yet; any thread.
	int pendingJobs() const { return pending_.load(); }
	bool isIdle() const { return pending_.load() == 0; }

Q_SIGNALS:
	// On the GUI thread, after the last pending job finished.
	void becameIdle();

private:
	std::atomic<int> pending_{0};
};

} // namespace as
