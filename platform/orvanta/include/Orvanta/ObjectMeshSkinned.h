#pragma once

#include <Orvanta/Object.h>

namespace Orvanta
{

// A skinned mesh; the editor draws it in its bind pose (the mesh as stored).
class ObjectMeshSkinned : public Object
{
public:
	ObjectMeshSkinned();
	Ptr<Node> clone() const override;

	const String &getMeshPath() const { return Node::getMeshPath(); }
};

} // namespace Orvanta
