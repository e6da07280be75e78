#pragma once

#include <QString>

namespace build
{

// A folder path in the form the build tool compares and joins: cleaned and ending with "/";
// an empty path stays empty.
QString to_dir_path(const QString &path);

} // namespace build
