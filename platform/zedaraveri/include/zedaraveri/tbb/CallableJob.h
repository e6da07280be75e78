#pragma once

#include <zedaraveri/tbb/Job.h>

#include <functional>

namespace tbb
{

// Runs one function on the worker thread. The function (and what it captured) lives as long as the
// job; a job cancelled before its turn never calls it. A finished call is a success.
class CallableJob : public Job
{
public:
	explicit CallableJob(std::function<void()> body);
	~CallableJob() override;

protected:
	bool work() override;

private:
	std::function<void()> body_;
};

} // namespace tbb
