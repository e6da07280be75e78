#pragma once

#include <Orvanta/OGUID.h>

#include <QHashFunctions>

namespace Orvanta
{

// Lets GUIDs key Qt's hash containers (found by argument-dependent lookup).
inline uint qHash(const OGUID &guid, uint seed = 0) noexcept
{
	return guid.hash() ^ seed;
}

} // namespace Orvanta
