#pragma once

#include "tools/randomizer/model/TransformRanges.h"

#include <Orvanta/OGUID.h>

#include <QVector>

namespace as
{
class AssetManager;
}

namespace randomizer
{

// One row of the node list: a runtime GUID (a ".node" file or a mesh) and its weight.
struct ReplacementRow
{
	Orvanta::OGUID guid;
	int weight = 1;
};

struct ReplaceSettings
{
	TransformRanges ranges;
	// Node assets come in as references to their files, else as the files' nodes.
	bool use_node_reference = true;
	QVector<ReplacementRow> rows;
};

// What one Replace did.
struct ReplaceOutcome
{
	int replaced = 0;
	// Only given a new transform (the list has no rows).
	int moved = 0;
	// Drew a row whose asset is gone or could not be read.
	int failed = 0;
	bool undo_step = false;
};

// Replaces the selected world nodes by nodes drawn from the rows by weight, each placed at a random
// transform of the node it replaces; without rows it only gives each a random transform. Nodes
// marked with editor extension 2 are left alone, and so are nodes of a reference's content. A
// replacement takes the old node's name and parent, or, when an ancestor of the old node is
// replaced too, goes under that ancestor's replacement (the old one leaves the world with its
// children). The whole change, with the selection of the new nodes, is one undo step; undoing it
// brings back the old nodes, their transforms and the selection. A file that cannot be read is
// logged as "Can't open node <path>" and leaves its node as it was.
ReplaceOutcome replaceSelectedNodes(const as::AssetManager *assets, const ReplaceSettings &settings);

} // namespace randomizer
