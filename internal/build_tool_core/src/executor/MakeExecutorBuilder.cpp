#include <build_tool_core/executor/ExecutorBuilder.h>

#include <build_tool_core/copier/CopyingHandlerFactory.h>
#include <build_tool_core/pre_actions/OutputDirRemoverPreActionFactory.h>
#include <build_tool_core/pre_actions/PrecompileShadersPreActionFactory.h>
#include <build_tool_core/sources/SourceFactories.h>

namespace build
{

std::unique_ptr<ExecutorBuilder> make_executor_builder(const UserOptions &options, const EngineInfo &engine_info,
	const ProjectInfo *project)
{
	auto builder = std::make_unique<ExecutorBuilder>(options, engine_info, project);
	builder->add_pre_action_factory(std::make_shared<OutputDirRemoverPreActionFactory>());
	builder->add_pre_action_factory(std::make_shared<PrecompileShadersPreActionFactory>());
	register_source_factories(*builder);
	builder->set_files_copier_factory(std::make_shared<CopyingHandlerFactory>());
	return builder;
}

} // namespace build
