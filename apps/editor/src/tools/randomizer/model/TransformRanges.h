#pragma once

#include <Orvanta/Math.h>

namespace randomizer
{

// The ranges a randomized node's offset, rotation (degrees, about its own axes) and scale are drawn
// from, axis by axis, from "from" to "to".
struct TransformRanges
{
	Orvanta::Math::dvec3 offset_from;
	Orvanta::Math::dvec3 offset_to;
	Orvanta::Math::dvec3 rotation_from;
	Orvanta::Math::dvec3 rotation_to;
	Orvanta::Math::dvec3 scale_from{1.0, 1.0, 1.0};
	Orvanta::Math::dvec3 scale_to{1.0, 1.0, 1.0};
	// The x scale stands for all three axes.
	bool uniform_scale = false;
};

} // namespace randomizer
