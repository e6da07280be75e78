#pragma once

#include <cstdint>

namespace Orvanta
{

// splitmix64: a generator of our own, so a seed scatters the same way with every compiler and
// standard library (the std:: distributions are not specified bit for bit). Mesh clutter and grass
// place their copies with it.
class Scatter
{
public:
	explicit Scatter(int seed) : state_(static_cast<uint64_t>(static_cast<int64_t>(seed))) {}

	// Uniform in [0, 1).
	double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

private:
	uint64_t next()
	{
		uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
		z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
		z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
		return z ^ (z >> 31);
	}

	uint64_t state_;
};

} // namespace Orvanta
