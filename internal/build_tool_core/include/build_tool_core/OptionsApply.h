#pragma once

#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/UserOptions.h>

#include <Orvanta/OGUID.h>

#include <QString>

namespace build
{

// The knowledge from outside that shapes the options. Each works through the setters, so each may
// fire the dirty event (once).

// Target system, configuration and precision of the running engine.
void apply_engine_info(const EngineInfo &engine, UserOptions &options);
// The project's defaults: name, precision, configuration, start world, and the project's
// executables that exist in the engine's binaries folder.
void apply_project_info(const ProjectInfo &project, const EngineInfo &engine, UserOptions &options);
// Brings the options within what can be built: the engine's configuration and binary without a
// usable SDK, a video API and VR modes the target system has, a resolution index inside the list,
// the engine's precision. The C# flag is not used.
void apply_available_binaries(const EngineInfo &engine, bool cs_project, const ProjectInfo *project, UserOptions &options);

// The GUID of a start world given by GUID path or by (partial) virtual path, ".world" optional;
// empty when the engine knows no such file.
Orvanta::OGUID world_guid_from_path(const QString &path);

// The video API a build uses when the editor renders with this engine API.
VideoAPI video_api_for_render_api(int render_api);
// The options one build runs with: the editor's own video API, and no video debugging in Release.
UserOptions options_for_current_video_api(const UserOptions &options);

} // namespace build
