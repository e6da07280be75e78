#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

// Paths of the project as the tools need them. Folder paths end with '/'. GUI thread or any thread
// once the engine's file system is up, except where the asset manager is asked (noted below).
namespace fs
{

// The engine's data folder and the project folder (absolute, ending with '/'); "" before start-up.
QString getDataPath();
QString getProjectPath();
// A path relative to the data folder ("textures/a.png"); an absolute path outside it stays as it is.
QString relDataPath(const QString &path);
// A path relative to the project folder ("data/textures/a.png"); an absolute path outside it stays
// as it is.
QString relProjectPath(const QString &path);
// The absolute path of a path relative to the data folder ("" gives the data folder itself); "" before
// start-up.
QString absDataPath(const QString &relative);
// The absolute path on disk of a data-relative path, an absolute path or a GUID's file (a runtime
// the engine does not know is asked of the asset manager: GUI thread).
QString realPath(const QString &path);
QString realPath(const Orvanta::OGUID &guid);
// Whether the editor may write the path (an existing file or folder, else its nearest parent): the
// system allows it and no read-only mount of the engine's file system holds it.
bool isWritable(const QString &path);
// A virtual path of the engine's file system as the absolute path of its mount ("" when none).
QString virtualPathAsAbsolute(const QString &virtualPath);
// A runtime's GUID to the path of the asset's source file that owns it (the asset's own GUID to
// its path); "" for a GUID that names neither. Asks the asset manager: GUI thread.
QString toSourcePath(const Orvanta::OGUID &guid);
// The file to write for an output path; the path itself, since a source file is written where it is
// named. Pure: any thread.
QString toSourcePath(const QString &path);

// The file given to the desktop's viewer through Dialogs::openInViewer; never executed.
void openByGraphicalShell(const QString &path);

} // namespace fs
