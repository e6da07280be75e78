#include "os/FileManager.h"

#include "os/ExecutablePath.h"
#include "os/SessionBus.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QtGlobal>

namespace os
{

namespace
{

// A file manager that hangs must not hold the caller for long.
constexpr int showItemsTimeoutMs = 5000;

// Loaded once: a missing module is reported once, and the folder is opened instead each time.
ShowItemsFunction sessionBus()
{
	static const ShowItemsFunction call = [] {
		QString reason;
		const ShowItemsFunction loaded = loadSessionBus(executableFolder(), &reason);
		if (!loaded)
			qWarning("%s; files are shown by opening their folder", qUtf8Printable(reason));
		return loaded;
	}();
	return call;
}

bool showItemsOnSessionBus(const QStringList &uris, const QString &startupId)
{
	const ShowItemsFunction call = sessionBus();
	return call && call(&uris, &startupId, showItemsTimeoutMs);
}

} // namespace

FileManagerCalls desktopFileManagerCalls()
{
	FileManagerCalls calls;
	calls.showItems = showItemsOnSessionBus;
	calls.openFolder = [](const QUrl &folder) { return QDesktopServices::openUrl(folder); };
	return calls;
}

bool showInFileManager(const QString &filePath)
{
	return showInFileManager(filePath, desktopFileManagerCalls());
}

bool showInFileManager(const QString &filePath, const FileManagerCalls &calls)
{
	if (filePath.isEmpty())
		return false;
	const QFileInfo info(filePath);
	const QString absolute = info.absoluteFilePath();
	if (calls.showItems && calls.showItems({QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded)}, QString()))
		return true;
	return calls.openFolder && calls.openFolder(QUrl::fromLocalFile(info.absolutePath()));
}

} // namespace os
