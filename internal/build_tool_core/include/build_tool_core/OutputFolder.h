#pragma once

#include <QString>

namespace build
{

struct EngineInfo;
struct ProjectInfo;

// The folder a build is written to, which the build empties first: the Build Folder's sub-folder
// named after the project, "<Build Folder>/<project name>/".
QString output_folder_path(const QString &build_folder, const QString &project_name);

// Why a project name cannot name the output folder ("." or "..", or a path separator in it); empty
// when it can. An empty name is refused by validation before this.
QString project_name_refusal(const QString &project_name);

// Why the build may not empty this output folder; empty when it may. Refused: an empty or relative
// path, a symbolic link, the file system root, the home folder or a folder holding it, a folder of
// the top level, the system's trees (/etc, /usr, /var, ...) and everything below them, home's
// hidden and standard user folders (desktop, documents, ...) and everything below them, and a
// folder that is, holds or lies inside the data folder, the project folder, the engine's binaries
// folder or the project's SDK folder. Paths are compared after symbolic links are resolved; the
// temporary folder's sub-folders stay free.
QString output_folder_refusal(const QString &output_folder, const EngineInfo &engine, const ProjectInfo *project);

// The path with every symbolic link of its existing part resolved, cleaned; the part that does not
// exist yet is appended as it is.
QString canonical_path(const QString &absolute_path);

} // namespace build
