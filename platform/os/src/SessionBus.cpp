#include "os/SessionBus.h"

#include <QDir>
#include <QLibrary>

namespace os
{

const char *sessionBusModuleFileName()
{
	return ORVANTA_SESSION_BUS_FILE;
}

ShowItemsFunction loadSessionBus(const QString &folder, QString *reason)
{
	const QString path = QDir(folder).filePath(QString::fromLatin1(sessionBusModuleFileName()));
	const auto fail = [&](const QString &why) -> ShowItemsFunction {
		if (reason)
			*reason = QStringLiteral("the session-bus module cannot be loaded from %1 (%2)").arg(path, why);
		return nullptr;
	};
	// A bare name would be looked for on the system's library path: some other copy, or none.
	if (folder.isEmpty())
		return fail(QStringLiteral("the executable's folder is unknown"));
	QLibrary module(path);
	if (!module.load())
		return fail(module.errorString());
	// The module stays loaded (QLibrary does not unload on destruction): its call is kept.
	const auto call = reinterpret_cast<ShowItemsFunction>(module.resolve("orvanta_session_bus_show_items"));
	if (!call)
		return fail(module.errorString());
	return call;
}

} // namespace os
