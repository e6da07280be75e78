#include <build_tool_core/pre_actions/PrecompileShadersPreActionFactory.h>

#include <build_tool_core/UserOptions.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pre_actions/MaterialCompiler.h>
#include <build_tool_core/pre_actions/PrecompileShaders.h>

namespace build
{

PrecompileShadersPreActionFactory::PrecompileShadersPreActionFactory(std::shared_ptr<MaterialCompiler> materials)
	: materials_(std::move(materials))
{
}

std::unique_ptr<PreAction> PrecompileShadersPreActionFactory::create(const BuildEnvironment &env)
{
	if (!env.options.precompile)
		return nullptr;
	return std::make_unique<PrecompileShaders>(materials_ ? materials_ : engine_material_compiler());
}

} // namespace build
