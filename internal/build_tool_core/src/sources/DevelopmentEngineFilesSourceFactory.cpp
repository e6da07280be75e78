#include <build_tool_core/sources/DevelopmentEngineFilesSourceFactory.h>

#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/sources/EngineFilesSource.h>

namespace build
{

std::unique_ptr<FilesSource> DevelopmentEngineFilesSourceFactory::create(const BuildEnvironment &env)
{
	if (!env.binaries.development)
		return nullptr;
	const QString &folder = env.paths.development_bin_path.isEmpty() ? env.paths.bin_path : env.paths.development_bin_path;
	return std::make_unique<EngineFilesSource>(env.options.os, true, env.options.precision, folder, env.paths.bin_dir);
}

} // namespace build
