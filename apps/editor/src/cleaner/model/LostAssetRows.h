#pragma once

#include "cleaner/model/LostAssetsTableModel.h"

#include <zedaraveri/deps/FileDependencies.h>

#include <Orvanta/Vector.h>

#include <QString>

namespace as
{
class AssetManager;
}

namespace cleaner
{

// The "Lost Assets" rows of a walk's records, in record order: one per lost GUID of each node that
// refers to it (with the node's name and number), or, for a file without readable nodes, one per
// lost GUID of the file. With a target_dir, only the assets inside it count; records of no asset
// are always kept.
Orvanta::Vector<LostAssetRow> lost_asset_rows(const as::AssetManager &assets, const QString &target_dir,
	const Orvanta::Vector<deps::FileDependencies> &records);

} // namespace cleaner
