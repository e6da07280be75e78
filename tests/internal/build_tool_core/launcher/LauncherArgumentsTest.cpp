#include <build_tool_core/UserOptions.h>
#include <build_tool_core/launcher/LauncherArguments.h>
#include <build_tool_core/pipeline/BuildPaths.h>

#include <Orvanta/FileSystem.h>

#include "QtMessages.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace build;

namespace
{

QStringList item_texts(const LauncherParameter &parameter)
{
	QStringList texts;
	for (const LauncherParameterItem &item : parameter.choice.items)
		texts.append(item.text);
	return texts;
}

UserOptions plain_options()
{
	UserOptions options;
	options.resolutions.clear();
	options.vrmodes.clear();
	options.config = BuildConfiguration::Release;
	options.fullscreen = FullscreenMode::Disabled;
	options.vapi = VideoAPI::Auto;
	options.args = QStringLiteral("-console_command \"world_load a b\" -x");
	return options;
}

TEST(LauncherArguments, TheDefaultCommandLine)
{
	const LauncherArguments arguments = make_launcher_parameters(plain_options(), BuildPaths());
	EXPECT_EQ(convertToArgs(arguments),
		(QStringList{"-main_window_borders", "1", "-main_window_fullscreen", "0", "-video_app", "auto", "-sound_app", "auto",
			"-data_path", "../data/", "-console_command", "world_load a b", "-x"}));
}

TEST(LauncherArguments, DataPathClimbsOutOfTheBinariesFolder)
{
	BuildPaths paths;
	EXPECT_EQ(launcher_data_path(paths), "../data/");
	paths.bin_dir = QStringLiteral("bin/x64/");
	EXPECT_EQ(launcher_data_path(paths), "../../data/");
	paths.bin_dir.clear();
	EXPECT_EQ(launcher_data_path(paths), "data/");

	QtMessages messages;
	const QStringList args = launcher_fixed_args(VideoAPI::Vulkan, Orvanta::OGUID(), QString(), QString());
	EXPECT_EQ(args, (QStringList{"-video_app", "vulkan", "-sound_app", "auto"}));
	EXPECT_EQ(messages.debug(), QStringList{"[Build Tool] Data path is empty!"});
}

TEST(LauncherArguments, VideoApiNames)
{
	const std::pair<VideoAPI, const char *> cases[] = {
		{VideoAPI::Auto, "auto"}, {VideoAPI::DX11, "direct3d11"}, {VideoAPI::DX12, "direct3d12"}, {VideoAPI::Vulkan, "vulkan"}};
	for (const auto &[api, name] : cases)
		EXPECT_EQ(launcher_fixed_args(api, {}, {}, "../data/").at(1), name);
}

TEST(LauncherArguments, TheBuiltInParameters)
{
	UserOptions options = plain_options();
	options.vrmodes = {VRMode::OpenXR};
	QVector<LauncherParameter> params = launcher_parameters(options);
	ASSERT_EQ(params.size(), 2);
	EXPECT_EQ(params[0].choice.label, "VR Mode");
	EXPECT_EQ(item_texts(params[0]), (QStringList{"Disabled", "OpenXR"}));
	EXPECT_EQ(params[0].choice.items[1].arguments, (QStringList{"-vr_app", "openxr"}));
	EXPECT_EQ(params[0].choice.value, 1);
	EXPECT_EQ(params[1].choice.label, "Fullscreen");
	EXPECT_EQ(item_texts(params[1]), (QStringList{"Disabled", "Enabled", "Borderless Window"}));

	options.vrmodes = {VRMode::Disabled};
	options.config = BuildConfiguration::Development;
	options.vdebug = VideoDebug::Asserts;
	options.fullscreen = FullscreenMode::Enabled;
	options.resolutions = {Resolution{{1280, 720}, {16, 9}}, Resolution{{1024, 768}, {4, 3}}};
	options.selected_res = 1;
	LauncherParameter extra;
	extra.type = LauncherParameterType::Check;
	extra.check.label = QStringLiteral("Extra");
	options.extra_params = {extra};
	params = launcher_parameters(options);
	ASSERT_EQ(params.size(), 4);
	EXPECT_EQ(params[0], extra);
	EXPECT_EQ(params[1].choice.label, "Resolution");
	EXPECT_EQ(item_texts(params[1]), (QStringList{"1280x720 [16:9]", "1024x768 [4:3]"}));
	EXPECT_EQ(params[1].choice.items[1].arguments,
		(QStringList{"-main_window_fullscreen_display_mode", "1", "-main_window_size", "1024", "768"}));
	EXPECT_EQ(params[1].choice.value, 1);
	EXPECT_EQ(params[2].choice.value, 1);
	EXPECT_EQ(params[2].choice.items[1].arguments, (QStringList{"-main_window_borders", "1", "-main_window_fullscreen", "1"}));
	EXPECT_EQ(params[2].choice.items[2].arguments, (QStringList{"-main_window_borders", "0", "-main_window_fullscreen", "0"}));
	EXPECT_EQ(params[3].choice.label, "Video Debug");
	EXPECT_EQ(item_texts(params[3]), (QStringList{"Disabled", "Messages", "Asserts"}));
	EXPECT_EQ(params[3].choice.items[2].arguments, (QStringList{"-video_debug", "2"}));
	EXPECT_EQ(params[3].choice.value, 2);
}

TEST(LauncherArguments, ConvertToArgs)
{
	LauncherParameter choice;
	choice.type = LauncherParameterType::Choice;
	choice.choice.label = QStringLiteral("Pick");
	choice.choice.items = {{"a", {"-a"}}, {"b", {"-b", "2"}}};
	LauncherParameter check;
	check.type = LauncherParameterType::Check;
	check.check.label = QStringLiteral("Switch");
	check.check.off_args = QStringList{"-off"};
	check.check.on_args = QStringList{"-on", ""};
	LauncherParameter blank = check;
	blank.check.on_args = QStringList{"", ""};

	const struct
	{
		const char *name;
		int choice;
		int check;
		int blank;
		QStringList expected;
		QString warning;
	} cases[] = {
		{"nothing chosen", -1, -1, 1, {"-fixed"}, {}},
		{"in range", 1, 0, 1, {"-b", "2", "-off", "-fixed"}, {}},
		{"a mix of empty and non-empty is kept whole", 0, 1, 1, {"-a", "-on", "", "-fixed"}, {}},
		{"choice out of range", 2, -1, 1, {"-fixed"},
			"[Build Tool] convertToArgs, the Choice parameter has an invalid index (Pick)."},
		{"check in a state it cannot have", -1, 2, 0, {"-off", "-fixed"},
			"[Build Tool] convertToArgs, the Check parameter has an invalid state (Switch)."},
	};
	for (const auto &c : cases)
	{
		LauncherArguments arguments;
		arguments.fixed_args = QStringList{"-fixed"};
		choice.choice.value = c.choice;
		check.check.value = c.check;
		blank.check.value = c.blank;
		blank.check.off_args = QStringList{"-off"};
		arguments.params = {choice, check, blank, LauncherParameter()};
		QtMessages messages;
		EXPECT_EQ(convertToArgs(arguments), c.expected) << c.name;
		EXPECT_EQ(messages.warnings(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning}) << c.name;
	}
}

TEST(LauncherArguments, WorldCommand)
{
	TempFolder folder;
	folder.write("data/worlds/start.world", "{}");
	folder.write("data/worlds/say \"hi\".world", "{}");
	Orvanta::FileSystem::setDataPath((folder.file("data") + "/").toUtf8().constData());
	const Orvanta::OGUID start(1, 2, 3, 4, 5);
	const Orvanta::OGUID quoted(1, 2, 3, 4, 6);
	ASSERT_TRUE(Orvanta::FileSystem::addGUID((folder.file("data/worlds/start.world")).toUtf8().constData(), start));
	ASSERT_TRUE(Orvanta::FileSystem::addGUID((folder.file("data/worlds/say \"hi\".world")).toUtf8().constData(), quoted));

	EXPECT_EQ(world_load_command(start), "world_load \"worlds/start\"");
	EXPECT_EQ(world_load_command(Orvanta::OGUID()), "");
	EXPECT_EQ(world_load_command(Orvanta::OGUID(9, 9, 9, 9, 9)), "");
	QtMessages messages;
	EXPECT_EQ(world_load_command(quoted), "");
	EXPECT_EQ(messages.warnings().size(), 1);

	const QStringList args = launcher_fixed_args(VideoAPI::Auto, start, QString(), "../data/");
	EXPECT_EQ(args, (QStringList{"-video_app", "auto", "-sound_app", "auto", "-console_command", "world_load \"worlds/start\"",
		"-data_path", "../data/"}));
	Orvanta::FileSystem::setDataPath("");
}

} // namespace
