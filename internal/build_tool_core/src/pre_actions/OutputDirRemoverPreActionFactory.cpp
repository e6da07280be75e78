#include <build_tool_core/pre_actions/OutputDirRemoverPreActionFactory.h>

#include <build_tool_core/UserOptions.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/pre_actions/OutputDirRemover.h>

namespace build
{

std::unique_ptr<PreAction> OutputDirRemoverPreActionFactory::create(const BuildEnvironment &env)
{
	// The folders the remover must leave alone are those the build reads from.
	EngineInfo engine;
	engine.binaries_path = env.paths.engine_path_1;
	engine.data_path = env.paths.engine_path_2;
	return std::make_unique<OutputDirRemover>(env.options.path, engine, env.project);
}

} // namespace build
