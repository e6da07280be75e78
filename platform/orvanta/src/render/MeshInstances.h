#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/Vector.h>

namespace Orvanta
{

class Object;

// Where an instanced mesh object (cluster, clutter, spline cluster) draws its mesh, relative to the
// node. The renderer and the hierarchy bounds both ask it, so they agree on what a node covers.
class MeshInstances
{
public:
	// False for a class that draws its mesh once (instances left empty); true otherwise, even with
	// no instance at all.
	static bool get(const Object &object, Vector<Math::dmat4> &instances);
};

} // namespace Orvanta
