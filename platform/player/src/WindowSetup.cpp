#include "WindowSetup.h"

#include "PlayerOptions.h"

#include <Orvanta/BootConfig.h>
#include <Orvanta/Log.h>
#include <Orvanta/ReadLimits.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <string>

namespace player
{

namespace
{

// An icon is a small picture; a larger file named by a damaged boot configuration is not read whole.
constexpr uint64_t WINDOW_ICON_LIMIT = uint64_t(4) << 20;

void setIcon(QWidget &window)
{
	const Orvanta::String path = Orvanta::BootConfig::getWindowIconPath();
	if (path.empty())
		return;
	std::string bytes;
	Orvanta::String reason;
	QImage image;
	if (!Orvanta::ReadLimits::readFile(path.get(), WINDOW_ICON_LIMIT, bytes, &reason))
		Orvanta::Log::warning("Player: can't read the window icon \"%s\": %s\n", path.get(), reason.get());
	else if (!image.loadFromData(reinterpret_cast<const uchar *>(bytes.data()), static_cast<int>(bytes.size())))
		Orvanta::Log::warning("Player: the window icon \"%s\" is no image\n", path.get());
	else
		window.setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

} // namespace

void setupWindow(QWidget &window, const PlayerOptions &options)
{
	const QString title = QString::fromUtf8(Orvanta::BootConfig::getWindowTitle().get());
	if (!title.isEmpty())
		window.setWindowTitle(title);
	Orvanta::Log::message("Player: window title \"%s\"\n",
		(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title).toUtf8().constData());
	setIcon(window);

	QStringList problems;
	const QSize size = chooseWindowSize(options.window_size,
		QSize(Orvanta::BootConfig::getInt("video_width", 1600), Orvanta::BootConfig::getInt("video_height", 900)),
		problems);
	for (const QString &problem : problems)
		Orvanta::Log::warning("Player: %s\n", problem.toUtf8().constData());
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

} // namespace player
