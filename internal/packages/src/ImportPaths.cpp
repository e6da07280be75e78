#include "ImportSteps.h"

#include <zedaraveri/core/Paths.h>
#include <zedaraveri/fs/Paths.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace pkg
{

namespace
{

// The path with every symbolic link in its existing part resolved; the missing rest is appended as
// it stands (cleaned, so it holds no "..").
QString resolved(const QString &path)
{
	const QString clean = QDir::cleanPath(path);
	QString existing = clean;
	QString rest;
	while (!existing.isEmpty())
	{
		const QString canonical = QFileInfo(existing).canonicalFilePath();
		if (!canonical.isEmpty())
			return rest.isEmpty() ? canonical : core::appendPath(canonical, rest);
		const int slash = existing.lastIndexOf(QLatin1Char('/'));
		if (slash < 0 || existing == QLatin1String("/"))
			break;
		const QString name = existing.mid(slash + 1);
		rest = rest.isEmpty() ? name : name + QLatin1Char('/') + rest;
		existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
	}
	return clean;
}

} // namespace

bool link_below(const QString &root, const QString &target)
{
	for (int slash = root.size(); slash >= 0;)
	{
		const int next = target.indexOf(QLatin1Char('/'), slash + 1);
		const QFileInfo part(next < 0 ? target : target.left(next));
		if (part.isSymLink())
			return true;
		// Below a name that does not exist there is nothing more to look at.
		if (!part.exists())
			return false;
		slash = next;
	}
	return false;
}

bool lies_inside(const QString &folder, const QString &path)
{
	if (folder.isEmpty() || path.isEmpty() || QDir::isRelativePath(path))
		return false;
	const QString root = QDir::cleanPath(folder);
	const QString target = QDir::cleanPath(path);
	// The common case costs a look at the few names below the folder: spelt inside it and no link
	// on the way, the path is inside whatever the folder itself resolves to.
	if (target.startsWith(root + QLatin1Char('/')) && !link_below(root, target))
		return true;
	const QString resolved_root = resolved(root);
	const QString resolved_target = resolved(target);
	return resolved_target != resolved_root && core::isNestedPath(resolved_root, resolved_target);
}

void warn_file_outside_project(const QString &name)
{
	qWarning() << "[Package Import] cannot import the file " << name
			   << ", because its name leads outside the project folder.";
}

void warn_asset_outside_data(const QString &asset_path)
{
	qWarning() << "[Package Import] cannot import the asset " << asset_path
			   << ", because its path leads outside the project's data folder.";
}

QString asset_target_path(const Package &package, int asset)
{
	if (!package.asset_path_is_safe(asset))
		return {};
	const QString target = fs::realPath(package.asset(asset).path.mid(Package::data_prefix_length()));
	return lies_inside(fs::getDataPath(), target) ? target : QString();
}

bool asset_path_leaves_data(const Package &package, int asset)
{
	if (!package.asset_path_is_safe(asset))
		return true;
	const QString data = fs::getDataPath();
	const QString target = fs::realPath(package.asset(asset).path.mid(Package::data_prefix_length()));
	// Spelt inside the data folder yet resolved outside it: a link leads out. A path another mount
	// answers for is that mount's business, not a way out.
	return QDir::cleanPath(target).startsWith(QDir::cleanPath(data) + QLatin1Char('/')) && !lies_inside(data, target);
}

QString plain_file_target_path(const Package &package, int file, const QString &project_path)
{
	const QString name = package.file_name(file);
	if (package.file_name_is_safe(file) && !project_path.isEmpty())
	{
		const QString target = QDir(project_path).absoluteFilePath(name);
		if (lies_inside(project_path, target))
			return target;
	}
	warn_file_outside_project(name);
	return {};
}

bool check_plain_file_name(const Package &package, int file)
{
	return !plain_file_target_path(package, file, fs::getProjectPath()).isEmpty();
}

} // namespace pkg
