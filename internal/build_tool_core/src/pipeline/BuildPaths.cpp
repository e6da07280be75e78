#include <build_tool_core/pipeline/BuildPaths.h>

#include <build_tool_core/BinaryNames.h>
#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/ProjectInfo.h>

namespace build
{

BuildPaths make_build_paths(const EngineInfo &engine, const ProjectInfo *usable_sdk_project)
{
	BuildPaths paths;
	paths.engine_path_1 = engine.binaries_path;
	paths.engine_path_2 = engine.data_path;
	paths.engine_path_3 = engine.reported_dir;
	paths.engine_path_4 = engine.reported_path;
	if (usable_sdk_project)
	{
		paths.bin_path = sdk_bin_path(usable_sdk_project->sdk_path);
		paths.development_bin_path = sdk_development_bin_path(usable_sdk_project->sdk_path);
	}
	else
	{
		paths.bin_path = paths.engine_path_1;
	}
	return paths;
}

} // namespace build
