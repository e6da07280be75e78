#include "MeshInstances.h"

#include <Orvanta/ObjectMeshCluster.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/ObjectMeshSplineCluster.h>

namespace Orvanta
{

bool MeshInstances::get(const Object &object, Vector<Math::dmat4> &instances)
{
	instances.clear();
	if (const auto *cluster = dynamic_cast<const ObjectMeshCluster *>(&object))
		instances = cluster->getMeshTransforms();
	else if (const auto *clutter = dynamic_cast<const ObjectMeshClutter *>(&object))
		instances = clutter->getInstanceTransforms();
	else if (const auto *spline = dynamic_cast<const ObjectMeshSplineCluster *>(&object))
		instances = spline->getInstanceTransforms();
	else
		return false;
	return true;
}

} // namespace Orvanta
