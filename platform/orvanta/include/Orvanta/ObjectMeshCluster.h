#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/Object.h>

namespace Orvanta
{

// One mesh drawn at many places in one draw call per surface: the instance transforms ("instances"
// in the world file, each 16 numbers column by column) relative to the node.
class ObjectMeshCluster : public Object
{
public:
	ObjectMeshCluster();
	Ptr<Node> clone() const override;

	const String &getMeshPath() const { return Node::getMeshPath(); }
	const Ptr<const Mesh> &getMeshCurrentRAM() const { return getMesh(); }
	const Ptr<const MeshRender> &getMeshCurrentVRAM() const { return getMeshRender(); }

	const Vector<Math::dmat4> &getMeshTransforms() const { return instances_; }
	void setMeshTransforms(const Vector<Math::dmat4> &transforms) { instances_ = transforms; }

private:
	Vector<Math::dmat4> instances_;
};

} // namespace Orvanta
