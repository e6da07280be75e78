#pragma once

#include <Orvanta/Player.h>
#include <Orvanta/Ptr.h>

#include <cstdint>

namespace Orvanta
{

// The game logic's switch: while disabled, the engine's frames update no game logic (tools that
// render frame by frame turn it off). Enabled at start. Its frame time, frame counter and clock are
// what a tool that renders frame by frame steps and reads. GUI thread.
class Game
{
public:
	static bool isEnabled();
	static void setEnabled(bool enabled);

	// The player the game looks through; null until the game sets one (null clears it).
	static Ptr<Player> getPlayer();
	static void setPlayer(const Ptr<Player> &player);

	// The fixed time of one frame in seconds, or -1: frames take the time they take (the default).
	// A time that is no positive number sets -1.
	static void setIFps(float ifps);
	static float getIFps();

	// The game's frame counter, 0 at start; a tool steps it by setFrame(getFrame() + 1).
	static void setFrame(long long frame);
	static long long getFrame();

	// Seconds since the engine started, from a steady clock; 0 while it does not run.
	static double getTime();
	// Marks the engine's start as time 0 (the engine's start calls it; without that call the clock
	// starts at the first getTime() of a run).
	static void startTime();
	// A fixed time that getTime() gives instead of the clock's; below 0 goes back to the clock.
	static void setTimeForTests(double seconds);

	// Draws from the one random source of the process, seeded from the system at start. A value
	// between from and to, never to itself unless from equals it (from above to draws the other way).
	static float getRandomFloat(float from, float to);
	static double getRandomDouble(double from, double to);
	// Restarts the source: the same seed gives the same draws (tests, repeatable placements).
	static void setRandomSeed(uint32_t seed);
};

} // namespace Orvanta
