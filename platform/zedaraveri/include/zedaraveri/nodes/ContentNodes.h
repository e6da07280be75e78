#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

namespace nodes
{

// A node reference's content is read from its file and never saved: the world finds those nodes by
// ID, but a change to one would be lost, so the editor changes and removes world nodes only.
bool isWorldNode(int id);
// Of those IDs, the world nodes' in their order.
Orvanta::Vector<int> worldNodeIDs(const Orvanta::Vector<int> &ids);
// What a click on that node selects: the node itself when it is a world node, else the outermost node
// reference holding it; null for none.
Orvanta::Ptr<Orvanta::Node> selectableNode(const Orvanta::Ptr<Orvanta::Node> &node);

} // namespace nodes
