#include "ProjectFixture.h"
#include "QtPrinters.h"

#include <build_tool_core/Options.h>
#include <build_tool_core/UserOptions.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

using namespace build;

TEST(UserOptions, DefaultsAreThoseOfANewProject)
{
	const UserOptions options;
	EXPECT_EQ(options.content_exclusions, engineStrings({"configs/editor.boot"}));
	EXPECT_EQ(options.boot_config, Orvanta::String("configs/default.boot"));
	EXPECT_TRUE(options.name.isEmpty() && options.path.isEmpty());
	EXPECT_TRUE(options.world.isEmpty() && options.banner.isEmpty() && options.icon.isEmpty());
	EXPECT_TRUE(options.rules.isEmpty());
	EXPECT_EQ(options.resolutions, default_resolutions());
	EXPECT_EQ(options.selected_res, 0);
	EXPECT_TRUE(options.extra_params.isEmpty() && options.vrmodes.isEmpty());
	EXPECT_EQ(options.exclude_extensions, engineStrings({"cache", "gpu_cache", "exe", "bat", "sh", "ovk", "db", "render"}));
	EXPECT_EQ(options.exclude_dirs, engineStrings({"configs/"}));
	EXPECT_TRUE(options.exclude_files.empty());
	EXPECT_EQ(options.os, System::Windows);
	expectDefaultChoices(options);
	EXPECT_FALSE(options.dirty);
	EXPECT_EQ(sizeof(options.os), 1u);
	EXPECT_EQ(sizeof(options.binary), 1u);
}

TEST(UserOptions, DefaultWildcardsInTheirOrder)
{
	const AssetWildcardList wildcards = default_asset_wildcards();
	ASSERT_EQ(wildcards.size(), 10);
	EXPECT_EQ(wildcards[0], (AssetWildcard{"*.cs", false, true}));
	const char *sources[] = {"*.h", "*.path", "*.physics", "*.prop", "*.render", "*.sound", "*.track", "*.osc", "*.world"};
	for (int i = 0; i < 9; ++i)
		EXPECT_EQ(wildcards[i + 1], (AssetWildcard{sources[i], true, false}));
	EXPECT_EQ(UserOptions().wildcards, wildcards);
}

// One row per setter: a call that sets a value different from the default, and one that sets an
// equal value held in separate storage.
struct SetterRow
{
	const char *name;
	std::function<void(UserOptions &)> change;
	std::function<void(UserOptions &)> same;
};

std::vector<SetterRow> setterRows()
{
	const Orvanta::OGUID guid(1, 2, 3, 4, 5);
	return {
		{"setProjectName", [](UserOptions &o) { o.setProjectName("Demo"); }, [](UserOptions &o) { o.setProjectName(QString()); }},
		{"setOutputPath", [](UserOptions &o) { o.setOutputPath("/b"); }, [](UserOptions &o) { o.setOutputPath(""); }},
		{"setStartWorld", [guid](UserOptions &o) { o.setStartWorld(guid); }, [](UserOptions &o) { o.setStartWorld({}); }},
		{"setBanner", [guid](UserOptions &o) { o.setBanner(guid); }, [](UserOptions &o) { o.setBanner({}); }},
		{"setAppIcon", [guid](UserOptions &o) { o.setAppIcon(Orvanta::OGUID(0, 0, 0, 0, 1)); }, [](UserOptions &o) { o.setAppIcon({}); }},
		{"setCopyRules", [](UserOptions &o) { o.setCopyRules({{"a", "b"}}); }, [](UserOptions &o) { o.setCopyRules(CopyRuleList()); }},
		{"setResolutions", [](UserOptions &o) { o.setResolutions({}); },
			[](UserOptions &o) {
				QVector<Resolution> copy;
				for (const Resolution &r : default_resolutions())
					copy.append(r);
				o.setResolutions(copy);
			}},
		{"setResolutionIndex", [](UserOptions &o) { o.setResolutionIndex(-1); }, [](UserOptions &o) { o.setResolutionIndex(0); }},
		{"setReleaseFile", [](UserOptions &o) { o.setReleaseFile("r"); }, [](UserOptions &o) { o.setReleaseFile(""); }},
		{"setDevFile", [](UserOptions &o) { o.setDevFile("d"); }, [](UserOptions &o) { o.setDevFile(""); }},
		{"setDebugFile", [](UserOptions &o) { o.setDebugFile("g"); }, [](UserOptions &o) { o.setDebugFile(""); }},
		{"setArguments", [](UserOptions &o) { o.setArguments("-x"); }, [](UserOptions &o) { o.setArguments(""); }},
		{"setVRModes", [](UserOptions &o) { o.setVRModes({VRMode::OpenVR}); }, [](UserOptions &o) { o.setVRModes({}); }},
		{"setAssetWildcards", [](UserOptions &o) { o.setAssetWildcards({{"*.x", true, true}}); },
			[](UserOptions &o) {
				AssetWildcardList copy;
				for (const AssetWildcard &w : default_asset_wildcards())
					copy.append(w);
				o.setAssetWildcards(copy);
			}},
		{"setPackExcludeExtensions", [](UserOptions &o) { o.setPackExcludeExtensions(engineStrings({"cache"})); },
			[](UserOptions &o) {
				o.setPackExcludeExtensions(engineStrings({"cache", "gpu_cache", "exe", "bat", "sh", "ovk", "db", "render"}));
			}},
		{"setPackExcludeDirs", [](UserOptions &o) { o.setPackExcludeDirs({}); }, [](UserOptions &o) { o.setPackExcludeDirs(engineStrings({"configs/"})); }},
		{"setPackExcludeFiles", [](UserOptions &o) { o.setPackExcludeFiles(engineStrings({"a.txt"})); }, [](UserOptions &o) { o.setPackExcludeFiles({}); }},
		{"setSystem", [](UserOptions &o) { o.setSystem(System::Linux); }, [](UserOptions &o) { o.setSystem(System::Windows); }},
		{"setLauncher", [](UserOptions &o) { o.setLauncher(Launcher::ScriptFile); }, [](UserOptions &o) { o.setLauncher(Launcher::DEFAULT); }},
		{"setConfiguration", [](UserOptions &o) { o.setConfiguration(BuildConfiguration::Development); }, [](UserOptions &o) { o.setConfiguration(BuildConfiguration::Release); }},
		{"setPrecision", [](UserOptions &o) { o.setPrecision(Precision::Float); }, [](UserOptions &o) { o.setPrecision(Precision::Double); }},
		{"setVideoAPI", [](UserOptions &o) { o.setVideoAPI(VideoAPI::Vulkan); }, [](UserOptions &o) { o.setVideoAPI(VideoAPI::Auto); }},
		{"setVideoDebug", [](UserOptions &o) { o.setVideoDebug(VideoDebug::Asserts); }, [](UserOptions &o) { o.setVideoDebug(VideoDebug::Disabled); }},
		{"setBinary", [](UserOptions &o) { o.setBinary(Binary::Debug); }, [](UserOptions &o) { o.setBinary(Binary::DEFAULT); }},
		{"setFullscreenMode", [](UserOptions &o) { o.setFullscreenMode(FullscreenMode::Enabled); }, [](UserOptions &o) { o.setFullscreenMode(FullscreenMode::Disabled); }},
		{"setPrecompileShaders", [](UserOptions &o) { o.setPrecompileShaders(false); }, [](UserOptions &o) { o.setPrecompileShaders(true); }},
		{"setDeleteUnused", [](UserOptions &o) { o.setDeleteUnused(false); }, [](UserOptions &o) { o.setDeleteUnused(true); }},
		{"setPackEnabled", [](UserOptions &o) { o.setPackEnabled(true); }, [](UserOptions &o) { o.setPackEnabled(false); }},
	};
}

TEST(UserOptions, OnlyARealChangeMakesTheOptionsDirty)
{
	const std::vector<SetterRow> rows = setterRows();
	ASSERT_EQ(rows.size(), 28u);
	for (const SetterRow &row : rows)
	{
		UserOptions options;
		int fired = 0;
		options.EventInvokerMadeDirty.connect([&] { ++fired; });
		const QJsonObject before = Options::serialize(options);

		row.same(options);
		EXPECT_EQ(fired, 0) << row.name << ": an equal value";
		EXPECT_FALSE(options.dirty) << row.name;
		EXPECT_EQ(Options::serialize(options), before) << row.name;

		row.change(options);
		EXPECT_EQ(fired, 1) << row.name << ": a new value";
		EXPECT_TRUE(options.dirty) << row.name;
		EXPECT_NE(Options::serialize(options), before) << row.name << " stores the value";
	}
}

TEST(UserOptions, TwoChangesAfterAResetFireOnce)
{
	UserOptions options;
	std::vector<int> calls;
	options.EventInvokerMadeDirty.connect([&] { calls.push_back(1); });
	options.EventInvokerMadeDirty.connect([&] { calls.push_back(2); });
	options.setProjectName("A");
	options.resetDirty();
	EXPECT_FALSE(options.dirty);
	calls.clear();

	options.setProjectName("B");
	options.setBinary(Binary::Debug);
	EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "every listener once, in connection order";
	options.resetDirty();
	EXPECT_EQ(calls.size(), 2u) << "a reset fires nothing";
	options.setProjectName("C");
	EXPECT_EQ(calls.size(), 4u);
}

TEST(UserOptions, AListenerThatChangesTheOptionsDoesNotFireAgain)
{
	UserOptions options;
	int fired = 0;
	options.EventInvokerMadeDirty.connect([&] {
		++fired;
		options.setArguments("-from_listener");
		options.makeDirty();
	});
	options.setProjectName("Demo");
	EXPECT_EQ(fired, 1);
	EXPECT_EQ(options.args, "-from_listener");
}

TEST(UserOptions, ACopyHasTheValuesButNotTheListeners)
{
	UserOptions options;
	int fired = 0;
	options.EventInvokerMadeDirty.connect([&] { ++fired; });
	for (const SetterRow &row : setterRows())
		row.change(options);
	ASSERT_EQ(fired, 1);
	EXPECT_TRUE(options.dirty);

	UserOptions copy(options);
	expectSameOptions(options, copy);
	EXPECT_EQ(copy.EventInvokerMadeDirty.size(), 0);
	copy.resetDirty();
	copy.setProjectName("Other");
	EXPECT_EQ(fired, 1) << "the copy's changes reach no listener of the original";

	UserOptions assigned;
	int assigned_fired = 0;
	assigned.EventInvokerMadeDirty.connect([&] { ++assigned_fired; });
	assigned = options;
	expectSameOptions(options, assigned);
	EXPECT_EQ(assigned_fired, 0) << "assignment fires nothing";
	EXPECT_EQ(assigned.EventInvokerMadeDirty.size(), 1) << "and keeps the listeners";
}

} // namespace
