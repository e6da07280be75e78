#pragma once

#include <QString>

namespace fs
{

// Opens the desktop's file manager on the file's folder with the file selected (or the folder
// alone when that is not possible). A failure is logged as a warning.
void showInGraphicalShell(const QString &path);

} // namespace fs
