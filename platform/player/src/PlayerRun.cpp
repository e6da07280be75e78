#include <player/OrvantaPlayer.h>

#include "PlayerEngine.h"
#include "PlayerOptions.h"
#include "PlayerScene.h"
#include "PlayerWindow.h"
#include "StartWorld.h"
#include "WindowSetup.h"

#include <Orvanta/Engine.h>
#include <Orvanta/Log.h>
#include <Orvanta/Materials.h>

#include <QApplication>
#include <QTimer>

#include <memory>

namespace
{

// The engine's frame (materials are handed over at its end) runs this often; the picture is
// drawn again only when something changed.
const int frame_interval_ms = 16;

QStringList userArguments(int argc, char **argv)
{
	QStringList args;
	for (int i = 1; i < argc; ++i)
		if (argv[i])
			args.append(QString::fromUtf8(argv[i]));
	return args;
}

void logOptions(const player::PlayerOptions &options)
{
	for (const QString &unknown : options.unknown)
		Orvanta::Log::warning("Player: unknown argument \"%s\"\n", unknown.toUtf8().constData());
	for (const QString &problem : options.problems)
		Orvanta::Log::warning("Player: %s\n", problem.toUtf8().constData());
}

// One engine frame; the picture follows when materials were prepared meanwhile.
void stepFrame(player::PlayerScene &scene, player::PlayerWindow &window)
{
	if (Orvanta::Engine *engine = Orvanta::Engine::get())
		engine->iterate();
	if (scene.refresh())
		window.renderNow();
}

int runWindow(const player::PlayerOptions &options)
{
	player::StartWorld::run(options.console_commands);
	player::PlayerScene scene;
	scene.update();
	player::PlayerWindow window(scene);
	player::setupWindow(window, options);

	if (options.auto_quit)
	{
		// The one frame shows the materials as prepared, not the grey they are drawn in before.
		Orvanta::Materials::flushShadersCompiling();
		if (Orvanta::Engine *engine = Orvanta::Engine::get())
			engine->iterate();
		scene.refresh();
		window.renderNow();
		window.repaint();
		return 0;
	}
	QTimer frames;
	QObject::connect(&frames, &QTimer::timeout, &window, [&scene, &window] { stepFrame(scene, window); });
	frames.start(frame_interval_ms);
	return QApplication::exec();
}

} // namespace

extern "C" int orvanta_player_run(int argc, char **argv)
{
	if (argc < 1 || !argv || !argv[0])
		return 1;
	// Qt is given the program name only: every argument belongs to the game (a game's "-title" or
	// "-style" must not reach Qt's own options); the platform comes from QT_QPA_PLATFORM.
	static int qt_argc;
	static char *qt_argv[2];
	qt_argc = 1;
	qt_argv[0] = argv[0];
	qt_argv[1] = nullptr;
	std::unique_ptr<QApplication> application;
	if (!QCoreApplication::instance())
		application = std::make_unique<QApplication>(qt_argc, qt_argv);
	const player::PlayerOptions options = player::PlayerOptions::parse(userArguments(argc, argv));
	logOptions(options);

	QString error;
	if (!player::PlayerEngine::start(options, QByteArray(argv[0]), error))
	{
		Orvanta::Log::error("Player: %s\n", error.toUtf8().constData());
		return 1;
	}
	const int code = runWindow(options);
	player::PlayerEngine::stop();
	return code;
}
