#include "CraftedPng.h"
#include "LogLines.h"
#include "MaterialPictures.h"
#include "TestProject.h"

#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>

namespace
{

// Holds the queue's worker until released, so a test can look at the state before any job ran.
class Gate
{
public:
	std::shared_ptr<tbb::CallableJob> job()
	{
		return std::make_shared<tbb::CallableJob>([this] {
			std::unique_lock<std::mutex> lock(mutex_);
			changed_.wait(lock, [this] { return open_; });
		});
	}
	void open()
	{
		{
			std::lock_guard<std::mutex> lock(mutex_);
			open_ = true;
		}
		changed_.notify_all();
	}

private:
	std::mutex mutex_;
	std::condition_variable changed_;
	bool open_ = false;
};

Orvanta::OGUID guidOf(const as::AssetManager &manager, const TestProject &project, const QString &relative)
{
	return manager.asset(project.path(relative)).guid();
}

// The project's thumbnail folder: "../.thumbnails/" from the data folder.
QString thumbnailFolder(const TestProject &project)
{
	return QDir::cleanPath(project.root() + QStringLiteral("../.thumbnails")) + QLatin1Char('/');
}

TEST(Thumbnails, ImageAssetIsRenderedOnTheQueueAndCachedAsPngOfTheThumbnailSize)
{
	TestProject project;
	project.writePng("textures/wide.png", 64, 32, Qt::red);
	const auto manager = project.open();
	ASSERT_TRUE(manager);
	const Orvanta::OGUID guid = guidOf(*manager, project, "textures/wide.png");
	ASSERT_FALSE(guid.isEmpty());

	tbb::Queue queue;
	Gate gate;
	queue.enqueue(gate.job());
	Thumbnails thumbnails;
	ASSERT_TRUE(thumbnails.init(nullptr, &queue, manager.get(), 16, "../.thumbnails/"));
	EXPECT_EQ(thumbnails.cacheFolder(), thumbnailFolder(project));
	QSignalSpy started(&thumbnails, &Thumbnails::generationStarted);
	QSignalSpy ready(&thumbnails, &Thumbnails::thumbnailReady);
	QSignalSpy failed(&thumbnails, &Thumbnails::thumbnailFailed);

	// The worker is held: the request must come back at once, with nothing rendered or written.
	EXPECT_TRUE(thumbnails.thumbnail(guid).isNull());
	EXPECT_EQ(thumbnails.requestsCount(), 1);
	const QString cacheFile = thumbnails.cacheFilePath(guid);
	ASSERT_TRUE(cacheFile.startsWith(thumbnailFolder(project)));
	EXPECT_TRUE(QFileInfo(cacheFile).fileName().startsWith(QString::fromLatin1(guid.makeString().get()) + "-"));
	EXPECT_FALSE(QFileInfo::exists(thumbnailFolder(project)));
	// Asking again while it is on its way makes no second job.
	EXPECT_TRUE(thumbnails.thumbnail(guid).isNull());
	EXPECT_EQ(thumbnails.requestsCount(), 1);

	gate.open();
	ASSERT_TRUE(ready.wait(20000));
	ASSERT_EQ(ready.count(), 1);
	EXPECT_EQ(ready.first().at(0).value<Orvanta::OGUID>(), guid);
	ASSERT_EQ(started.count(), 1);
	EXPECT_EQ(started.first().at(0).value<Orvanta::OGUID>(), guid);
	EXPECT_EQ(thumbnails.requestsCount(), 0);
	EXPECT_EQ(failed.count(), 0);

	const QImage image = thumbnails.thumbnail(guid);
	EXPECT_EQ(image.size(), QSize(16, 8));
	EXPECT_EQ(QColor(image.pixel(8, 4)), QColor(Qt::red));
	const QImage stored(cacheFile, "PNG");
	EXPECT_EQ(stored.size(), QSize(16, 8));
	EXPECT_FALSE(thumbnails.pixmap(guid).isNull());
}

TEST(Thumbnails, ThumbnailSizeFollowsTheLongerSideOfEachImage)
{
	struct Case
	{
		const char *file;
		QSize source;
		QSize thumbnail;
	};
	const Case cases[] = {
		{"textures/wide.png", {64, 32}, {16, 8}},
		{"textures/tall.png", {30, 120}, {4, 16}},
		{"textures/tiny.png", {4, 4}, {16, 16}},
		{"textures/exact.png", {16, 16}, {16, 16}},
		{"textures/thread.png", {1, 100}, {1, 16}},
	};
	TestProject project;
	for (const Case &c : cases)
		project.writePng(c.file, c.source.width(), c.source.height(), Qt::blue);
	const auto manager = project.open();
	ASSERT_TRUE(manager);

	tbb::Queue queue;
	Thumbnails thumbnails;
	ASSERT_TRUE(thumbnails.init(nullptr, &queue, manager.get(), 16, "../.thumbnails/"));
	QSignalSpy ready(&thumbnails, &Thumbnails::thumbnailReady);
	for (const Case &c : cases)
		thumbnails.request(guidOf(*manager, project, c.file));
	// More requests than jobs in flight: the rest wait for the first ones to finish.
	ASSERT_TRUE(QTest::qWaitFor([&] { return ready.count() == int(std::size(cases)); }, 20000));

	for (const Case &c : cases)
	{
		const Orvanta::OGUID guid = guidOf(*manager, project, c.file);
		EXPECT_EQ(thumbnails.thumbnail(guid).size(), c.thumbnail) << c.file;
		EXPECT_EQ(QImage(thumbnails.cacheFilePath(guid), "PNG").size(), c.thumbnail) << c.file;
	}
}

TEST(Thumbnails, AnotherSessionReadsTheCachedFileInsteadOfRendering)
{
	TestProject project;
	project.writePng("textures/grass.png", 40, 40, Qt::green);
	const auto manager = project.open();
	ASSERT_TRUE(manager);
	const Orvanta::OGUID guid = guidOf(*manager, project, "textures/grass.png");
	tbb::Queue queue;

	QString cacheFile;
	{
		Thumbnails first;
		ASSERT_TRUE(first.init(nullptr, &queue, manager.get(), 20, "../.thumbnails/"));
		QSignalSpy ready(&first, &Thumbnails::thumbnailReady);
		first.request(guid);
		ASSERT_TRUE(ready.wait(20000));
		cacheFile = first.cacheFilePath(guid);
	}
	// Marks the cached file: a thumbnail read from it is magenta, a rendered one green.
	QImage marked(20, 20, QImage::Format_RGB32);
	marked.fill(Qt::magenta);
	ASSERT_TRUE(marked.save(cacheFile, "PNG"));

	Thumbnails second;
	ASSERT_TRUE(second.init(nullptr, &queue, manager.get(), 20, "../.thumbnails/"));
	EXPECT_EQ(second.cacheFilePath(guid), cacheFile);
	QSignalSpy started(&second, &Thumbnails::generationStarted);
	QSignalSpy ready(&second, &Thumbnails::thumbnailReady);
	EXPECT_TRUE(second.thumbnail(guid).isNull());
	ASSERT_TRUE(ready.wait(20000));
	EXPECT_EQ(started.count(), 0);
	EXPECT_EQ(QColor(second.thumbnail(guid).pixel(10, 10)), QColor(Qt::magenta));

	// A damaged cache file is made again from the source.
	{
		QFile damaged(cacheFile);
		ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
		damaged.write("not a png");
	}
	Thumbnails third;
	ASSERT_TRUE(third.init(nullptr, &queue, manager.get(), 20, "../.thumbnails/"));
	QSignalSpy thirdReady(&third, &Thumbnails::thumbnailReady);
	third.request(guid);
	ASSERT_TRUE(thirdReady.wait(20000));
	EXPECT_EQ(QColor(third.thumbnail(guid).pixel(10, 10)), QColor(Qt::green));
	EXPECT_EQ(QImage(cacheFile, "PNG").size(), QSize(20, 20));
}

TEST(Thumbnails, ASizeChangeUsesOtherCacheFiles)
{
	TestProject project;
	project.writePng("textures/grass.png", 40, 40, Qt::green);
	const auto manager = project.open();
	ASSERT_TRUE(manager);
	const Orvanta::OGUID guid = guidOf(*manager, project, "textures/grass.png");
	tbb::Queue queue;
	Thumbnails small;
	Thumbnails large;
	ASSERT_TRUE(small.init(nullptr, &queue, manager.get(), 16, "../.thumbnails/"));
	ASSERT_TRUE(large.init(nullptr, &queue, manager.get(), 32, "../.thumbnails/"));
	EXPECT_NE(small.cacheFilePath(guid), large.cacheFilePath(guid));
}

TEST(Thumbnails, AssetChangesAndRemovalsDropTheThumbnailAndItsFiles)
{
	struct Case
	{
		const char *name;
		std::function<void(const TestProject &, as::AssetManager &, const Orvanta::OGUID &)> act;
		bool assetRemains;
	};
	const Case cases[] = {
		{"file rewritten",
			[](const TestProject &project, as::AssetManager &manager, const Orvanta::OGUID &) {
				project.writePng("textures/grass.png", 30, 60, Qt::yellow);
				QSignalSpy changed(&manager, &as::AssetManager::changed);
				manager.rescan();
				ASSERT_TRUE(changed.wait(20000));
			},
			true},
		{"asset removed",
			[](const TestProject &, as::AssetManager &manager, const Orvanta::OGUID &guid) {
				ASSERT_TRUE(manager.removeSync(guid));
			},
			false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		TestProject project;
		project.writePng("textures/grass.png", 40, 40, Qt::green);
		const auto manager = project.open();
		ASSERT_TRUE(manager);
		const Orvanta::OGUID guid = guidOf(*manager, project, "textures/grass.png");
		tbb::Queue queue;
		Thumbnails thumbnails;
		ASSERT_TRUE(thumbnails.init(nullptr, &queue, manager.get(), 16, "../.thumbnails/"));
		QSignalSpy ready(&thumbnails, &Thumbnails::thumbnailReady);
		thumbnails.request(guid);
		ASSERT_TRUE(ready.wait(20000));
		const QString oldFile = thumbnails.cacheFilePath(guid);
		ASSERT_TRUE(QFileInfo::exists(oldFile));

		QSignalSpy invalidated(&thumbnails, &Thumbnails::thumbnailInvalidated);
		c.act(project, *manager, guid);
		ASSERT_EQ(invalidated.count(), 1);
		EXPECT_EQ(invalidated.first().at(0).value<Orvanta::OGUID>(), guid);
		EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(oldFile); }, 20000));

		if (!c.assetRemains)
		{
			EXPECT_TRUE(thumbnails.thumbnail(guid).isNull());
			EXPECT_EQ(thumbnails.requestsCount(), 0);
			continue;
		}
		const QString newFile = thumbnails.cacheFilePath(guid);
		EXPECT_NE(newFile, oldFile);
		ready.clear();
		EXPECT_TRUE(thumbnails.thumbnail(guid).isNull());
		ASSERT_TRUE(ready.wait(20000));
		const QImage image = thumbnails.thumbnail(guid);
		EXPECT_EQ(image.size(), QSize(8, 16));
		EXPECT_EQ(QColor(image.pixel(4, 8)), QColor(Qt::yellow));
		EXPECT_TRUE(QFileInfo::exists(newFile));
	}
}

TEST(Thumbnails, OtherAssetsGetTheirTypeIconAtOnce)
{
	TestProject project;
	project.write("materials/grass.mat", "{\"format\": 1, \"textures\": {}}");
	project.write("notes/todo.txt", "text");
	const auto manager = project.open();
	ASSERT_TRUE(manager);
	tbb::Queue queue;
	Thumbnails thumbnails;
	ASSERT_TRUE(thumbnails.init(nullptr, &queue, manager.get(), 48, "../.thumbnails/"));
	QSignalSpy ready(&thumbnails, &Thumbnails::thumbnailReady);

	const Orvanta::OGUID material = guidOf(*manager, project, "materials/grass.mat");
	ASSERT_FALSE(material.isEmpty());
	const QImage icon = thumbnails.thumbnail(material);
	EXPECT_EQ(icon.size(), QSize(48, 48));
	EXPECT_EQ(thumbnails.requestsCount(), 0);
	EXPECT_TRUE(thumbnails.cacheFilePath(material).isEmpty());
	// Types are told apart.
	EXPECT_NE(icon, thumbnails.thumbnail(guidOf(*manager, project, "notes/todo.txt")));
	EXPECT_FALSE(thumbnails.getTypedIcon("mat").isNull());
	EXPECT_FALSE(thumbnails.getTypedIcon("unknownext").isNull());

	// An unknown GUID gets nothing, and nothing is requested.
	EXPECT_TRUE(thumbnails.thumbnail(Orvanta::OGUID::generate()).isNull());
	EXPECT_EQ(thumbnails.requestsCount(), 0);
	EXPECT_EQ(ready.count(), 0);
}

// A view that does not show an asset yet looks without asking for a picture.
TEST(Thumbnails, AReadyThumbnailIsAnsweredWithoutRequestingOne)
{
	TestProject project;
	project.writePng("textures/red.png", 32, 32, Qt::red);
	project.write("materials/grass.mat", "{\"format\": 1, \"textures\": {}}");
	const auto manager = project.open();
	ASSERT_TRUE(manager);
	const Orvanta::OGUID image = guidOf(*manager, project, "textures/red.png");
	const Orvanta::OGUID material = guidOf(*manager, project, "materials/grass.mat");
	tbb::Queue queue;
	Thumbnails thumbnails;
	ASSERT_TRUE(thumbnails.init(nullptr, &queue, manager.get(), 16, "../.thumbnails/"));
	QSignalSpy ready(&thumbnails, &Thumbnails::thumbnailReady);

	EXPECT_TRUE(thumbnails.readyThumbnail(image).isNull());
	EXPECT_TRUE(thumbnails.readyThumbnail(Orvanta::OGUID::generate()).isNull());
	EXPECT_EQ(thumbnails.readyThumbnail(material), thumbnails.thumbnail(material)) << "the type icon";
	EXPECT_EQ(thumbnails.requestsCount(), 0);

	EXPECT_TRUE(thumbnails.thumbnail(image).isNull());
	ASSERT_TRUE(ready.wait(20000));
	const QImage picture = thumbnails.readyThumbnail(image);
	ASSERT_FALSE(picture.isNull());
	EXPECT_EQ(QColor(picture.pixel(8, 8)), QColor(Qt::red));
	EXPECT_EQ(thumbnails.requestsCount(), 0);
}

TEST(Thumbnails, APictureThatCannotBeMadeGivesTheTypeIconAndIsTriedOnce)
{
	struct Row
	{
		const char *file;
		QByteArray bytes;
		QString mesh;
		QString reason; // start of the warning's reason; "" for the decoder's own
	};
	const Row rows[] = {
		{"textures/broken.png", "these bytes are no PNG", {}, ""},
		// Refused from its chunk headers, before a decoder waits for 1.59 GB.
		{"textures/claims.png", pngWithTextChunk(1590000000u), {},
			"the PNG chunk \"tEXt\" at byte 33 claims 1590000000 bytes"},
		{"materials/red.mat", material_pictures::material(Qt::red), "meshes/none.mesh",
			"the mesh \"meshes/none.mesh\" cannot be drawn: "},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.file);
		TestProject project;
		project.write(row.file, row.bytes);
		const material_pictures::EngineProject engine(project);
		const auto manager = project.open(nullptr, engine.fileSystem());
		ASSERT_TRUE(manager);
		const Orvanta::OGUID guid = guidOf(*manager, project, row.file);
		ASSERT_FALSE(guid.isEmpty());
		tbb::Queue queue;
		Thumbnails thumbnails;
		ASSERT_TRUE(thumbnails.init(nullptr, &queue, manager.get(), 32, "../.thumbnails/"));
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		QSignalSpy ready(&thumbnails, &Thumbnails::thumbnailReady);
		QSignalSpy failed(&thumbnails, &Thumbnails::thumbnailFailed);

		EXPECT_TRUE(thumbnails.thumbnail(guid, row.mesh).isNull());
		ASSERT_TRUE(ready.wait(20000));
		ASSERT_EQ(failed.count(), 1);
		EXPECT_EQ(failed.first().at(0).value<Orvanta::OGUID>(), guid);
		EXPECT_EQ(warnings.countStartingWith(QStringLiteral("Thumbnails: no thumbnail for %1: %2")
											 .arg(QDir::toNativeSeparators(project.path(row.file)), row.reason)),
			1)
			<< warnings.lines().join("").toStdString();
		const QImage icon = thumbnails.thumbnail(guid, row.mesh);
		EXPECT_EQ(icon.size(), QSize(32, 32));
		EXPECT_EQ(thumbnails.requestsCount(), 0);
		const QString cacheFile = thumbnails.cacheFilePath(guid, row.mesh);
		ASSERT_FALSE(cacheFile.isEmpty());
		EXPECT_FALSE(QFileInfo::exists(cacheFile));
	}
}

TEST(Thumbnails, SizeIsClampedWithAWarning)
{
	struct Case
	{
		int given;
		int used;
		bool warned;
	};
	const Case cases[] = {
		{240, 240, false},
		{16, 16, false},
		{1024, 1024, false},
		{15, 16, true},
		{0, 16, true},
		{-5, 16, true},
		{std::numeric_limits<int>::min(), 16, true},
		{1025, 1024, true},
		{100000, 1024, true},
		{std::numeric_limits<int>::max(), 1024, true},
	};
	for (const Case &c : cases)
	{
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		EXPECT_EQ(Thumbnails::clampSize(c.given), c.used) << c.given;
		EXPECT_EQ(warnings.countStartingWith("Thumbnails: a thumbnail size of "), c.warned ? 1 : 0) << c.given;
	}
}

TEST(Thumbnails, InitTakesTheClampedSizeAndRefusesMissingParts)
{
	TestProject project;
	const auto manager = project.open();
	ASSERT_TRUE(manager);
	tbb::Queue queue;
	{
		Thumbnails thumbnails;
		ASSERT_TRUE(thumbnails.init(nullptr, &queue, manager.get(), 0, "../.thumbnails/"));
		EXPECT_EQ(thumbnails.size(), Thumbnails::MIN_SIZE);
		// Only once.
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		EXPECT_FALSE(thumbnails.init(nullptr, &queue, manager.get(), 64, "../other/"));
		EXPECT_EQ(errors.countStartingWith("Thumbnails: already initialised."), 1);
		EXPECT_EQ(thumbnails.size(), Thumbnails::MIN_SIZE);
		EXPECT_EQ(thumbnails.cacheFolder(), thumbnailFolder(project));
	}

	struct Case
	{
		const char *name;
		bool withQueue;
		bool withAssets;
		const char *folder;
		const char *error;
	};
	const Case cases[] = {
		{"no queue", false, true, "../.thumbnails/", "Thumbnails: cannot start without a job queue."},
		{"no asset manager", true, false, "../.thumbnails/", "Thumbnails: cannot start without an asset manager."},
		{"no folder", true, true, nullptr, "Thumbnails: cannot start without a cache folder."},
		{"empty folder", true, true, "", "Thumbnails: cannot start without a cache folder."},
	};
	for (const Case &c : cases)
	{
		Thumbnails thumbnails;
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		EXPECT_FALSE(thumbnails.init(nullptr, c.withQueue ? &queue : nullptr, c.withAssets ? manager.get() : nullptr,
			64, c.folder))
			<< c.name;
		EXPECT_EQ(errors.countStartingWith(c.error), 1) << c.name;
		EXPECT_FALSE(thumbnails.isInitialized()) << c.name;
		EXPECT_TRUE(thumbnails.cacheFolder().isEmpty()) << c.name;
	}

	// An absolute folder is taken as it is.
	Thumbnails absolute;
	const QString folder = project.root() + "../elsewhere";
	ASSERT_TRUE(absolute.init(nullptr, &queue, manager.get(), 64, folder.toUtf8().constData()));
	EXPECT_EQ(absolute.cacheFolder(), QDir::cleanPath(folder) + "/");
}

TEST(Thumbnails, ShutdownDropsWaitingRequestsAndReportsNothingLater)
{
	TestProject project;
	project.writePng("textures/a.png", 8, 8, Qt::red);
	project.writePng("textures/b.png", 8, 8, Qt::red);
	const auto manager = project.open();
	ASSERT_TRUE(manager);
	tbb::Queue queue;
	Gate gate;
	queue.enqueue(gate.job());
	Thumbnails thumbnails;
	ASSERT_TRUE(thumbnails.init(nullptr, &queue, manager.get(), 16, "../.thumbnails/"));
	QSignalSpy ready(&thumbnails, &Thumbnails::thumbnailReady);
	thumbnails.request(guidOf(*manager, project, "textures/a.png"));
	thumbnails.request(guidOf(*manager, project, "textures/b.png"));
	EXPECT_EQ(thumbnails.requestsCount(), 2);

	thumbnails.shutdown();
	EXPECT_EQ(thumbnails.requestsCount(), 0);
	EXPECT_FALSE(thumbnails.isInitialized());
	// Once the worker has passed the cancelled jobs, a marker job shows that the queue moved on.
	auto marker = std::make_shared<tbb::CallableJob>([] {});
	gate.open();
	queue.enqueue(marker);
	ASSERT_TRUE(QTest::qWaitFor([&] { return marker->isSuccess(); }, 20000));
	QCoreApplication::processEvents();
	EXPECT_EQ(ready.count(), 0);
	EXPECT_FALSE(QFileInfo::exists(thumbnailFolder(project)));
}

} // namespace
