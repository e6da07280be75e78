#pragma once

#include "tools/randomizer/model/TransformRanges.h"

#include <Orvanta/Math.h>

#include <functional>

namespace Orvanta
{
class Node;
}

namespace randomizer
{

// One draw between two values; Orvanta::Game::getRandomDouble unless a test fixes the draws.
using RandomDraw = std::function<double(double from, double to)>;

// A world transform at a random offset from position, turned from rotation about its own axes and
// scaled, within the ranges. Nine draws in this order: offset x, y, z, rotation x, y, z, scale x, y,
// z; with uniform scale the y and z draws are made all the same (the sequence of draws never
// depends on the check box) and x's value is used.
Orvanta::Math::dmat4 randomTransform(const TransformRanges &ranges, const Orvanta::Math::dvec3 &position,
	const Orvanta::Math::quat &rotation, const RandomDraw &draw);

// The same from the node's world position and rotation, with the engine's random source.
Orvanta::Math::dmat4 randomTransform(const TransformRanges &ranges, const Orvanta::Node &node);

} // namespace randomizer
