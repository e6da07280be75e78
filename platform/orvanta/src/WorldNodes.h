#pragma once

#include <Orvanta/Node.h>

namespace Orvanta
{

// Friend access to a node's links, kept inside the world's own sources.
class WorldNodes
{
public:
	static void detach(Node &node)
	{
		unlink(node);
		node.children_.clear();
		node.in_world_ = false;
	}
	// Takes the node from its parent's children, keeping its own subtree.
	static void unlink(Node &node)
	{
		if (Ptr<Node> parent = node.getParent())
		{
			Vector<Ptr<Node>> &siblings = parent->children_;
			for (int i = 0; i < siblings.size(); ++i)
				if (siblings[i].get() == &node)
				{
					siblings.remove(i);
					break;
				}
		}
		node.parent_.reset();
	}
	static void attach(Node &node) { node.in_world_ = true; }
	static void setID(Node &node, int id) { node.id_ = id; }
	static void link(const Ptr<Node> &parent, const Ptr<Node> &child, int index)
	{
		child->parent_ = parent;
		Vector<Ptr<Node>> &siblings = parent->children_;
		siblings.insert(index < 0 || index > siblings.size() ? siblings.size() : index, child);
	}
};

} // namespace Orvanta
