#include <Orvanta/Plugin.h>

#include "LogCapture.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace
{

using Orvanta::Plugins;

std::string canonical(const char *path)
{
	char resolved[PATH_MAX];
	return realpath(path, resolved) ? std::string(resolved) : std::string();
}

// Whether the process still has the library mapped.
bool isMapped(const char *path)
{
	void *handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
	if (handle)
		dlclose(handle);
	return handle != nullptr;
}

TEST(EnginePlugins, LoadListsThePluginOnceAndReleaseUnloadsIt)
{
	ASSERT_EQ(Plugins::getNum(), 0);
	ASSERT_TRUE(Plugins::load(ENGINE_PLUGIN_FILE));
	ASSERT_TRUE(Plugins::load(ENGINE_PLUGIN_FILE));
	ASSERT_EQ(Plugins::getNum(), 1);
	EXPECT_EQ(Plugins::getPath(0).str(), canonical(ENGINE_PLUGIN_FILE));
	Orvanta::Plugin *plugin = Plugins::getInterface(0);
	ASSERT_NE(plugin, nullptr);
	EXPECT_STREQ(plugin->getName(), "AddonSample");
	EXPECT_TRUE(isMapped(ENGINE_PLUGIN_FILE));

	EXPECT_TRUE(Plugins::release(plugin));
	EXPECT_EQ(Plugins::getNum(), 0);
	EXPECT_FALSE(isMapped(ENGINE_PLUGIN_FILE));
	// The object is gone: a second release must not touch it.
	EXPECT_FALSE(Plugins::release(plugin));
	EXPECT_FALSE(Plugins::release(nullptr));
}

TEST(EnginePlugins, APluginMayAskTheRegistryWhileItIsCreated)
{
	ASSERT_EQ(Plugins::getNum(), 0);
	ASSERT_TRUE(Plugins::load(REENTRANT_PLUGIN_FILE));
	ASSERT_EQ(Plugins::getNum(), 1);
	Orvanta::Plugin *plugin = Plugins::getInterface(0);
	ASSERT_NE(plugin, nullptr);
	EXPECT_STREQ(plugin->getName(), "listed at creation: 0");
	EXPECT_TRUE(Plugins::release(plugin));
}

TEST(EnginePlugins, OutOfRangeIndexGivesNothing)
{
	ASSERT_TRUE(Plugins::load(ENGINE_PLUGIN_FILE));
	EXPECT_TRUE(Plugins::getPath(1).empty());
	EXPECT_TRUE(Plugins::getPath(-1).empty());
	EXPECT_EQ(Plugins::getInterface(1), nullptr);
	EXPECT_EQ(Plugins::getInterface(-1), nullptr);
	EXPECT_TRUE(Plugins::release(Plugins::getInterface(0)));
}

TEST(EnginePlugins, FileThatIsNoEnginePluginIsRefusedWithAReason)
{
	struct Case
	{
		const char *path;
		const char *reason;
	};
	const Case cases[] = {
		{"/nonexistent/libX_plugin_double_x64.so", "Plugins: cannot load \"/nonexistent/libX_plugin_double_x64.so\": "},
		{NOT_A_PLUGIN_FILE, "Plugins: \""},
		{"", "Plugins: cannot load an engine plug-in without a path"},
	};
	for (const Case &c : cases)
	{
		LogCapture log;
		EXPECT_FALSE(Plugins::load(c.path)) << c.path;
		EXPECT_EQ(log.count(Orvanta::Log::LEVEL_ERROR, c.reason), 1) << c.path;
		EXPECT_EQ(Plugins::getNum(), 0) << c.path;
	}
}

} // namespace
