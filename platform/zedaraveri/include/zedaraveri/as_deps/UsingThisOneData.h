#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QStringList>

namespace as_deps
{

// What the "Assets Using This One" window shows: for each asked asset, what refers to it.
struct UsingThisOneData
{
	struct Item
	{
		// The asked asset (a runtime asked for stands for its asset).
		Orvanta::OGUID asset;
		// The assets whose files refer to it, sorted.
		Orvanta::Vector<Orvanta::OGUID> users;
		// The text files (no asset) that refer to it, data-relative, sorted.
		QStringList files;
	};

	// In the order asked, each asset once.
	Orvanta::Vector<Item> items;
};

} // namespace as_deps
