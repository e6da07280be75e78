#include "SplashPicture.h"

#include "application/PictureReader.h"

#include <QString>

#include <future>

namespace OrvantaEditor
{

namespace
{

QImage read_splash_picture()
{
	return read_picture(QStringLiteral(":/images/splashscreen_editor.png"), "png");
}

// Only the GUI thread starts and takes the read.
std::future<QImage> &read_ahead()
{
	static std::future<QImage> read;
	return read;
}

} // namespace

void start_reading_splash_picture()
{
	if (!read_ahead().valid())
		read_ahead() = std::async(std::launch::async, &read_splash_picture);
}

QImage take_splash_picture()
{
	if (read_ahead().valid())
		return read_ahead().get();
	return read_splash_picture();
}

} // namespace OrvantaEditor
