#include "StateSequence.h"

#include <packages/ScramblingStream.h>

#include <algorithm>
#include <cstring>

namespace
{

// Longer cycles (none is known) stay computed rather than tabled.
const uint64_t MAX_TABLED_CYCLE = 1 << 18;

} // namespace

uint32_t StateSequence::next_computed(uint32_t state)
{
	const uint32_t next = ScramblingStream::step(state);
	if (searching_)
	{
		lambda_++;
		if (next == tortoise_)
		{
			searching_ = false;
			// next lies on the cycle, whose length is lambda_.
			cycle_.resize(static_cast<size_t>(lambda_));
			cycle_[0] = next;
			for (size_t i = 1; i < cycle_.size(); i++)
				cycle_[i] = ScramblingStream::step(cycle_[i - 1]);
			position_ = 0;
		}
		else if (lambda_ == power_)
		{
			tortoise_ = next;
			power_ *= 2;
			lambda_ = 0;
			// Past this the search only costs a compare per step.
			if (power_ > MAX_TABLED_CYCLE)
				searching_ = false;
		}
	}
	return next;
}

void StateSequence::take(uint32_t *out, size_t count)
{
	size_t i = 0;
	while (i < count && cycle_.empty())
	{
		out[i++] = current_;
		current_ = next_computed(current_);
		if (!cycle_.empty())
			position_ = 0; // current_ is cycle_[0]
	}
	while (i < count)
	{
		const size_t run = std::min(count - i, cycle_.size() - position_);
		std::memcpy(out + i, cycle_.data() + position_, run * sizeof(uint32_t));
		i += run;
		position_ += run;
		if (position_ == cycle_.size())
			position_ = 0;
	}
	if (!cycle_.empty())
		current_ = cycle_[position_];
}
