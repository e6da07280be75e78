#include "ImportSteps.h"

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/fs/Paths.h>

#include <QFileInfo>

namespace pkg
{

namespace
{

// A name is free only when neither the file nor its meta file is there: an orphan meta file is
// never written over either.
bool name_is_taken(const QString &path)
{
	return QFileInfo::exists(path) || QFileInfo::exists(as::addAExt(path));
}

} // namespace

ImportConflict find_guid_conflict(const Package::AssetRecord &record,
	const std::function<bool(const Orvanta::OGUID &)> &has_asset,
	const std::function<bool(const Orvanta::OGUID &)> &has_runtime_or_file)
{
	ImportConflict conflict;
	if (has_asset(record.id))
	{
		conflict.kind = ImportConflictKind::SameAsset;
		conflict.guid = record.id;
		return conflict;
	}
	if (has_runtime_or_file(record.source_runtime_id))
	{
		conflict.kind = ImportConflictKind::SameSourceRuntime;
		conflict.guid = record.source_runtime_id;
		return conflict;
	}
	for (const Orvanta::OGUID &descendant : record.descendants)
	{
		if (has_runtime_or_file(descendant))
		{
			conflict.kind = ImportConflictKind::SameRuntime;
			conflict.guid = descendant;
			return conflict;
		}
	}
	return conflict;
}

namespace
{

// The conflict test with `writable` telling whether a free target can be written.
ImportConflict find_conflict(const Package &package, int asset, const as::AssetStorageState &state,
	const std::function<bool(const QString &)> &writable)
{
	ImportConflict conflict = find_guid_conflict(
		package.asset(asset), [&state](const Orvanta::OGUID &guid) { return state.hasAsset(guid); },
		[&state](const Orvanta::OGUID &guid) { return state.hasRuntimeOrFile(guid); });
	if (conflict.kind != ImportConflictKind::None)
		return conflict;

	QString target = asset_target_path(package, asset);
	if (!target.isEmpty() && name_is_taken(target))
	{
		target = core::makeUniqueFilename(target, [](const QString &name) { return !name_is_taken(name); });
		conflict.kind = ImportConflictKind::NameCollision;
	}
	if (target.isEmpty() || !writable(target))
	{
		conflict.kind = ImportConflictKind::ReadOnlyTarget;
		return conflict;
	}
	conflict.target_path = target;
	return conflict;
}

} // namespace

ImportConflict find_import_conflict(const Package &package, int asset, const as::AssetStorageState &state)
{
	return find_conflict(package, asset, state, [](const QString &target) { return fs::isWritable(target); });
}

ImportConflict find_run_conflict(PackageImporter &importer, int asset)
{
	return find_conflict(*importer.package, asset, importer.storage_state(), [&importer](const QString &target) {
		// A free target in a folder the run has made or found can be written when that folder can,
		// so each such folder is asked once. Should it turn read-only meanwhile, the exclusive
		// create fails and says so; a folder not known yet (a pending file may take its name) is
		// asked every time.
		const QString folder = core::getDirectoryPath(target);
		if (!importer.known_directories.contains(folder))
			return fs::isWritable(target);
		auto known = importer.writable_folders.constFind(folder);
		if (known == importer.writable_folders.constEnd())
			known = importer.writable_folders.insert(folder, fs::isWritable(target));
		return known.value();
	});
}

} // namespace pkg
