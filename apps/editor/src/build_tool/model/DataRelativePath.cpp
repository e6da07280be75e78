#include "build_tool/model/DataRelativePath.h"

#include <build_tool_core/OutputFolder.h>

#include <QDir>

namespace build
{

namespace
{

QString path_below(const QString &folder, const QString &path)
{
	const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
	return path.startsWith(base) ? path.mid(base.size()) : QString();
}

} // namespace

QString data_relative_path(const QString &dataFolder, const QString &chosen, bool directory)
{
	if (dataFolder.isEmpty() || chosen.isEmpty() || QDir::isRelativePath(dataFolder) || QDir::isRelativePath(chosen))
		return QString();
	const QString folder = QDir::cleanPath(dataFolder);
	const QString path = QDir::cleanPath(chosen);
	QString relative = path_below(folder, path);
	// A chooser may hand back the resolved path of a data folder reached through a link, or the reverse.
	if (relative.isEmpty())
		relative = path_below(canonical_path(folder), canonical_path(path));
	if (relative.isEmpty())
		return QString();
	return directory ? relative + QLatin1Char('/') : relative;
}

QString typed_excluded_path(const QString &dataFolder, const QString &text, bool directory)
{
	if (text.isEmpty())
		return text;
	const QString relative = QDir::isRelativePath(text) ? QString() : data_relative_path(dataFolder, text, directory);
	if (!relative.isEmpty())
		return relative;
	return directory && !text.endsWith(QLatin1Char('/')) ? text + QLatin1Char('/') : text;
}

bool is_data_folder(const QString &dataFolder, const QString &chosen)
{
	if (dataFolder.isEmpty() || chosen.isEmpty())
		return false;
	const QString folder = QDir::cleanPath(dataFolder), path = QDir::cleanPath(chosen);
	return folder == path || canonical_path(folder) == canonical_path(path);
}

QString extension_without_dot(const QString &text)
{
	return text.startsWith(QLatin1Char('.')) ? text.mid(1) : text;
}

} // namespace build
