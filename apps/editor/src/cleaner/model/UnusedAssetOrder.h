#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QString>

namespace as
{
class AssetManager;
}

namespace cleaner
{

// What the order of unused assets looks at, read once per asset.
struct UnusedAssetKey
{
	int type = 0;
	QString base_name;
	Orvanta::OGUID guid;
};

// By type name, then type number (two types may share a name, and every type outside the known
// ones takes the name of type 0), then base name (case-sensitive), then GUID: a strict total order.
bool unused_asset_precedes(const UnusedAssetKey &a, const UnusedAssetKey &b);

// Sorts unused assets for the table in the order above.
void sort_unused_assets(const as::AssetManager &assets, Orvanta::Vector<Orvanta::OGUID> &guids);

} // namespace cleaner
