#pragma once

#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/UserOptions.h>

#include <QString>

#include <memory>

namespace build
{

// The build options of the open project with the project facts they were defaulted from.
struct LoadedOptions
{
	// Null without a project file.
	std::unique_ptr<ProjectInfo> project;
	bool sdk_usable = false;
	std::unique_ptr<UserOptions> options;
};

// Loads the options: defaults, the running engine's system and configuration, then the options
// file, or the project's defaults when there is no usable file, then what can be built. The options
// come back clean (not dirty).
LoadedOptions load_user_options(const EngineInfo &engine, bool cs_project, const QString &options_file);

// Writes the options to the file and marks them clean, whether or not the write succeeded, so the
// next change tries again.
bool save_user_options(UserOptions &options, const QString &options_file);

} // namespace build
