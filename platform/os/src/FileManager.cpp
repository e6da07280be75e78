#include "os/FileManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>

namespace os
{

namespace
{

// A file manager that hangs must not hold the caller for long.
constexpr int showItemsTimeoutMs = 5000;

bool showItemsOnSessionBus(const QStringList &uris, const QString &startupId)
{
	QDBusConnection bus = QDBusConnection::sessionBus();
	if (!bus.isConnected())
		return false;
	QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
		QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
		QStringLiteral("ShowItems"));
	call << uris << startupId;
	const QDBusMessage reply = bus.call(call, QDBus::Block, showItemsTimeoutMs);
	return reply.type() == QDBusMessage::ReplyMessage;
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
