#include "build_tool/model/AssetListEntries.h"

#include <build_tool_core/content/ContentExaminer.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/fs/Paths.h>

#include <algorithm>

namespace build
{

AssetListEntry::Status asset_list_status(const AssetPathExaminer::Answer &answer, bool hasPrimaryRuntime)
{
	if (answer.both())
		return AssetListEntry::SourceAndRuntime;
	if (answer.source)
		return hasPrimaryRuntime ? AssetListEntry::SourceButHasRuntime : AssetListEntry::SourceOnly;
	return hasPrimaryRuntime ? AssetListEntry::RuntimeOnly : AssetListEntry::NoRuntime;
}

Orvanta::Vector<AssetListEntry> asset_list_entries(const Orvanta::Vector<as::Asset> &assets,
	const AssetPathExaminer &examiner, const QString &dataFolder)
{
	Orvanta::Vector<AssetListEntry> entries;
	entries.reserve(assets.size());
	for (const as::Asset &asset : assets)
	{
		if (asset.isNull() || asset.isExcluded())
			continue;
		const QString &path = asset.path();
		// The manager's paths are clean and absolute under its data folder: cutting the prefix
		// saves a path clean-up per asset.
		const QString relative = !dataFolder.isEmpty() && path.startsWith(dataFolder) ? path.mid(dataFolder.size())
																					   : fs::relDataPath(path);
		if (relative.isEmpty())
			continue;
		const AssetPathExaminer::Answer answer = examiner.examine(relative);
		if (!answer.any())
			continue;
		entries.append(AssetListEntry{
			relative, asset.guid(), static_cast<std::uint8_t>(asset_list_status(answer, asset.hasPRuntime()))});
	}
	std::stable_sort(entries.begin(), entries.end(),
		[](const AssetListEntry &a, const AssetListEntry &b) { return a.text < b.text; });
	return entries;
}

Orvanta::Vector<AssetListEntry> asset_list_entries(const as::AssetManager &manager, const AssetWildcardList &wildcards)
{
	const ContentExaminer examiner(wildcards);
	// The entries are sorted by path in any case: the manager's own sort of every asset would be
	// the largest step of the listing.
	return asset_list_entries(manager.unorderedAssets(), examiner, manager.rootPath());
}

} // namespace build
