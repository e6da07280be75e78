#pragma once

#include <Orvanta/Math.h>

namespace nodes
{

// A node transform as the editor shows it: position, rotation in degrees about X, Y and Z (applied in
// that order, R = Rz * Ry * Rx) and scale along the node's own axes. Shear is not kept.
struct TransformParts
{
	Orvanta::Math::dvec3 position;
	Orvanta::Math::dvec3 rotation;
	Orvanta::Math::dvec3 scale{1.0, 1.0, 1.0};

	static TransformParts fromMatrix(const Orvanta::Math::dmat4 &m);
	Orvanta::Math::dmat4 toMatrix() const;

	// The inverse of a transform made of rotation, scale and translation; the identity when it has
	// no inverse (a zero scale).
	static Orvanta::Math::dmat4 inverse(const Orvanta::Math::dmat4 &m);
};

} // namespace nodes
