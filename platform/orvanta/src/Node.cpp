#include <Orvanta/Node.h>

namespace Orvanta
{

const char *Node::getTypeName() const
{
	return type_ == OBJECT_MESH_STATIC ? "mesh" : "dummy";
}

Math::dmat4 Node::getWorldTransform() const
{
	const Ptr<Node> parent = getParent();
	return parent ? parent->getWorldTransform() * transform_ : transform_;
}

Ptr<Node> Node::getChild(int index) const
{
	return index >= 0 && index < children_.size() ? children_[index] : nullptr;
}

} // namespace Orvanta
