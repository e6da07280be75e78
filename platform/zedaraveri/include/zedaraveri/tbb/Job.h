#pragma once

#include <zedaraveri/tbb/JobInterface.h>

#include <atomic>

namespace tbb
{

// The usual base of a job: a cancel flag and a success flag around one work() call. A job
// cancelled before it runs does not run and is not a success; a cancel that arrives while work()
// runs is for work() to honour (isCanceled()), and the job's success is what work() returned.
// An exception escaping work() is logged and counts as failure; it never reaches the queue.
class Job : public JobInterface
{
public:
	Job();
	~Job() override;

	void run() override;
	void cancel() override;
	bool isCanceled() const override;
	bool isSuccess() const override;
	// A plain job tells no one; tbb::QJob reports on the GUI thread.
	void finish(std::shared_ptr<JobInterface> self) override;

protected:
	// The job's body, on the worker thread; true for success.
	virtual bool work() = 0;

private:
	std::atomic<bool> canceled_{false};
	std::atomic<bool> success_{false};
};

} // namespace tbb
