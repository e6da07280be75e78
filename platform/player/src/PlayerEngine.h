#pragma once

#include <QString>

namespace player
{

struct PlayerOptions;

// The engine over a build's data folder, as the player runs it: started with the data folder,
// the packed archive found there mounted read-only over it, the build's GUID database loaded and the
// boot configuration read from whichever holds it.
class PlayerEngine
{
public:
	// The data folder the engine gets: a relative one is taken from the executable's folder (the
	// launcher passes "../data/" from bin/), none means the engine's default beside it.
	static QString resolveDataPath(const QString &given, const QString &binaries);

	// False with a message naming the folder, archive or database at fault; the engine is then
	// stopped again.
	static bool start(const PlayerOptions &options, const QByteArray &program, QString &error);
	static void stop();
};

} // namespace player
