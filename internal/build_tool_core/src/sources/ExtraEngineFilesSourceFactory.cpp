#include <build_tool_core/sources/ExtraEngineFilesSourceFactory.h>

#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/sources/ExtraEngineFilesSource.h>

namespace build
{

std::unique_ptr<FilesSource> ExtraEngineFilesSourceFactory::create(const BuildEnvironment &env)
{
	const bool needed = debug_ ? env.binaries.debug : env.binaries.development || env.binaries.release;
	if (!needed)
		return nullptr;
	const BuildPaths &paths = env.paths;
	return std::make_unique<ExtraEngineFilesSource>(env.options.os, env.options.vapi, env.options.vrmodes,
		paths.bin_path, paths.engine_path_2, paths.engine_path_3, paths.engine_path_4, paths.bin_dir, paths.data_dir);
}

} // namespace build
