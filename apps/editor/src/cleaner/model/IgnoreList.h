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

// The largest ignore file read, a thousand times a long hand-written list; a larger one is left
// alone (neither used nor replaced).
constexpr qint64 MAX_IGNORE_FILE_SIZE = qint64(16) << 20;

// The file's absolute path; "" without a data folder.
QString ignore_file_path();
// The whole file as UTF-8 text (bytes that are not UTF-8 read as replacement characters); false when
// it does not exist or cannot be read. *error says why a file that exists was not read.
bool read_ignore_file(QString &text, QString *error = nullptr);
// Replaces the file atomically; false (logged) when it could not be written, the old file stays. A
// file that holds the text already is not written again.
bool write_ignore_file(const QString &text, QString *error = nullptr);
// False (logged) when the file exists and could not be removed.
bool remove_ignore_file(QString *error = nullptr);

// The patterns of a text as the dialog's editor shows it, one a line: lines end at "\n", "\r\n", "\r"
// and the Unicode line and paragraph separators, a no-break space reads as a blank, empty lines are
// kept and nothing is trimmed. Linear, unlike a round trip through a text document, which takes
// seconds and hundreds of megabytes for a million lines.
QStringList split_ignore_text(const QString &text);
// The patterns of the file; the default list without one, or (logged, *error says why) when the file
// cannot be read.
QStringList load_ignore_list(QString *error = nullptr);
// Stores the list (removes the file when it equals the default); false when that failed.
bool save_ignore_list(const QStringList &patterns, QString *error = nullptr);
// "/screenshots/*" first, then "*.<ext>" of the never-cleaned asset types and "*.brush", sorted.
QStringList default_ignore_list();

// "/" followed by the data-relative path of the asset's file / of a file path.
QString ignore_path(const as::AssetManager &assets, const Orvanta::OGUID &asset);
QString ignore_path(const QString &filePath);

} // namespace cleaner
