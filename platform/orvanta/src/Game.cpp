#include <Orvanta/Game.h>

namespace Orvanta
{

namespace
{
bool g_enabled = true;
}

bool Game::isEnabled()
{
	return g_enabled;
}

void Game::setEnabled(bool enabled)
{
	g_enabled = enabled;
}

} // namespace Orvanta
