#pragma once

#include <functional>
#include <memory>

class QString;
class QWidget;

namespace tbb
{
class ProgressiveJob;
class ProgressiveWorker;
}

namespace core
{

class ProgressDialog;

// The percentage of a job's report (total, done): false when total is 0 or less (nothing to show);
// computed in 64 bits and clamped to 0..100.
bool progressPercent(int total, int done, int &percent);

// Ties a job to the progress dialog shown for it: the dialog hides and is deleted when the job is
// done, Cancel cancels the job at once, and each progress report moves the bar. Enqueue the job
// after binding.
void bindJobToProgressDialog(ProgressDialog *dialog, const std::shared_ptr<tbb::ProgressiveJob> &job);

// How a job run behind the progress dialog ended.
struct JobRun
{
	// False when another progress dialog was up: the worker was dropped without running.
	bool shown = false;
	bool success = false;
	bool cancelled = false;
	// The finished job, for takeWorker(); empty when nothing was shown.
	std::shared_ptr<tbb::ProgressiveJob> job;
};

// Shows the progress dialog, runs the worker as a job of the editor's queue behind it and waits in a
// local event loop (the GUI keeps answering, Cancel reaches the job) until the job is done. A quit
// that ends the loop early cancels the job and still waits for its end.
JobRun runJobBehindDialog(const QString &title, const QString &text, QWidget *parent,
	std::unique_ptr<tbb::ProgressiveWorker> worker);
// The same for a job made (and connected) by the caller. shown runs once the dialog is up, right
// before the job is queued; neither it nor the job runs when no dialog could be shown.
JobRun runJobBehindDialog(const QString &title, const QString &text, QWidget *parent,
	std::shared_ptr<tbb::ProgressiveJob> job, const std::function<void()> &shown = {});

} // namespace core
