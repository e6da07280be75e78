#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/Object.h>

namespace Orvanta
{

// One mesh repeated along a polyline of the node's space: "points" [[x, y, z], ...] and "spacing"
// (units between two copies, default 1) in the world file.
class ObjectMeshSplineCluster : public Object
{
public:
	ObjectMeshSplineCluster();
	Ptr<Node> clone() const override;

	const String &getMeshPath() const { return Node::getMeshPath(); }

	const Vector<Math::dvec3> &getPoints() const { return points_; }
	void setPoints(const Vector<Math::dvec3> &points) { points_ = points; }
	double getSpacing() const { return spacing_; }
	void setSpacing(double spacing) { spacing_ = spacing; }

	// A copy every getSpacing() units from the first point, each turned to follow its segment; none
	// with fewer than two points or a spacing that is not above 0; at most MAX_INSTANCES.
	Vector<Math::dmat4> getInstanceTransforms() const;
	static constexpr int MAX_INSTANCES = 100000;

private:
	Vector<Math::dvec3> points_;
	double spacing_ = 1.0;
};

} // namespace Orvanta
