#pragma once

#include <QString>

namespace build
{

struct EngineInfo;

// Why the folder cannot be the Build Folder; empty when it can. A build empties
// "<folder>/<project name>/" first, so that folder is checked as the build will check it; a folder
// inside the data folder gets the message the user knows from validation. Symbolic links are
// resolved. Without a usable project name the folder itself is checked in its place.
QString build_folder_refusal(const QString &folder, const QString &projectName, const EngineInfo &engine);

} // namespace build
