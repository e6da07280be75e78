#include <build_tool_core/sources/SoundFilesSourceFactory.h>

#include <build_tool_core/UserOptions.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/sources/SoundFilesSource.h>

namespace build
{

std::unique_ptr<FilesSource> SoundFilesSourceFactory::create(const BuildEnvironment &env)
{
	return std::make_unique<SoundFilesSource>(env.options.os, env.paths.bin_path, env.paths.bin_dir);
}

} // namespace build
