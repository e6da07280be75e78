#pragma once

#include "TestProject.h"

#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>
#include <Orvanta/ObjectMeshStatic.h>

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <memory>

// What material thumbnails need of a test project: the engine's file system over its data folder
// (process-wide, so one project at a time), a mesh to draw on and materials of plain colours.
namespace material_pictures
{

const char *const meshPath = "meshes/preview.mesh";

// A closed mesh, so the middle of the picture shows it from whatever side the camera looks.
const char *const cubeMesh = R"({"vertices": [-1,-1,-1, 1,-1,-1, 1,1,-1, -1,1,-1, -1,-1,1, 1,-1,1, 1,1,1, -1,1,1],
	"indices": [0,2,1, 0,3,2, 4,5,6, 4,6,7, 0,1,5, 0,5,4, 1,2,6, 1,6,5, 2,3,7, 2,7,6, 3,0,4, 3,4,7]})";

inline QByteArray colourParameters(const QColor &colour)
{
	return QByteArray("{\"albedo_color\": [") + QByteArray::number(colour.redF()) + ", "
		+ QByteArray::number(colour.greenF()) + ", " + QByteArray::number(colour.blueF()) + ", 1]}";
}

inline QByteArray material(const QColor &colour)
{
	return "{\"name\": \"plain\", \"parameters\": " + colourParameters(colour) + "}";
}

// A material graph whose generated material has that colour.
inline QByteArray materialGraph(const QColor &colour)
{
	return "{\"nodes\": [], \"material\": {\"name\": \"graph\", \"parameters\": " + colourParameters(colour) + "}}";
}

// Whether a lit pixel of a surface of one pure colour (red, green or blue) shows that colour: its
// channel carries the light, the other two stay dark.
inline bool showsPureColour(const QColor &pixel, const QColor &colour)
{
	const int lit = colour.red() ? pixel.red() : colour.green() ? pixel.green() : pixel.blue();
	const int others = pixel.red() + pixel.green() + pixel.blue() - lit;
	return pixel.alpha() > 0 && lit >= 48 && others <= lit / 4;
}

inline QColor centreOf(const QImage &image)
{
	return image.isNull() ? QColor() : QColor::fromRgba(image.pixel(image.width() / 2, image.height() / 2));
}

// The engine's file system over a project's data folder, with the asset manager registering every
// GUID with it; stopped, and the engine's materials forgotten, at the end.
class EngineProject
{
public:
	explicit EngineProject(const TestProject &project)
	{
		Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
		fileSystem_ = std::make_unique<engine::EngineFileSystem>();
	}
	~EngineProject()
	{
		Orvanta::Materials::shutdown();
		fileSystem_.reset();
		Orvanta::FileSystem::setDataPath("");
	}
	engine::EngineFileSystem *fileSystem() const { return fileSystem_.get(); }

private:
	std::unique_ptr<engine::EngineFileSystem> fileSystem_;
};

} // namespace material_pictures
