#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace os
{

// The two ways of showing a file to the user, in the order they are tried.
struct FileManagerCalls
{
	// org.freedesktop.FileManager1.ShowItems(uris, startupId); true when the file manager accepted it.
	std::function<bool(const QStringList &uris, const QString &startupId)> showItems;
	// Opens a folder URL in the desktop's default application.
	std::function<bool(const QUrl &folder)> openFolder;
};

// The calls that reach the desktop: the session bus, then QDesktopServices.
FileManagerCalls desktopFileManagerCalls();

// Opens the file manager on the file's folder with the file selected; when no file manager answers
// on the session bus, opens the folder instead. Returns whether either worked; an empty path does
// nothing and returns false.
bool showInFileManager(const QString &filePath);
bool showInFileManager(const QString &filePath, const FileManagerCalls &calls);

} // namespace os
