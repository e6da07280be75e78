#include "tools/randomizer/model/RandomTransform.h"

#include <Orvanta/Game.h>
#include <Orvanta/Node.h>

namespace randomizer
{

using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;

dmat4 randomTransform(const TransformRanges &ranges, const dvec3 &position, const Orvanta::Math::quat &rotation,
	const RandomDraw &draw)
{
	dvec3 offset;
	dvec3 angles;
	dvec3 scale;
	for (int axis = 0; axis < 3; ++axis)
		offset[axis] = draw(ranges.offset_from[axis], ranges.offset_to[axis]);
	for (int axis = 0; axis < 3; ++axis)
		angles[axis] = draw(ranges.rotation_from[axis], ranges.rotation_to[axis]);
	for (int axis = 0; axis < 3; ++axis)
		scale[axis] = draw(ranges.scale_from[axis], ranges.scale_to[axis]);
	if (ranges.uniform_scale)
		scale.y = scale.z = scale.x;

	// Degrees to radians with the single-precision factor, as the engine's own conversions do.
	const double to_radians = static_cast<double>(3.14159265358979323846f / 180.0f);
	dmat4 result = Orvanta::Math::matrixOf(rotation) * Orvanta::Math::rotateX(angles.x * to_radians)
		* Orvanta::Math::rotateY(angles.y * to_radians) * Orvanta::Math::rotateZ(angles.z * to_radians);
	for (int column = 0; column < 3; ++column)
		for (int row = 0; row < 3; ++row)
			result(row, column) *= scale[column];
	const dvec3 translation = position + offset;
	result(0, 3) = translation.x;
	result(1, 3) = translation.y;
	result(2, 3) = translation.z;
	return result;
}

dmat4 randomTransform(const TransformRanges &ranges, const Orvanta::Node &node)
{
	return randomTransform(ranges, node.getWorldPosition(), node.getWorldRotation(),
		[](double from, double to) { return Orvanta::Game::getRandomDouble(from, to); });
}

} // namespace randomizer
