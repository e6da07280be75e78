#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace core
{

// Folder and file choosers of the disk that answer through a callback: the chosen path, or "" when
// the user cancelled. They go through the dialog seam (Dialogs.h), so tests answer them.
class PathDialogs
{
public:
	using Callback = std::function<void(const QString &path)>;
	using PathsCallback = std::function<void(const QStringList &paths)>;

	// A folder, starting at start.
	static void openDirectory(const Callback &callback, const QString &caption, const QString &start);
	static void browseDirectory(const QString &caption, const Callback &callback, const QString &start);
	// An existing file matching the name filter ("All Files (*)").
	static void browseFile(const QString &caption, const QString &filter, const Callback &callback,
		const QString &start);

	// Files below start, several at once; the callback gets the absolute, cleaned paths, each once.
	// Paths inside an excluded folder (or equal to one) are left out with a logged warning; the
	// callback runs only when something is left. filter: a name filter as for browseFile, "" for
	// every file.
	static void openPaths(const PathsCallback &callback, const QString &caption, const QString &start,
		const QString &filter, const QStringList &excluded);
	// Existing files, several at once, as openPaths without excluded folders: the callback runs only
	// when something was chosen.
	static void openFiles(const PathsCallback &callback, const QString &caption, const QString &start,
		const QString &filter);
	// A file to write; "" when cancelled. A name without a suffix gets defaultSuffix (without the
	// dot) when one is given; when the name so made exists, the user is asked before it is replaced
	// unless options (QFileDialog::Options as an int) hold DontConfirmOverwrite.
	static QString saveFile(const QString &caption, const QString &start, const QString &filter, int options = 0,
		const QString &defaultSuffix = QString());
	// An existing file; "" when cancelled.
	static QString openFile(const QString &caption, const QString &start, const QString &filter);
};

} // namespace core
