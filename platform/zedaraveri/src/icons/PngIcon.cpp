#include <zedaraveri/icons/PngIcon.h>

#include <zedaraveri/icons/PngIconEngine.h>

#include <QGuiApplication>
#include <QImageReader>
#include <QString>

namespace icons
{

QImage readPicture(const QString &path, const char *format)
{
	QImageReader reader(path, format);
	reader.setAutoDetectImageFormat(false);
	return reader.read();
}

QImage readPng(const QString &path)
{
	return readPicture(path, "png");
}

QPixmap pngPixmap(const QString &path)
{
	return QPixmap::fromImage(readPng(path));
}

QIcon pngIcon(const QString &path)
{
	// The engine gets its files before the icon exists: QIcon replaces an engine that has nothing
	// to show with its own as soon as a file is added through it.
	auto *engine = new PngIconEngine;
	engine->addFile(path, QSize(), QIcon::Normal, QIcon::Off);
	// As QIcon(path) does, a "name@2x.png" beside the file for a high-density screen.
	if (!path.isEmpty() && qGuiApp)
	{
		const QString sharper = qt_findAtNxFile(path, qGuiApp->devicePixelRatio());
		if (sharper != path)
			engine->addFile(sharper, QSize(), QIcon::Normal, QIcon::Off);
	}
	return QIcon(engine);
}

} // namespace icons
