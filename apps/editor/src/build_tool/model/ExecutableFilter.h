#pragma once

#include <build_tool_core/CoreEnums.h>

class QFileInfo;

namespace build
{

// Whether the application-file chooser offers the entry: every folder (to walk into), and a file
// the target can run: one with the executable bit, whatever its name, and for a Windows target also
// an ".exe", which a Linux disk may hold without that bit.
bool is_offered_as_executable(const QFileInfo &entry, System target);

} // namespace build
