#include <build_tool_core/DirPath.h>

#include <QDir>

namespace build
{

QString to_dir_path(const QString &path)
{
	if (path.isEmpty())
		return QString();
	const QString cleaned = QDir::cleanPath(path);
	return cleaned.endsWith(QLatin1Char('/')) ? cleaned : cleaned + QLatin1Char('/');
}

} // namespace build
