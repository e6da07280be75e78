#include <zedaraveri/core/JobProgress.h>

#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/tbb/ProgressiveJob.h>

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

} // namespace core
