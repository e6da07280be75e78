#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

namespace as_deps
{

// What the "Assets Used" window shows: for each asked asset, what its files refer to.
struct UsedData
{
	struct Item
	{
		// The asked asset (a runtime asked for stands for its asset).
		Orvanta::OGUID asset;
		// The assets it uses (a runtime used stands for its asset; a file that belongs to no asset,
		// such as one of a mounted package, by its own GUID), sorted, never the asset itself.
		Orvanta::Vector<Orvanta::OGUID> used;
		// Referenced GUIDs that name nothing, sorted.
		Orvanta::Vector<Orvanta::OGUID> missing;
	};

	// In the order asked, each asset once.
	Orvanta::Vector<Item> items;
};

} // namespace as_deps
