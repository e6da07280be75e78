#include "JobProbes.h"
#include "MaterialPictures.h"
#include "TestProject.h"

#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/mat/ThumbnailProvider.h>
#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <QCoreApplication>
#include <QVector>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// The colour in the middle of an icon.
QColor centreOf(const QIcon &icon)
{
	const QImage image = icon.pixmap(16, 16).toImage();
	return image.isNull() ? QColor() : QColor(image.pixel(image.width() / 2, image.height() / 2));
}

// A project, its thumbnails over a queue whose worker waits for the gate, and a provider over them;
// with the engine's file system over the project when materials are to be drawn.
struct Fixture
{
	enum Engine
	{
		NO_ENGINE,
		WITH_ENGINE,
	};

	explicit Fixture(const std::function<void(const TestProject &)> &fill, Engine withEngine = NO_ENGINE)
	{
		fill(project);
		if (withEngine == WITH_ENGINE)
			engine = std::make_unique<material_pictures::EngineProject>(project);
		assets = project.open(nullptr, engine ? engine->fileSystem() : nullptr);
		queue.enqueue(std::make_shared<tbb::CallableJob>([this] { gate.wait(); }));
		initialized = assets && thumbnails.init(nullptr, &queue, assets.get(), 16, "../.thumbnails/");
		provider.init(&thumbnails);
	}
	~Fixture() { gate.open(); }
	Orvanta::OGUID guid(const QString &relative) const { return assets->asset(project.path(relative)).guid(); }

	TestProject project;
	std::unique_ptr<material_pictures::EngineProject> engine;
	std::unique_ptr<as::AssetManager> assets;
	Gate gate;
	tbb::Queue queue;
	Thumbnails thumbnails;
	ThumbnailProvider provider;
	bool initialized = false;
};

TEST(ThumbnailProvider, AnswersAtOnceWithThePictureOrTheTypeIconAndNothingForWhatItDoesNotKnow)
{
	ThumbnailProvider idle;
	EXPECT_TRUE(idle.requestIcon(Orvanta::OGUID::generate()).isNull()) << "before init";

	Fixture f([](const TestProject &project) {
		project.write("materials/grass.mat", "{\"format\": 1, \"textures\": {}}");
		project.writePng("textures/red.png", 32, 32, Qt::red);
	});
	ASSERT_TRUE(f.initialized);
	QSignalSpy updated(&f.provider, &ThumbnailProvider::updateThumbnail);
	QSignalSpy failed(&f.provider, &ThumbnailProvider::updateFailed);

	EXPECT_TRUE(f.provider.requestIcon(Orvanta::OGUID::generate()).isNull());
	const QIcon material = f.provider.requestIcon(f.guid("materials/grass.mat"));
	EXPECT_EQ(material.cacheKey(), f.thumbnails.getTypedIcon("mat").cacheKey());
	// The picture is on its way: the type icon stands in meanwhile.
	const QIcon waiting = f.provider.requestIcon(f.guid("textures/red.png"));
	EXPECT_EQ(waiting.cacheKey(), f.thumbnails.getTypedIcon("png").cacheKey());

	f.gate.open();
	ASSERT_TRUE(updated.wait(20000));
	// Once ready, the picture itself comes at once.
	EXPECT_EQ(centreOf(f.provider.requestIcon(f.guid("textures/red.png"))), QColor(Qt::red));
	QCoreApplication::processEvents();
	EXPECT_EQ(updated.count(), 1);
	EXPECT_EQ(failed.count(), 0);
}

TEST(ThumbnailProvider, GivesTheServicesIconOfAFileTypeOnceInitialised)
{
	ThumbnailProvider idle;
	EXPECT_TRUE(idle.getTypedIcon("txt").isNull());

	Thumbnails thumbnails;
	ThumbnailProvider provider;
	provider.init(&thumbnails);
	for (const char *extension : {"txt", "mat"})
	{
		SCOPED_TRACE(extension);
		const QIcon icon = provider.getTypedIcon(extension);
		EXPECT_FALSE(icon.isNull());
		EXPECT_EQ(icon.cacheKey(), thumbnails.getTypedIcon(extension).cacheKey());
	}
}

TEST(ThumbnailProvider, APictureStillToBeMadeIsAnnouncedOnceWhenItIsReadyOrCannotBe)
{
	enum Outcome
	{
		PICTURE,
		FAILED,
	};
	struct Case
	{
		const char *name;
		std::function<void(Fixture &, const Orvanta::OGUID &)> meanwhile;
		const char *file;
		Outcome outcome;
		QColor picture;
	};
	const Case cases[] = {
		{"a readable image", {}, "textures/red.png", PICTURE, Qt::red},
		{"an image that cannot be read", {}, "textures/broken.png", FAILED, {}},
		{"an image removed before its picture was made",
			[](Fixture &f, const Orvanta::OGUID &guid) { ASSERT_TRUE(f.assets->removeSync(guid)); },
			"textures/red.png", FAILED, {}},
		{"an image changed before its picture was made",
			[](Fixture &f, const Orvanta::OGUID &) {
				f.project.writePng("textures/red.png", 20, 20, Qt::blue);
				QSignalSpy changed(f.assets.get(), &as::AssetManager::changed);
				f.assets->rescan();
				ASSERT_TRUE(changed.wait(20000));
			},
			"textures/red.png", PICTURE, Qt::blue},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Fixture f([](const TestProject &project) {
			project.writePng("textures/red.png", 32, 32, Qt::red);
			project.write("textures/broken.png", "these bytes are no PNG");
		});
		ASSERT_TRUE(f.initialized);
		const Orvanta::OGUID guid = f.guid(c.file);
		ASSERT_FALSE(guid.isEmpty());
		QSignalSpy updated(&f.provider, &ThumbnailProvider::updateThumbnail);
		QSignalSpy failed(&f.provider, &ThumbnailProvider::updateFailed);
		QSignalSpy changed(&f.provider, &ThumbnailProvider::iconChanged);

		EXPECT_EQ(f.provider.requestIcon(guid).cacheKey(), f.thumbnails.getTypedIcon("png").cacheKey());
		if (c.meanwhile)
			c.meanwhile(f, guid);
		f.gate.open();
		ASSERT_TRUE(waitFor([&] { return updated.count() + failed.count() > 0; }, 20000));
		// A marker job behind the thumbnail's: anything the queue still had to say has been said.
		auto marker = std::make_shared<tbb::CallableJob>([] {});
		f.queue.enqueue(marker);
		ASSERT_TRUE(waitFor([&] { return marker->isSuccess(); }));
		QCoreApplication::processEvents();

		EXPECT_EQ(updated.count(), c.outcome == PICTURE ? 1 : 0);
		EXPECT_EQ(failed.count(), c.outcome == FAILED ? 1 : 0);
		const QSignalSpy &announced = c.outcome == PICTURE ? updated : failed;
		if (!announced.isEmpty())
			EXPECT_EQ(announced.first().at(0).value<Orvanta::OGUID>(), guid);
		if (c.outcome == PICTURE)
			EXPECT_EQ(centreOf(updated.first().at(1).value<QIcon>()), c.picture);
		// The materials window still hears of every change.
		EXPECT_GE(changed.count(), 1);
	}
}

TEST(ThumbnailProvider, APictureIsMadeOnlyForAnAssetThatAViewShowsOrThatNoViewKnows)
{
	enum Answer
	{
		NO_VIEW,
		SHOWN,
		KNOWN_NOT_SHOWN,
		NOT_KNOWN,
	};
	struct Case
	{
		const char *name;
		Answer answer;
		bool requested;
	};
	const Case cases[] = {
		{"no view answers", NO_VIEW, true},
		{"a view shows it", SHOWN, true},
		{"a view knows it and does not show it", KNOWN_NOT_SHOWN, false},
		{"a view does not know it", NOT_KNOWN, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Fixture f([](const TestProject &project) { project.writePng("textures/red.png", 32, 32, Qt::red); });
		ASSERT_TRUE(f.initialized);
		const Orvanta::OGUID guid = f.guid("textures/red.png");
		Answer answer = c.answer;
		QVector<Orvanta::OGUID> asked;
		if (c.answer != NO_VIEW)
		{
			QObject::connect(&f.provider, &ThumbnailProvider::filter,
				[&](bool &visible, bool &handled, const Orvanta::OGUID &about) {
					asked.append(about);
					if (answer == NOT_KNOWN)
						return;
					handled = true;
					visible = visible || answer == SHOWN;
				});
		}
		QSignalSpy updated(&f.provider, &ThumbnailProvider::updateThumbnail);
		// A second provider that no view filters asks for the same picture.
		ThumbnailProvider other;
		other.init(&f.thumbnails);
		QSignalSpy otherUpdated(&other, &ThumbnailProvider::updateThumbnail);

		EXPECT_EQ(f.provider.requestIcon(guid).cacheKey(), f.thumbnails.getTypedIcon("png").cacheKey());
		EXPECT_EQ(f.thumbnails.requestsCount(), c.requested ? 1 : 0);
		if (c.answer != NO_VIEW)
			EXPECT_EQ(asked, QVector<Orvanta::OGUID>{guid});

		other.requestIcon(guid);
		f.gate.open();
		ASSERT_TRUE(otherUpdated.wait(20000));
		QCoreApplication::processEvents();
		// A declined request left nothing pending: the picture made for the other provider is not announced.
		EXPECT_EQ(updated.count(), c.requested ? 1 : 0);

		// Once ready, the picture comes at once, without asking the views.
		asked.clear();
		answer = KNOWN_NOT_SHOWN;
		EXPECT_EQ(centreOf(f.provider.requestIcon(guid)), QColor(Qt::red));
		EXPECT_TRUE(asked.isEmpty());
	}
}

TEST(ThumbnailProvider, AnAssetDeclinedWhileHiddenGetsItsPictureWhenAskedAgainOnceShown)
{
	Fixture f([](const TestProject &project) { project.writePng("textures/red.png", 32, 32, Qt::red); });
	ASSERT_TRUE(f.initialized);
	const Orvanta::OGUID guid = f.guid("textures/red.png");
	bool shown = false;
	QObject::connect(&f.provider, &ThumbnailProvider::filter, [&](bool &visible, bool &handled, const Orvanta::OGUID &) {
		handled = true;
		visible = visible || shown;
	});
	QSignalSpy updated(&f.provider, &ThumbnailProvider::updateThumbnail);

	f.provider.requestIcon(guid);
	EXPECT_EQ(f.thumbnails.requestsCount(), 0);

	shown = true;
	f.provider.requestIcon(guid);
	EXPECT_EQ(f.thumbnails.requestsCount(), 1);
	f.gate.open();
	ASSERT_TRUE(updated.wait(20000));
	EXPECT_EQ(updated.first().at(0).value<Orvanta::OGUID>(), guid);
	EXPECT_EQ(centreOf(updated.first().at(1).value<QIcon>()), QColor(Qt::red));
}

TEST(ThumbnailProvider, AMaterialCustomIconIsTheMaterialDrawnOnTheMeshAndAnyOtherAssetIsAnsweredAsByRequestIcon)
{
	enum Outcome
	{
		TYPE_ICON, // at once, and nothing announced
		NO_ICON,
		PICTURE, // the material's colour, announced once; needs the drawing of NodeRenderer
		FAILED, // announced once
	};
	struct Case
	{
		const char *name;
		const char *file; // nullptr: a GUID nothing has
		const char *mesh;
		const char *typeIcon;
		Outcome outcome;
		QColor picture;
		bool unknownToTheEngine;
	};
	using material_pictures::meshPath;
	const Case cases[] = {
		{"a material", "materials/red.mat", meshPath, "mat", PICTURE, Qt::red, false},
		{"an image", "textures/green.png", meshPath, "png", PICTURE, Qt::green, false},
		{"a text", "notes/todo.txt", meshPath, "txt", TYPE_ICON, {}, false},
		{"a material without a mesh path", "materials/red.mat", "", "mat", TYPE_ICON, {}, false},
		{"a material whose file the engine does not know", "materials/red.mat", meshPath, "mat", TYPE_ICON, {}, true},
		{"a material on a mesh that cannot be read", "materials/red.mat", "meshes/none.mesh", "mat", FAILED, {}, false},
		{"an unknown GUID", nullptr, meshPath, "", NO_ICON, {}, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Fixture f(
			[](const TestProject &project) {
				project.write(material_pictures::meshPath, material_pictures::cubeMesh);
				project.write("materials/red.mat", material_pictures::material(Qt::red));
				project.writePng("textures/green.png", 32, 32, Qt::green);
				project.write("notes/todo.txt", "text");
			},
			Fixture::WITH_ENGINE);
		ASSERT_TRUE(f.initialized);
		const Orvanta::OGUID guid = c.file ? f.guid(c.file) : Orvanta::OGUID::generate();
		ASSERT_FALSE(guid.isEmpty());
		if (c.unknownToTheEngine)
		{
			ASSERT_TRUE(Orvanta::FileSystem::removeGUID(f.assets->asset(guid).findSRuntime().guid()));
		}
		QSignalSpy updated(&f.provider, &ThumbnailProvider::updateThumbnail);
		QSignalSpy failed(&f.provider, &ThumbnailProvider::updateFailed);
		const Outcome outcome = c.outcome;

		const QIcon now = f.provider.requestMaterialCustomIcon(guid, c.mesh);
		if (outcome == NO_ICON)
			EXPECT_TRUE(now.isNull());
		else
			EXPECT_EQ(now.cacheKey(), f.thumbnails.getTypedIcon(c.typeIcon).cacheKey());
		EXPECT_EQ(f.thumbnails.requestsCount(), outcome == PICTURE || outcome == FAILED ? 1 : 0);

		f.gate.open();
		if (outcome == PICTURE || outcome == FAILED)
		{
			ASSERT_TRUE(waitFor([&] { return updated.count() + failed.count() > 0; }, 20000));
		}
		// A marker job behind the thumbnail's: anything the queue still had to say has been said.
		auto marker = std::make_shared<tbb::CallableJob>([] {});
		f.queue.enqueue(marker);
		ASSERT_TRUE(waitFor([&] { return marker->isSuccess(); }));
		QCoreApplication::processEvents();

		EXPECT_EQ(updated.count(), outcome == PICTURE ? 1 : 0);
		EXPECT_EQ(failed.count(), outcome == FAILED ? 1 : 0);
		const QSignalSpy &announced = outcome == PICTURE ? updated : failed;
		if (!announced.isEmpty())
		{
			EXPECT_EQ(announced.first().at(0).value<Orvanta::OGUID>(), guid);
		}
		if (outcome == PICTURE && !updated.isEmpty())
		{
			const QColor centre = material_pictures::centreOf(updated.first().at(1).value<QIcon>().pixmap(16, 16).toImage());
			EXPECT_TRUE(material_pictures::showsPureColour(centre, c.picture)) << centre.name(QColor::HexArgb).toStdString();
		}
		// Asked again, the request is not made a second time.
		f.provider.requestMaterialCustomIcon(guid, c.mesh);
		EXPECT_EQ(f.thumbnails.requestsCount(), 0);
	}
}

} // namespace
