#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

// Running the .NET command-line tool ("dotnet").
namespace cs::dotnet
{

// The tool: "dotnet" on PATH, else $DOTNET_ROOT/dotnet (where the SDK's installer puts it when it
// leaves PATH alone); "" when neither is an executable file.
QString findTool();

// A process set up to run the tool with these arguments, its output and errors merged in one
// channel, in a process group of its own and with the tool's build servers and node reuse off;
// not started. Null when there is no tool, after one critical line naming the tool and
// where it was looked for.
std::unique_ptr<QProcess> prepareForRunning(const QStringList &args);

// Kills a process prepared here together with everything it started, and waits for it.
void stop(QProcess &process);

// The tool's output as lines, in order, without line ends and without empty lines.
QStringList splitProcessOutput(const QString &output);

} // namespace cs::dotnet
