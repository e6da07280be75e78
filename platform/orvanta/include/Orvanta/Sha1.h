#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Orvanta
{

// SHA-1 (FIPS 180-4) of a byte run. Not for security: the engine uses it only to derive stable
// GUIDs from paths, whose 160 bits it fills exactly.
class Sha1
{
public:
	using Digest = std::array<uint8_t, 20>;

	static Digest hash(const void *data, size_t size);
};

} // namespace Orvanta
