#include <zedaraveri/core/JobProgress.h>

#include <zedaraveri/SystemProxyQt.h>

#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

#include <algorithm>

namespace core
{

bool progressPercent(int total, int done, int &percent)
{
	if (total <= 0)
		return false;
	const qint64 value = static_cast<qint64>(done) * 100 / total;
	percent = static_cast<int>(std::clamp<qint64>(value, 0, 100));
	return true;
}

void bindJobToProgressDialog(ProgressDialog *dialog, const std::shared_ptr<tbb::ProgressiveJob> &job)
{
	ZV_SOFT_ASSERT(dialog && job, return);
	tbb::ProgressiveJob *raw = job.get();
	// Connected in this order: the dialog is hidden before its deletion is queued.
	QObject::connect(raw, &tbb::QJob::done, dialog, &QWidget::hide);
	QObject::connect(raw, &tbb::QJob::done, dialog, &QObject::deleteLater);
	// The job as context: a cancel after the job has gone reaches nothing. Direct, so the worker
	// sees it at its next step rather than after a turn of the event loop.
	QObject::connect(dialog, &ProgressDialog::cancelled, raw, &tbb::QJob::cancel, Qt::DirectConnection);
	// Only the guarded dialog is captured: the job never keeps itself or the dialog alive.
	const QPointer<ProgressDialog> guarded(dialog);
	QObject::connect(
		raw, &tbb::ProgressiveJob::progressValue, dialog,
		[guarded](int total, int done) {
			int percent = 0;
			if (guarded && progressPercent(total, done, percent))
				guarded->setProgress(percent);
		},
		Qt::QueuedConnection);
}

JobRun runJobBehindDialog(const QString &title, const QString &text, QWidget *parent,
	std::unique_ptr<tbb::ProgressiveWorker> worker)
{
	ZV_SOFT_ASSERT(worker, return JobRun());
	return runJobBehindDialog(title, text, parent, std::make_shared<tbb::ProgressiveJob>(std::move(worker)));
}

JobRun runJobBehindDialog(const QString &title, const QString &text, QWidget *parent,
	std::shared_ptr<tbb::ProgressiveJob> job, const std::function<void()> &shown)
{
	JobRun run;
	ZV_SOFT_ASSERT(job, return run);
	ProgressDialog *dialog = ProgressDialog::showSingleDialog(title, text, parent);
	if (!dialog)
		return run;
	run.shown = true;
	run.job = std::move(job);
	bindJobToProgressDialog(dialog, run.job);
	if (shown)
		shown();

	bool done = false;
	QEventLoop loop;
	// Connected before the job is queued, so a job that ends at once still ends the wait.
	QObject::connect(run.job.get(), &tbb::QJob::done, &loop, [&done, &loop] {
		done = true;
		loop.exit(0);
		SystemProxyQt::endWait();
	});
	tbb::Queue::instance()->enqueue(run.job);
	if (!done)
		loop.exec();
	if (!done)
	{
		// After a quit nested loops return at once; the job's end still arrives as an event.
		run.job->cancel();
		while (!done)
			QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
	}
	run.success = run.job->isSuccess();
	run.cancelled = run.job->isCanceled();
	return run;
}

} // namespace core
