#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Viewport.h>

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class ViewportWindowScene;

// Keeps a small picture of each world beside the project, for project lists to show: the scene
// viewport's view, 270 x 152, in "<project>/.thumbnails/world_preview/<world>.png". Every world save
// replaces it; once after start-up, when the editor has run 5 seconds, a missing one is made.
class ProjectPreviewGrabber : public QObject
{
	Q_OBJECT

public:
	static constexpr int WIDTH = 270;
	static constexpr int HEIGHT = 152;
	// When the start-up preview is taken: the world and its materials have had time to come in.
	static constexpr double STARTUP_DELAY = 5.0;

	explicit ProjectPreviewGrabber(QObject *parent = nullptr);
	~ProjectPreviewGrabber() override;

	// The preview file of a world: its name's "/" become "_" (a world "levels/city" gives
	// "levels_city.png").
	static QString previewPath(const QString &dataPath, const QString &worldName);

	// Saves the loaded world's preview as the scene viewport's camera sees it; force replaces an
	// existing one. Nothing without a scene viewport, a world or its name.
	void grab(bool force);

	// Writes a read-back render as a preview: scaled to the preview's size, rows put in file order,
	// replaced atomically. False, with a logged warning, when it cannot be written.
	static bool savePreview(const Orvanta::Ptr<Orvanta::Image> &image, const QString &path);

	// The part of a picture of the world that a render at the preview's proportions from the same
	// camera shows: the middle, as wide as the picture's height gives at those proportions (the
	// field of view is vertical). Null when the picture is narrower: it lacks the sides.
	static QRect previewArea(const QSize &picture);

	// Renders of the world made here (tests and the benchmark): none while the viewport's picture serves.
	int getNumRenders() const { return viewport_ ? viewport_->getNumRenders() : 0; }

private:
	// A preview that waits for the viewport to draw the world as it stands.
	struct Waiting
	{
		QString world;
		QString path;
		QPointer<ViewportWindowScene> scene;
		QMetaObject::Connection rendered;
		QMetaObject::Connection update;
	};

	// The viewport's picture when it serves, else a wait for the one it is about to draw, else a render.
	void preview(ViewportWindowScene &scene, const QString &world, const QString &path);
	// The viewport's last picture, when it is the world as it stands seen from the player's camera,
	// goes to the preview; false when it is not such a picture.
	bool takePicture(ViewportWindowScene &scene, const QString &path);
	void render(ViewportWindowScene &scene, const QString &path);
	// Tries again at the viewport's next picture and at every frame until the preview is made.
	void wait(ViewportWindowScene &scene, const QString &world, const QString &path);
	void stopWaiting();

	QMetaObject::Connection startup_connection_;
	// Kept between grabs: its scene holds the meshes read for the last rendered preview.
	Orvanta::Ptr<Orvanta::Viewport> viewport_;
	Waiting waiting_;
};
