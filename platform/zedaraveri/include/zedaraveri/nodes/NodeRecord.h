#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>
#include <Orvanta/World.h>

#include <vector>

namespace nodes
{

// Everything the world holds of one node, so that it can be put back as it was: the same class, ID,
// name, mesh, materials, transform, its class's own settings and place among its siblings and in
// file order.
struct NodeRecord
{
	int id = -1;
	int type = 0;
	Orvanta::String name;
	Orvanta::String mesh;
	Orvanta::Vector<Orvanta::String> materials;
	Orvanta::Math::dmat4 transform;
	Orvanta::NodePlace place;
	// A detached copy of the node (Node::clone) holding its class's own settings; null for a node
	// made from the fields above alone (a created one).
	Orvanta::Ptr<Orvanta::Node> clone;

	// The node's records, each node after its parent: the node and its whole subtree. Empty when no
	// node has that ID.
	static std::vector<NodeRecord> captureSubtree(int id);
	// Puts the nodes back, in the order given (parents before their children). Places are read as
	// they were when the records were taken, with every recorded node in the world; nodes not back
	// yet are allowed for. Each node added is announced through the editor logic. False when a node
	// could not be added (its ID taken meanwhile, its parent gone); the others are still added.
	static bool restore(const std::vector<NodeRecord> &records);
	// Removes the nodes (with their children) that are still in the world.
	static void remove(const std::vector<NodeRecord> &records);
};

} // namespace nodes
