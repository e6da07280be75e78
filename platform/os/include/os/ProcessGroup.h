#pragma once

#include <QProcess>

namespace os
{

// A process that starts as the leader of a process group of its own, so that whatever it starts
// in turn (build servers, worker nodes) can be stopped together with it.
class GroupLeaderProcess : public QProcess
{
public:
	using QProcess::QProcess;

protected:
	void setupChildProcess() override;
};

// Kills the process and every process of its group, then waits for it to end. A process that does
// not lead a group is killed alone.
void killProcessGroup(QProcess &process);

} // namespace os
