#pragma once

namespace Orvanta
{

// The game logic's switch: while disabled, the engine's frames update no game logic (tools that
// render frame by frame turn it off). Enabled at start. GUI thread.
class Game
{
public:
	static bool isEnabled();
	static void setEnabled(bool enabled);
};

} // namespace Orvanta
