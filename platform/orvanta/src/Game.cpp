#include <Orvanta/Game.h>

namespace Orvanta
{

namespace
{
bool g_enabled = true;
Ptr<Player> g_player;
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

} // namespace Orvanta
