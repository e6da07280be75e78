#include <zedaraveri/tbb/Job.h>

#include <Orvanta/Log.h>

#include <exception>

namespace tbb
{

Job::Job() = default;

Job::~Job() = default;

void Job::run()
{
	if (canceled_.load())
		return;
	bool succeeded = false;
	try
	{
		succeeded = work();
	}
	catch (const std::exception &e)
	{
		Orvanta::Log::error("tbb::Job: the job failed with an exception: %s\n", e.what());
	}
	catch (...)
	{
		Orvanta::Log::error("tbb::Job: the job failed with an exception\n");
	}
	success_.store(succeeded);
}

void Job::cancel()
{
	canceled_.store(true);
}

bool Job::isCanceled() const
{
	return canceled_.load();
}

bool Job::isSuccess() const
{
	return success_.load();
}

void Job::finish(std::shared_ptr<JobInterface>)
{
}

} // namespace tbb
