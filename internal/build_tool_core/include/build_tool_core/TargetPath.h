#pragma once

#include <QString>

namespace build
{

// Whether a target stays inside the build folder: not empty, relative (no leading "/" or "\", no
// drive letter), and once cleaned neither ".." nor under "../". "\" counts as a separator, since a
// build may be for Windows.
bool is_safe_target(const QString &target);

// Whether a name can be used as one part of a path: not empty, not ".", no ".." and no "/" or "\".
bool is_safe_path_part(const QString &name);

} // namespace build
