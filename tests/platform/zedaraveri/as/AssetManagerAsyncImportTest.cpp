#include "CountingReader.h"
#include "LogLines.h"
#include "TestProject.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/ImportSystem.h>
#include <zedaraveri/as/PipelineAction.h>
#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace
{

// The sidecar without the GUIDs, which differ between two imports of the same file.
QJsonObject sidecarWithoutGuids(const QByteArray &bytes)
{
	QJsonObject json = QJsonDocument::fromJson(bytes).object();
	json.remove("guid");
	json.remove("runtimes");
	return json;
}

// The primary runtime's bytes, any GUID in them (a text runtime may name its asset) made alike.
QByteArray runtimeBytes(const as::Asset &asset)
{
	QFile file(asset.findPRuntime().path());
	if (!file.open(QIODevice::ReadOnly))
		return {};
	QByteArray bytes = file.readAll();
	for (const Orvanta::OGUID &guid : {asset.guid(), asset.findPRuntime().guid()})
		bytes.replace(QByteArray(guid.makeString().get()), "GUID");
	return bytes;
}

QByteArray png(int width, int height)
{
	QImage image(width, height, QImage::Format_RGBA8888);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			image.setPixel(x, y, qRgba(x * 9, y * 5, (x ^ y) * 3, 255 - x));
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	image.save(&buffer, "PNG");
	return bytes;
}

// A manager over its own import system, so that a test can hold the worker queue.
struct GatedProject
{
	TestProject project;
	as::ImportSystem imports{nullptr, nullptr, nullptr, {}};
	as::AssetManager manager;

	bool open()
	{
		QSignalSpy initialized(&manager, &as::AssetManager::initialized);
		return manager.init(project.root(), &imports, nullptr, nullptr, nullptr) && initialized.wait(20000);
	}

	// Nothing queued after this runs until the promise is kept.
	std::promise<void> holdQueue()
	{
		std::promise<void> gate;
		std::shared_future<void> open = gate.get_future().share();
		imports.workQueue()->enqueue(std::make_shared<tbb::CallableJob>([open] { open.wait(); }));
		return gate;
	}
};

TEST(AssetManagerAsyncImport, GivesWhatImportSyncGivesWithTheFileWorkOffThisThread)
{
	const struct
	{
		const char *path;
		QByteArray content;
		bool valid;
	} rows[] = {
		{"textures/atlas.png", png(28, 20), true},
		{"graphs/a.mgraph", "{\"material\": {}}", true},
		{"graphs/deep/er/b.mgraph", "[1]", false},
		{"textures/fake.png", "not an image", false},
	};
	as::Collection params;
	params.set("viewport_settings", "camera=top");
	for (const auto &row : rows)
	{
		TestProject reference;
		auto sync = reference.open();
		ASSERT_TRUE(sync);
		reference.write(row.path, row.content);
		const Orvanta::OGUID expected = sync->importSync(row.path, params);
		ASSERT_FALSE(expected.isEmpty()) << row.path;

		GatedProject gated;
		ASSERT_TRUE(gated.open()) << row.path;
		gated.project.write(row.path, row.content);
		QStringList events;
		QObject::connect(&gated.manager, &as::AssetManager::pipelineEnded,
			[&events](int type) { events.append(type == as::PIPELINE_IMPORT ? "import ended" : "other ended"); });
		QObject::connect(&gated.manager, &as::AssetManager::dirAdded, [&events] { events.append("folder"); });
		QObject::connect(&gated.manager, &as::AssetManager::added, [&events] { events.append("added"); });
		QObject::connect(&gated.manager, &as::AssetManager::validateFailed, [&events] { events.append("blocked"); });
		QObject::connect(&gated.manager, &as::AssetManager::end, [&events] { events.append("end"); });

		std::promise<void> gate = gated.holdQueue();
		Orvanta::OGUID done;
		int doneCalls = 0;
		ASSERT_TRUE(gated.manager.import(row.path, params, [&](const Orvanta::OGUID &guid) {
			events.append("done");
			done = guid;
			++doneCalls;
		})) << row.path;
		// Nothing is read, written or registered before the worker's turn.
		EXPECT_TRUE(gated.manager.asset(row.path).isNull()) << row.path;
		EXPECT_FALSE(gated.project.exists(QString(row.path) + ".meta")) << row.path;
		EXPECT_FALSE(gated.manager.import(row.path, params, {})) << row.path << ": one import of a file at a time";
		gate.set_value();
		QSignalSpy ended(&gated.manager, &as::AssetManager::end);
		ASSERT_TRUE(ended.wait(20000)) << row.path;
		QCoreApplication::processEvents();

		ASSERT_EQ(doneCalls, 1) << row.path;
		ASSERT_FALSE(done.isEmpty()) << row.path;
		const as::Asset asset = gated.manager.asset(done);
		const as::Asset want = sync->asset(expected);
		EXPECT_EQ(gated.manager.asset(row.path), asset) << row.path;
		EXPECT_EQ(asset.isBlocked(), !row.valid) << row.path;
		EXPECT_EQ(asset.isBlocked(), want.isBlocked()) << row.path;
		EXPECT_EQ(asset.importParameters(), want.importParameters()) << row.path;
		EXPECT_EQ(asset.runtimes().size(), want.runtimes().size()) << row.path;
		EXPECT_EQ(runtimeBytes(asset), runtimeBytes(want)) << row.path;
		EXPECT_EQ(sidecarWithoutGuids(gated.project.read(QString(row.path) + ".meta")),
			sidecarWithoutGuids(reference.read(QString(row.path) + ".meta")))
			<< row.path;
		QStringList expectedEvents{"import ended"};
		const int folders = QString(row.path).count('/');
		for (int i = 0; i < folders; ++i)
			expectedEvents.append("folder");
		expectedEvents.append("added");
		if (!row.valid)
			expectedEvents.append("blocked");
		expectedEvents.append({"end", "done"});
		EXPECT_EQ(events, expectedEvents) << row.path;
	}
}

TEST(AssetManagerAsyncImport, AKnownFileIsMadeAgainAndBadInputStartsNothing)
{
	GatedProject gated;
	gated.project.write("graphs/a.mgraph", "{\"material\": {}}");
	ASSERT_TRUE(gated.open());
	const Orvanta::OGUID guid = gated.manager.asset("graphs/a.mgraph").guid();
	ASSERT_FALSE(guid.isEmpty());

	as::Collection params;
	params.set("viewport_settings", "camera=top");
	Orvanta::OGUID done;
	QSignalSpy ended(&gated.manager, &as::AssetManager::end);
	ASSERT_TRUE(gated.manager.import("graphs/a.mgraph", params, [&done](const Orvanta::OGUID &g) { done = g; }));
	ASSERT_TRUE(ended.wait(20000));
	QCoreApplication::processEvents();
	EXPECT_EQ(done, guid);
	EXPECT_EQ(gated.manager.asset(guid).importParameters().getString("viewport_settings", ""), "camera=top");

	gated.project.write(".hidden/c.mgraph", "{\"material\": {}}");
	const struct
	{
		const char *path;
		const char *warning;
	} bad[] = {
		{"graphs/missing.mgraph", "there is no such file"},
		{".hidden/c.mgraph", "only visible files of the data folder"},
	};
	for (const auto &row : bad)
	{
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		bool called = false;
		EXPECT_FALSE(gated.manager.import(row.path, params, [&called](const Orvanta::OGUID &) { called = true; }))
			<< row.path;
		QCoreApplication::processEvents();
		EXPECT_FALSE(called) << row.path;
		EXPECT_TRUE(warnings.lines().join("").contains(row.warning)) << row.path << ": " << warnings.lines().join("").toStdString();
		EXPECT_TRUE(gated.manager.asset(row.path).isNull()) << row.path;
	}
}

TEST(AssetManagerAsyncImport, AScanAskedForMeanwhileFollowsTheImportAndFindsTheFileKnown)
{
	// The scan's copy of the database would lack the file that the worker has already written with
	// its sidecar: it would import the file again and announce it a second time.
	GatedProject gated;
	auto reader = std::make_shared<CountingReader>();
	gated.manager.setFileReader(reader);
	ASSERT_TRUE(gated.open());
	gated.project.write("textures/atlas.png", png(28, 20));
	QStringList events;
	QObject::connect(&gated.manager, &as::AssetManager::added, [&events] { events.append("added"); });
	QObject::connect(&gated.manager, &as::AssetManager::changed, [&events] { events.append("changed"); });
	QObject::connect(&gated.manager, &as::AssetManager::end, [&events] { events.append("end"); });
	QObject::connect(&gated.manager, &as::AssetManager::scanEnded, [&events] { events.append("scan ended"); });

	std::promise<void> gate = gated.holdQueue();
	Orvanta::OGUID done;
	bool scanningAtDone = true;
	ASSERT_TRUE(gated.manager.import("textures/atlas.png", {}, [&](const Orvanta::OGUID &guid) {
		events.append("done");
		done = guid;
		scanningAtDone = gated.manager.isScanning();
	}));
	gated.manager.rescan();
	EXPECT_FALSE(gated.manager.isScanning()) << "the scan waits for the import";
	QSignalSpy scanEnded(&gated.manager, &as::AssetManager::scanEnded);
	gate.set_value();
	ASSERT_TRUE(scanEnded.wait(20000));
	QCoreApplication::processEvents();

	ASSERT_FALSE(done.isEmpty());
	EXPECT_FALSE(scanningAtDone) << "done comes before the scan starts";
	EXPECT_FALSE(gated.manager.isScanning());
	EXPECT_EQ(gated.manager.asset("textures/atlas.png").guid(), done);
	EXPECT_EQ(events.join(", ").toStdString(), "added, end, done, scan ended");
	EXPECT_EQ(reader->reads().count(gated.project.path("textures/atlas.png")), 1) << reader->reads().join(", ").toStdString();
}

TEST(AssetManagerAsyncImport, AnImportAskedForDuringAScanFollowsItWithoutHoldingThisThread)
{
	// A frame saved while the file watcher's scan runs: the GUI thread must not wait for the scan.
	GatedProject gated;
	ASSERT_TRUE(gated.open());
	std::promise<void> gate = gated.holdQueue();
	gated.manager.rescan();
	ASSERT_TRUE(gated.manager.isScanning());
	gated.project.write("textures/frame.png", png(12, 8));

	// Should the import wait for the scan, the gate opens by itself after a while and the order
	// below shows it.
	std::atomic<bool> opened{false};
	std::thread opener([&gate, &opened] {
		std::this_thread::sleep_for(std::chrono::seconds(2));
		opened = true;
		gate.set_value();
	});
	QStringList events;
	QObject::connect(&gated.manager, &as::AssetManager::scanEnded, [&events] { events.append("scan ended"); });
	Orvanta::OGUID done;
	bool called = false;
	const bool started = gated.manager.import("textures/frame.png", {}, [&](const Orvanta::OGUID &guid) {
		events.append("done");
		called = true;
		done = guid;
	});
	const bool returnedBeforeTheScan = !opened;
	EXPECT_TRUE(started);
	EXPECT_TRUE(returnedBeforeTheScan) << "import() waited for the scan";
	EXPECT_FALSE(called);
	for (int i = 0; i < 2000 && !called; ++i)
	{
		QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	}
	opener.join();
	ASSERT_TRUE(called);
	EXPECT_FALSE(done.isEmpty());
	EXPECT_EQ(gated.manager.asset("textures/frame.png").guid(), done);
	EXPECT_EQ(events.join(", ").toStdString(), "scan ended, done");
}

TEST(AssetManagerAsyncImport, AnImportWaitingForAScanIsDroppedAtShutdown)
{
	GatedProject gated;
	ASSERT_TRUE(gated.open());
	std::promise<void> gate = gated.holdQueue();
	gated.manager.rescan();
	gated.project.write("textures/frame.png", png(12, 8));
	bool called = false;
	EXPECT_TRUE(gated.manager.import("textures/frame.png", {}, [&called](const Orvanta::OGUID &) { called = true; }));
	gate.set_value();
	gated.manager.shutdown();
	QCoreApplication::processEvents();
	EXPECT_FALSE(called) << "nothing is imported or answered after the manager has shut down";
}

TEST(AssetManagerAsyncImport, AManagerGoneRightAfterItsWorkLeavesNothingToDeliver)
{
	// shutdown() waits for the worker's jobs to finish; a job that still posted its answer to the
	// manager after that would hand the event loop a destroyed receiver. The window is narrow, so
	// the test goes through it many times.
	TestProject project;
	project.write("graphs/a.mgraph", "{\"material\": {}}");
	for (int round = 0; round < 60; ++round)
	{
		{
			as::ImportSystem imports{nullptr, nullptr, nullptr, {}};
			as::AssetManager manager;
			ASSERT_TRUE(manager.init(project.root(), &imports, nullptr, nullptr, nullptr));
			if (round % 2)
				manager.import("graphs/a.mgraph", {}, {});
			manager.shutdown();
		}
		QCoreApplication::processEvents();
	}
}

TEST(AssetManagerAsyncImport, IsScanningUntilTheScanIsApplied)
{
	GatedProject gated;
	ASSERT_TRUE(gated.open());
	EXPECT_FALSE(gated.manager.isScanning());
	gated.project.write("graphs/a.mgraph", "{\"material\": {}}");
	bool knownAtEnd = false;
	QObject::connect(&gated.manager, &as::AssetManager::scanEnded,
		[&] { knownAtEnd = !gated.manager.asset("graphs/a.mgraph").isNull(); });
	QSignalSpy scanEnded(&gated.manager, &as::AssetManager::scanEnded);
	gated.manager.rescan();
	EXPECT_TRUE(gated.manager.isScanning());
	ASSERT_TRUE(scanEnded.wait(20000));
	EXPECT_EQ(scanEnded.size(), 1);
	EXPECT_TRUE(knownAtEnd);
	EXPECT_FALSE(gated.manager.isScanning());
}

} // namespace
