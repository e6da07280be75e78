#include "StartWorld.h"

#include <Orvanta/Console.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/World.h>

namespace player
{

namespace
{

const QLatin1String world_load("world_load");
const QLatin1String world_extension(".world");

} // namespace

bool StartWorld::parseWorldLoad(const QString &command, QString &path)
{
	const QString text = command.trimmed();
	if (!text.startsWith(world_load))
		return false;
	QString rest = text.mid(world_load.size());
	if (!rest.isEmpty() && !rest[0].isSpace())
		return false;
	rest = rest.trimmed();
	if (rest.startsWith(QLatin1Char('"')))
	{
		const int end = rest.indexOf(QLatin1Char('"'), 1);
		rest = end < 0 ? rest.mid(1) : rest.mid(1, end - 1);
	}
	path = rest;
	return true;
}

QString StartWorld::resolve(const QString &path)
{
	if (path.isEmpty())
		return QString();
	for (const QString &candidate : {path, path + world_extension})
		if (Orvanta::FileSystem::isFileExist(candidate.toUtf8().constData()))
			return candidate;
	return QString();
}

bool StartWorld::load(const QString &path)
{
	const QByteArray given = path.toUtf8();
	const QString file = resolve(path);
	if (file.isEmpty())
	{
		Orvanta::Log::error("Player: can't load world \"%s\": no such file\n", given.constData());
		return false;
	}
	Orvanta::String error;
	if (!Orvanta::World::load(file.toUtf8().constData(), &error))
	{
		Orvanta::Log::error("Player: %s\n", error.get());
		return false;
	}
	Orvanta::Log::message("Player: loaded world \"%s\" (%d nodes)\n", Orvanta::World::getPath().get(),
		Orvanta::World::getNumNodes());
	return true;
}

void StartWorld::run(const QStringList &commands)
{
	for (const QString &command : commands)
	{
		QString path;
		if (parseWorldLoad(command, path))
			load(path);
		else
			Orvanta::Console::run(command.toUtf8().constData());
	}
}

} // namespace player
