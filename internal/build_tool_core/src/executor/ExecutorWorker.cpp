#include <build_tool_core/executor/ExecutorWorker.h>

namespace build
{

ExecutorWorker::ExecutorWorker(std::unique_ptr<Executor> executor)
	: executor_(std::move(executor))
{
}

ExecutorWorker::~ExecutorWorker() = default;

bool ExecutorWorker::runWork(core::ProgressListener *listener)
{
	return executor_ && executor_->run(listener);
}

} // namespace build
