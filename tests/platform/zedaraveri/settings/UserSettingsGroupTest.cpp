#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/settings/SettingManager.h>
#include <zedaraveri/settings/UserSettings.h>
#include <zedaraveri/settings/UserSettingsGroup.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

const char *const prefix = "OrvantaEditor/VideoGrabber/";

TEST(UserSettingsGroup, KeyIsThePrefixFollowedByTheName)
{
	const std::string longName(300, 'k');
	struct KeyCase
	{
		const char *name;
		std::string expected;
	};
	const KeyCase cases[] = {
		{"fps", "OrvantaEditor/VideoGrabber/fps"},
		{"", "OrvantaEditor/VideoGrabber/"},
		{nullptr, "OrvantaEditor/VideoGrabber/"},
		{"sub/key", "OrvantaEditor/VideoGrabber/sub/key"},
		{longName.c_str(), std::string(prefix) + longName},
	};
	UserSettingsGroup group(nullptr, prefix);
	for (const KeyCase &c : cases)
	{
		const Orvanta::String key = group.key(c.name);
		EXPECT_EQ(key.str(), c.expected) << (c.name ? c.name : "(null)");
		EXPECT_EQ(size_t(key.size()), c.expected.size());
	}
}

TEST(UserSettingsGroup, ReadsAndWritesTheUserSettingsUnderFullKeys)
{
	auto file = std::make_shared<ConfigFile>(QString());
	OrvantaEditor::UserSettings settings(file);
	UserSettingsGroup group(&settings, prefix);

	EXPECT_EQ(group.getString("folder", "default").str(), "default");
	EXPECT_EQ(group.getString("folder", nullptr).str(), "");

	settings.setString(group.key("folder").get(), "/tmp/grabs");
	settings.setInt(group.key("fps").get(), 60);
	EXPECT_EQ(group.getString("folder", "default").str(), "/tmp/grabs");
	EXPECT_EQ(file->getString("OrvantaEditor/VideoGrabber/folder", ""), "/tmp/grabs");
	EXPECT_EQ(file->getInt("OrvantaEditor/VideoGrabber/fps", 0), 60);
	EXPECT_EQ(group.getString("fps", "x").str(), "60");
}

TEST(UserSettingsGroup, MadeWithoutSettingsTakesTheEditorsOwn)
{
	UserSettingsGroup group(prefix);
	EXPECT_EQ(group.settings(), OrvantaEditor::SettingManager::userSettings());
	UserSettingsGroup none(nullptr, prefix);
	EXPECT_EQ(none.getString("folder", "d").str(), "d");
	EXPECT_EQ(none.getString("folder", nullptr).str(), "");
}

} // namespace
