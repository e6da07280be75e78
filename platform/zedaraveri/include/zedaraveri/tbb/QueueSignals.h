#pragma once

#include <memory>

namespace tbb
{

class JobInterface;

// Hooks a tbb::Queue calls as jobs pass through it, for an owner that must follow the queue's work
// (for example to bracket it, or to hand parts of it to the GUI thread). Every added job gets
// exactly one jobFinished, whether it ran or was skipped because it was cancelled. The hooks run
// outside the queue's lock; they must not block on the queue itself (no shutdown() from them).
// The defaults do nothing.
class QueueSignals
{
public:
	virtual ~QueueSignals();
	// On the thread that enqueued the job, once the queue accepted it.
	virtual void jobAdded(const std::shared_ptr<JobInterface> &job);
	// On the worker thread, just before the job runs (not for a job skipped as cancelled).
	virtual void jobStarted(const std::shared_ptr<JobInterface> &job);
	// On the worker thread, after the job ran or was skipped, before the job's own finish().
	virtual void jobFinished(const std::shared_ptr<JobInterface> &job);
	// On the worker thread, when a job finished and no other is waiting.
	virtual void idle();
};

} // namespace tbb
