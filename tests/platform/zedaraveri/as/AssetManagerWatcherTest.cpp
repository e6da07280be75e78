#include "TestProject.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetPaths.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

const QByteArray PROPERTY = "{\"format\": 1, \"parameters\": {}}";

TEST(AssetManagerWatcher, AnActiveWatcherPicksUpNewMovedAndRemovedFiles)
{
	TestProject project;
	project.write("props/a.prop", PROPERTY);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	manager->activateFileSystemWatcher();
	EXPECT_TRUE(manager->isFileSystemWatcherActive());

	QSignalSpy added(manager.get(), &as::AssetManager::added);
	project.write("props/b.prop", PROPERTY);
	ASSERT_TRUE(added.wait(20000));
	const Orvanta::OGUID b = manager->asset("props/b.prop").guid();
	EXPECT_EQ(added.first().at(0).value<Orvanta::OGUID>(), b);
	EXPECT_TRUE(project.exists("props/b.prop.meta"));

	// Moved outside the editor with its sidecar: the same asset at a new place.
	const Orvanta::OGUID a = manager->asset("props/a.prop").guid();
	QSignalSpy moved(manager.get(), &as::AssetManager::moved);
	QSignalSpy removed(manager.get(), &as::AssetManager::removed);
	ASSERT_TRUE(QDir().mkpath(project.path("other")));
	ASSERT_TRUE(QFile::rename(project.path("props/a.prop.meta"), project.path("other/a.prop.meta")));
	ASSERT_TRUE(QFile::rename(project.path("props/a.prop"), project.path("other/a.prop")));
	QTRY_VERIFY_WITH_TIMEOUT(manager->filePath(a) == project.path("other/a.prop"), 20000);
	ASSERT_EQ(moved.count(), 1);
	EXPECT_EQ(moved.first().at(1).toString(), project.path("other/a.prop"));
	EXPECT_EQ(removed.count(), 0);

	QSignalSpy dirRemoved(manager.get(), &as::AssetManager::dirRemoved);
	ASSERT_TRUE(QFile::remove(project.path("props/b.prop")));
	ASSERT_TRUE(removed.wait(20000));
	EXPECT_EQ(removed.first().at(0).value<as::Asset>().guid(), b);
	EXPECT_FALSE(manager->hasAsset(b));
}

TEST(AssetManagerWatcher, ChangesMadeWhileSwitchedOffArriveWhenSwitchedOn)
{
	TestProject project;
	project.write("props/a.prop", PROPERTY);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	manager->activateFileSystemWatcher();
	manager->deactivateFileSystemWatcher();
	EXPECT_FALSE(manager->isFileSystemWatcherActive());

	QSignalSpy added(manager.get(), &as::AssetManager::added);
	project.write("props/b.prop", PROPERTY);
	QTRY_VERIFY_WITH_TIMEOUT(manager->hasUnscannedChanges(), 20000);
	EXPECT_EQ(added.count(), 0);
	EXPECT_EQ(manager->getNumAssets(), 1);
	EXPECT_FALSE(project.exists("props/b.prop.meta"));

	manager->activateFileSystemWatcher();
	ASSERT_TRUE(added.wait(20000));
	EXPECT_FALSE(manager->hasUnscannedChanges());
	EXPECT_EQ(manager->getNumAssets(), 2);
}

TEST(AssetManagerWatcher, AFolderMovedOutsideTheEditorIsReportedAsMoved)
{
	TestProject project;
	project.write("props/sub/a.prop", PROPERTY);
	project.write("props/sub/b.prop", PROPERTY);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	QSignalSpy dirMoved(manager.get(), &as::AssetManager::dirMoved);
	QSignalSpy dirRemoved(manager.get(), &as::AssetManager::dirRemoved);
	QSignalSpy moved(manager.get(), &as::AssetManager::moved);
	ASSERT_TRUE(QDir().rename(project.path("props"), project.path("renamed")));
	manager->rescan();
	manager->waitForScan();
	ASSERT_EQ(dirMoved.count(), 1);
	EXPECT_EQ(dirMoved.first().at(0).toString(), project.path("props"));
	EXPECT_EQ(dirMoved.first().at(1).toString(), project.path("renamed"));
	EXPECT_EQ(moved.count(), 2);
	EXPECT_EQ(dirRemoved.count(), 0);
}

} // namespace
