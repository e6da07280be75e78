#include <Orvanta/Engine.h>
#include <Orvanta/Game.h>

#include <chrono>
#include <cmath>

namespace Orvanta
{

namespace
{
bool g_enabled = true;
Ptr<Player> g_player;
float g_ifps = -1.0f;
long long g_frame = 0;
bool g_started = false;
std::chrono::steady_clock::time_point g_start;
double g_test_time = -1.0;
} // namespace

bool Game::isEnabled()
{
	return g_enabled;
}

void Game::setEnabled(bool enabled)
{
	g_enabled = enabled;
}

Ptr<Player> Game::getPlayer()
{
	return g_player;
}

void Game::setPlayer(const Ptr<Player> &player)
{
	g_player = player;
}

void Game::setIFps(float ifps)
{
	g_ifps = std::isfinite(ifps) && ifps > 0.0f ? ifps : -1.0f;
}

float Game::getIFps()
{
	return g_ifps;
}

void Game::setFrame(long long frame)
{
	g_frame = frame;
}

long long Game::getFrame()
{
	return g_frame;
}

double Game::getTime()
{
	if (g_test_time >= 0.0)
		return g_test_time;
	if (!Engine::isInitialized())
	{
		// The next run counts from its own start.
		g_started = false;
		return 0.0;
	}
	if (!g_started)
		startTime();
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count();
}

void Game::startTime()
{
	g_start = std::chrono::steady_clock::now();
	g_started = true;
}

void Game::setTimeForTests(double seconds)
{
	// NaN goes back to the clock as well.
	g_test_time = seconds >= 0.0 ? seconds : -1.0;
}

} // namespace Orvanta
