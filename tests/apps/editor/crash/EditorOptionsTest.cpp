#include "crash/EditorOptions.h"

#include <gtest/gtest.h>

using OrvantaEditor::EditorOptions;
using OrvantaEditor::scan_editor_options;

namespace
{

const char *const no_value_full_memory =
	"The option \"-editor_dump_full_process_memory\" has no value and is ignored.";
const char *const no_value_crash_path = "The option \"-editor_crash_dump_file_path\" has no value and is ignored.";

struct OptionCase
{
	const char *name;
	QStringList arguments; // after the program
	bool full_memory;
	const char *crash_path;
	QStringList warnings;
};

void PrintTo(const OptionCase &c, std::ostream *out)
{
	*out << c.name;
}

class EditorOptionScan : public ::testing::TestWithParam<OptionCase>
{
};

TEST_P(EditorOptionScan, ReadsTheTwoOptions)
{
	const OptionCase &c = GetParam();
	const EditorOptions options = scan_editor_options(QStringList{QStringLiteral("/opt/editor/OrvantaEditor")} + c.arguments);
	EXPECT_EQ(options.full_memory_dumps, c.full_memory);
	EXPECT_EQ(options.crash_dump_file_path, QString::fromUtf8(c.crash_path));
	EXPECT_EQ(options.warnings, c.warnings);
}

const QString full = QStringLiteral("-editor_dump_full_process_memory");
const QString path = QStringLiteral("-editor_crash_dump_file_path");

INSTANTIATE_TEST_SUITE_P(Table, EditorOptionScan,
	::testing::Values(
		OptionCase{"NoArguments", {}, false, "", {}},
		OptionCase{"FullMemoryOne", {full, "1"}, true, "", {}},
		OptionCase{"FullMemoryTrueTwoDashes", {"--editor_dump_full_process_memory", "true"}, true, "", {}},
		OptionCase{"FullMemoryTRUE", {full, "TRUE"}, true, "", {}},
		OptionCase{"ManyDashes", {"----editor_dump_full_process_memory", "1"}, true, "", {}},
		OptionCase{"FullMemoryTrueCapitalisedIsOff", {full, "True"}, false, "", {}},
		OptionCase{"FullMemoryYesIsOff", {full, "yes"}, false, "", {}},
		OptionCase{"FullMemoryZeroIsOff", {full, "0"}, false, "", {}},
		OptionCase{"FullMemoryEmptyValueIsOff", {full, ""}, false, "", {}},
		OptionCase{"FullMemoryValueWithSpaceIsOff", {full, "1 "}, false, "", {}},
		OptionCase{"FullMemoryLastHasNoValue", {full}, false, "", {no_value_full_memory}},
		OptionCase{"LaterFullMemoryWinsOff", {full, "1", full, "0"}, false, "", {}},
		OptionCase{"LaterFullMemoryWinsOn", {full, "0", "--editor_dump_full_process_memory", "true"}, true, "", {}},
		OptionCase{"CrashPathCaptured", {path, "/tmp/dumps/editor_crash_dump_7a3c90e4.dmp"}, false,
			"/tmp/dumps/editor_crash_dump_7a3c90e4.dmp", {}},
		OptionCase{"CrashPathWithSpacesAndUnicode", {path, QStringLiteral("/tmp/Ordner mit Leerzeichen/дамп.dmp")}, false,
			"/tmp/Ordner mit Leerzeichen/дамп.dmp", {}},
		OptionCase{"LaterCrashPathWins", {path, "/a.dmp", "--editor_crash_dump_file_path", "/b.dmp"}, false, "/b.dmp", {}},
		OptionCase{"LaterEmptyCrashPathLeavesReportMode", {path, "/a.dmp", path, ""}, false, "", {}},
		OptionCase{"CrashPathLastHasNoValue", {path}, false, "", {no_value_crash_path}},
		OptionCase{"CrashPathNeverTakesThePlatformOption", {path, "-platform", "xcb"}, false, "", {no_value_crash_path}},
		OptionCase{"ValuelessOptionDoesNotEatTheNextOption", {path, full, "1"}, true, "", {no_value_crash_path}},
		OptionCase{"ValuelessRepeatKeepsTheEarlierValue", {path, "/a.dmp", path}, false, "/a.dmp", {no_value_crash_path}},
		OptionCase{"BothOptions", {"project.project", full, "TRUE", "-engine_log", "log.txt", path, "/d.dmp"}, true,
			"/d.dmp", {}},
		OptionCase{"EntryWithoutDashIsNotAnOption", {"editor_dump_full_process_memory", "1"}, false, "", {}},
		OptionCase{"ConsumedValueIsNotScannedAgain", {path, "editor_dump_full_process_memory", "1"}, false,
			"editor_dump_full_process_memory", {}},
		OptionCase{"NameMustMatchExactly", {"-editor_dump_full_process_memoryX", "1", "-Editor_crash_dump_file_path", "/x"},
			false, "", {}},
		OptionCase{"DashesAloneAreNotOptions", {"-", "--", "1"}, false, "", {}}),
	[](const ::testing::TestParamInfo<OptionCase> &info) { return info.param.name; });

TEST(EditorOptionScanProgram, TheProgramEntryIsNeverAnOption)
{
	const EditorOptions options = scan_editor_options({QStringLiteral("-editor_crash_dump_file_path"), QStringLiteral("x")});
	EXPECT_EQ(options.crash_dump_file_path, QString());
	EXPECT_TRUE(options.warnings.isEmpty());
	EXPECT_EQ(scan_editor_options({}).crash_dump_file_path, QString());
}

} // namespace
