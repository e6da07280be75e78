#include <build_tool_core/sources/EngineFilesSourceFactory.h>

#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/sources/EngineFilesSource.h>

namespace build
{

std::unique_ptr<FilesSource> EngineFilesSourceFactory::create(const BuildEnvironment &env)
{
	if (debug_ ? !env.binaries.debug : !env.binaries.release)
		return nullptr;
	return std::make_unique<EngineFilesSource>(env.options.os, !debug_, env.options.precision, env.paths.bin_path,
		env.paths.bin_dir);
}

} // namespace build
