#include "os/ExecutablePath.h"

#include <QFile>
#include <QFileInfo>

#include <climits>
#include <unistd.h>

namespace os
{

QString executablePath()
{
	char buffer[PATH_MAX];
	const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer));
	// A result that fills the whole buffer may have been cut short.
	if (length <= 0 || static_cast<size_t>(length) >= sizeof(buffer))
		return QString();
	return QFile::decodeName(QByteArray(buffer, static_cast<int>(length)));
}

QString executableFolder()
{
	const QString path = executablePath();
	return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

} // namespace os
