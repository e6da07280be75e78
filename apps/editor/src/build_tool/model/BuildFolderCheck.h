#pragma once

#include <QString>

namespace build
{

struct EngineInfo;

// The name of the folder a build makes for the project: the Project Name with what no file name may
// hold taken out. It may still be "", "." or ".."; project_name_refusal says so.
QString build_folder_name(const QString &projectName);

// Why the folder cannot be the Build Folder; empty when it can. A build empties
// "<folder>/<build_folder_name>/" first, so that folder is checked as the build will check it; a folder
// inside the data folder gets the message the user knows from validation. Symbolic links are
// resolved. Without a usable project name the folder itself is checked in its place.
QString build_folder_refusal(const QString &folder, const QString &projectName, const EngineInfo &engine);

} // namespace build
