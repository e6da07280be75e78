#include <os/ProcessGroup.h>

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

namespace os
{

void GroupLeaderProcess::setupChildProcess()
{
	// Runs in the child between fork and exec: only async-signal-safe calls belong here.
	::setsid();
}

void killProcessGroup(QProcess &process)
{
	const qint64 pid = process.processId();
	if (pid > 0 && ::getpgid(static_cast<pid_t>(pid)) == static_cast<pid_t>(pid))
		::kill(-static_cast<pid_t>(pid), SIGKILL);
	else
		process.kill();
	process.waitForFinished(-1);
}

} // namespace os
