#include "ImportSteps.h"
#include "ImportWriter.h"

#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/PluginNames.h>
#include <zedaraveri/core/ProgressListener.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

namespace pkg
{

namespace
{

QString without_slash(const QString &path)
{
	return path.endsWith(QLatin1Char('/')) && path.size() > 1 ? path.left(path.size() - 1) : path;
}

// The folder a path lies in, whether or not the path ends with '/'.
QString parent_dir(const QString &path)
{
	return core::getDirectoryPath(without_slash(path));
}

} // namespace

bool create_target_dirs(PackageImporter &importer, const QString &target, bool record)
{
	// A folder the run has made or found already is not looked at again for each file in it: a link
	// put in its place is caught by the containment check right before every write; one removed
	// meanwhile fails the write, or the writer makes it again (then not listed for the rollback).
	if (importer.known_directories.contains(parent_dir(target)))
		return true;
	QVarLengthArray<QString, 128> missing;
	QString path = target;
	for (QString dir = parent_dir(path); !dir.isEmpty() && dir != path; dir = parent_dir(path))
	{
		// With its '/', a file of that name would not be seen.
		const QFileInfo info(without_slash(dir));
		if (info.exists())
		{
			if (!info.isDir())
			{
				qWarning() << "[Package Import] cannot create the directory " << dir
						   << ", the name is already used by a file.";
				return false;
			}
			importer.known_directories.insert(dir);
			break;
		}
		missing.append(dir);
		path = dir;
	}
	for (int i = missing.size() - 1; i >= 0; i--)
	{
		const QString &dir = missing[i];
		if (QDir().mkdir(dir))
		{
			if (record)
				importer.created_directories.append(dir);
		}
		// A folder that appeared meanwhile is not this run's: it is used, never removed.
		else if (!QFileInfo(without_slash(dir)).isDir())
		{
			qWarning() << "[Package Import] cannot create the directory " << dir << ".";
			return false;
		}
		importer.known_directories.insert(dir);
	}
	return true;
}

bool import_files(PackageImporter &importer, const Orvanta::Vector<int> &files, core::ProgressListener *listener)
{
	Package &package = *importer.package;
	if (listener)
		listener->setDescription(QCoreApplication::translate("pkg::PackageImporter", "Importing files"));
	const QString plugin_suffix = core::getPluginEditorSuffix();
	const int own_meta = own_addon_meta_file(package, importer.project_path());
	const int m = files.size();
	package.read_plain_files_ahead(files);
	// Pending files of a cancelled run never take their names.
	ImportWriter writer(importer.chunk_files, importer.chunk_bytes);
	for (int k = 0; k < m; k++)
	{
		if (listener && !listener->setValue(m, k))
			return false;
		const int file = files[k];
		const QString target = plain_file_import_target(package, file, importer.project_path(), own_meta);
		if (target.isEmpty())
			continue;
		const QString name = package.file_name(file);

		if (!package.read_plain_file(file, importer.buffer))
		{
			qWarning() << "[Package Import] cannot import the file " << name
					   << " due to an internal error - file data is not available.";
			continue;
		}
		// Whether a folder on the way is free is decided from the files that exist.
		if (writer.is_pending_on_way(target))
			writer.commit();
		if (!create_target_dirs(importer, target, true))
			return false;
		// Checked again now that the folders exist: a link among them must not carry the write out.
		if (!plain_file_may_land(importer.project_path(), target, name, file == own_meta))
			continue;
		writer.begin_group();
		if (!writer.write(target, importer.buffer, nullptr))
		{
			qWarning() << "[Package Import] cannot import the file " << name
					   << ", because the file cannot be written to the target path " << target << ".";
			writer.drop_group();
			continue;
		}
		writer.end_group([&importer, &plugin_suffix, name, target](const QStringList &failures) {
			for (const QString &failure : failures)
			{
				qWarning() << "[Package Import] cannot import the file " << name
						   << ", because the file cannot be written to the target path " << target << ":" << failure;
			}
			if (!failures.isEmpty())
				return;
			importer.created_plain_files.append(target);
			if (target.startsWith(importer.plugins_dir) && target.endsWith(plugin_suffix))
				importer.plugins++;
		});
		writer.commit_if_full();
	}
	writer.commit();
	return true;
}

} // namespace pkg
