#pragma once

#include <build_tool_core/CoreEnums.h>

#include <QString>

namespace build
{

// Whether the SDK folder can supply an engine for a build of the system: bin/ must hold the release
// and debug engine libraries and bin/development/ the release ones. False (with debug lines saying
// why) otherwise, silently for an empty path.
bool check_sdk(const QString &sdk_path, SDKEdition edition, System system);
// Whether the folder holds the engine libraries the edition carries: the double-precision ones for
// editions above Tessin, the single-precision ones always; the debug ones when asked. The names are
// the system's, those a build of it copies.
bool engine_library_valid(const QString &folder, SDKEdition edition, bool debug, System system);

} // namespace build
