#include <zedaraveri/tbb/CallableJob.h>

namespace tbb
{

CallableJob::CallableJob(std::function<void()> body)
	: body_(std::move(body))
{
}

CallableJob::~CallableJob() = default;

bool CallableJob::work()
{
	if (!body_)
		return false;
	body_();
	return true;
}

} // namespace tbb
