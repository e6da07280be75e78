#include "PlayerEngine.h"

#include "PlayerOptions.h"

#include <Orvanta/BootConfig.h>
#include <Orvanta/Console.h>
#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/FileSystemMount.h>
#include <Orvanta/Log.h>
#include <Orvanta/PackageOvkReader.h>

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace player
{

namespace
{

const char *const packed_data_name = "data.ovk";

QString fromEngine(const Orvanta::String &text)
{
	return QString::fromUtf8(text.get());
}

bool fail(QString &error, const QString &message)
{
	error = message;
	Orvanta::Engine::shutdown();
	return false;
}

} // namespace

QString PlayerEngine::resolveDataPath(const QString &given, const QString &binaries)
{
	const QString path = given.isEmpty() ? QStringLiteral("../data/") : given;
	return QDir::cleanPath(QDir(binaries).absoluteFilePath(path)) + QLatin1Char('/');
}

bool PlayerEngine::start(const PlayerOptions &options, const QByteArray &program, QString &error)
{
	const QString data_path = resolveDataPath(options.data_path, fromEngine(Orvanta::Engine::getBinaryPath()));
	std::vector<QByteArray> arguments{program, QByteArrayLiteral("-data_path"), data_path.toUtf8()};
	if (!options.engine_log.isEmpty())
	{
		arguments.push_back(QByteArrayLiteral("-engine_log"));
		arguments.push_back(options.engine_log.toUtf8());
	}
	std::vector<char *> argv;
	for (QByteArray &argument : arguments)
		argv.push_back(argument.data());
	argv.push_back(nullptr);

	if (!Orvanta::Engine_internal_init(1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
			static_cast<int>(arguments.size()), argv.data()))
	{
		error = QStringLiteral("can't start the engine: %1").arg(QString::fromUtf8(Orvanta::Engine::getInitError()));
		return false;
	}
	// The window is drawn when something changed, not paced by the engine.
	Orvanta::Console::setInt("engine_max_fps", 0);
	Orvanta::Log::message("Player: mounted folder \"%s\"\n", Orvanta::FileSystem::getDataPath().get());

	const QString packed = data_path + QLatin1String(packed_data_name);
	if (QFileInfo(packed).isFile())
	{
		Orvanta::String reason;
		const QByteArray path = packed.toUtf8();
		Orvanta::Ptr<Orvanta::PackageOvkReader> reader = Orvanta::PackageOvkReader::open(path.constData(), &reason);
		if (!reader
			|| !Orvanta::FileSystem::addMount(reader, "", Orvanta::FileSystemMount::ACCESS_READONLY, &reason))
			return fail(error, QStringLiteral("damaged archive \"%1\": %2").arg(packed, fromEngine(reason)));
		Orvanta::Log::message("Player: mounted \"%s\" (%d entries)\n", path.constData(), reader->getNumFiles());
	}

	Orvanta::String reason;
	if (!Orvanta::FileSystem::loadGUIDDatabase(&reason))
		return fail(error, QStringLiteral("damaged GUID database \"%1guids.db\": %2").arg(data_path, fromEngine(reason)));
	// The engine looked for its boot configuration before the archive was mounted; a packed build
	// keeps it inside.
	const Orvanta::String boot_config = Orvanta::BootConfig::getPath();
	const Orvanta::String package = Orvanta::FileSystem::getPackageAbsolutePath(boot_config.get());
	if (!package.empty() && Orvanta::BootConfig::load())
		Orvanta::Log::message("Player: boot configuration \"%s\" read from \"%s\"\n", boot_config.get(), package.get());
	return true;
}

void PlayerEngine::stop()
{
	Orvanta::Engine::shutdown();
}

} // namespace player
