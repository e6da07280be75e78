#pragma once

#include <zedaraveri/tbb/ProgressiveWorker.h>
#include <zedaraveri/tbb/QJob.h>

#include <QString>

#include <memory>
#include <mutex>

namespace tbb
{

class ProgressiveJobListener;

// Runs a tbb::ProgressiveWorker with a core::ProgressListener bound to this job:
// - setValue(maximum, value) emits progressValue(maximum, value) and returns !isCanceled();
//   a report with a maximum below 1 is not emitted (receivers divide by it), the value is clamped
//   to 0..maximum, and a report equal to the previous one is not emitted again;
// - isInterrupted() is isCanceled();
// - setDescription(text) emits progressDescription(text).
// Both signals are emitted on the worker thread; receivers on the GUI thread get them queued.
// The job's success is what runWork returned. The worker stays owned by the job until
// takeWorker() hands it back, typically in the slot connected to done().
class ProgressiveJob : public QJob
{
	Q_OBJECT

public:
	explicit ProgressiveJob(std::unique_ptr<ProgressiveWorker> worker, QObject *parent = nullptr);
	~ProgressiveJob() override;

	// The worker, handed back to the caller. Empty while runWork runs (the worker is in use) and
	// after an earlier take. A job whose worker was taken before it ran fails.
	std::unique_ptr<ProgressiveWorker> takeWorker();

	// takeWorker() for a known worker class; empty (and the worker stays) when it is another class.
	template <class Worker>
	std::unique_ptr<Worker> takeWorkerAs();

Q_SIGNALS:
	void progressValue(int maximum, int value);
	void progressDescription(const QString &text);

protected:
	bool work() override;

private:
	friend class ProgressiveJobListener;
	bool report(int maximum, int value);
	void describe(const QString &text);

	std::mutex workerMutex_;
	std::unique_ptr<ProgressiveWorker> worker_;
	bool working_ = false;
	int lastMaximum_ = -1;
	int lastValue_ = -1;
};

template <class Worker>
std::unique_ptr<Worker> ProgressiveJob::takeWorkerAs()
{
	std::lock_guard<std::mutex> lock(workerMutex_);
	if (working_ || !dynamic_cast<Worker *>(worker_.get()))
		return {};
	return std::unique_ptr<Worker>(static_cast<Worker *>(worker_.release()));
}

} // namespace tbb
