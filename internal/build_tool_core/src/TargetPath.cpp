#include <build_tool_core/TargetPath.h>

#include <QDir>

namespace build
{

bool is_safe_target(const QString &target)
{
	QString path = target;
	path.replace(QLatin1Char('\\'), QLatin1Char('/'));
	if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
		return false;
	if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter())
		return false;
	const QString cleaned = QDir::cleanPath(path);
	return cleaned != QLatin1String("..") && !cleaned.startsWith(QLatin1String("../"));
}

bool is_safe_path_part(const QString &name)
{
	return !name.isEmpty() && name != QLatin1String(".") && !name.contains(QLatin1String(".."))
		&& !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace build
