#include <build_tool_core/sources/SourceFactories.h>

#include <build_tool_core/executor/ExecutorBuilder.h>
#include <build_tool_core/sources/DevelopmentEngineFilesSourceFactory.h>
#include <build_tool_core/sources/EngineFilesSourceFactory.h>
#include <build_tool_core/sources/ExtraEngineFilesSourceFactory.h>
#include <build_tool_core/sources/PluginFilesSourceFactory.h>
#include <build_tool_core/sources/SoundFilesSourceFactory.h>
#include <build_tool_core/sources/UserFilesSourceFactory.h>

namespace build
{

void register_engine_factories(ExecutorBuilder &builder)
{
	builder.add_files_source_factory(std::make_shared<ExtraEngineFilesSourceFactory>(false));
	builder.add_files_source_factory(std::make_shared<ExtraEngineFilesSourceFactory>(true));
	builder.add_files_source_factory(std::make_shared<EngineFilesSourceFactory>(false));
	builder.add_files_source_factory(std::make_shared<EngineFilesSourceFactory>(true));
	builder.add_files_source_factory(std::make_shared<DevelopmentEngineFilesSourceFactory>());
}

void register_source_factories(ExecutorBuilder &builder)
{
	register_engine_factories(builder);
	builder.add_files_source_factory(std::make_shared<PluginFilesSourceFactory>(false));
	builder.add_files_source_factory(std::make_shared<PluginFilesSourceFactory>(true));
	builder.add_files_source_factory(std::make_shared<SoundFilesSourceFactory>());
	builder.add_user_files_source_factory(std::make_shared<UserFilesSourceFactory>());
}

} // namespace build
