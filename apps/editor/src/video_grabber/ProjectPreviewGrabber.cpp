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
#include <Orvanta/RenderScene.h>
#include <Orvanta/Texture.h>
#include <Orvanta/Trace.h>
#include <Orvanta/Viewport.h>
#include <Orvanta/World.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cmath>
#include <cstring>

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

// Whether the viewport's player, whose view a preview shows, stands where the viewport's camera
// drew its picture from, with the same lens: a tool may have moved it away.
bool playerAtCamera(const ViewportWindowScene &scene)
{
	const Orvanta::Player &player = *scene.getPlayer();
	const Orvanta::Camera &camera = scene.getCamera();
	const Orvanta::Math::dmat4 placed = player.getWorldTransform();
	const Orvanta::Math::dmat4 drawn = camera.getIModelview();
	for (int i = 0; i < 16; ++i)
		if (std::abs(placed.m[i] - drawn.m[i]) > 1e-9)
			return false;
	return player.getFov() == camera.fov && player.getZNear() == camera.znear && player.getZFar() == camera.zfar;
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
	preview(*scene, world, path);
}

void ProjectPreviewGrabber::preview(ViewportWindowScene &scene, const QString &world, const QString &path)
{
	if (takePicture(scene, path))
	{
		stopWaiting();
		return;
	}
	// The shown viewport draws what changed at the next turn of the event loop, and each material
	// once it is prepared: its picture then comes far cheaper than a render of the whole world here.
	const Orvanta::RenderScene *items = depr::gui.viewportManager ? depr::gui.viewportManager->getRenderScene() : nullptr;
	if (scene.isVisible() && !scene.isPaused()
		&& (scene.isRenderPending() || (items && items->getNumUnprepared() > 0)))
	{
		wait(scene, world, path);
		return;
	}
	stopWaiting();
	render(scene, path);
}

void ProjectPreviewGrabber::wait(ViewportWindowScene &scene, const QString &world, const QString &path)
{
	if (waiting_.path == path && waiting_.scene == &scene)
		return;
	stopWaiting();
	waiting_.world = world;
	waiting_.path = path;
	waiting_.scene = &scene;
	// Every frame as well: a viewport paused or hidden meanwhile draws nothing more.
	const auto resume = [this] {
		ViewportWindowScene *now = currentScene();
		if (!now || !now->getPlayer() || !Orvanta::World::isLoaded() || worldName() != waiting_.world)
		{
			stopWaiting();
			return;
		}
		// Copies: preview() may end the wait, and with it these fields.
		const QString world = waiting_.world;
		const QString path = waiting_.path;
		preview(*now, world, path);
	};
	waiting_.rendered = connect(&scene, &ViewportWindowScene::rendered, this, resume);
	if (EditorLogic *logic = depr::g.editorLogic)
		waiting_.update = connect(logic, &EditorLogic::onUpdate, this, resume);
}

void ProjectPreviewGrabber::stopWaiting()
{
	disconnect(waiting_.rendered);
	disconnect(waiting_.update);
	waiting_ = Waiting();
}

QRect ProjectPreviewGrabber::previewArea(const QSize &picture)
{
	if (picture.isEmpty())
		return QRect();
	int width = qRound(picture.height() * double(WIDTH) / HEIGHT);
	if (width > picture.width())
		return QRect();
	// An odd margin would shift the view by half a pixel: one more column keeps it centred.
	if ((picture.width() - width) % 2 != 0)
		++width;
	return QRect((picture.width() - width) / 2, 0, width, picture.height());
}

bool ProjectPreviewGrabber::takePicture(ViewportWindowScene &scene, const QString &path)
{
	const QImage picture = scene.getWorldImage();
	const QRect area = previewArea(picture.size());
	if (area.isNull() || !playerAtCamera(scene))
		return false;
	const QImage part = picture.copy(area).convertToFormat(QImage::Format_RGBA8888);
	auto image = std::make_shared<Orvanta::Image>();
	if (part.isNull() || !image->create2D(part.width(), part.height(), Orvanta::Image::FORMAT_RGBA8))
		return false;
	const int rowBytes = image->getStride();
	for (int y = 0; y < part.height(); ++y)
		std::memcpy(image->getPixels() + std::size_t(y) * rowBytes, part.constScanLine(y), rowBytes);
	// At the size a render would have had, so that saving scales both alike.
	if (image->getWidth() != WIDTH * 2 || image->getHeight() != HEIGHT * 2)
		if (!image->resize(WIDTH * 2, HEIGHT * 2, Orvanta::Image::FILTER_SMOOTH))
			return false;
	const Orvanta::Ptr<Orvanta::Texture> texture = Orvanta::Texture::create();
	if (!texture->create(image, 0))
		return false;
	Orvanta::Render::asyncTransferTextureToImage(
		[path](const Orvanta::Ptr<Orvanta::Image> &read) { savePreview(read, path); }, texture);
	return true;
}

void ProjectPreviewGrabber::render(ViewportWindowScene &scene, const QString &path)
{
	const Orvanta::Ptr<Orvanta::Texture> texture = Orvanta::Texture::create();
	if (!viewport_)
		viewport_ = Orvanta::Viewport::create();
	viewport_->renderTexture2D(scene.getPlayer()->getCamera(), texture, WIDTH * 2, HEIGHT * 2, 0);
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
