#include <Orvanta/LoadingScreen.h>

#include <string>

namespace Orvanta
{

namespace
{

// Touched on the thread that starts the engine only, like every loading-screen call.
struct LoadingScreenState
{
	bool has_message = false;
	std::string message;
	int progress = 0;
	Event<> render_begin;
};

LoadingScreenState &state()
{
	static LoadingScreenState instance;
	return instance;
}

} // namespace

const char *LoadingScreen::getMessage()
{
	return state().has_message ? state().message.c_str() : nullptr;
}

int LoadingScreen::getProgress()
{
	return state().progress;
}

void LoadingScreen::setMessage(const char *message)
{
	state().has_message = message != nullptr;
	state().message = message ? message : "";
}

void LoadingScreen::setProgress(int progress)
{
	state().progress = progress;
}

void LoadingScreen::render()
{
	state().render_begin.run();
}

Event<> &LoadingScreen::getEventRenderBegin()
{
	return state().render_begin;
}

} // namespace Orvanta
