#include "QtMessages.h"
#include "QtPrinters.h"

#include <build_tool_core/Options.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace build;

struct Row
{
	const char *key;
	QJsonValue value;
	std::function<bool(const UserOptions &)> fell_back;
	const char *warning; // a text the warning holds
};

QJsonArray repeated(const QJsonValue &value, int count)
{
	QJsonArray array;
	for (int i = 0; i < count; ++i)
		array.append(value);
	return array;
}

TEST(BadInput, EveryKeyFallsBackWithAWarning)
{
	const Row rows[] = {
		{"name", 5, [](const UserOptions &o) { return o.name.isEmpty(); }, "\"name\" is a number, not a string"},
		{"path", QJsonArray{"/b"}, [](const UserOptions &o) { return o.path.isEmpty(); }, "\"path\" is a list"},
		{"main_release", QJsonObject{}, [](const UserOptions &o) { return o.main_release.isEmpty(); }, "\"main_release\""},
		{"main_dev", true, [](const UserOptions &o) { return o.main_dev.isEmpty(); }, "\"main_dev\""},
		{"main_debug", QJsonValue::Null, [](const UserOptions &o) { return o.main_debug.isEmpty(); }, "\"main_debug\" is null"},
		{"args", 1.5, [](const UserOptions &o) { return o.args.isEmpty(); }, "\"args\""},
		{"world", 42, [](const UserOptions &o) { return o.world.isEmpty(); }, "\"world\""},
		{"world", "guid://0000000100000002000000030000000400000005", [](const UserOptions &o) { return o.world.isEmpty(); },
			"is no GUID"},
		{"banner", "0000000100000002000000030000000400000005x", [](const UserOptions &o) { return o.banner.isEmpty(); },
			"\"banner\""},
		{"icon", "zz00000100000002000000030000000400000005", [](const UserOptions &o) { return o.icon.isEmpty(); },
			"\"icon\""},
		{"rules", "from;to", [](const UserOptions &o) { return o.rules.isEmpty(); }, "\"rules\" is a string, not a list"},
		{"rules", QJsonArray{1, QJsonObject{{"from", 2}, {"to", "t"}}},
			[](const UserOptions &o) { return o.rules == CopyRuleList{{"", ""}, {"", "t"}}; }, "an entry of \"rules\""},
		{"resolutions", 5, [](const UserOptions &o) { return o.resolutions == default_resolutions(); }, "\"resolutions\""},
		{"resolutions", QJsonArray{"0;0;0;0", "-1;-1;16;9"}, [](const UserOptions &o) { return o.resolutions.isEmpty(); },
			"2 entries of \"resolutions\""},
		{"resolutions", QJsonArray{QJsonObject{{"n", -16}, {"d", 9}, {"w", 1920}}, QJsonObject{{"n", "16"}}},
			[](const UserOptions &o) { return o.resolutions == default_21_9_resolutions(); }, "\"n\""},
		{"selected_res", "1", [](const UserOptions &o) { return o.selected_res == 0; }, "\"selected_res\""},
		{"selected_res", 1.5, [](const UserOptions &o) { return o.selected_res == 0; }, "not a whole number"},
		{"selected_res", 1e12, [](const UserOptions &o) { return o.selected_res == 0; }, "not a whole number"},
		{"extra_params", "none", [](const UserOptions &o) { return o.extra_params.isEmpty(); }, "\"extra_params\""},
		{"extra_params", QJsonArray{5},
			[](const UserOptions &o) { return o.extra_params.size() == 1 && o.extra_params[0].type == LauncherParameterType::None; },
			"parameter has unknown type"},
		{"extra_params", QJsonArray{QJsonObject{{"type", "Check"}, {"value", "on"}, {"on_args", QJsonArray{1, "-x"}}}},
			[](const UserOptions &o) {
				return o.extra_params.size() == 1 && o.extra_params[0].check.value == 0
					&& o.extra_params[0].check.on_args == QStringList{"-x"};
			},
			"\"value\""},
		{"launcher", "Script", [](const UserOptions &o) { return o.launcher == Launcher::BinaryFile; },
			"(\"Script\") is no key of Launcher"},
		{"launcher", 0, [](const UserOptions &o) { return o.launcher == Launcher::BinaryFile; }, "is not a key name"},
		{"config", "release", [](const UserOptions &o) { return o.config == BuildConfiguration::Release; }, "\"config\""},
		{"precision", "Single", [](const UserOptions &o) { return o.precision == Precision::Double; }, "\"precision\""},
		{"vapi", "OpenGL", [](const UserOptions &o) { return o.vapi == VideoAPI::Auto; }, "\"vapi\""},
		{"vdebug", 2, [](const UserOptions &o) { return o.vdebug == VideoDebug::Disabled; }, "\"vdebug\""},
		{"binary", "Releases", [](const UserOptions &o) { return o.binary == Binary::Release; }, "\"binary\""},
		{"vrmodes", "OpenVR", [](const UserOptions &o) { return o.vrmodes.isEmpty(); }, "\"vrmodes\""},
		{"precompile", "false", [](const UserOptions &o) { return o.precompile; }, "\"precompile\""},
		{"delete_unused", 0, [](const UserOptions &o) { return o.delete_unused; }, "\"delete_unused\""},
		{"pack_enabled", "yes", [](const UserOptions &o) { return !o.pack_enabled; }, "\"pack_enabled\""},
		{"fullscreen", "true", [](const UserOptions &o) { return o.fullscreen == FullscreenMode::Disabled; }, "\"fullscreen\""},
		{"full_screen", "Fullscreen", [](const UserOptions &o) { return o.fullscreen == FullscreenMode::Disabled; },
			"\"full_screen\""},
		{"wildcards", QJsonObject{}, [](const UserOptions &o) { return o.wildcards == default_asset_wildcards(); },
			"\"wildcards\""},
		{"wildcards", QJsonArray{QJsonObject{{"pattern", 1}, {"source", "yes"}}},
			[](const UserOptions &o) { return o.wildcards == AssetWildcardList{{"", false, false}}; }, "\"pattern\""},
		{"exclude_extensions", "cache", [](const UserOptions &o) { return o.exclude_extensions.empty(); },
			"\"exclude_extensions\""},
		{"exclude_dirs", QJsonArray{"a/", 1},
			[](const UserOptions &o) { return o.exclude_dirs == Orvanta::Vector<Orvanta::String>{"a/"}; },
			"an entry of \"exclude_dirs\""},
		{"exclude_files", repeated("f", 20001),
			[](const UserOptions &o) { return o.exclude_files.size() == 10000; },
			"\"exclude_files\" holds 20001 entries; only the first 10000 are read."},
		{"resolutions", repeated("1920;1080;16;9", 20000),
			[](const UserOptions &o) { return o.resolutions.size() == 10000; }, "\"resolutions\" holds 20000 entries"},
	};
	for (const Row &row : rows)
	{
		const QJsonObject object{{row.key, row.value}};
		const std::string shown = QJsonDocument(object).toJson(QJsonDocument::Compact).left(120).toStdString();
		UserOptions options;
		QtMessages messages;
		ASSERT_TRUE(Options::deserialize(options, object)) << shown;
		EXPECT_TRUE(row.fell_back(options)) << shown;
		const QStringList warnings = messages.warnings();
		EXPECT_FALSE(warnings.isEmpty()) << shown;
		EXPECT_TRUE(warnings.join('\n').contains(row.warning)) << shown << "\n" << warnings.join('\n').toStdString();
		for (const QString &warning : warnings)
			EXPECT_TRUE(warning.startsWith("[Build Tool] ")) << warning.toStdString();
	}
}

TEST(BadInput, ValidValuesOfTheRightTypeAreQuiet)
{
	const QJsonObject object{
		{"name", "Demo"},
		{"world", "0000000100000002000000030000000400000005"},
		{"selected_res", 2},
		{"precompile", false},
		{"config", "DEFAULT"},
		{"vrmodes", QJsonArray{"OpenVR"}},
		{"resolutions", QJsonArray{"1920;1080;16;9"}},
		{"exclude_files", QJsonArray{"a.txt"}},
	};
	UserOptions options;
	QtMessages messages;
	ASSERT_TRUE(Options::deserialize(options, object));
	EXPECT_EQ(messages.count(), 0) << messages.warnings().join('\n').toStdString();
	EXPECT_EQ(options.selected_res, 2);
	EXPECT_FALSE(options.precompile);
	EXPECT_EQ(options.world, Orvanta::OGUID(1, 2, 3, 4, 5));
}

} // namespace
