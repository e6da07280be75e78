#pragma once

#include <Orvanta/Event.h>

namespace Orvanta
{

// What the engine shows while it loads: a message (may hold markup and " LOADING_PROGRESS%") and
// a progress in percent. render() fires the render-begin event.
class LoadingScreen
{
public:
	static const char *getMessage(); // null when there is none
	static int getProgress();
	static void setMessage(const char *message);
	static void setProgress(int progress);
	static void render();
	static Event<> &getEventRenderBegin();
};

} // namespace Orvanta
