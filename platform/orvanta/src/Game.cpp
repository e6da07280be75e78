#include <Orvanta/Engine.h>
#include <Orvanta/Game.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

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

std::mt19937 &randomSource()
{
	static std::mt19937 source{std::random_device{}()};
	return source;
}

// Blends the ends rather than adding a scaled difference: the difference of two huge values of
// opposite signs overflows. The result is kept off the far end, which rounding could reach.
template <class Real>
Real blend(Real from, Real to, Real unit)
{
	const Real value = from * (Real(1) - unit) + to * unit;
	if (from < to)
		return value < to ? std::max(value, from) : std::nextafter(to, from);
	if (to < from)
		return value > to ? std::min(value, from) : std::nextafter(to, from);
	return from;
}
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

float Game::getRandomFloat(float from, float to)
{
	// 24 random bits: every value of [0, 1) a float holds evenly spaced.
	const float unit = static_cast<float>(randomSource()() >> 8) * (1.0f / 16777216.0f);
	return blend(from, to, unit);
}

double Game::getRandomDouble(double from, double to)
{
	// 53 random bits from two draws, as many as a double's mantissa holds.
	const uint64_t high = randomSource()() >> 5;
	const uint64_t low = randomSource()() >> 6;
	const double unit = static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
	return blend(from, to, unit);
}

void Game::setRandomSeed(uint32_t seed)
{
	randomSource().seed(seed);
}

} // namespace Orvanta
