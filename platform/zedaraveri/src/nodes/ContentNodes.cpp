#include <zedaraveri/nodes/ContentNodes.h>

#include <Orvanta/World.h>

namespace nodes
{

bool isWorldNode(int id)
{
	return Orvanta::World::isWorldNode(id);
}

Orvanta::Vector<int> worldNodeIDs(const Orvanta::Vector<int> &ids)
{
	Orvanta::Vector<int> kept;
	for (int id : ids)
		if (isWorldNode(id))
			kept.append(id);
	return kept;
}

Orvanta::Ptr<Orvanta::Node> selectableNode(const Orvanta::Ptr<Orvanta::Node> &node)
{
	if (!node || isWorldNode(node->getID()))
		return node;
	// Content hangs under its roots, and each root under the reference that read it (possibly itself
	// content); the first reference met that is a world node holds all the others.
	for (Orvanta::Ptr<Orvanta::Node> up = node; up; up = up->getParent() ? up->getParent() : up->getPossessor())
		if (up->getType() == Orvanta::Node::NODE_REFERENCE && isWorldNode(up->getID()))
			return up;
	return nullptr;
}

} // namespace nodes
