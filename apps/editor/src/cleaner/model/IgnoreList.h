#pragma once

#include <Orvanta/OGUID.h>

#include <QString>
#include <QStringList>

namespace as
{
class AssetManager;
}

// The cleaner's ignore list: wildcard patterns in ".editor2/.cleanerignore" of the data folder; an
// asset whose match path ("/" + its data-relative path) matches one counts as used. While no file
// exists the default list applies, and a list equal to the default is never stored.
namespace cleaner
{

// The file's absolute path.
QString ignore_file_path();
// The whole file as UTF-8 text; false when it does not exist or cannot be read.
bool read_ignore_file(QString &text);
// Replaces the file atomically; false (logged) when it could not be written, the old file stays.
bool write_ignore_file(const QString &text);
// False when the file exists and could not be removed.
bool remove_ignore_file();

// The patterns of the file, one per line (a trailing "\r" dropped); the default list without one.
QStringList load_ignore_list();
// Stores the list (removes the file when it equals the default); false when that failed.
bool save_ignore_list(const QStringList &patterns);
// "/screenshots/*" first, then "*.<ext>" of the never-cleaned asset types and "*.brush", sorted.
QStringList default_ignore_list();

// "/" followed by the data-relative path of the asset's file / of a file path.
QString ignore_path(const as::AssetManager &assets, const Orvanta::OGUID &asset);
QString ignore_path(const QString &filePath);

} // namespace cleaner
