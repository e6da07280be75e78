#include "MaterialPictures.h"
#include "TestProject.h"

#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/tbb/Queue.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using namespace material_pictures;

Orvanta::OGUID guidOf(const as::AssetManager &manager, const TestProject &project, const QString &relative)
{
	return manager.asset(project.path(relative)).guid();
}

// Needs the drawing of NodeRenderer: the picture itself, in the material's colour.
TEST(MaterialThumbnails, AMaterialIsDrawnOnTheMeshInItsColourAndKeptInTheCache)
{
	struct Case
	{
		const char *file;
		QByteArray content;
		QColor colour;
	};
	const Case cases[] = {
		{"materials/red.mat", material(Qt::red), Qt::red},
		// A material graph is drawn with its generated material.
		{"materials/green.mgraph", materialGraph(Qt::green), Qt::green},
	};
	TestProject project;
	project.write(meshPath, cubeMesh);
	for (const Case &c : cases)
		project.write(c.file, c.content);
	const EngineProject engine(project);
	const auto manager = project.open(nullptr, engine.fileSystem());
	ASSERT_TRUE(manager);
	tbb::Queue queue;
	Thumbnails thumbnails;
	ASSERT_TRUE(thumbnails.init(nullptr, &queue, manager.get(), 32, "../.thumbnails/"));

	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.file);
		const Orvanta::OGUID guid = guidOf(*manager, project, c.file);
		ASSERT_FALSE(guid.isEmpty());
		const as::Asset asset = manager->asset(guid);
		EXPECT_TRUE(thumbnails.isMaterialAsset(asset));
		// Without a mesh a material keeps its type icon, as in the asset browser.
		EXPECT_FALSE(thumbnails.thumbnail(guid).isNull());
		EXPECT_TRUE(thumbnails.cacheFilePath(guid).isEmpty());
		EXPECT_EQ(thumbnails.requestsCount(), 0);

		QSignalSpy ready(&thumbnails, &Thumbnails::thumbnailReady);
		QSignalSpy failed(&thumbnails, &Thumbnails::thumbnailFailed);
		EXPECT_TRUE(thumbnails.thumbnail(guid, meshPath).isNull());
		EXPECT_EQ(thumbnails.requestsCount(), 1);
		ASSERT_TRUE(ready.wait(20000));
		EXPECT_EQ(failed.count(), 0);

		const QImage picture = thumbnails.thumbnail(guid, meshPath);
		EXPECT_EQ(picture.size(), QSize(32, 32));
		EXPECT_TRUE(showsPureColour(centreOf(picture), c.colour)) << centreOf(picture).name(QColor::HexArgb).toStdString();
		const QString cacheFile = thumbnails.cacheFilePath(guid, meshPath);
		ASSERT_TRUE(cacheFile.startsWith(thumbnails.cacheFolder()));
		const QImage stored(cacheFile, "PNG");
		EXPECT_EQ(stored.size(), QSize(32, 32));
		EXPECT_EQ(centreOf(stored), centreOf(picture));
	}
}

// One run of the editor over a project with the material "materials/plain.mat": the engine, the
// assets and the thumbnails.
struct Session
{
	explicit Session(const TestProject &project)
		: engine(project)
		, manager(project.open(nullptr, engine.fileSystem()))
	{
		initialized = manager && thumbnails.init(nullptr, &queue, manager.get(), 20, "../.thumbnails/");
		if (manager)
			guid = guidOf(*manager, project, "materials/plain.mat");
	}
	// The material's picture on the mesh once it is there; *drawn tells whether it was made rather
	// than read from the cache.
	QImage picture(bool *drawn)
	{
		QSignalSpy started(&thumbnails, &Thumbnails::generationStarted);
		QSignalSpy ready(&thumbnails, &Thumbnails::thumbnailReady);
		if (!thumbnails.thumbnail(guid, meshPath).isNull() || !ready.wait(20000))
			return {};
		*drawn = !started.isEmpty();
		return thumbnails.thumbnail(guid, meshPath);
	}

	EngineProject engine;
	std::unique_ptr<as::AssetManager> manager;
	tbb::Queue queue;
	Thumbnails thumbnails;
	Orvanta::OGUID guid;
	bool initialized = false;
};

TEST(MaterialThumbnails, TheCachedPictureServesALaterSessionUntilTheMaterialFileOrTheMeshChanges)
{
	TestProject project;
	project.write(meshPath, cubeMesh);
	project.write("materials/plain.mat", material(Qt::red));
	QString cacheFile;
	{
		Session earlier(project);
		ASSERT_TRUE(earlier.initialized);
		cacheFile = earlier.thumbnails.cacheFilePath(earlier.guid, meshPath);
		ASSERT_FALSE(cacheFile.isEmpty());
		EXPECT_NE(earlier.thumbnails.cacheFilePath(earlier.guid, "meshes/other.mesh"), cacheFile);
		// An earlier session's picture, marked: read from the file it is magenta, whatever drawing gives.
		QImage marked(20, 20, QImage::Format_RGB32);
		marked.fill(Qt::magenta);
		ASSERT_TRUE(QDir().mkpath(QFileInfo(cacheFile).absolutePath()));
		ASSERT_TRUE(marked.save(cacheFile, "PNG"));

		bool drawn = true;
		EXPECT_EQ(centreOf(earlier.picture(&drawn)), QColor(Qt::magenta));
		EXPECT_FALSE(drawn);
	}

	// The material changes while the editor is closed.
	project.write("materials/plain.mat", material(Qt::blue));
	Session later(project);
	ASSERT_TRUE(later.initialized);
	EXPECT_NE(later.thumbnails.cacheFilePath(later.guid, meshPath), cacheFile);
	bool drawn = false;
	EXPECT_NE(centreOf(later.picture(&drawn)), QColor(Qt::magenta));
	EXPECT_TRUE(drawn);
}

} // namespace
