#pragma once

#include "build_tool/model/AssetsListModel.h"

#include <build_tool_core/UserOptions.h>
#include <build_tool_core/content/AssetPathExaminer.h>

#include <zedaraveri/as/Asset.h>

namespace as
{
class AssetManager;
}

namespace build
{

// How a build takes an asset the examiner answered for: source, runtime or both, and whether a
// runtime is left out or missing.
AssetListEntry::Status asset_list_status(const AssetPathExaminer::Answer &answer, bool hasPrimaryRuntime);

// The rows of the Check List: every asset that is not excluded and that the examiner takes, with
// its path relative to dataFolder (ending with '/'), sorted by path (case-sensitive, stable).
Orvanta::Vector<AssetListEntry> asset_list_entries(const Orvanta::Vector<as::Asset> &assets,
	const AssetPathExaminer &examiner, const QString &dataFolder);

// The same over the manager's assets with the build's examiner of the wildcards.
Orvanta::Vector<AssetListEntry> asset_list_entries(const as::AssetManager &manager, const AssetWildcardList &wildcards);

} // namespace build
