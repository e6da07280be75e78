#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The states the scrambling stream passes through from a start state, x0 = start and
// x(n+1) = step(x(n)). Each step waits on the one before it, which caps a straight computation
// near 130 MB/s. But the step map falls into short cycles (a few thousand states, reached within a
// few tens of thousands of steps), so once a cycle shows up, its states are replayed from a table.
class StateSequence
{
public:
	explicit StateSequence(uint32_t start)
		: current_(start)
		, tortoise_(start)
	{
	}

	// Writes the next count states, starting with the current one; the state after them becomes
	// the current one.
	void take(uint32_t *out, size_t count);
	uint32_t current() const { return current_; }

private:
	uint32_t next_computed(uint32_t state);

	uint32_t current_;
	// Brent's cycle search: the state to meet again, and the steps taken since it was set.
	uint32_t tortoise_;
	uint64_t power_ = 1;
	uint64_t lambda_ = 0;
	bool searching_ = true;
	// Once found: the cycle from the current state on, and where the current state is in it.
	std::vector<uint32_t> cycle_;
	size_t position_ = 0;
};
