#include "ImportSteps.h"

#include <packages/addon/Meta.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

namespace pkg
{

namespace
{

const QString ADDON_META_FOLDER = QStringLiteral(".opackages_meta");

bool read_addon_meta(const QByteArray &bytes, addon::Meta &meta)
{
	addon::ErrorInfo error;
	return addon::read_meta(error, QJsonDocument::fromJson(bytes), meta);
}

// Whether a record in the project's add-on meta folder under another name than own_name already
// holds store_id: a second record with it would decide what that add-on's delete takes. A record
// under the own name is an existing file, which an import never writes over anyway.
bool is_installed_elsewhere(const QString &project_path, const Orvanta::String &store_id, const QString &own_name)
{
	const QDir folder(QDir(project_path).filePath(ADDON_META_FOLDER));
	for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
	{
		if (name == own_name)
			continue;
		addon::Meta meta;
		addon::ErrorInfo error;
		if (addon::read_meta_file(error, folder.filePath(name), meta) && meta.store_id == store_id)
			return true;
	}
	return false;
}

} // namespace

int own_addon_meta_file(Package &package, const QString &project_path)
{
	int candidate = -1;
	const QString prefix = ADDON_META_FOLDER + QLatin1Char('/');
	for (int file = 0; file < package.num_files(); file++)
	{
		const QString name = package.file_name(file);
		if (!package.file_name_is_safe(file) || !name.startsWith(prefix) || name.indexOf(QLatin1Char('/'), prefix.size()) >= 0)
			continue;
		// Two candidates leave no way to tell which one describes this package.
		if (candidate >= 0)
			return -1;
		candidate = file;
	}
	if (candidate < 0)
		return -1;
	Orvanta::Vector<unsigned char> bytes;
	if (!package.read_plain_file(candidate, bytes))
		return -1;
	addon::Meta meta;
	const QString own_name = package.file_name(candidate).mid(prefix.size());
	// Named after the store_id it holds, and that of no add-on already here, it cannot take the place
	// of another add-on's record.
	if (!read_addon_meta(QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.get()), bytes.size()), meta) ||
		QString::fromUtf8(meta.store_id.get()) != own_name || is_installed_elsewhere(project_path, meta.store_id, own_name))
		return -1;
	return candidate;
}

bool enters_addon_meta_folder(const QString &project_path, const QString &target)
{
	const QString folder = QDir(project_path).filePath(ADDON_META_FOLDER);
	return QDir::cleanPath(target) == QDir::cleanPath(folder) || lies_inside(folder, target);
}

PlainFileLanding plain_file_landing(const QString &project_path, const QString &target)
{
	const QString root = QDir::cleanPath(project_path);
	const QString clean = QDir::cleanPath(target);
	// Resolving the paths whole costs a readlink for every name on them. With no link below the
	// project on the target's way, the target and the add-on meta folder resolve through the same
	// project folder: unless the folder's own name is a link, their spelling answers.
	if (!project_path.isEmpty() && clean.startsWith(root + QLatin1Char('/')) && !link_below(root, clean))
	{
		const QString folder = root + QLatin1Char('/') + ADDON_META_FOLDER;
		// On the target's way, the folder's name has just been found to be no link.
		if (clean == folder || clean.startsWith(folder + QLatin1Char('/')))
			return PlainFileLanding::AddonMeta;
		if (!QFileInfo(folder).isSymLink())
			return PlainFileLanding::Project;
	}
	else if (!lies_inside(project_path, target))
		return PlainFileLanding::Outside;
	return enters_addon_meta_folder(project_path, target) ? PlainFileLanding::AddonMeta : PlainFileLanding::Project;
}

bool plain_file_may_land(const QString &project_path, const QString &target, const QString &name, bool own_meta)
{
	switch (plain_file_landing(project_path, target))
	{
	case PlainFileLanding::Outside:
		warn_file_outside_project(name);
		return false;
	case PlainFileLanding::AddonMeta:
		if (own_meta)
			return true;
		warn_foreign_addon_meta_file(name);
		return false;
	case PlainFileLanding::Project:
		break;
	}
	return true;
}

void warn_foreign_addon_meta_file(const QString &name)
{
	qWarning() << "[Package Import] cannot import the file " << name
			   << ", because only the package's own add-on meta file may be written into the add-on meta folder.";
}

QString plain_file_import_target(const Package &package, int file, const QString &project_path, int own_meta)
{
	const QString name = package.file_name(file);
	if (!package.file_name_is_safe(file) || project_path.isEmpty())
	{
		warn_file_outside_project(name);
		return {};
	}
	const QString target = QDir(project_path).absoluteFilePath(name);
	return plain_file_may_land(project_path, target, name, file == own_meta) ? target : QString();
}

} // namespace pkg
