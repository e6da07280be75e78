#include <zedaraveri/cs/Dotnet.h>

#include <os/ProcessGroup.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

namespace cs::dotnet
{

namespace
{

const char TOOL_NAME[] = "dotnet";

} // namespace

QString findTool()
{
	const QString onPath = QStandardPaths::findExecutable(QString::fromLatin1(TOOL_NAME));
	if (!onPath.isEmpty())
		return onPath;
	const QString root = qEnvironmentVariable("DOTNET_ROOT");
	if (root.isEmpty())
		return {};
	const QFileInfo inRoot(QDir(root).filePath(QString::fromLatin1(TOOL_NAME)));
	return inRoot.isFile() && inRoot.isExecutable() ? inRoot.absoluteFilePath() : QString();
}

std::unique_ptr<QProcess> prepareForRunning(const QStringList &args)
{
	const QString tool = findTool();
	if (tool.isEmpty())
	{
		const QString root = qEnvironmentVariable("DOTNET_ROOT");
		qCritical().noquote() << QStringLiteral("The .NET tool \"%1\" was not found: looked on PATH and in $DOTNET_ROOT (%2).")
									 .arg(QString::fromLatin1(TOOL_NAME),
										 root.isEmpty() ? QStringLiteral("not set") : root);
		return nullptr;
	}
	auto process = std::make_unique<os::GroupLeaderProcess>();
	// The tool otherwise leaves build servers and worker nodes running after it ends.
	QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	environment.insert(QStringLiteral("MSBUILDDISABLENODEREUSE"), QStringLiteral("1"));
	environment.insert(QStringLiteral("DOTNET_CLI_USE_MSBUILD_SERVER"), QStringLiteral("0"));
	process->setProcessEnvironment(environment);
	process->setProgram(tool);
	process->setArguments(args);
	process->setProcessChannelMode(QProcess::MergedChannels);
	return process;
}

void stop(QProcess &process)
{
	os::killProcessGroup(process);
}

QStringList splitProcessOutput(const QString &output)
{
	static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
	return output.split(lineEnd, Qt::SkipEmptyParts);
}

} // namespace cs::dotnet
