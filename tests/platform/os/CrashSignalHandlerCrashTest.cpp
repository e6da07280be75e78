#include "TempFolder.h"

#include <os/CrashSignalHandler.h>

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>
#include <vector>

extern char **environ;

namespace
{

struct HelperRun
{
	pid_t pid = -1;
	int status = 0;
	QByteArray output;
	// Every process holding the helper's output (the helper and whatever it started) has ended.
	bool all_ended = false;
};

// Runs os_crash_helper with its output on a pipe. The relaunched process inherits that pipe, so the
// end of the output means the helper and everything it started have ended: a relaunch that did not
// happen is then known not to happen later.
// on_ready is called with the helper's pid once it has written "ready".
HelperRun run_helper(const QStringList &arguments, const std::function<void(pid_t)> &on_ready = {})
{
	HelperRun run;
	int fds[2];
	if (pipe2(fds, O_CLOEXEC) != 0)
		return run;
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
	posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);

	std::vector<QByteArray> storage = {QByteArray(OS_CRASH_HELPER_PATH)};
	for (const QString &argument : arguments)
		storage.push_back(argument.toLocal8Bit());
	std::vector<char *> argv;
	for (QByteArray &argument : storage)
		argv.push_back(argument.data());
	argv.push_back(nullptr);

	const int spawned = posix_spawn(&run.pid, argv[0], &actions, nullptr, argv.data(), environ);
	posix_spawn_file_actions_destroy(&actions);
	close(fds[1]);
	if (spawned != 0)
	{
		close(fds[0]);
		run.pid = -1;
		return run;
	}

	QDeadlineTimer deadline(60000);
	bool on_ready_called = false;
	char buffer[4096];
	for (;;)
	{
		pollfd entry{fds[0], POLLIN, 0};
		const int ready = poll(&entry, 1, static_cast<int>(deadline.remainingTime()));
		if (ready < 0 && errno == EINTR)
			continue;
		if (ready <= 0)
			break;
		const ssize_t got = read(fds[0], buffer, sizeof(buffer));
		if (got < 0 && errno == EINTR)
			continue;
		if (got <= 0)
		{
			run.all_ended = got == 0;
			break;
		}
		run.output.append(buffer, static_cast<int>(got));
		if (on_ready && !on_ready_called && run.output.contains("ready\n"))
		{
			on_ready(run.pid);
			on_ready_called = true;
		}
	}
	close(fds[0]);
	if (!run.all_ended)
		kill(run.pid, SIGKILL);
	while (waitpid(run.pid, &run.status, 0) < 0 && errno == EINTR)
	{
	}
	return run;
}

// The relaunched command: the helper in its role of the new process, writing its arguments and
// blocked-signal mask to the marker.
QStringList relaunch_command(const QString &marker)
{
	return {QStringLiteral("--"), QStringLiteral(OS_CRASH_HELPER_PATH), QStringLiteral("relaunched"), marker};
}

struct SignalCase
{
	const char *kind;
	int signal;
	const char *name;
};

void PrintTo(const SignalCase &c, std::ostream *out)
{
	*out << c.kind;
}

class CrashSignalHandlerCrash : public ::testing::TestWithParam<SignalCase>
{
};

TEST_P(CrashSignalHandlerCrash, RotatesWritesTheDumpRelaunchesAndDiesOfTheSignal)
{
	const SignalCase &c = GetParam();
	TempFolder folder;
	const QString dump = folder.write("crash.dmp", "previous");
	const QString dump_0 = folder.write("crash_0.dmp", "older");
	const QString dump_1 = folder.write("crash_1.dmp", "oldest");
	const QString marker = folder.file("relaunched.txt");

	const HelperRun run = run_helper(QStringList{QLatin1String(c.kind), dump, dump_1, QString(), dump_0, dump_1, dump, dump_0}
		+ relaunch_command(marker) + QStringList{QStringLiteral("-editor_crash_dump_file_path"), QStringLiteral("two words")});

	ASSERT_TRUE(run.all_ended) << run.output.toStdString();
	ASSERT_TRUE(WIFSIGNALED(run.status)) << "status " << run.status << "\n" << run.output.toStdString();
	EXPECT_EQ(WTERMSIG(run.status), c.signal);

	const QString text = QString::fromLocal8Bit(folder.read("crash.dmp"));
	EXPECT_TRUE(text.startsWith(QStringLiteral("os_crash_helper dump\nsignal: %1 %2\n").arg(c.signal).arg(QLatin1String(c.name))))
		<< text.left(300).toStdString();
	EXPECT_TRUE(text.contains(QStringLiteral("\npid: %1\n").arg(run.pid))) << text.left(300).toStdString();
	EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\nbacktrace:\n[^\n]*\\[0x[0-9a-f]+\\]\n"))))
		<< text.left(2000).toStdString();
	const int maps = text.indexOf(QStringLiteral("\nmemory map:\n"));
	ASSERT_GE(maps, 0);
	EXPECT_TRUE(text.mid(maps).contains(QStringLiteral("os_crash_helper")));
	EXPECT_FALSE(folder.exists(QStringLiteral("crash.dmp.tmp")));

	EXPECT_EQ(folder.read("crash_0.dmp").toStdString(), "previous");
	EXPECT_EQ(folder.read("crash_1.dmp").toStdString(), "older");

	// The new process saw the arguments unchanged and no signal left blocked by the handler.
	EXPECT_EQ(folder.read("relaunched.txt").toStdString(),
		"-editor_crash_dump_file_path\ntwo words\nSigBlk:\t0000000000000000\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashSignalHandlerCrash,
	::testing::Values(SignalCase{"segv", SIGSEGV, "SIGSEGV"}, SignalCase{"segv-thread", SIGSEGV, "SIGSEGV"},
		SignalCase{"bus", SIGBUS, "SIGBUS"}, SignalCase{"ill", SIGILL, "SIGILL"}, SignalCase{"fpe", SIGFPE, "SIGFPE"},
		SignalCase{"abrt", SIGABRT, "SIGABRT"}),
	[](const ::testing::TestParamInfo<SignalCase> &info) {
		QString name = QString::fromLatin1(info.param.kind);
		return name.remove(QLatin1Char('-')).toStdString();
	});

TEST(CrashSignalHandlerCrash, AnUnwritableDumpFolderWritesNothingAndRelaunchesNothing)
{
	TempFolder folder;
	folder.write("blocker", "a regular file, not a folder");
	const QString dump = folder.file("blocker/crash.dmp");
	const QString marker = folder.file("relaunched.txt");

	const HelperRun run = run_helper(QStringList{QStringLiteral("segv"), dump} + relaunch_command(marker));

	ASSERT_TRUE(run.all_ended) << run.output.toStdString();
	ASSERT_TRUE(WIFSIGNALED(run.status)) << run.output.toStdString();
	EXPECT_EQ(WTERMSIG(run.status), SIGSEGV);
	EXPECT_FALSE(folder.exists(QStringLiteral("relaunched.txt")));
}

TEST(CrashSignalHandlerCrash, WithoutARelaunchCommandOnlyTheDumpIsWritten)
{
	TempFolder folder;
	const QString dump = folder.file("crash.dmp");

	const HelperRun run = run_helper({QStringLiteral("abrt"), dump});

	ASSERT_TRUE(run.all_ended) << run.output.toStdString();
	ASSERT_TRUE(WIFSIGNALED(run.status)) << run.output.toStdString();
	EXPECT_EQ(WTERMSIG(run.status), SIGABRT);
	EXPECT_TRUE(folder.read("crash.dmp").contains("signal: 6 SIGABRT\n"));
}

// A signal sent by a process has no fault address: its sender is written instead. A signal raised
// by a fault keeps its address.
TEST(CrashSignalHandlerCrash, ASentSignalNamesItsSenderAFaultItsAddress)
{
	const pid_t test_pid = ::getpid();
	const struct
	{
		const char *case_name;
		const char *kind;
		std::function<void(pid_t)> send;
		int signal;
		bool sender_is_helper;
		const char *line; // with the sender's pid for %1; empty for a fault
	} cases[] = {
		{"null write", "segv", {}, SIGSEGV, false, ""},
		{"kill from another process", "wait", [](pid_t pid) { ::kill(pid, SIGSEGV); }, SIGSEGV, false,
			"\ncode: 0\nsent by pid: %1 (the signal was sent by a process, not raised by a fault)\n"},
		{"sigqueue from another process", "wait", [](pid_t pid) { ::sigqueue(pid, SIGBUS, sigval{}); }, SIGBUS, false,
			"\ncode: -1\nsent by pid: %1 (the signal was sent by a process, not raised by a fault)\n"},
		{"raised by the process itself", "fpe", {}, SIGFPE, true,
			"\ncode: -6\nsent by pid: %1 (the signal was sent by a process, not raised by a fault)\n"},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.case_name);
		TempFolder folder;
		const HelperRun run = run_helper({QLatin1String(c.kind), folder.file("crash.dmp")}, c.send);
		ASSERT_TRUE(run.all_ended) << run.output.toStdString();
		ASSERT_TRUE(WIFSIGNALED(run.status)) << run.output.toStdString();
		EXPECT_EQ(WTERMSIG(run.status), c.signal);

		const QString text = QString::fromLocal8Bit(folder.read("crash.dmp"));
		const QString head = text.left(text.indexOf(QStringLiteral("\nbacktrace:")));
		if (*c.line)
		{
			EXPECT_TRUE(head.contains(QString::fromLatin1(c.line).arg(c.sender_is_helper ? run.pid : test_pid)))
				<< head.toStdString();
			EXPECT_FALSE(head.contains(QStringLiteral("address:"))) << head.toStdString();
		}
		else
		{
			EXPECT_TRUE(head.contains(QStringLiteral("\naddress: 0x0\n"))) << head.toStdString();
			EXPECT_FALSE(head.contains(QStringLiteral("sent by"))) << head.toStdString();
		}
	}
}

} // namespace
