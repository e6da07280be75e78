#pragma once

#include <QString>
#include <QStringList>

namespace os
{

// org.freedesktop.FileManager1.ShowItems(uris, startupId) on the session bus, waiting at most
// timeoutMs for the answer; true when the file manager accepted it. The call lives in a module
// beside the executable, loaded on the first use.
using ShowItemsFunction = bool (*)(const QStringList *uris, const QString *startupId, int timeoutMs);

// The module's file name, as the build writes it.
const char *sessionBusModuleFileName();

// The module's call, loaded from folder (and kept loaded); null with *reason set when the module is
// missing or is not the editor's.
ShowItemsFunction loadSessionBus(const QString &folder, QString *reason);

} // namespace os
