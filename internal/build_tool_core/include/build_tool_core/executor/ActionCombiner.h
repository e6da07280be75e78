#pragma once

#include <build_tool_core/pipeline/PreAction.h>

#include <memory>
#include <vector>

namespace build
{

using PreActionList = std::vector<std::unique_ptr<PreAction>>;

// Runs the build's pre-actions in their order as one pre-action, each with an equal share of the
// progress; the first failure stops it.
class ActionCombiner : public PreAction
{
public:
	explicit ActionCombiner(PreActionList actions);
	~ActionCombiner() override;

	bool run(core::ProgressListener *listener, PostOperationQueue *queue) override;
	const PreActionList &actions() const { return actions_; }

private:
	PreActionList actions_;
};

} // namespace build
