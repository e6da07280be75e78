#pragma once

#include <Orvanta/Object.h>

namespace Orvanta
{

// A mesh that lives in memory under a name ("mesh_name" in the world file) and has no file of its
// own: its geometry is copied from the "mesh" file, when the node names one, at load.
class ObjectMeshDynamic : public Object
{
public:
	ObjectMeshDynamic();
	Ptr<Node> clone() const override;

	const String &getMeshName() const { return mesh_name_; }
	void setMeshName(const char *name) { mesh_name_ = String(name ? name : ""); }

private:
	String mesh_name_;
};

} // namespace Orvanta
