#pragma once

#include <QString>
#include <QStringList>

namespace player
{

// The console commands of the command line. "world_load" takes one path, in double quotes when it
// holds blanks (the engine's console splits at blanks, so the player reads it itself).
class StartWorld
{
public:
	// The path of a "world_load" command; false for any other command. An unquoted path is the
	// rest of the line; a quoted one ends at its closing quote.
	static bool parseWorldLoad(const QString &command, QString &path);
	// The world file a path names: as given, else with ".world" added; empty when neither exists.
	static QString resolve(const QString &path);
	// Loads the world, logging its node count, or logs why not; false then.
	static bool load(const QString &path);
	// Runs each command: "world_load" loads a world, anything else goes to the engine's console.
	static void run(const QStringList &commands);
};

} // namespace player
