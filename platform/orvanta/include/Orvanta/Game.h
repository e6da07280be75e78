#pragma once

#include <Orvanta/Player.h>
#include <Orvanta/Ptr.h>

namespace Orvanta
{

// The game logic's switch: while disabled, the engine's frames update no game logic (tools that
// render frame by frame turn it off). Enabled at start. GUI thread.
class Game
{
public:
	static bool isEnabled();
	static void setEnabled(bool enabled);

	// The player the game looks through; null until the game sets one (null clears it).
	static Ptr<Player> getPlayer();
	static void setPlayer(const Ptr<Player> &player);
};

} // namespace Orvanta
