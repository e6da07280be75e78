#include <zedaraveri/plugins/DefaultPluginsDir.h>

#include <QCoreApplication>
#include <QDir>

namespace core
{

QString getDefaultPluginsDir()
{
	return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plugins")) + QLatin1Char('/');
}

} // namespace core
