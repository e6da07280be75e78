#pragma once

#include <build_tool_core/CoreEnums.h>

#include <QString>

namespace build
{

struct EngineInfo;
struct ProjectInfo;

// The configuration of the running engine's own binary: a non-release engine makes development builds.
BuildConfiguration engine_configuration(const EngineInfo &engine);
// Why no build of the configuration can be made here, "" when one can: without a usable SDK only the
// running engine's own configuration can be built. Validation and the window's choices both ask.
QString configuration_refusal(BuildConfiguration configuration, const EngineInfo &engine, bool sdk_usable);
// Why no build of the precision for the system can be made here, "" when one can: the engine
// libraries a build copies (the usable SDK's, else the running engine's own) must come in it.
QString precision_refusal(Precision precision, System system, const EngineInfo &engine, const ProjectInfo *project,
	bool sdk_usable);
// Why the VR modes cannot be chosen for a build of the system, "" when they can.
QString vr_refusal(System system);

} // namespace build
