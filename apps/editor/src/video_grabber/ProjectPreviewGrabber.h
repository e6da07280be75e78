#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Viewport.h>

#include <QMetaObject>
#include <QObject>
#include <QString>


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

	// Renders the scene viewport's view and saves the loaded world's preview; force replaces an
	// existing one. Nothing without a scene viewport, a world or its name.
	void grab(bool force);

	// Writes a read-back render as a preview: scaled to the preview's size, rows put in file order,
	// replaced atomically. False, with a logged warning, when it cannot be written.
	static bool savePreview(const Orvanta::Ptr<Orvanta::Image> &image, const QString &path);

private:
	QMetaObject::Connection startup_connection_;
	// Kept between grabs: its scene holds the meshes read for the last preview.
	Orvanta::Ptr<Orvanta::Viewport> viewport_;
};
