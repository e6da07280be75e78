#include "ImportSteps.h"
#include "ImportWriter.h"

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/core/RegularFile.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/migration/Migration.h>
#include <zedaraveri/migration/MigrationUtils.h>

#include <Orvanta/FileSystem.h>

#include <QDebug>
#include <QFile>

#include <limits>
#include <memory>

namespace pkg
{

namespace
{

QString guid_text(const Orvanta::OGUID &guid)
{
	return QString::fromUtf8(Orvanta::FileSystem::guidToPath(guid).get());
}

void warn_refused(const Package &package, int asset, const ImportConflict &conflict)
{
	const QString &path = package.asset(asset).path;
	switch (conflict.kind)
	{
	case ImportConflictKind::SameAsset:
		qWarning() << "[Package Import] cannot import the asset " << path << ", because its Asset GUID "
				   << guid_text(conflict.guid)
				   << " already exists in the Asset System (the project already contains the same asset).";
		break;
	case ImportConflictKind::SameSourceRuntime:
		qWarning() << "[Package Import] cannot import the asset " << path << ", because its Source Runtime GUID "
				   << guid_text(conflict.guid)
				   << " already exists in the Asset System (the project already contains the same asset).";
		break;
	case ImportConflictKind::SameRuntime:
		qWarning() << "[Package Import] cannot import the asset " << path << ", because its nested Runtime GUID "
				   << guid_text(conflict.guid)
				   << " already exists in the Asset System (the project already contains a run-time file produced "
					  "by the imported asset).";
		break;
	case ImportConflictKind::ReadOnlyTarget:
		// A path that leads out of the data folder is told apart from a mount that cannot be written.
		if (asset_path_leaves_data(package, asset))
			warn_asset_outside_data(path);
		else
			qWarning() << "[Package Import] cannot import the asset " << path
					   << ", because the specified target mount point is read-only.";
		break;
	case ImportConflictKind::None:
	case ImportConflictKind::NameCollision:
		break;
	}
}

// Reads a whole file; false when it cannot be opened or is shorter than its size.
bool read_whole_file(const QString &path, Orvanta::Vector<unsigned char> &bytes)
{
	QFile file;
	if (!core::openRegularFile(file, path, nullptr))
		return false;
	const qint64 size = file.size();
	// The buffer's length is an int: a larger file cannot be held, and is not silently cut.
	if (size < 0 || size > std::numeric_limits<int>::max())
		return false;
	bytes.resize(int(size));
	return size == 0 || file.read(reinterpret_cast<char *>(bytes.get()), size) == size;
}

bool report(core::ProgressListener *listener, int total, int done)
{
	return !listener || listener->setValue(total, done);
}

// As write_asset_files; with target_checked the caller has found target inside the data folder just
// now, nothing written or named since, so that look-up is not made again before the folders are.
bool write_files(PackageImporter &importer, ImportWriter &writer, int asset, const AssetSource &data,
	const AssetSource &meta, const QString &target, bool record, bool target_checked)
{
	const QString &asset_path = importer.package->asset(asset).path;
	const QString data_folder = fs::getDataPath();
	const QString meta_target = as::addAExt(target);
	// The meta file goes beside the file, and the final rename never follows a link at its name.
	if (!target_checked && !lies_inside(data_folder, target))
	{
		warn_asset_outside_data(asset_path);
		return false;
	}
	// Whether a folder on the way is free is decided from the files that exist.
	if (writer.is_pending_on_way(target) || writer.is_pending_on_way(meta_target))
		writer.commit();
	if (!create_target_dirs(importer, target, record))
		return false;

	// Not cleared first: a read resizes the buffer, and only growth is then zeroed.
	if (!data(asset, importer.buffer))
	{
		qWarning() << "[Package Import] cannot import the asset " << asset_path
				   << " due to an internal error - asset data is not available.";
		return false;
	}
	// Checked again now that the folders exist: a link among them must not carry the write out.
	if (!lies_inside(data_folder, target))
	{
		warn_asset_outside_data(asset_path);
		return false;
	}
	writer.begin_group();
	if (!writer.write(target, importer.buffer, nullptr))
	{
		qWarning() << "[Package Import] cannot import the asset " << asset_path
				   << ", because the file cannot be written to the target path " << target << ".";
		writer.drop_group();
		return false;
	}

	bool meta_written = false;
	if (!meta(asset, importer.buffer))
	{
		qWarning() << "[Package Import] cannot import the asset " << asset_path
				   << " due to an internal error - meta data is not available.";
	}
	else if (!writer.write(meta_target, importer.buffer, nullptr))
	{
		qWarning() << "[Package Import] cannot import the meta of the asset " << as::addAExt(asset_path)
				   << ", because the file cannot be written to the target path " << meta_target << ".";
	}
	else
		meta_written = true;
	if (!meta_written)
	{
		// An asset file without its meta file would be imported afresh under a new GUID.
		writer.drop_group();
		return false;
	}

	writer.end_group([&importer, asset_path, target, meta_target, record](const QStringList &failures) {
		for (const QString &failure : failures)
		{
			qWarning() << "[Package Import] cannot import the asset " << asset_path
					   << ", because the file cannot be written to the target path " << target << ":" << failure;
		}
		if (failures.isEmpty() && record)
		{
			importer.created_files.append(target);
			importer.created_meta_files.append(meta_target);
		}
	});
	return true;
}

// The asset's file and meta file as the package holds them.
bool write_from_package(
	PackageImporter &importer, ImportWriter &writer, int asset, const QString &target, bool record, bool target_checked)
{
	Package &package = *importer.package;
	return write_files(importer, writer, asset,
		[&package](int i, Orvanta::Vector<unsigned char> &bytes) { return package.read_asset_data(i, bytes); },
		[&package](int i, Orvanta::Vector<unsigned char> &bytes) { return package.read_asset_meta(i, bytes); },
		target, record, target_checked);
}

} // namespace

bool write_asset_files(PackageImporter &importer, ImportWriter &writer, int asset, const AssetSource &data,
	const AssetSource &meta, const QString &target, bool record)
{
	return write_files(importer, writer, asset, data, meta, target, record, false);
}

bool import_asset(PackageImporter &importer, ImportWriter &writer, int asset, const QString &source_dir)
{
	Package &package = *importer.package;
	const Package::AssetRecord &record = package.asset(asset);
	ImportConflict conflict = find_run_conflict(importer, asset);
	// The name chosen from the files that exist may be one a pending file takes; then it is chosen
	// again once they have their names.
	if (writer.is_pending_on_way(conflict.target_path) || writer.is_pending_on_way(as::addAExt(conflict.target_path)))
	{
		writer.commit();
		conflict = find_run_conflict(importer, asset);
	}
	if (conflict.kind != ImportConflictKind::None && conflict.kind != ImportConflictKind::NameCollision)
	{
		warn_refused(package, asset, conflict);
		return false;
	}
	// The storage state is from before the run: what the run brought in counts as well.
	const auto imported = [&importer](const Orvanta::OGUID &guid) { return importer.imported_guids.count(guid) > 0; };
	const ImportConflict clash = find_guid_conflict(record, imported, imported);
	if (clash.kind != ImportConflictKind::None)
	{
		warn_refused(package, asset, clash);
		return false;
	}

	// The conflict test has just looked for links on the way to the asset's own path; a unique name
	// is a new one and is looked at afresh.
	const bool target_checked = conflict.kind == ImportConflictKind::None;
	bool written;
	if (source_dir.isEmpty())
	{
		written = write_from_package(importer, writer, asset, conflict.target_path, true, target_checked);
	}
	else
	{
		const QString source = core::appendPath(source_dir, record.path);
		written = write_files(importer, writer, asset,
			[&source](int, Orvanta::Vector<unsigned char> &bytes) { return read_whole_file(source, bytes); },
			[&source](int, Orvanta::Vector<unsigned char> &bytes) { return read_whole_file(as::addAExt(source), bytes); },
			conflict.target_path, true, target_checked);
	}
	if (written)
	{
		for (const Orvanta::OGUID &guid : {record.id, record.source_runtime_id})
			if (!guid.isEmpty())
				importer.imported_guids.insert(guid);
		for (const Orvanta::OGUID &guid : record.descendants)
			if (!guid.isEmpty())
				importer.imported_guids.insert(guid);
	}
	return written;
}

bool import_assets(PackageImporter &importer, const Orvanta::Vector<int> &assets, core::ProgressListener *listener)
{
	Package &package = *importer.package;
	const int n = assets.size();
	importer.created_files.reserve(n);
	importer.created_meta_files.reserve(n);

	// The migration object cleans its working folder up when it goes, on every way out.
	std::unique_ptr<migration::Migration> migration;
	QString working_dir;
	if (migration::utils::isEnabled())
	{
		migration = std::make_unique<migration::Migration>();
		if (!migration->init(Orvanta::String("")))
		{
			qWarning() << "[Package Import] cannot import the assets, because the asset migration cannot be started.";
			return false;
		}
		working_dir = QString::fromUtf8(migration->getWorkingDir().get());
	}
	const int total = (migration ? 2 : 1) * n;
	// Whichever pass reads them from the package first (the migration's, else the import's) finds
	// them inflated ahead of it.
	package.read_assets_ahead(assets);

	if (migration && n >= 1)
	{
		ImportWriter migration_writer(importer.chunk_files, importer.chunk_bytes);
		for (int k = 0; k < n; k++)
		{
			const int asset = assets[k];
			// An unsafe path stays in the package; the import pass refuses it with its warning.
			if (package.asset_path_is_safe(asset))
			{
				write_from_package(importer, migration_writer, asset,
					core::appendPath(working_dir, package.asset(asset).path), false, false);
				migration_writer.commit_if_full();
			}
			if (!report(listener, total, k + 1))
				return false;
		}
		migration_writer.commit();
	}
	if (migration && !migration->migrate())
	{
		migration->cleanup();
		working_dir.clear();
	}

	// Pending files of a cancelled run never take their names.
	ImportWriter writer(importer.chunk_files, importer.chunk_bytes);
	const int base = migration ? n : 0;
	for (int k = 0; k < n; k++)
	{
		import_asset(importer, writer, assets[k], working_dir);
		writer.commit_if_full();
		if (!report(listener, total, base + k))
			return false;
	}
	writer.commit();
	return true;
}

} // namespace pkg
