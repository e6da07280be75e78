#include "ProjectFixture.h"
#include "QtMessages.h"
#include "QtPrinters.h"

#include <build_tool_core/Options.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace
{

using namespace build;

// Options with every saved value away from its default.
UserOptions changedOptions()
{
	UserOptions options;
	options.setProjectName("Démo");
	options.setOutputPath("/builds");
	options.setStartWorld(Orvanta::OGUID(1, 2, 3, 4, 5));
	options.setBanner(Orvanta::OGUID(6, 7, 8, 9, 10));
	options.setAppIcon(Orvanta::OGUID(0xffffffffu, 0, 0, 0, 1));
	options.setCopyRules({{"/a", "b"}, {"", ""}});
	options.setResolutions({{QSize(1920, 1080), QSize(16, 9)}, {QSize(800, 600), QSize(4, 3)}});
	options.setResolutionIndex(1);
	options.setReleaseFile("/bin/Demo_x64");
	options.setDevFile("/bin/Demo_x64 dev");
	options.setDebugFile("/bin/Demo_x64d");
	options.setArguments("-video_app vulkan");
	LauncherParameter check;
	check.type = LauncherParameterType::Check;
	check.check = {"Sound", {"-sound 0"}, {"-sound 1"}, 1};
	options.extra_params = {check};
	options.setVRModes({VRMode::OpenVR, VRMode::SIZE});
	options.setAssetWildcards({{"*.mesh", true, false}, {"*.mat", false, true}});
	options.setPackExcludeExtensions(engineStrings({"tmp", "ünï"}));
	options.setPackExcludeDirs(engineStrings({"cache/"}));
	options.setPackExcludeFiles(engineStrings({"notes.txt"}));
	options.setSystem(System::Linux);
	options.setLauncher(Launcher::ScriptFile);
	options.setConfiguration(BuildConfiguration::Development);
	options.setPrecision(Precision::Float);
	options.setVideoAPI(VideoAPI::Vulkan);
	options.setVideoDebug(VideoDebug::Messages);
	options.setBinary(Binary::Debug);
	options.setFullscreenMode(FullscreenMode::BorderlessWindow);
	options.setPrecompileShaders(false);
	options.setDeleteUnused(false);
	options.setPackEnabled(true);
	options.resetDirty();
	return options;
}

TEST(Options, ARoundTripKeepsEveryValue)
{
	const UserOptions written = changedOptions();
	const QJsonObject object = Options::serialize(written);
	// Through the file's text, as the options file holds it.
	const QJsonObject reread = QJsonDocument::fromJson(QJsonDocument(object).toJson()).object();

	UserOptions read;
	read.setSystem(System::Linux); // "os" is not read back: the engine decides it
	read.resetDirty();
	int fired = 0;
	read.EventInvokerMadeDirty.connect([&] { ++fired; });
	ASSERT_TRUE(Options::deserialize(read, reread));
	expectSameOptions(written, read);
	EXPECT_EQ(fired, 0) << "reading sets the members directly";
	EXPECT_FALSE(read.dirty);
}

TEST(Options, KeysAndValueForms)
{
	const QJsonObject object = Options::serialize(changedOptions());
	EXPECT_EQ(object.value("world").toString(), "0000000100000002000000030000000400000005");
	EXPECT_EQ(object.value("resolutions").toArray(), (QJsonArray{"1920;1080;16;9", "800;600;4;3"}));
	EXPECT_EQ(object.value("rules").toArray().at(1).toObject(), (QJsonObject{{"from", ""}, {"to", ""}}));
	EXPECT_EQ(object.value("vrmodes").toArray(), (QJsonArray{"OpenVR", "SIZE"}));
	EXPECT_EQ(object.value("full_screen").toString(), "BorderlessWindow");
	EXPECT_FALSE(object.contains("fullscreen"));
	EXPECT_EQ(object.value("os").toString(), "Linux");
	EXPECT_EQ(object.value("binary").toString(), "Debug");
	EXPECT_EQ(object.value("wildcards").toArray().at(1).toObject(),
		(QJsonObject{{"pattern", "*.mat"}, {"source", false}, {"primary", true}}));
	EXPECT_EQ(object.value("exclude_extensions").toArray(), (QJsonArray{"tmp", "ünï"}));
	EXPECT_EQ(object.size(), 29);

	const QJsonObject defaults = Options::serialize(UserOptions());
	EXPECT_EQ(defaults.value("binary").toString(), "Release") << "never DEFAULT";
	EXPECT_EQ(defaults.value("config").toString(), "Release");
	EXPECT_EQ(defaults.value("launcher").toString(), "BinaryFile");
	EXPECT_EQ(defaults.value("resolutions").toArray().size(), 23);
}

TEST(Options, EmptyValuesAreLeftOut)
{
	const QJsonObject object = Options::serialize(UserOptions());
	for (const char *key : {"name", "path", "world", "banner", "icon", "main_release", "main_dev", "main_debug", "args",
			 "extra_params"})
		EXPECT_FALSE(object.contains(key)) << key;
	for (const char *key : {"rules", "resolutions", "selected_res", "os", "launcher", "config", "precision", "vapi",
			 "vrmodes", "vdebug", "binary", "precompile", "full_screen", "delete_unused", "wildcards", "pack_enabled",
			 "exclude_extensions", "exclude_dirs", "exclude_files"})
		EXPECT_TRUE(object.contains(key)) << key;
	EXPECT_EQ(object.size(), 19);
}

TEST(Options, AFileWithOnlyANameFallsBackEverywhere)
{
	UserOptions options = changedOptions();
	QtMessages messages;
	ASSERT_TRUE(Options::deserialize(options, QJsonObject{{"name", "Only"}}));
	EXPECT_TRUE(messages.warnings().isEmpty()) << "missing keys are not worth a warning";
	EXPECT_EQ(options.name, "Only");
	EXPECT_TRUE(options.path.isEmpty() && options.main_release.isEmpty() && options.args.isEmpty());
	EXPECT_TRUE(options.world.isEmpty() && options.banner.isEmpty() && options.icon.isEmpty());
	EXPECT_TRUE(options.rules.isEmpty());
	EXPECT_TRUE(options.extra_params.isEmpty());
	EXPECT_TRUE(options.vrmodes.isEmpty());
	EXPECT_EQ(options.resolutions, default_resolutions());
	EXPECT_EQ(options.selected_res, 0);
	EXPECT_EQ(options.wildcards, default_asset_wildcards());
	EXPECT_TRUE(options.exclude_extensions.empty() && options.exclude_dirs.empty() && options.exclude_files.empty());
	expectDefaultChoices(options);
	EXPECT_EQ(options.os, System::Linux) << "not read";
}

TEST(Options, AnEmptyObjectIsRefusedAndChangesNothing)
{
	UserOptions options = changedOptions();
	const QJsonObject before = Options::serialize(options);
	QtMessages messages;
	EXPECT_FALSE(Options::deserialize(options, QJsonObject()));
	EXPECT_EQ(messages.warnings(), QStringList{"[Build Tool] Options::deserialize(): data is invalid."});
	EXPECT_EQ(Options::serialize(options), before);
}

TEST(Options, TheOlderFullscreenBoolWins)
{
	struct Row
	{
		QJsonObject object;
		FullscreenMode expected;
	};
	const Row rows[] = {
		{{{"fullscreen", true}, {"full_screen", "BorderlessWindow"}}, FullscreenMode::Enabled},
		{{{"fullscreen", false}, {"full_screen", "BorderlessWindow"}}, FullscreenMode::Disabled},
		{{{"full_screen", "BorderlessWindow"}}, FullscreenMode::BorderlessWindow},
		{{{"full_screen", "DEFAULT"}}, FullscreenMode::Disabled},
		{{{"name", "x"}}, FullscreenMode::Disabled},
	};
	for (const Row &row : rows)
	{
		UserOptions options;
		options.setFullscreenMode(FullscreenMode::Enabled);
		ASSERT_TRUE(Options::deserialize(options, row.object));
		EXPECT_EQ(options.fullscreen, row.expected) << QJsonDocument(row.object).toJson().toStdString();
	}
}

TEST(Options, ResolutionsInBothForms)
{
	struct Row
	{
		const char *name;
		QJsonArray resolutions;
		QVector<Resolution> expected;
	};
	const Resolution hd{QSize(1920, 1080), QSize(16, 9)};
	const QVector<Resolution> wide = default_21_9_resolutions();
	const Row rows[] = {
		{"strings: valid, no semicolons, zero sizes", {"1920;1080;16;9", "1920x1080", "0;0;16;9"}, {hd}},
		{"strings: empty parts, extra parts, negative, words",
			{"1920;;16;9", "1920;1080;16;9;1", "-1920;1080;16;9", "a;b;c;d", "1920;1080;16;9"}, {hd}},
		{"strings: none", {}, {}},
		{"objects: 16/9/1920 and n 0", {QJsonObject{{"n", 16}, {"d", 9}, {"w", 1920}}, QJsonObject{{"n", 0}, {"d", 9}, {"w", 1}}},
			{hd, wide[0], wide[1]}},
		{"objects: truncated height", {QJsonObject{{"n", 16}, {"d", 9}, {"w", 1366}}},
			{{QSize(1366, 768), QSize(16, 9)}, wide[0], wide[1]}},
		{"objects: negative and huge",
			{QJsonObject{{"n", 16}, {"d", -9}, {"w", 1920}}, QJsonObject{{"n", 1}, {"d", 2000000}, {"w", 2000000}}},
			{wide[0], wide[1]}},
	};
	for (const Row &row : rows)
	{
		UserOptions options;
		ASSERT_TRUE(Options::deserialize(options, QJsonObject{{"resolutions", row.resolutions}}));
		EXPECT_EQ(options.resolutions, row.expected) << row.name;
	}
}

TEST(Options, VrModesKeepEveryEntry)
{
	UserOptions options;
	QtMessages messages;
	ASSERT_TRUE(Options::deserialize(options, QJsonObject{{"vrmodes", QJsonArray{"OpenXR", "SIZE", "Quest", 3, "Varjo"}}}));
	EXPECT_EQ(options.vrmodes,
		(QList<VRMode>{VRMode::OpenXR, VRMode::SIZE, VRMode::Disabled, VRMode::Disabled, VRMode::Varjo}));
	EXPECT_EQ(messages.warnings().size(), 2);
	EXPECT_EQ(Options::serialize(options).value("vrmodes").toArray(),
		(QJsonArray{"OpenXR", "SIZE", "Disabled", "Disabled", "Varjo"}));
}

} // namespace
