#pragma once

#include <memory>

namespace tbb
{
class ProgressiveJob;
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

} // namespace core
