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

ImportConflict find_import_conflict(const Package &package, int asset, const as::AssetStorageState &state)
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
	if (target.isEmpty() || !fs::isWritable(target))
	{
		conflict.kind = ImportConflictKind::ReadOnlyTarget;
		return conflict;
	}
	conflict.target_path = target;
	return conflict;
}

} // namespace pkg
