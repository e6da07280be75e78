#include <zedaraveri/engine/LoopState.h>

#include <zedaraveri/core/Assert.h>

namespace engine
{

namespace
{
// GUI thread only, so plain counters.
int stops = 0;
int claims = 0;
} // namespace

int LoopState::getState()
{
	if (stops > 0)
		return 0;
	return claims > 0 ? 1 : 2;
}

void LoopState::claimUpdateInBackground()
{
	++claims;
}

void LoopState::disclaimUpdateInBackground()
{
	ZV_SOFT_ASSERT(claims > 0, return);
	--claims;
}

void LoopState::stopUpdate()
{
	++stops;
}

void LoopState::releaseUpdate()
{
	ZV_SOFT_ASSERT(stops > 0, return);
	--stops;
	if (stops == 0)
		emit getSignals()->updateReleased();
}

LoopStateSignals *LoopState::getSignals()
{
	static LoopStateSignals instance;
	return &instance;
}

} // namespace engine
