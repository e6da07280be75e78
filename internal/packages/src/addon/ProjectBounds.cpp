#include "ProjectBounds.h"

#include <zedaraveri/as/AssetManager.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/FileSystemMount.h>

#include <QDir>
#include <QFileInfo>

namespace addon
{

namespace
{

QString canonical_dir(const QString &path)
{
	return QFileInfo(path).canonicalFilePath();
}

} // namespace

ProjectBounds::ProjectBounds(const Orvanta::String &project_root, const as::AssetManager *asset_manager)
	: root_(to_qstring(project_root))
{
	kept_ << root_ << QDir(root_).filePath(QStringLiteral("data"))
		  << QDir(root_).filePath(QStringLiteral(".opackages_meta"));
	if (asset_manager)
	{
		data_root_ = asset_manager->rootPath();
		kept_ << data_root_;
	}
	kept_ << to_qstring(Orvanta::FileSystem::getDataPath());
	for (const auto &mount : Orvanta::FileSystem::getMounts())
		if (mount)
			kept_ << to_qstring(mount->getDataPath());
}

bool ProjectBounds::is_acceptable_entry_path(const Orvanta::String &path)
{
	const std::string &text = path.str();
	if (text.find('\\') != std::string::npos)
		return false;
	for (const Orvanta::String &part : Orvanta::String::split(path, "/"))
		if (part == Orvanta::String(".."))
			return false;
	return true;
}

QString ProjectBounds::canonical_root() const
{
	return canonical_dir(root_);
}

QString ProjectBounds::resolve_inside(const QString &path) const
{
	const QFileInfo info(path);
	const QString name = info.fileName();
	if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
		return QString();
	const QString folder = canonical_dir(info.absolutePath());
	if (folder.isEmpty())
		return QString();
	const QString resolved = folder == QLatin1String("/") ? folder + name : folder + QLatin1Char('/') + name;
	return is_inside_own_folders(resolved) ? resolved : QString();
}

bool ProjectBounds::may_delete(const QString &path) const
{
	return !resolve_inside(path).isEmpty() || canonical_dir(QFileInfo(path).absolutePath()).isEmpty();
}

bool ProjectBounds::is_inside_own_folders(const QString &canonical) const
{
	for (const QString &own : {canonical_root(), canonical_dir(data_root_)})
	{
		if (own.isEmpty())
			continue;
		const QString prefix = own.endsWith(QLatin1Char('/')) ? own : own + QLatin1Char('/');
		if (canonical.startsWith(prefix))
			return true;
	}
	return false;
}

bool ProjectBounds::may_prune(const QString &dir) const
{
	const QString root = canonical_root();
	const QString canonical = canonical_dir(dir);
	if (root.isEmpty() || canonical.isEmpty())
		return false;
	const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
	if (!canonical.startsWith(prefix))
		return false;
	for (const QString &kept : kept_)
		if (!kept.isEmpty() && canonical_dir(kept) == canonical)
			return false;
	return true;
}

} // namespace addon
