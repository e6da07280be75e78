#include "os/StateFolder.h"

#include <QDir>
#include <QFileInfo>

namespace os
{

QString stateFolderPath()
{
	// A relative XDG_STATE_HOME is invalid by the XDG base directory rules and is ignored.
	QString base = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
	if (base.isEmpty() || QDir::isRelativePath(base))
		base = QDir::homePath() + QStringLiteral("/.local/state");
	return QDir::cleanPath(base + QStringLiteral("/Orvanta/Editor"));
}

QString stateFolder()
{
	const QString path = stateFolderPath();
	if (!QDir().mkpath(path) || !QFileInfo(path).isDir())
		return QString();
	return path;
}

} // namespace os
