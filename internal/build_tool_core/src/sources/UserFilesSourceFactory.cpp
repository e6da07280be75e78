#include <build_tool_core/sources/UserFilesSourceFactory.h>

#include <build_tool_core/UserOptions.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/sources/UserFilesSource.h>

namespace build
{

std::unique_ptr<FilesSource> UserFilesSourceFactory::create(const BuildEnvironment &env)
{
	if (env.options.rules.isEmpty())
		return nullptr;
	return std::make_unique<UserFilesSource>(env.options.rules);
}

} // namespace build
