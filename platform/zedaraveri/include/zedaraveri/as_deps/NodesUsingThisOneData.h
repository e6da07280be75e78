#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>

namespace as_deps
{

// What the "World Nodes Using This One" window shows: for each asked asset, the nodes of one world
// that refer to it.
struct NodesUsingThisOneData
{
	struct Node
	{
		Orvanta::String name;
		int32_t number = -1;
	};
	struct Item
	{
		// The asked asset (a runtime asked for stands for its asset).
		Orvanta::OGUID asset;
		// In the world's node order.
		Orvanta::Vector<Node> nodes;
	};

	// The world looked in; empty when none is open.
	Orvanta::OGUID world;
	// In the order asked, each asset once.
	Orvanta::Vector<Item> items;
};

} // namespace as_deps
