#pragma once

#include <QString>

#include <functional>

namespace core
{

// Folder and file choosers of the disk that answer through a callback: the chosen path, or "" when
// the user cancelled. They go through the dialog seam (Dialogs.h), so tests answer them.
class PathDialogs
{
public:
	using Callback = std::function<void(const QString &path)>;

	// A folder, starting at start.
	static void openDirectory(const Callback &callback, const QString &caption, const QString &start);
	static void browseDirectory(const QString &caption, const Callback &callback, const QString &start);
	// An existing file matching the name filter ("All Files (*)").
	static void browseFile(const QString &caption, const QString &filter, const Callback &callback,
		const QString &start);
};

} // namespace core
