#include "CrashTestSupport.h"
#include "TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

namespace
{

const QString dump_name = QStringLiteral("editor_crash_dump_7a3c90e4.dmp");

struct EndToEndCase
{
	const char *name;
	bool executable_folder_writable;
};

void PrintTo(const EndToEndCase &c, std::ostream *out)
{
	*out << c.name;
}

class CrashDumperEndToEnd : public ::testing::TestWithParam<EndToEndCase>
{
};

// The probe crashes with the dumper installed; its dump rotates the older ones, and the process it
// relaunches reports the dump, crashes in turn and leaves no dump and no successor behind.
TEST_P(CrashDumperEndToEnd, DumpsRotatesAndRelaunchesOneReportProcess)
{
	TempFolder folder;
	folder.write("blocker", "a regular file, so nothing below it can be created");
	const QString probe_folder = GetParam().executable_folder_writable ? folder.file("bin") : folder.file("blocker/bin");
	const QString dump_folder = GetParam().executable_folder_writable ? folder.file("bin") : folder.file("state/Orvanta/Editor");
	QDir().mkpath(dump_folder);
	const QDir dumps(dump_folder);
	const auto write_dump = [&](const QString &name, const QByteArray &content) {
		folder.write(QDir(folder.path()).relativeFilePath(dumps.filePath(name)), content);
	};
	write_dump(dump_name, "previous");
	write_dump(QStringLiteral("editor_crash_dump_7a3c90e4_0.dmp"), "zero");
	write_dump(QStringLiteral("editor_crash_dump_7a3c90e4_1.dmp"), "one");
	write_dump(QStringLiteral("editor_crash_dump_7a3c90e4_3.dmp"), "three");
	write_dump(QStringLiteral("editor_crash_dump_7a3c90e4_4.dmp"), "four");

	QProcess probe;
	QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	environment.insert(QStringLiteral("XDG_STATE_HOME"), folder.file("state"));
	probe.setProcessEnvironment(environment);
	// Files, not pipes: the relaunched process inherits them and outlives the probe.
	probe.setStandardOutputFile(folder.file("probe.out"));
	probe.setStandardErrorFile(folder.file("probe.err"));
	probe.start(QStringLiteral(CRASH_PROBE_PATH), {QStringLiteral("-probe_dump_folder"), probe_folder});
	ASSERT_TRUE(probe.waitForStarted());
	const qint64 crashed_pid = probe.processId();
	ASSERT_TRUE(probe.waitForFinished(60000));
	const QString log = QString::fromLocal8Bit(folder.read("probe.err"));

	EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit) << log.toStdString();
	EXPECT_EQ(probe.exitCode(), SIGSEGV) << log.toStdString();

	const QString dump = QString::fromLocal8Bit(folder.read(QDir(folder.path()).relativeFilePath(dumps.filePath(dump_name))));
	EXPECT_TRUE(dump.startsWith(QStringLiteral("OrvantaEditor crash dump\nrevision: 7a3c90e4\nsignal: 11 SIGSEGV\n")))
		<< dump.left(300).toStdString() << log.toStdString();
	EXPECT_TRUE(dump.contains(QStringLiteral("\npid: %1\n").arg(crashed_pid)));
	// Frames of the probe itself among the backtrace, then the memory map.
	const int frames = dump.indexOf(QStringLiteral("\nbacktrace:\n"));
	const int maps = dump.indexOf(QStringLiteral("\nmemory map:\n"));
	ASSERT_GE(frames, 0);
	ASSERT_GT(maps, frames);
	const QRegularExpression probe_frame(QStringLiteral("/crash_probe\\(\\+0x[0-9a-f]+\\)\\[0x[0-9a-f]+\\]\n"));
	EXPECT_TRUE(dump.mid(frames, maps - frames).contains(probe_frame))
		<< dump.left(2000).toStdString();

	// The relaunched probe runs in report mode and names the dump.
	const QString marker = dumps.filePath(QStringLiteral("report_mode.txt"));
	ASSERT_TRUE(wait_until([&] { return QFileInfo::exists(marker); }, 60000)) << log.toStdString();
	QFile marker_file(marker);
	ASSERT_TRUE(marker_file.open(QIODevice::ReadOnly));
	const QStringList report = QString::fromUtf8(marker_file.readAll()).split(QLatin1Char('\n'));
	ASSERT_EQ(report.size(), 3);
	EXPECT_EQ(QFileInfo(report.at(0)).canonicalFilePath(), QFileInfo(dumps.filePath(dump_name)).canonicalFilePath());
	const qint64 report_pid = report.at(1).toLongLong();
	EXPECT_NE(report_pid, crashed_pid);

	// Its own crash is not handled: once it has ended, the dump is still the first one, and without
	// a dump there is no relaunch either.
	ASSERT_TRUE(wait_until([&] { return process_has_ended(report_pid); }, 60000));
	std::map<QString, QByteArray> files = files_in(dump_folder);
	QStringList names;
	for (const auto &file : files)
		names.append(file.first);
	EXPECT_EQ(names, (QStringList{dump_name, "editor_crash_dump_7a3c90e4_0.dmp", "editor_crash_dump_7a3c90e4_1.dmp",
						 "editor_crash_dump_7a3c90e4_2.dmp", "editor_crash_dump_7a3c90e4_4.dmp", "report_mode.txt"}));
	EXPECT_TRUE(files[dump_name].contains(QStringLiteral("\npid: %1\n").arg(crashed_pid).toUtf8()));

	// The older dumps moved up by one (the missing 2 skipped) and the oldest ("four") is gone.
	EXPECT_EQ(files["editor_crash_dump_7a3c90e4_0.dmp"].toStdString(), "previous");
	EXPECT_EQ(files["editor_crash_dump_7a3c90e4_1.dmp"].toStdString(), "zero");
	EXPECT_EQ(files["editor_crash_dump_7a3c90e4_2.dmp"].toStdString(), "one");
	EXPECT_EQ(files["editor_crash_dump_7a3c90e4_4.dmp"].toStdString(), "three");
}

INSTANTIATE_TEST_SUITE_P(Folders, CrashDumperEndToEnd,
	::testing::Values(EndToEndCase{"BesideTheExecutable", true}, EndToEndCase{"UnwritableExecutableFolder", false}),
	[](const ::testing::TestParamInfo<EndToEndCase> &info) { return info.param.name; });

} // namespace
