#pragma once

#include <zedaraveri/engine/LoopStateSignals.h>

namespace engine
{

// Process-wide switch of the editor's engine loop, used on the GUI thread only.
// getState(): 0 while any stop is held (stops nest and win over claims), else 1 while any
// background-update claim is held (claims are counted across owners), else 2.
class LoopState
{
public:
	static int getState();

	static void claimUpdateInBackground();
	static void disclaimUpdateInBackground();

	static void stopUpdate();
	// Releases one stop; the last one emits LoopStateSignals::updateReleased.
	static void releaseUpdate();

	// Named so because Qt defines "signals" as a keyword macro.
	static LoopStateSignals *getSignals();
};

} // namespace engine
