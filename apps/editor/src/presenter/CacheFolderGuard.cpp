#include "CacheFolderGuard.h"

#include <QDir>
#include <QFileInfo>

namespace OrvantaEditor
{

namespace
{

QString cleaned_folder(const QString &path)
{
	QString clean = QDir::cleanPath(path);
	if (!clean.endsWith(QLatin1Char('/')))
		clean += QLatin1Char('/');
	return clean;
}

bool is_inside(const QString &folder, const QString &root)
{
	return folder.startsWith(root) && folder.size() > root.size();
}

} // namespace

QString cache_folder_refusal(const QString &folder, const QString &cache_root, const QString &home,
	const QStringList &protected_folders)
{
	if (folder.trimmed().isEmpty())
		return QStringLiteral("the cache folder is empty");
	if (QDir::isRelativePath(folder))
		return QStringLiteral("\"%1\" is not an absolute folder").arg(folder);
	const QString target = cleaned_folder(folder);
	if (target == QLatin1String("/"))
		return QStringLiteral("\"%1\" is a file-system root").arg(folder);
	if (!home.isEmpty() && target == cleaned_folder(home))
		return QStringLiteral("\"%1\" is the home folder").arg(folder);
	for (const QString &kept : protected_folders)
	{
		if (kept.isEmpty())
			continue;
		const QString protected_folder = cleaned_folder(kept);
		if (protected_folder.startsWith(target))
			return QStringLiteral("\"%1\" holds the project's folder \"%2\"").arg(folder, kept);
	}
	if (cache_root.isEmpty() || !is_inside(target, cleaned_folder(cache_root)))
		return QStringLiteral("\"%1\" is not inside the editor's cache folder \"%2\"").arg(folder, cache_root);
	return QString();
}

QString cache_folder_refusal_on_disk(const QString &folder, const QString &cache_root,
	const QStringList &protected_folders)
{
	const QString refusal = cache_folder_refusal(folder, cache_root, QDir::homePath(), protected_folders);
	if (!refusal.isEmpty())
		return refusal;
	// Walk up to the first part that exists: any link on the way shows as a real path that differs.
	QString existing = QDir::cleanPath(folder);
	while (!QFileInfo::exists(existing) && existing != QLatin1String("/"))
		existing = QFileInfo(existing).path();
	const QString real = QFileInfo(existing).canonicalFilePath();
	if (!real.isEmpty() && real != existing)
		return QStringLiteral("\"%1\" is reached through a symbolic link").arg(folder);
	const QString real_root = QFileInfo(cache_root).canonicalFilePath();
	if (!real.isEmpty() && !real_root.isEmpty() && QDir::cleanPath(cache_root) != real_root)
		return QStringLiteral("the cache folder \"%1\" is reached through a symbolic link").arg(cache_root);
	return QString();
}

} // namespace OrvantaEditor
