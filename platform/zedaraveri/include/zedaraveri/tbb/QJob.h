#pragma once

#include <zedaraveri/tbb/Job.h>

#include <QObject>

#include <memory>

namespace tbb
{

// A job that is also a QObject living on the GUI thread: when it leaves its queue, done() is
// emitted there, once, through the event loop (never from inside enqueue or cancel), with the
// job's isSuccess()/isCanceled() already final. A job made on another thread moves itself to the
// GUI thread. Hold it by std::shared_ptr with no QObject parent: the queue and the pending done()
// keep it alive until done() has been delivered.
class QJob : public QObject, public Job
{
	Q_OBJECT

public:
	~QJob() override;

	void finish(std::shared_ptr<JobInterface> self) override;

public Q_SLOTS:
	// Also a slot, so a dialog's cancel signal can be connected to it directly.
	void cancel() override;

Q_SIGNALS:
	// self is the job itself; connect with the job (or a receiver on the GUI thread) as context.
	void done(std::shared_ptr<tbb::JobInterface> self);

protected:
	explicit QJob(QObject *parent = nullptr);
};

} // namespace tbb
