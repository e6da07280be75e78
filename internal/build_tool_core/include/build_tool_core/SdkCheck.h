#pragma once

#include <build_tool_core/CoreEnums.h>

#include <QString>

namespace build
{

// Whether the SDK folder can supply a build's engine: bin/ must hold the release and debug engine
// libraries and bin/development/ the release ones. False (with debug lines saying why) otherwise,
// silently for an empty path.
bool check_sdk(const QString &sdk_path, SDKEdition edition);
// Whether the folder holds the engine libraries the edition carries: the double-precision ones for
// editions above Tessin, the single-precision ones always; the debug ones when asked. The names are
// those of the Windows SDK, which every edition ships.
bool engine_library_valid(const QString &folder, SDKEdition edition, bool debug);

} // namespace build
