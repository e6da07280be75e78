#include <Orvanta/Decal.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/ObjectMeshCluster.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/ObjectMeshDynamic.h>
#include <Orvanta/ObjectMeshSkinned.h>
#include <Orvanta/ObjectMeshSplineCluster.h>

namespace Orvanta
{

ObjectMeshCluster::ObjectMeshCluster() : Object(OBJECT_MESH_CLUSTER) {}

Ptr<Node> ObjectMeshCluster::clone() const
{
	auto copy = std::make_shared<ObjectMeshCluster>();
	copyObjectTo(*copy);
	copy->instances_ = instances_;
	return copy;
}

ObjectMeshClutter::ObjectMeshClutter() : Object(OBJECT_MESH_CLUTTER) {}

Ptr<Node> ObjectMeshClutter::clone() const
{
	auto copy = std::make_shared<ObjectMeshClutter>();
	copyObjectTo(*copy);
	copy->seed_ = seed_;
	copy->density_ = density_;
	copy->size_x_ = size_x_;
	copy->size_y_ = size_y_;
	copy->mask_path_ = mask_path_;
	return copy;
}

Vector<Math::dmat4> ObjectMeshClutter::getInstanceTransforms() const
{
	// Filled in with the clutter's drawing.
	return {};
}

ObjectMeshSkinned::ObjectMeshSkinned() : Object(OBJECT_MESH_SKINNED) {}

Ptr<Node> ObjectMeshSkinned::clone() const
{
	auto copy = std::make_shared<ObjectMeshSkinned>();
	copyObjectTo(*copy);
	return copy;
}

ObjectMeshDynamic::ObjectMeshDynamic() : Object(OBJECT_MESH_DYNAMIC) {}

Ptr<Node> ObjectMeshDynamic::clone() const
{
	auto copy = std::make_shared<ObjectMeshDynamic>();
	copyObjectTo(*copy);
	copy->mesh_name_ = mesh_name_;
	return copy;
}

ObjectMeshSplineCluster::ObjectMeshSplineCluster() : Object(OBJECT_MESH_SPLINE_CLUSTER) {}

Ptr<Node> ObjectMeshSplineCluster::clone() const
{
	auto copy = std::make_shared<ObjectMeshSplineCluster>();
	copyObjectTo(*copy);
	copy->points_ = points_;
	copy->spacing_ = spacing_;
	return copy;
}

Vector<Math::dmat4> ObjectMeshSplineCluster::getInstanceTransforms() const
{
	// Filled in with the spline cluster's drawing.
	return {};
}

OGUID Decal::getMaterialGUID() const
{
	return material_.empty() ? OGUID() : FileSystem::getGUID(material_.get());
}

void Decal::copyDecalTo(Decal &copy) const
{
	copyBaseTo(copy);
	copy.material_ = material_;
	copy.viewport_mask_ = viewport_mask_;
	copy.min_visible_ = min_visible_;
	copy.max_visible_ = max_visible_;
	copy.min_fade_ = min_fade_;
	copy.max_fade_ = max_fade_;
}

DecalMesh::DecalMesh() : Decal(DECAL_MESH) {}

Ptr<Node> DecalMesh::clone() const
{
	auto copy = std::make_shared<DecalMesh>();
	copyDecalTo(*copy);
	return copy;
}

NodeReference::NodeReference() : Node(NODE_REFERENCE) {}

Ptr<Node> NodeReference::clone() const
{
	auto copy = std::make_shared<NodeReference>();
	copyBaseTo(*copy);
	copy->path_ = path_;
	return copy;
}

} // namespace Orvanta
