#pragma once

namespace Orvanta
{

class Time
{
public:
	// Monotonic time in microseconds.
	static long long get();
};

} // namespace Orvanta
