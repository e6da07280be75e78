#pragma once

#include <build_tool_core/pipeline/PostOperationQueue.h>

#include <functional>
#include <vector>

namespace build
{

// The post-operation queue of one build.
class PostProcessingHandler : public PostOperationQueue
{
public:
	PostProcessingHandler();
	// Destroys the stored operations without running them.
	~PostProcessingHandler() override;

	void push(std::function<void()> operation) override;
	// Runs every operation, last pushed first, then forgets them. An empty operation is skipped; one
	// that throws is logged and the others still run, so the editor is always resumed.
	void run_all();
	int size() const { return static_cast<int>(operations_.size()); }

private:
	std::vector<std::function<void()>> operations_;
};

} // namespace build
