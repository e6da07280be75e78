#pragma once

#include <Orvanta/Player.h>
#include <Orvanta/Ptr.h>

namespace Orvanta
{

class Editor
{
public:
	// Loads an editor script from the data folder: console lines, one per line, "#" comments.
	static bool load(const char *path);

	// The editor's point of view: one player outside every world, made on first use and kept for the
	// process. The editor's scene viewport moves it to its camera whenever that camera changes, so it
	// always sees what the viewport last showed. GUI thread.
	static Ptr<Player> getPlayer();
};

} // namespace Orvanta
