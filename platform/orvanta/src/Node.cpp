#include <Orvanta/Node.h>

namespace Orvanta
{

Ptr<Node> Node::create(int type)
{
	auto node = std::make_shared<Node>();
	node->type_ = type == OBJECT_MESH_STATIC ? OBJECT_MESH_STATIC : NODE_DUMMY;
	return node;
}

const char *Node::getTypeName() const
{
	return type_ == OBJECT_MESH_STATIC ? "mesh" : "dummy";
}

Math::dmat4 Node::getWorldTransform() const
{
	// A loop up the parents, not recursion: a world file may nest nodes deeper than the stack allows.
	Math::dmat4 result = transform_;
	for (Ptr<Node> parent = getParent(); parent; parent = parent->getParent())
		result = parent->transform_ * result;
	return result;
}

Ptr<Node> Node::getChild(int index) const
{
	return index >= 0 && index < children_.size() ? children_[index] : nullptr;
}

} // namespace Orvanta
