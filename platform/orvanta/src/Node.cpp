#include <Orvanta/Node.h>

#include <Orvanta/Decal.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/ObjectMeshCluster.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/ObjectMeshDynamic.h>
#include <Orvanta/ObjectMeshSkinned.h>
#include <Orvanta/ObjectMeshSplineCluster.h>
#include <Orvanta/ObjectMeshStatic.h>

#include <cstring>

namespace Orvanta
{

namespace
{

struct TypeName
{
	int type;
	const char *name;
};

constexpr TypeName TYPE_NAMES[] = {
	{Node::NODE_DUMMY, "dummy"},
	{Node::NODE_REFERENCE, "reference"},
	{Node::DECAL_MESH, "decal"},
	{Node::OBJECT_MESH_STATIC, "mesh"},
	{Node::OBJECT_MESH_CLUSTER, "cluster"},
	{Node::OBJECT_MESH_CLUTTER, "clutter"},
	{Node::OBJECT_MESH_SKINNED, "skinned"},
	{Node::OBJECT_MESH_DYNAMIC, "dynamic"},
	{Node::OBJECT_MESH_SPLINE_CLUSTER, "spline_cluster"},
};

} // namespace

Ptr<Node> Node::create(int type)
{
	switch (type)
	{
	case NODE_REFERENCE: return std::make_shared<NodeReference>();
	case DECAL_MESH: return std::make_shared<DecalMesh>();
	case OBJECT_MESH_STATIC: return std::make_shared<ObjectMeshStatic>();
	case OBJECT_MESH_CLUSTER: return std::make_shared<ObjectMeshCluster>();
	case OBJECT_MESH_CLUTTER: return std::make_shared<ObjectMeshClutter>();
	case OBJECT_MESH_SKINNED: return std::make_shared<ObjectMeshSkinned>();
	case OBJECT_MESH_DYNAMIC: return std::make_shared<ObjectMeshDynamic>();
	case OBJECT_MESH_SPLINE_CLUSTER: return std::make_shared<ObjectMeshSplineCluster>();
	default: return std::make_shared<Node>();
	}
}

const char *Node::getTypeName(int type)
{
	for (const TypeName &entry : TYPE_NAMES)
		if (entry.type == type)
			return entry.name;
	return nullptr;
}

int Node::getTypeByName(const char *name)
{
	if (!name)
		return -1;
	for (const TypeName &entry : TYPE_NAMES)
		if (std::strcmp(entry.name, name) == 0)
			return entry.type;
	return -1;
}

const char *Node::getTypeName() const
{
	const char *name = getTypeName(type_);
	return name ? name : "dummy";
}

Ptr<Node> Node::clone() const
{
	auto copy = std::make_shared<Node>();
	copyBaseTo(*copy);
	return copy;
}

void Node::copyBaseTo(Node &copy) const
{
	copy.name_ = name_;
	copy.mesh_ = mesh_;
	copy.materials_ = materials_;
	copy.transform_ = transform_;
	copy.lifetime_ = lifetime_;
}

Math::dmat4 Node::getWorldTransform() const
{
	// A loop up the parents, not recursion: a world file may nest nodes deeper than the stack allows.
	Math::dmat4 result = transform_;
	const Node *node = this;
	for (;;)
	{
		Ptr<Node> up = node->getParent();
		if (!up)
			up = node->getPossessor();
		if (!up)
			break;
		result = up->transform_ * result;
		node = up.get();
	}
	return result;
}

Ptr<Node> Node::getChild(int index) const
{
	return index >= 0 && index < children_.size() ? children_[index] : nullptr;
}

} // namespace Orvanta
