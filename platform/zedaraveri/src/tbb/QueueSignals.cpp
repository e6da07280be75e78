#include <zedaraveri/tbb/QueueSignals.h>

namespace tbb
{

QueueSignals::~QueueSignals() = default;

void QueueSignals::jobAdded(const std::shared_ptr<JobInterface> &)
{
}

void QueueSignals::jobStarted(const std::shared_ptr<JobInterface> &)
{
}

void QueueSignals::jobFinished(const std::shared_ptr<JobInterface> &)
{
}

void QueueSignals::idle()
{
}

} // namespace tbb
