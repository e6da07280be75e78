#include <Orvanta/Console.h>
#include <Orvanta/Editor.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include "FileReader.h"

#include <sstream>
#include <string>

namespace Orvanta
{

bool Editor::load(const char *path)
{
	const String absolute = FileSystem::getAbsolutePath(path ? path : "");
	std::string text;
	if (!path || !*path || !absolute.startsWith("/") || !readWholeFile(absolute, text, nullptr))
	{
		Log::warning("Editor::load(): can't open \"%s\"\n", path ? path : "");
		return false;
	}
	// A failing line has logged its own error; the rest of the script still runs.
	std::istringstream lines(text);
	std::string line;
	while (std::getline(lines, line))
		Console::run(line.c_str());
	return true;
}

Ptr<Player> Editor::getPlayer()
{
	static const Ptr<Player> player = [] {
		Ptr<Player> made = Player::create();
		made->setName("editor_player");
		made->setLifetime(Node::LIFETIME_MANUAL);
		made->setShowInEditorEnabled(false);
		return made;
	}();
	return player;
}

} // namespace Orvanta
