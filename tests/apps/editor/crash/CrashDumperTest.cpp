#include "CrashTestSupport.h"
#include "TempFolder.h"
#include "crash/CrashDumper.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>

using OrvantaEditor::CrashDumper;

namespace
{

Orvanta::String engine(const QString &text)
{
	return Orvanta::String(text.toUtf8().toStdString());
}

QStringList describe(const Orvanta::Vector<CrashDumper::DumpFileStep> &steps)
{
	QStringList lines;
	for (const CrashDumper::DumpFileStep &step : steps)
		lines.append(QStringLiteral("%1 -> %2").arg(QString::fromUtf8(step.from.get()), QString::fromUtf8(step.to.get())));
	return lines;
}

// --- the rename list ---

struct StepsCase
{
	const char *name;
	const char *folder;
	const char *newest;
	int kept;
	QStringList expected;
};

void PrintTo(const StepsCase &c, std::ostream *out)
{
	*out << c.name;
}

class CrashDumperRotationSteps : public ::testing::TestWithParam<StepsCase>
{
};

TEST_P(CrashDumperRotationSteps, NameTheRenamesInOrder)
{
	const StepsCase &c = GetParam();
	EXPECT_EQ(describe(CrashDumper::rotation_steps(c.folder, c.newest, c.kept)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CrashDumperRotationSteps,
	::testing::Values(
		StepsCase{"FiveKept", "/d/", "/d/editor_crash_dump_7a3c90e4.dmp", 5,
			{"/d/editor_crash_dump_7a3c90e4_4.dmp -> ", "/d/editor_crash_dump_7a3c90e4_3.dmp -> /d/editor_crash_dump_7a3c90e4_4.dmp",
				"/d/editor_crash_dump_7a3c90e4_2.dmp -> /d/editor_crash_dump_7a3c90e4_3.dmp",
				"/d/editor_crash_dump_7a3c90e4_1.dmp -> /d/editor_crash_dump_7a3c90e4_2.dmp",
				"/d/editor_crash_dump_7a3c90e4_0.dmp -> /d/editor_crash_dump_7a3c90e4_1.dmp",
				"/d/editor_crash_dump_7a3c90e4.dmp -> /d/editor_crash_dump_7a3c90e4_0.dmp"}},
		StepsCase{"OneKept", "/d/", "/d/dump.dmp", 1, {"/d/dump_0.dmp -> ", "/d/dump.dmp -> /d/dump_0.dmp"}},
		StepsCase{"NoneKeptDeletesTheNewest", "/d/", "/d/dump.dmp", 0, {"/d/dump.dmp -> "}},
		StepsCase{"NegativeKeptDeletesTheNewest", "/d/", "/d/dump.dmp", -2, {"/d/dump.dmp -> "}},
		StepsCase{"FolderWithoutSeparator", "/d", "/d/dump.dmp", 1, {"/d/dump_0.dmp -> ", "/d/dump.dmp -> /d/dump_0.dmp"}},
		StepsCase{"NoExtension", "/d/", "/d/dump", 2, {"/d/dump_1 -> ", "/d/dump_0 -> /d/dump_1", "/d/dump -> /d/dump_0"}},
		StepsCase{"ExtensionIsAfterTheLastDot", "/d/", "/d/a.b.dmp", 1, {"/d/a.b_0.dmp -> ", "/d/a.b.dmp -> /d/a.b_0.dmp"}}),
	[](const ::testing::TestParamInfo<StepsCase> &info) { return info.param.name; });

// --- rotation on disk ---

using Files = std::map<QString, QByteArray>;

struct RotateCase
{
	const char *name;
	Files before;
	int kept;
	Files after;
};

void PrintTo(const RotateCase &c, std::ostream *out)
{
	*out << c.name;
}

class CrashDumperRotateDumps : public ::testing::TestWithParam<RotateCase>
{
};

TEST_P(CrashDumperRotateDumps, MakesRoomForTheNewDump)
{
	const RotateCase &c = GetParam();
	TempFolder folder;
	for (const auto &file : c.before)
		folder.write(file.first, file.second);

	CrashDumper::rotate_dumps(engine(folder.path() + "/"), engine(folder.file("d.dmp")), c.kept);

	EXPECT_EQ(files_in(folder.path()), c.after);
}

INSTANTIATE_TEST_SUITE_P(Table, CrashDumperRotateDumps,
	::testing::Values(
		RotateCase{"AllPresent",
			{{"d.dmp", "new"}, {"d_0.dmp", "0"}, {"d_1.dmp", "1"}, {"d_2.dmp", "2"}, {"d_3.dmp", "3"}, {"d_4.dmp", "4"}}, 5,
			{{"d_0.dmp", "new"}, {"d_1.dmp", "0"}, {"d_2.dmp", "1"}, {"d_3.dmp", "2"}, {"d_4.dmp", "3"}}},
		RotateCase{"GapsAreSkipped", {{"d.dmp", "new"}, {"d_0.dmp", "0"}, {"d_2.dmp", "2"}, {"d_4.dmp", "4"}}, 5,
			{{"d_0.dmp", "new"}, {"d_1.dmp", "0"}, {"d_3.dmp", "2"}}},
		RotateCase{"NoNewestShiftsTheOthers", {{"d_0.dmp", "0"}}, 5, {{"d_1.dmp", "0"}}},
		RotateCase{"NoneKeptDeletesOnlyTheNewest", {{"d.dmp", "new"}, {"d_0.dmp", "0"}}, 0, {{"d_0.dmp", "0"}}},
		RotateCase{"OtherFilesAreLeftAlone", {{"d.dmp", "new"}, {"d_9.dmp", "9"}, {"e_0.dmp", "e"}}, 2,
			{{"d_0.dmp", "new"}, {"d_9.dmp", "9"}, {"e_0.dmp", "e"}}}),
	[](const ::testing::TestParamInfo<RotateCase> &info) { return info.param.name; });

// --- dumps left by other builds ---

const Files stale_cleanup_fixture = {{"editor_crash_dump_deadbeef.dmp", "other build"},
	{"editor_crash_dump_deadbeef_3.dmp", "other build, older"}, {"editor_crash_dump_.dmp", "no revision"},
	{"editor_crash_dump_7a3c90e4.dmp", "this build"}, {"editor_crash_dump_7a3c90e4_2.dmp", "this build, older"},
	{"editor_crash_dump_x.txt", "not a dump"}, {"foo.dmp", "someone else's"},
	{"EDITOR_CRASH_DUMP_deadbeef.dmp", "prefix differs in case"}, {"editor_crash_dump_deadbeef.DMP", "extension differs in case"}};

const Files stale_cleanup_survivors = {{"editor_crash_dump_7a3c90e4.dmp", "this build"},
	{"editor_crash_dump_7a3c90e4_2.dmp", "this build, older"}, {"editor_crash_dump_x.txt", "not a dump"},
	{"foo.dmp", "someone else's"}, {"EDITOR_CRASH_DUMP_deadbeef.dmp", "prefix differs in case"},
	{"editor_crash_dump_deadbeef.DMP", "extension differs in case"}};

void write_files(const TempFolder &folder, const QString &sub, const Files &files)
{
	for (const auto &file : files)
		folder.write(sub + file.first, file.second);
}

TEST(CrashDumperStaleDumps, OnlyOtherBuildsDumpsAreDeleted)
{
	TempFolder folder;
	write_files(folder, QString(), stale_cleanup_fixture);
	QDir(folder.path()).mkdir(QStringLiteral("editor_crash_dump_deadbeef_folder.dmp"));

	CrashDumper::delete_stale_dumps(engine(folder.path() + "/"), "editor_crash_dump_", "7a3c90e4", ".dmp");

	EXPECT_EQ(files_in(folder.path()), stale_cleanup_survivors);
	EXPECT_TRUE(folder.exists(QStringLiteral("editor_crash_dump_deadbeef_folder.dmp")));
}

TEST(CrashDumperStaleDumps, AMissingFolderIsNoError)
{
	TempFolder folder;
	CrashDumper::delete_stale_dumps(engine(folder.file("missing/")), "editor_crash_dump_", "7a3c90e4", ".dmp");
	CrashDumper::delete_stale_dumps(Orvanta::String(), "editor_crash_dump_", "7a3c90e4", ".dmp");
	EXPECT_FALSE(folder.exists(QStringLiteral("missing")));
}

TEST(CrashDumperRelaunch, TheReportProcessGetsTheDumpPath)
{
	const Orvanta::Vector<Orvanta::String> expected = {"/opt/editor/OrvantaEditor", "-editor_crash_dump_file_path",
		"/opt/editor/editor_crash_dump_7a3c90e4.dmp"};
	EXPECT_EQ(CrashDumper::relaunch_arguments("/opt/editor/OrvantaEditor", "/opt/editor/editor_crash_dump_7a3c90e4.dmp"),
		expected);
	EXPECT_TRUE(CrashDumper::relaunch_arguments("", "/opt/editor/editor_crash_dump_7a3c90e4.dmp").empty());
}

// --- the instance ---

void *current_segv_handler()
{
	struct sigaction action;
	sigaction(SIGSEGV, nullptr, &action);
	return (action.sa_flags & SA_SIGINFO) ? reinterpret_cast<void *>(action.sa_sigaction)
										  : reinterpret_cast<void *>(action.sa_handler);
}

// Every instance test keeps the state folder inside its temporary folder.
class CrashDumperInstance : public ::testing::Test
{
protected:
	TempFolder folder_;
	ScopedEnvironment state_home_{"XDG_STATE_HOME", folder_.file("state").toUtf8()};

	QString state_folder() const { return folder_.file("state/Orvanta/Editor"); }
};

TEST_F(CrashDumperInstance, HoldsTheBuildsNamesAndInstallsTheHandlerForItsLifetime)
{
	QDir().mkpath(folder_.file("bin"));
	void *const before = current_segv_handler();
	{
		CrashDumper dumper(true, folder_.file("bin"), QStringLiteral("/opt/editor/OrvantaEditor"));
		EXPECT_EQ(CrashDumper::instance(), &dumper);
		EXPECT_EQ(dumper.dump_prefix, Orvanta::String("editor_crash_dump_"));
		EXPECT_EQ(dumper.revision, Orvanta::String("7a3c90e4"));
		EXPECT_EQ(dumper.dump_extension, Orvanta::String(".dmp"));
		EXPECT_EQ(dumper.kept_dumps, 5);
		EXPECT_TRUE(dumper.full_memory);
		EXPECT_EQ(QString::fromUtf8(dumper.dump_folder().get()), folder_.file("bin/"));
		EXPECT_EQ(QString::fromUtf8(dumper.dump_path().get()), folder_.file("bin/editor_crash_dump_7a3c90e4.dmp"));
		EXPECT_TRUE(dumper.is_handler_installed());
		EXPECT_NE(current_segv_handler(), before);
	}
	EXPECT_EQ(CrashDumper::instance(), nullptr);
	EXPECT_EQ(current_segv_handler(), before);
	// Choosing the folder left no probe file behind.
	EXPECT_TRUE(files_in(folder_.file("bin")).empty());
}

TEST_F(CrashDumperInstance, ASecondInstanceIsFatal)
{
	// Forked without re-running the test, so the child sees the first instance and leaves no
	// temporary folder behind when it ends.
	GTEST_FLAG_SET(death_test_style, "fast");
	CrashDumper first(false, folder_.path(), QString());
	EXPECT_EXIT(CrashDumper second(false, folder_.path(), QString()), ::testing::ExitedWithCode(1),
		"Unsupported behaviour");
	EXPECT_EQ(CrashDumper::instance(), &first);
}

enum class Where
{
	Preferred,
	StateFolder,
	Nowhere,
};

struct FolderCase
{
	const char *name;
	bool preferred_usable; // otherwise it lies below a regular file
	bool state_usable;
	Where expected;
};

void PrintTo(const FolderCase &c, std::ostream *out)
{
	*out << c.name;
}

class CrashDumperFolder : public ::testing::TestWithParam<FolderCase>
{
};

TEST_P(CrashDumperFolder, FallsBackToTheStateFolder)
{
	const FolderCase &c = GetParam();
	TempFolder folder;
	folder.write("blocker", "a regular file, so nothing below it can be created");
	const QString preferred = c.preferred_usable ? folder.path() : folder.file("blocker/bin");
	const QString state_home = c.state_usable ? folder.file("state") : folder.file("blocker/state");
	ScopedEnvironment state_env("XDG_STATE_HOME", state_home.toUtf8());

	CrashDumper dumper(false, preferred, QString());

	switch (c.expected)
	{
	case Where::Preferred:
		EXPECT_EQ(QString::fromUtf8(dumper.dump_folder().get()), folder.path() + "/");
		EXPECT_TRUE(dumper.is_handler_installed());
		break;
	case Where::StateFolder:
		EXPECT_EQ(QString::fromUtf8(dumper.dump_folder().get()), folder.file("state/Orvanta/Editor/"));
		EXPECT_EQ(QString::fromUtf8(dumper.dump_path().get()), folder.file("state/Orvanta/Editor/editor_crash_dump_7a3c90e4.dmp"));
		EXPECT_TRUE(dumper.is_handler_installed());
		break;
	case Where::Nowhere:
		EXPECT_TRUE(dumper.dump_folder().empty());
		EXPECT_TRUE(dumper.dump_path().empty());
		EXPECT_FALSE(dumper.is_handler_installed());
		break;
	}
}

INSTANTIATE_TEST_SUITE_P(Table, CrashDumperFolder,
	::testing::Values(FolderCase{"ExecutableFolderFirst", true, true, Where::Preferred},
		FolderCase{"UnwritableExecutableFolder", false, true, Where::StateFolder},
		FolderCase{"NoWritableFolderAtAll", false, false, Where::Nowhere}),
	[](const ::testing::TestParamInfo<FolderCase> &info) { return info.param.name; });

TEST_F(CrashDumperInstance, ANormalExitDeletesOtherBuildsDumpsInBothFolders)
{
	write_files(folder_, QStringLiteral("bin/"), stale_cleanup_fixture);
	write_files(folder_, QStringLiteral("state/Orvanta/Editor/"), stale_cleanup_fixture);
	{
		CrashDumper dumper(false, folder_.file("bin"), QString());
		// Nothing is deleted while the editor runs.
		EXPECT_EQ(files_in(folder_.file("bin")), stale_cleanup_fixture);
	}
	EXPECT_EQ(files_in(folder_.file("bin")), stale_cleanup_survivors);
	EXPECT_EQ(files_in(state_folder()), stale_cleanup_survivors);
}

} // namespace
