// The session-bus calls of the file manager, in a module of their own: linking the D-Bus libraries
// into the editor would map them, and the system libraries behind them, at every start, while a
// session asks for them at most when the user shows a file in the file manager.
#include "os/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>

extern "C" __attribute__((visibility("default"))) bool orvanta_session_bus_show_items(
	const QStringList *uris, const QString *startupId, int timeoutMs)
{
	if (!uris || !startupId)
		return false;
	QDBusConnection bus = QDBusConnection::sessionBus();
	if (!bus.isConnected())
		return false;
	QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
		QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
		QStringLiteral("ShowItems"));
	call << *uris << *startupId;
	const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
	return reply.type() == QDBusMessage::ReplyMessage;
}
