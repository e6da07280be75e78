#include "LaunchCommand.h"
#include "LauncherConfig.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using launcher::LauncherConfig;
using launcher::Parameter;

namespace
{

const QByteArray config_json = R"({
    "main": {
        "name": "Demo",
        "build": "Development",
        "sdk_edition": "",
        "binary": "Development",
        "show": false,
        "paths": {"release": "bin/Demo_x64", "dev": "bin/Demo_x64_dev", "debug": "", "banner": "data/banner.png", "app_icon": ""},
        "cmd": {
            "args": ["-video_app", "auto", "-data_path", "../data/"],
            "params": [
                {"type": "Choice", "label": "Resolution", "value": 1, "items": [
                    {"text": "960x540 [16:9]", "arguments": ["-main_window_size", "960", "540"]},
                    {"text": "1280x720 [16:9]", "arguments": ["-main_window_size", "1280", "720"]}]},
                {"type": "Check", "label": "Extra", "value": 1, "on_args": ["-extra", ""]},
                {"type": "Check", "label": "Blank", "value": 1, "on_args": [""]}
            ]
        }
    }
})";

TEST(LauncherConfig, ReadsEveryField)
{
	QString error;
	const std::optional<LauncherConfig> config = launcher::parse_launcher_config(config_json, &error);
	ASSERT_TRUE(config) << error.toStdString();
	EXPECT_EQ(config->name, "Demo");
	EXPECT_EQ(config->build, "Development");
	EXPECT_EQ(config->binary, "Development");
	EXPECT_FALSE(config->show);
	EXPECT_EQ(config->release, "bin/Demo_x64");
	EXPECT_EQ(config->dev, "bin/Demo_x64_dev");
	EXPECT_EQ(config->banner, "data/banner.png");
	EXPECT_EQ(config->args, (QStringList{"-video_app", "auto", "-data_path", "../data/"}));
	ASSERT_EQ(config->params.size(), 3);
	EXPECT_EQ(config->params[0].type, Parameter::Type::Choice);
	EXPECT_EQ(config->params[0].items.size(), 2);
	EXPECT_EQ(config->params[1].on_args, (QStringList{"-extra", ""}));
}

TEST(LauncherConfig, RefusesWhatIsNotAConfiguration)
{
	const QByteArray cases[] = {"", "{", "[]", R"({"other": {}})", R"({"main": 3})"};
	for (const QByteArray &json : cases)
	{
		QString error;
		EXPECT_FALSE(launcher::parse_launcher_config(json, &error)) << json.constData();
		EXPECT_FALSE(error.isEmpty()) << json.constData();
	}
	QString error;
	EXPECT_FALSE(launcher::read_launcher_config(QStringLiteral("/nonexistent/Demo.lconfig"), &error));
	EXPECT_FALSE(error.isEmpty());
}

TEST(LauncherConfig, AnOversizedFileIsNotRead)
{
	TempFolder folder;
	QByteArray big = config_json;
	big.append(QByteArray(int(launcher::max_launcher_config_size) + 1 - big.size(), ' '));
	QString error;
	EXPECT_FALSE(launcher::read_launcher_config(folder.write("Demo.lconfig", big), &error));
	EXPECT_EQ(error, "it is larger than 16777216 bytes");
	EXPECT_TRUE(launcher::read_launcher_config(folder.write("Small.lconfig", config_json), &error));
}

TEST(LaunchCommand, ChosenParametersComeBeforeTheFixedArguments)
{
	const LauncherConfig config = *launcher::parse_launcher_config(config_json, nullptr);
	EXPECT_EQ(launcher::command_arguments(config),
		(QStringList{"-main_window_size", "1280", "720", "-extra", "", "-video_app", "auto", "-data_path", "../data/"}));

	struct Case
	{
		const char *name;
		int choice;
		int check;
		QStringList expected_head;
	};
	const Case cases[] = {
		{"no choice", -1, 0, {}},
		{"choice out of range", 2, 2, {}},
		{"first item, switch off", 0, 0, {"-main_window_size", "960", "540"}},
	};
	for (const Case &c : cases)
	{
		LauncherConfig changed = config;
		changed.params[0].value = c.choice;
		changed.params[1].value = c.check;
		changed.params[2].value = 0;
		EXPECT_EQ(launcher::command_arguments(changed), c.expected_head + config.args) << c.name;
	}
}

TEST(LaunchCommand, StartsTheExecutableOfTheBinaryKind)
{
	LauncherConfig config;
	config.release = QStringLiteral("bin/Demo_x64");
	config.dev = QStringLiteral("bin/Demo_x64_dev");
	config.debug = QStringLiteral("/abs/Demo_x64d");
	const struct
	{
		const char *binary;
		const char *expected;
	} cases[] = {
		{"Release", "/build/Demo/bin/Demo_x64"},
		{"Development", "/build/Demo/bin/Demo_x64_dev"},
		{"Debug", "/abs/Demo_x64d"},
		{"", "/build/Demo/bin/Demo_x64"},
	};
	for (const auto &c : cases)
	{
		config.binary = QString::fromLatin1(c.binary);
		EXPECT_EQ(launcher::application_path(config, QStringLiteral("/build/Demo")), c.expected) << c.binary;
	}
	config.release.clear();
	config.binary = QStringLiteral("Release");
	EXPECT_EQ(launcher::application_path(config, QStringLiteral("/build/Demo")), "/build/Demo/bin/Demo_x64_dev");
	EXPECT_EQ(launcher::application_path(LauncherConfig(), QStringLiteral("/build/Demo")), "");
	EXPECT_EQ(launcher::config_path_for(QStringLiteral("/build/Demo/Demo")), "/build/Demo/Demo.lconfig");
}

TEST(LaunchCommand, AMissingApplicationIsNotStarted)
{
	QString error;
	EXPECT_FALSE(launcher::start_application(QStringLiteral("/nonexistent/Demo_x64"), {}, &error));
	EXPECT_EQ(error, "/nonexistent/Demo_x64 not found");
}

} // namespace
