#include "presenter/EngineArguments.h"

#include "TempFolder.h"

#include <Orvanta/Log.h>

#include <QDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace OrvantaEditor;

namespace
{

std::vector<std::string> to_std(const ArgumentList &list)
{
	std::vector<std::string> result;
	for (const Orvanta::String &s : list)
		result.push_back(s.get());
	return result;
}

ArgumentList to_list(const std::vector<std::string> &items)
{
	ArgumentList list;
	for (const std::string &s : items)
		list.append(s.c_str());
	return list;
}

ArgumentList run(std::vector<std::string> user, EngineArgumentSettings settings = editor_engine_argument_settings())
{
	user.insert(user.begin(), "/opt/editor/bin/OrvantaEditor");
	std::vector<char *> argv;
	for (std::string &s : user)
		argv.push_back(&s[0]);
	return make_engine_arguments(static_cast<int>(argv.size()), argv.data(), settings);
}

std::string joined(const ArgumentList &list)
{
	std::string text;
	for (int i = 1; i < list.size(); ++i)
		text += (i > 1 ? " " : "") + std::string(list[i].get());
	return text;
}

const std::string default_tail = "-engine_log editor_log.txt -system_script core/orvanta.osc -boot_config "
								 "configs/editor.boot -extern_plugin "
								 "OrvantaFbxImporter,OrvantaGLTFImporter,OrvantaUsdExchanger "
								 "-boot_config_autosave 0 -main_window 0 -auto_quit 0 -dpi_awareness -1 -skip_guidsdb";

struct CommandLineCase
{
	const char *name;
	std::vector<std::string> user;
	std::string expected;
};

class MakeEngineArguments : public ::testing::TestWithParam<CommandLineCase>
{};

TEST_P(MakeEngineArguments, BuildsTheEngineCommandLine)
{
	EXPECT_EQ(joined(run(GetParam().user)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, MakeEngineArguments,
	::testing::Values(
		CommandLineCase{"no_user_options", {}, default_tail},
		CommandLineCase{"user_log_kept", {"-engine_log", "my.txt"},
			"-engine_log my.txt -system_script core/orvanta.osc -boot_config configs/editor.boot -extern_plugin "
			"OrvantaFbxImporter,OrvantaGLTFImporter,OrvantaUsdExchanger -boot_config_autosave 0 -main_window 0 "
			"-auto_quit 0 -dpi_awareness -1 -skip_guidsdb"},
		CommandLineCase{"double_dash_log_kept", {"--engine_log", "my.txt"},
			"--engine_log my.txt -system_script core/orvanta.osc -boot_config configs/editor.boot -extern_plugin "
			"OrvantaFbxImporter,OrvantaGLTFImporter,OrvantaUsdExchanger -boot_config_autosave 0 -main_window 0 "
			"-auto_quit 0 -dpi_awareness -1 -skip_guidsdb"},
		CommandLineCase{"plugin_merged_after_user_plugin", {"-extern_plugin", "MyPlugin"},
			"-extern_plugin MyPlugin,OrvantaFbxImporter,OrvantaGLTFImporter,OrvantaUsdExchanger -engine_log "
			"editor_log.txt -system_script core/orvanta.osc -boot_config configs/editor.boot "
			"-boot_config_autosave 0 -main_window 0 -auto_quit 0 -dpi_awareness -1 -skip_guidsdb"},
		CommandLineCase{"plugin_already_named_keeps_its_place", {"-extern_plugin", "OrvantaGLTFImporter"},
			"-extern_plugin OrvantaGLTFImporter,OrvantaFbxImporter,OrvantaUsdExchanger -engine_log editor_log.txt "
			"-system_script core/orvanta.osc -boot_config configs/editor.boot -boot_config_autosave 0 -main_window 0 "
			"-auto_quit 0 -dpi_awareness -1 -skip_guidsdb"},
		CommandLineCase{"all_plugins_present_untouched",
			{"-extern_plugin", "OrvantaUsdExchanger,OrvantaFbxImporter,OrvantaGLTFImporter"},
			"-extern_plugin OrvantaUsdExchanger,OrvantaFbxImporter,OrvantaGLTFImporter -engine_log editor_log.txt "
			"-system_script core/orvanta.osc -boot_config configs/editor.boot -boot_config_autosave 0 -main_window 0 "
			"-auto_quit 0 -dpi_awareness -1 -skip_guidsdb"},
		CommandLineCase{"user_auto_quit_kept", {"-auto_quit", "1"},
			"-auto_quit 1 -engine_log editor_log.txt -system_script core/orvanta.osc -boot_config "
			"configs/editor.boot -extern_plugin OrvantaFbxImporter,OrvantaGLTFImporter,OrvantaUsdExchanger "
			"-boot_config_autosave 0 -main_window 0 -dpi_awareness -1 -skip_guidsdb"},
		CommandLineCase{"dpi_awareness_always_appended", {"-dpi_awareness", "2"},
			"-dpi_awareness 2 " + default_tail},
		CommandLineCase{"double_dash_main_window_counts", {"--main_window", "1"},
			"--main_window 1 -engine_log editor_log.txt -system_script core/orvanta.osc -boot_config "
			"configs/editor.boot -extern_plugin OrvantaFbxImporter,OrvantaGLTFImporter,OrvantaUsdExchanger "
			"-boot_config_autosave 0 -auto_quit 0 -dpi_awareness -1 -skip_guidsdb"},
		// A dangling option never swallows the next option as its value.
		CommandLineCase{"dangling_plugin_option_dropped", {"-extern_plugin"}, default_tail},
		CommandLineCase{"dangling_log_option_replaced", {"-engine_log"}, default_tail},
		CommandLineCase{"log_option_before_another_option", {"-engine_log", "-auto_quit", "1"},
			"-auto_quit 1 -engine_log editor_log.txt -system_script core/orvanta.osc -boot_config "
			"configs/editor.boot -extern_plugin OrvantaFbxImporter,OrvantaGLTFImporter,OrvantaUsdExchanger "
			"-boot_config_autosave 0 -main_window 0 -dpi_awareness -1 -skip_guidsdb"},
		CommandLineCase{"non_ascii_value_passes", {"-data_path", "/home/j\xc3\xbcrgen/proj\xff"},
			"-data_path /home/j\xc3\xbcrgen/proj\xff " + default_tail}),
	[](const ::testing::TestParamInfo<CommandLineCase> &info) { return std::string(info.param.name); });

TEST(MakeEngineArguments, KeepsTheProgramPathFirst)
{
	EXPECT_EQ(std::string(run({})[0].get()), "/opt/editor/bin/OrvantaEditor");
}

TEST(MakeEngineArguments, EmptyRecordFieldsAddNothing)
{
	EngineArgumentSettings settings; // a new record: every field empty or "leave alone"
	EXPECT_EQ(joined(run({}, settings)), "-dpi_awareness -1");
	settings = editor_engine_argument_settings();
	settings.boot_config = "";
	EXPECT_EQ(joined(run({}, settings)).find("-boot_config "), std::string::npos);
}

TEST(MakeEngineArguments, NullBackEndsOnlyWhenAbsent)
{
	EngineArgumentSettings settings;
	settings.video_app_null = true;
	settings.sound_app_null = true;
	EXPECT_EQ(joined(run({"-video_app", "vulkan"}, settings)), "-video_app vulkan -sound_app null -dpi_awareness -1");
}

TEST(FindArgument, MatchesOnlyTheExactNameAfterDashes)
{
	struct Row
	{
		const char *entry;
		int expected;
	};
	const Row rows[] = {{"x", -1}, {"-x", 0}, {"--x", 0}, {"---x", 0}, {"-X", -1}, {"-xy", -1}, {"-", -1}};
	for (const Row &row : rows)
		EXPECT_EQ(find_argument(to_list({row.entry}), "-x"), row.expected) << row.entry;
	EXPECT_EQ(find_argument(to_list({"a", "b", "--x", "-x"}), "-x"), 2);
}

TEST(JoinStrings, SeparatesWithoutEdges)
{
	EXPECT_EQ(std::string(join_strings(to_list({}), ",").get()), "");
	EXPECT_EQ(std::string(join_strings(to_list({"a"}), ",").get()), "a");
	EXPECT_EQ(std::string(join_strings(to_list({"a", "b", "c"}), ", ").get()), "a, b, c");
}

struct CorrectionCase
{
	std::vector<std::string> input;
	std::vector<std::string> expected;
	const char *logged; // substring of the logged line, or "" for none
};

TEST(CorrectUnsupportedEngineOptions, RewritesOffscreenAndVrModes)
{
	const CorrectionCase cases[] = {
		{{"-video_offscreen", "1"}, {"-video_offscreen", "0"},
			"OrvantaEditor does not support offscreen rendering, resetting offscreen to 0\n"},
		{{"-video_offscreen", "0"}, {"-video_offscreen", "0"}, ""},
		{{"-video_offscreen"}, {"-video_offscreen"}, ""},
		{{"--vr_app", "openvr"}, {"--vr_app", "null"},
			"OrvantaEditor does not support 'openvr' and 'openxr'  VR modes, resetting mode to null\n"},
		{{"-vr_app", "openxr"}, {"-vr_app", "null"}, "VR modes"},
		{{"-vr_app", "auto"}, {"-vr_app", "null"}, "VR modes"},
		{{"-vr_app", "varjo"}, {"-vr_app", "varjo"}, ""},
	};
	for (const CorrectionCase &c : cases)
	{
		std::vector<std::string> lines;
		const int id = Orvanta::Log::addListener(
			[&lines](Orvanta::Log::Level, const char *text) { lines.push_back(text); });
		ArgumentList arguments = to_list(c.input);
		correct_unsupported_engine_options(arguments);
		Orvanta::Log::removeListener(id);

		EXPECT_EQ(to_std(arguments), c.expected) << c.input[0];
		if (std::string(c.logged).empty())
			EXPECT_TRUE(lines.empty()) << c.input[0];
		else
		{
			ASSERT_EQ(lines.size(), 1u) << c.input[0];
			EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
		}
	}
}

// An installed editor (bin/ with its shipped data), its own project's data folder and another one.
TEST(ResolveSystemScript, TakesTheShippedScriptOnlyWhenTheEnginesDataFolderLacksIt)
{
	TempFolder folder;
	folder.write(QStringLiteral("bin/editor_data/core/orvanta.osc"), "engine_version_info\n");
	folder.write(QStringLiteral("data/core/orvanta.osc"), "# the project's\n");
	QDir().mkpath(folder.file(QStringLiteral("bare")));
	const std::string bin = folder.file(QStringLiteral("bin")).toStdString() + "/";
	const std::string bare = folder.file(QStringLiteral("bare")).toStdString();
	const std::string shipped = bin + "editor_data/core/orvanta.osc";
	const struct
	{
		const char *what;
		std::vector<std::string> user;
		std::string script; // what the engine is given
	} cases[] = {
		{"the data folder beside the binaries has it", {}, "core/orvanta.osc"},
		{"a data folder without it", {"-data_path", bare}, shipped},
		{"the engine takes the last data path", {"-data_path", folder.file("data").toStdString(), "--data_path", bare},
			shipped},
		{"the user's own script", {"-data_path", bare, "-system_script", "scripts/mine.osc"}, "scripts/mine.osc"},
	};
	for (const auto &c : cases)
	{
		ArgumentList arguments = run(c.user);
		resolve_system_script(arguments, QString::fromStdString(bin + "editor_data"), QString::fromStdString(bin));
		const int index = find_argument(arguments, "-system_script");
		ASSERT_GE(index, 0) << c.what;
		EXPECT_EQ(std::string(arguments[index + 1].get()), c.script) << c.what;
	}
	EXPECT_EQ(engine_data_folder(run({}), QString::fromStdString(bin)), folder.file(QStringLiteral("data/")));
}

} // namespace
