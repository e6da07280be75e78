#pragma once

#include <build_tool_core/executor/Executor.h>

#include <zedaraveri/tbb/ProgressiveWorker.h>

#include <memory>

namespace build
{

// Runs one executor inside a tbb::ProgressiveJob.
class ExecutorWorker : public tbb::ProgressiveWorker
{
public:
	explicit ExecutorWorker(std::unique_ptr<Executor> executor);
	~ExecutorWorker() override;

	bool runWork(core::ProgressListener *listener) override;

private:
	std::unique_ptr<Executor> executor_;
};

} // namespace build
