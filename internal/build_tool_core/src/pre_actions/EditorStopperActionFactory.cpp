#include <build_tool_core/pre_actions/EditorStopperActionFactory.h>

#include <build_tool_core/pre_actions/EditorStopper.h>

namespace build
{

std::unique_ptr<PreAction> EditorStopperActionFactory::create(const BuildEnvironment &)
{
	return std::make_unique<EditorStopper>();
}

} // namespace build
