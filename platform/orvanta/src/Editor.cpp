#include <Orvanta/Console.h>
#include <Orvanta/Editor.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include <fstream>
#include <string>

namespace Orvanta
{

bool Editor::load(const char *path)
{
	const String absolute = FileSystem::getAbsolutePath(path ? path : "");
	std::ifstream file;
	if (path && *path && absolute.startsWith("/"))
		file.open(absolute.get(), std::ios::in | std::ios::binary);
	if (!file.is_open())
	{
		Log::warning("Editor::load(): can't open \"%s\"\n", path ? path : "");
		return false;
	}
	// A failing line has logged its own error; the rest of the script still runs.
	std::string line;
	while (std::getline(file, line))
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
