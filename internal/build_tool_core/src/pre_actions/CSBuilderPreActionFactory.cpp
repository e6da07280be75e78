#include <build_tool_core/pre_actions/CSBuilderPreActionFactory.h>

#include <build_tool_core/pre_actions/CSBuilder.h>

#include <zedaraveri/cs/Manager.h>

namespace build
{

CSBuilderPreActionFactory::CSBuilderPreActionFactory(cs::Manager *manager) : manager_(manager) {}

std::unique_ptr<PreAction> CSBuilderPreActionFactory::create(const BuildEnvironment &)
{
	if (!manager_ || !manager_->initialized())
		return nullptr;
	return std::make_unique<CSBuilder>(manager_);
}

} // namespace build
