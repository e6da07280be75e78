#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

namespace as
{
class AssetManager;
}

namespace cleaner
{

// Sorts unused assets for the table: by type name, then type number (two types may share a name),
// then base name (case-sensitive), then GUID, so the order is total.
void sort_unused_assets(const as::AssetManager &assets, Orvanta::Vector<Orvanta::OGUID> &guids);

} // namespace cleaner
