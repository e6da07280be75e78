#include <zedaraveri/PluginManager.h>

#include "LogLines.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using OrvantaEditor::PluginManager;

TEST(PluginManager, InstanceIsTheOneLiveManager)
{
	ASSERT_EQ(PluginManager::instance(), nullptr);
	QObject application;
	auto *first = new PluginManager(&application);
	EXPECT_EQ(PluginManager::instance(), first);

	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	{
		PluginManager second(nullptr);
		EXPECT_EQ(PluginManager::instance(), first);
		EXPECT_EQ(errors.countStartingWith("SOFT ASSERT: \"!liveInstance\""), 1);
	}
	EXPECT_EQ(PluginManager::instance(), first);

	delete first;
	EXPECT_EQ(PluginManager::instance(), nullptr);
}

TEST(PluginManager, DiesWithItsParent)
{
	{
		QObject application;
		new PluginManager(&application);
		EXPECT_NE(PluginManager::instance(), nullptr);
	}
	EXPECT_EQ(PluginManager::instance(), nullptr);
}

TEST(PluginManager, UnloadPluginsAnnouncesItself)
{
	PluginManager manager(nullptr);
	QSignalSpy unloaded(&manager, &PluginManager::pluginsUnloaded);
	manager.unloadPlugins();
	manager.unloadPlugins();
	EXPECT_EQ(unloaded.count(), 2);
}

} // namespace
