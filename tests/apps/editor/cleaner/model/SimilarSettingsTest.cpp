#include "cleaner/model/SimilarSettings.h"

#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/settings/UserSettings.h>
#include <zedaraveri/settings/UserSettingsGroup.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using cleaner::SimilarSettings;

namespace
{

// The record as one comparable line.
std::string describe(const SimilarSettings &s)
{
	std::string flags;
	for (const bool flag : s.checked)
		flags += flag ? '1' : '0';
	return "dir '" + s.dir.str() + "' checked " + flags + " threshold " + std::to_string(s.threshold) +
		" resolution " + std::to_string(s.resolution) + " blocks " + std::to_string(s.blocks);
}

struct Store
{
	Store() : settings(std::make_shared<ConfigFile>(QString())), group(&settings, SimilarSettings::PREFIX) {}
	void setString(const char *name, const char *value) { settings.setString(group.key(name).get(), value); }
	void setInt(const char *name, int value) { settings.setInt(group.key(name).get(), value); }

	OrvantaEditor::UserSettings settings;
	UserSettingsGroup group;
};

TEST(SimilarSettings, LoadsWhatIsStoredAndBringsJunkIntoRange)
{
	const struct
	{
		const char *what;
		std::function<void(Store &)> store;
		const char *expected;
	} cases[] = {
		{"nothing stored", [](Store &) {}, "dir '' checked 00 threshold 95 resolution 0 blocks 2"},
		{"everything stored",
			[](Store &s) {
				s.setString("dir", "textures/rock/");
				s.setString("checked", "01");
				s.setInt("threshold", 80);
				s.setInt("resolution", 1);
				s.setInt("blocks", 0);
			},
			"dir 'textures/rock/' checked 01 threshold 80 resolution 1 blocks 0"},
		{"one flag: the second is missing", [](Store &s) { s.setString("checked", "1"); },
			"dir '' checked 10 threshold 95 resolution 0 blocks 2"},
		{"too many flags are cut", [](Store &s) { s.setString("checked", "0111"); },
			"dir '' checked 01 threshold 95 resolution 0 blocks 2"},
		{"only '1' counts as checked", [](Store &s) { s.setString("checked", "y1"); },
			"dir '' checked 01 threshold 95 resolution 0 blocks 2"},
		{"no flags", [](Store &s) { s.setString("checked", ""); },
			"dir '' checked 00 threshold 95 resolution 0 blocks 2"},
		{"indices beyond the lists take the last entry",
			[](Store &s) {
				s.setInt("resolution", 3);
				s.setInt("blocks", 40);
			},
			"dir '' checked 00 threshold 95 resolution 2 blocks 3"},
		{"negative indices take the first entry",
			[](Store &s) {
				s.setInt("resolution", -1);
				s.setInt("blocks", -7);
			},
			"dir '' checked 00 threshold 95 resolution 0 blocks 0"},
		{"a threshold above the range", [](Store &s) { s.setInt("threshold", 250); },
			"dir '' checked 00 threshold 100 resolution 0 blocks 2"},
		{"a threshold below the range", [](Store &s) { s.setInt("threshold", -3); },
			"dir '' checked 00 threshold 60 resolution 0 blocks 2"},
		{"text where a number belongs reads as the default",
			[](Store &s) {
				s.setString("threshold", "high");
				s.setString("blocks", "many");
			},
			"dir '' checked 00 threshold 95 resolution 0 blocks 2"},
	};
	for (const auto &c : cases)
	{
		Store store;
		c.store(store);
		SimilarSettings loaded;
		loaded.load(store.group);
		EXPECT_EQ(describe(loaded), c.expected) << c.what;
	}
}

TEST(SimilarSettings, WhatIsSavedLoadsBackUnderTheGroupsKeys)
{
	Store store;
	SimilarSettings saved;
	saved.dir = "materials/";
	saved.checked = {true, false};
	saved.threshold = 61;
	saved.resolution = 2;
	saved.blocks = 1;
	saved.save(store.group);

	EXPECT_EQ(store.settings.getString("OrvantaEditor/SimilarAssets/checked", "").str(), "10");
	EXPECT_EQ(store.settings.getInt("OrvantaEditor/SimilarAssets/blocks", -1), 1);
	SimilarSettings loaded;
	loaded.load(store.group);
	EXPECT_EQ(describe(loaded), describe(saved));
}

} // namespace
