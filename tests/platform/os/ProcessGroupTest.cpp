#include <os/ProcessGroup.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/types.h>

namespace
{

// A shell that starts a long sleep in the background, prints its pid and waits for it.
const char *const SPAWNING_SHELL = "sleep 60 & echo $!; wait";

// Gone, or a zombie that nothing has reaped yet: either way it runs no more.
bool hasEnded(qint64 pid)
{
	QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
	if (!stat.open(QIODevice::ReadOnly))
		return true;
	const QByteArray text = stat.readAll();
	const int close = text.lastIndexOf(')');
	return close < 0 || close + 2 >= text.size() || text[close + 2] == 'Z' || text[close + 2] == 'X';
}

bool endsWithin(qint64 pid, int ms)
{
	QDeadlineTimer deadline(ms);
	while (!hasEnded(pid))
	{
		if (deadline.hasExpired())
			return false;
		QThread::msleep(5);
	}
	return true;
}

qint64 startSpawningShell(QProcess &process)
{
	process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(SPAWNING_SHELL)});
	if (!process.waitForStarted(10000))
		return -1;
	while (!process.canReadLine())
		if (!process.waitForReadyRead(10000))
			return -1;
	return process.readLine().trimmed().toLongLong();
}

TEST(ProcessGroup, KillingALeaderStopsWhatItStarted)
{
	os::GroupLeaderProcess process;
	const qint64 sleeper = startSpawningShell(process);
	ASSERT_GT(sleeper, 0);
	os::killProcessGroup(process);
	EXPECT_EQ(process.state(), QProcess::NotRunning);
	EXPECT_TRUE(endsWithin(sleeper, 10000)) << "the background sleep outlived its group leader";
}

TEST(ProcessGroup, AProcessThatLeadsNoGroupIsKilledAlone)
{
	// It shares the test's own group, which must survive: only the shell itself is killed.
	QProcess process;
	const qint64 sleeper = startSpawningShell(process);
	ASSERT_GT(sleeper, 0);
	os::killProcessGroup(process);
	EXPECT_EQ(process.state(), QProcess::NotRunning);
	EXPECT_FALSE(hasEnded(sleeper));
	::kill(static_cast<pid_t>(sleeper), SIGKILL);
	EXPECT_TRUE(endsWithin(sleeper, 10000));
}

} // namespace
