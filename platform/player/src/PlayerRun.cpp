#include <player/OrvantaPlayer.h>

#include "PlayerEngine.h"
#include "PlayerOptions.h"
#include "PlayerScene.h"
#include "PlayerWindow.h"
#include "StartWorld.h"

#include <Orvanta/BootConfig.h>
#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/Materials.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTimer>

#include <memory>
#include <string>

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

void setWindowIcon(QWidget &window)
{
	const Orvanta::String path = Orvanta::BootConfig::getWindowIconPath();
	if (path.empty())
		return;
	std::string bytes;
	Orvanta::String reason;
	QImage image;
	if (!Orvanta::FileSystem::readFile(path.get(), bytes, &reason))
		Orvanta::Log::warning("Player: can't read the window icon \"%s\": %s\n", path.get(), reason.get());
	else if (!image.loadFromData(reinterpret_cast<const uchar *>(bytes.data()), static_cast<int>(bytes.size())))
		Orvanta::Log::warning("Player: the window icon \"%s\" is no image\n", path.get());
	else
		window.setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

// Title and icon from the boot configuration; size, borders and full screen from the command line,
// else from the boot configuration's video keys.
void configureWindow(QWidget &window, const player::PlayerOptions &options)
{
	const QString title = QString::fromUtf8(Orvanta::BootConfig::getWindowTitle().get());
	if (!title.isEmpty())
		window.setWindowTitle(title);
	Orvanta::Log::message("Player: window title \"%s\"\n",
		(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title).toUtf8().constData());
	setWindowIcon(window);

	QSize size = options.window_size;
	if (!size.isValid())
		size = QSize(Orvanta::BootConfig::getInt("video_width", 1600), Orvanta::BootConfig::getInt("video_height", 900));
	if (size.width() <= 0 || size.height() <= 0)
		size = QSize(1600, 900);
	window.resize(size);
	if (options.borders == 0)
		window.setWindowFlag(Qt::FramelessWindowHint);
	const bool fullscreen =
		options.fullscreen >= 0 ? options.fullscreen == 1 : Orvanta::BootConfig::getInt("video_fullscreen", 0) != 0;
	if (fullscreen)
		window.showFullScreen();
	else
		window.show();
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
	configureWindow(window, options);

	if (options.auto_quit)
	{
		// The one frame shows the materials as prepared, not the grey they are drawn in before.
		Orvanta::Materials::flushShadersCompiling();
		stepFrame(scene, window);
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
	// Qt takes its own options (-platform, ...) out of the list; the rest is the launcher's.
	int qt_argc = argc;
	std::unique_ptr<QApplication> application;
	if (!QCoreApplication::instance())
		application = std::make_unique<QApplication>(qt_argc, argv);
	const player::PlayerOptions options = player::PlayerOptions::parse(userArguments(qt_argc, argv));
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
