#include <packages/PackageImporter.h>

#include "ImportSteps.h"

#include <zedaraveri/core/Paths.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/plugins/DefaultPluginsDir.h>

#include <QDebug>
#include <QDir>
#include <QFile>

namespace pkg
{

PackageImporter::PackageImporter(as::AssetStorageState storage_state, QString project_path)
	: plugins_dir(core::getDefaultPluginsDir())
	, project_path_(std::move(project_path))
	, storage_state_(std::move(storage_state))
{
}

void remove_created_files(const Orvanta::Vector<QString> &paths)
{
	for (const QString &path : paths)
	{
		if (!QFile::remove(path))
			qWarning() << "[Package Import] cannot delete the newly created file " << path << ".";
	}
}

void roll_back_import(PackageImporter &importer)
{
	remove_created_files(importer.created_files);
	remove_created_files(importer.created_meta_files);
	remove_created_files(importer.created_plain_files);
	// Reverse creation order: a folder always goes after everything created inside it.
	const Orvanta::Vector<QString> &dirs = importer.created_directories;
	for (int i = dirs.size() - 1; i >= 0; i--)
	{
		if (!QDir().rmdir(dirs[i]))
			qWarning() << "[Package Import] cannot delete the newly created directory " << dirs[i] << ".";
	}
}

namespace
{

void forget_run(PackageImporter &importer)
{
	importer.created_files.clear();
	importer.created_meta_files.clear();
	importer.created_directories.clear();
	importer.created_plain_files.clear();
	importer.imported_guids.clear();
	importer.writable_folders.clear();
	importer.known_directories.clear();
	importer.plugins = 0;
}

} // namespace

bool import_into_project(PackageImporter &importer, Package &package, const Orvanta::Vector<int> &assets,
	const Orvanta::Vector<int> &files, core::ProgressListener *listener, ImportResult &result)
{
	result = ImportResult();
	forget_run(importer);
	importer.package = &package;

	// A cancelled or failed asset pass is rolled back whole: writing the plain files too would be
	// work only to undo it.
	const bool ok = import_assets(importer, assets, listener) && import_files(importer, files, listener);
	// Nothing is read ahead once the run has ended, however it ended.
	package.stop_reading_ahead();
	if (ok)
	{
		for (const QString &file : importer.created_files)
			result.files.append(fs::virtualPathAsAbsolute(file));
		// Plain files' folders were made for the rollback; the asset manager knows the data folder only.
		const QString data = fs::getDataPath();
		for (const QString &dir : importer.created_directories)
			if (core::isNestedPath(data, dir))
				result.directories.append(fs::virtualPathAsAbsolute(dir));
		result.plugins = importer.plugins;
	}
	else
		roll_back_import(importer);

	forget_run(importer);
	importer.buffer = Orvanta::Vector<unsigned char>();
	return ok;
}

PackageImporterWorker::PackageImporterWorker(PackageImporter importer, std::shared_ptr<Package> package,
	Orvanta::Vector<int> assets, Orvanta::Vector<int> files)
	: importer_(std::move(importer))
	, package_(std::move(package))
	, assets_(std::move(assets))
	, files_(std::move(files))
{
}

PackageImporterWorker::~PackageImporterWorker() = default;

bool PackageImporterWorker::runWork(core::ProgressListener *listener)
{
	return import_into_project(importer_, *package_, assets_, files_, listener, result_);
}

} // namespace pkg
