#include "video_grabber/ProjectPreviewGrabber.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/render/ConvertImageFromRender.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <Orvanta/Game.h>
#include <Orvanta/Log.h>
#include <Orvanta/Render.h>
#include <Orvanta/Texture.h>
#include <Orvanta/Trace.h>
#include <Orvanta/Viewport.h>
#include <Orvanta/World.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

namespace
{

QString worldName()
{
	return depr::g.worldControls ? depr::g.worldControls->getWorldName() : QString();
}

ViewportWindowScene *currentScene()
{
	return depr::gui.viewportManager ? depr::gui.viewportManager->getCurrentScene() : nullptr;
}

} // namespace

ProjectPreviewGrabber::ProjectPreviewGrabber(QObject *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created ProjectPreviewGrabber");
	EditorLogic *logic = depr::g.editorLogic;
	if (!logic)
		return;
	connect(logic, &EditorLogic::onWorldSave, this, [this] { grab(true); });
	startup_connection_ = connect(logic, &EditorLogic::onUpdate, this, [this] {
		if (Orvanta::Game::getTime() < STARTUP_DELAY)
			return;
		disconnect(startup_connection_);
		grab(false);
	});
}

ProjectPreviewGrabber::~ProjectPreviewGrabber()
{
	Orvanta::Trace::record("destroyed ProjectPreviewGrabber");
}

QString ProjectPreviewGrabber::previewPath(const QString &dataPath, const QString &worldName)
{
	QString name = worldName;
	name.replace(QLatin1Char('/'), QLatin1Char('_'));
	const QString folder = QDir::cleanPath(dataPath + QStringLiteral("/../.thumbnails/world_preview"));
	return QDir(folder).filePath(name + QStringLiteral(".png"));
}

void ProjectPreviewGrabber::grab(bool force)
{
	ViewportWindowScene *scene = currentScene();
	if (!scene || !scene->getPlayer())
		return;
	const QString world = worldName();
	if (!Orvanta::World::isLoaded() || world.isEmpty())
		return;

	const QString path = previewPath(fs::getDataPath(), world);
	// The safe write makes the folder when it saves.
	if (!force && QFile::exists(path))
		return;

	const Orvanta::Ptr<Orvanta::Texture> texture = Orvanta::Texture::create();
	if (!viewport_)
		viewport_ = Orvanta::Viewport::create();
	viewport_->renderTexture2D(scene->getPlayer()->getCamera(), texture, WIDTH * 2, HEIGHT * 2, 0);
	Orvanta::Render::asyncTransferTextureToImage(
		[path](const Orvanta::Ptr<Orvanta::Image> &image) { savePreview(image, path); }, texture);
}

bool ProjectPreviewGrabber::savePreview(const Orvanta::Ptr<Orvanta::Image> &image, const QString &path)
{
	if (!image || image->isEmpty() || !image->convertToFormat(Orvanta::Image::FORMAT_RGB8)
		|| !image->resize(WIDTH, HEIGHT, 1))
	{
		Orvanta::Log::warning("ProjectPreviewGrabber: no picture to save as \"%s\"\n", path.toUtf8().constData());
		return false;
	}
	convertImageFromRender(*image);
	const QImage picture(image->getPixels(), image->getWidth(), image->getHeight(), image->getStride(),
		QImage::Format_RGB888);
	QByteArray png;
	QBuffer buffer(&png);
	buffer.open(QIODevice::WriteOnly);
	QString error;
	if (!picture.save(&buffer, "PNG") || !as::SafeFile::replace(path, png, &error))
	{
		Orvanta::Log::warning("ProjectPreviewGrabber: cannot save \"%s\": %s\n", path.toUtf8().constData(),
			error.toUtf8().constData());
		return false;
	}
	return true;
}
