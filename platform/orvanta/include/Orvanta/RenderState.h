#pragma once

namespace Orvanta
{

// The renderer's current state: the viewport rectangle renders use. Saved and restored as a stack
// around a render that changes it. GUI thread.
class RenderState
{
public:
	static void saveState();
	// Back to the defaults (a 0 x 0 viewport); the argument is the engine's (whether to clear the
	// bound textures too), with nothing more to clear here.
	static void clearStates(bool textures = false);
	static void restoreState();
	static void setViewport(int x, int y, int width, int height);
	static int getViewportX();
	static int getViewportY();
	static int getViewportWidth();
	static int getViewportHeight();
	// Saved states not yet restored.
	static int getNumSavedStates();
};

} // namespace Orvanta
