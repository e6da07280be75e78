#include "LogLines.h"
#include "TempFolder.h"

#include <zedaraveri/AsyncEngineFileLoader.h>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

TEST(AsyncEngineFileLoader, ReadsFilesAndReportsFailuresInOrder)
{
	TempFolder temp;
	const QByteArray content("engine \x00 bytes", 14);
	const QString file = temp.write("meshes/box.mesh", content);
	const QString missing = temp.file("meshes/none.mesh");

	AsyncEngineFileLoader loader;
	QSignalSpy done(&loader, &AsyncEngineFileLoader::done);
	const int first = loader.load(file);
	const int second = loader.load(missing);
	EXPECT_GT(first, 0);
	EXPECT_GT(second, first);
	EXPECT_EQ(loader.pendingCount(), 2);

	ASSERT_TRUE(QTest::qWaitFor([&] { return done.count() == 2; }, 10000));
	EXPECT_EQ(done.at(0).at(0).toInt(), first);
	EXPECT_EQ(done.at(0).at(1).toString(), file);
	EXPECT_EQ(done.at(0).at(2).toByteArray(), content);
	EXPECT_TRUE(done.at(0).at(3).toString().isEmpty());
	EXPECT_EQ(done.at(1).at(0).toInt(), second);
	EXPECT_TRUE(done.at(1).at(2).toByteArray().isEmpty());
	EXPECT_FALSE(done.at(1).at(3).toString().isEmpty());
	EXPECT_EQ(loader.pendingCount(), 0);
}

TEST(AsyncEngineFileLoader, AnEmptyPathIsRefused)
{
	AsyncEngineFileLoader loader;
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	EXPECT_EQ(loader.load(QString()), 0);
	EXPECT_EQ(loader.pendingCount(), 0);
	EXPECT_EQ(warnings.countStartingWith("AsyncEngineFileLoader: an empty path was asked for; nothing is read."), 1);
}

TEST(AsyncEngineFileLoader, ACancelledReadReportsNothing)
{
	TempFolder temp;
	const QString file = temp.write("a.txt", "a");
	AsyncEngineFileLoader loader;
	QSignalSpy done(&loader, &AsyncEngineFileLoader::done);
	const int cancelled = loader.load(file);
	const int kept = loader.load(file);
	EXPECT_TRUE(loader.cancel(cancelled));
	EXPECT_FALSE(loader.cancel(cancelled));
	EXPECT_FALSE(loader.cancel(12345));
	EXPECT_EQ(loader.pendingCount(), 1);

	ASSERT_TRUE(done.wait(10000));
	// The kept read came after the cancelled one: whatever the cancelled one did is over.
	QCoreApplication::processEvents();
	ASSERT_EQ(done.count(), 1);
	EXPECT_EQ(done.first().at(0).toInt(), kept);
}

TEST(AsyncEngineFileLoader, DestroyedWithReadsWaitingIsSafe)
{
	TempFolder temp;
	const QString file = temp.write("a.txt", "a");
	auto loader = std::make_unique<AsyncEngineFileLoader>();
	for (int i = 0; i < 50; ++i)
		loader->load(file);
	loader.reset();
	QCoreApplication::processEvents();
}

} // namespace
