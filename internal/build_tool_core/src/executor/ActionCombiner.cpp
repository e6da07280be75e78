#include <build_tool_core/executor/ActionCombiner.h>

#include <build_tool_core/executor/ProgressRepeater.h>

namespace build
{

ActionCombiner::ActionCombiner(PreActionList actions)
	: actions_(std::move(actions))
{
}

ActionCombiner::~ActionCombiner() = default;

bool ActionCombiner::run(core::ProgressListener *listener, PostOperationQueue *queue)
{
	const int count = static_cast<int>(actions_.size());
	ProgressRepeater repeater(listener, count, 1, 0);
	for (const auto &action : actions_)
	{
		if (!action->run(&repeater, queue))
			return false;
		repeater.setBase(repeater.base() + 1);
	}
	// With no pre-action this reports 0 of 0, which the repeater above takes as a complete stage.
	return listener->setValue(count, count);
}

} // namespace build
