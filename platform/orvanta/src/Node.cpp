#include <Orvanta/Node.h>

#include <Orvanta/Decal.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/ObjectBillboards.h>
#include <Orvanta/ObjectGrass.h>
#include <Orvanta/ObjectMeshCluster.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/ObjectMeshDynamic.h>
#include <Orvanta/ObjectMeshSkinned.h>
#include <Orvanta/ObjectMeshSplineCluster.h>
#include <Orvanta/ObjectMeshStatic.h>
#include <Orvanta/Player.h>
#include <Orvanta/Renderer.h>

#include "render/FacingQuads.h"
#include "render/MeshInstances.h"

#include <cstring>
#include <unordered_set>
#include <vector>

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
	{Node::OBJECT_GRASS, "grass"},
	{Node::OBJECT_BILLBOARDS, "billboards"},
};

// The world bounds of what the node draws itself: its mesh (each instance's, for an instanced
// class), or its quads.
void addOwnBounds(const Node &node, Math::WorldBoundBox &box)
{
	if (const Ptr<FacingQuads> quads = FacingQuads::of(node))
	{
		box.expand(quads->getBounds());
		return;
	}
	const auto *object = dynamic_cast<const Object *>(&node);
	if (!object || !object->getMesh())
		return;
	RenderItem item;
	item.mesh = object->getMesh();
	const Math::dmat4 world = node.getWorldTransform();
	Vector<Math::dmat4> instances;
	const bool instanced = MeshInstances::get(*object, instances);
	if (!instanced)
		instances.append(Math::dmat4());
	for (const Math::dmat4 &instance : instances)
	{
		item.transform = world * instance;
		Math::WorldBoundBox bounds;
		if (Renderer::getWorldBounds(item, bounds.min, bounds.max))
			box.expand(bounds);
	}
}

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
	case OBJECT_GRASS: return std::make_shared<ObjectGrass>();
	case OBJECT_BILLBOARDS: return std::make_shared<ObjectBillboards>();
	case PLAYER: return std::make_shared<Player>();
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
	copy.enabled_ = enabled_;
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

void Node::setWorldTransform(const Math::dmat4 &transform)
{
	Ptr<Node> up = getParent();
	if (!up)
		up = getPossessor();
	transform_ = up ? Math::inverse(up->getWorldTransform()) * transform : transform;
}

Math::WorldBoundBox Node::getHierarchyWorldBoundBox(bool only_enabled) const
{
	Math::WorldBoundBox box;
	// A loop, not recursion, as for the world transform; a reference's content counts like children,
	// and each node once, so content that holds its own reference still ends.
	std::vector<const Node *> pending{this};
	std::unordered_set<const Node *> seen;
	while (!pending.empty())
	{
		const Node *node = pending.back();
		pending.pop_back();
		if (!node || !seen.insert(node).second || (only_enabled && !node->isEnabled()))
			continue;
		addOwnBounds(*node, box);
		for (const Ptr<Node> &child : node->children_)
			pending.push_back(child.get());
		if (const auto *reference = dynamic_cast<const NodeReference *>(node))
			for (const Ptr<Node> &content : reference->getContents())
				pending.push_back(content.get());
	}
	return box;
}

namespace
{

Math::WorldBoundSphere sphereAround(const Math::WorldBoundBox &box)
{
	Math::WorldBoundSphere sphere;
	if (!box.isValid())
		return sphere;
	sphere.center = (box.min + box.max) * 0.5;
	const Math::dvec3 diagonal = box.max - box.min;
	sphere.radius = 0.5 * std::sqrt(Math::dot(diagonal, diagonal));
	return sphere;
}

} // namespace

Math::WorldBoundSphere Node::getHierarchyWorldBoundSphere(bool only_enabled) const
{
	return sphereAround(getHierarchyWorldBoundBox(only_enabled));
}

Math::WorldBoundSphere Node::getWorldBoundSphere() const
{
	Math::WorldBoundBox box;
	addOwnBounds(*this, box);
	return sphereAround(box);
}

Math::vec3 Node::getScale() const
{
	const Math::dvec3 scale = Math::getScale(transform_);
	return Math::vec3(static_cast<float>(scale.x), static_cast<float>(scale.y), static_cast<float>(scale.z));
}

void Node::setScale(const Math::vec3 &scale)
{
	for (int axis = 0; axis < 3; ++axis)
	{
		Math::dvec3 direction = Math::normalize(Math::getColumn(transform_, axis));
		if (!(Math::dot(direction, direction) > 0.5))
		{
			direction = Math::dvec3();
			direction[axis] = 1.0;
		}
		for (int row = 0; row < 3; ++row)
			transform_(row, axis) = direction[row] * scale[axis];
	}
}

Math::dvec3 Node::getWorldPosition() const
{
	return getWorldTransform().getTranslate();
}

Math::quat Node::getWorldRotation() const
{
	return Math::quatOf(getWorldTransform());
}

Ptr<Node> Node::getChild(int index) const
{
	return index >= 0 && index < children_.size() ? children_[index] : nullptr;
}

} // namespace Orvanta
