#pragma once

#include <QString>

namespace widgets
{

// The folder a path lies in, without a trailing '/' ("a/b/c.png" -> "a/b", "a/b" -> "a", "a" -> "",
// "/x" -> "/", "/" -> "/"). The directory grouping walks up with it until it reaches "" or a folder
// that is its own parent (a file system root).
QString parentDirectory(const QString &path);

} // namespace widgets
