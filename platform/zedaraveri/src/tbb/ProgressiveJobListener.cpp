#include "ProgressiveJobListener.h"

#include <zedaraveri/tbb/ProgressiveJob.h>

namespace tbb
{

ProgressiveJobListener::ProgressiveJobListener(ProgressiveJob &job)
	: job_(job)
{
}

ProgressiveJobListener::~ProgressiveJobListener() = default;

bool ProgressiveJobListener::setValue(int maximum, int value)
{
	return job_.report(maximum, value);
}

bool ProgressiveJobListener::isInterrupted() const
{
	return job_.isCanceled();
}

void ProgressiveJobListener::setDescription(const QString &text)
{
	job_.describe(text);
}

} // namespace tbb
