#include "ScopedEnvironment.h"
#include "TempFolder.h"

#include <zedaraveri/cs/Dotnet.h>

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace
{

// Records the Qt critical lines logged while it exists.
class CriticalLines
{
public:
	CriticalLines()
	{
		lines().clear();
		previous_ = qInstallMessageHandler(&CriticalLines::handle);
	}
	~CriticalLines() { qInstallMessageHandler(previous_); }
	static QStringList &lines()
	{
		static QStringList recorded;
		return recorded;
	}

private:
	static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
	{
		if (type == QtCriticalMsg)
			lines().append(text);
	}
	QtMessageHandler previous_ = nullptr;
};

QString writeTool(const TempFolder &folder, const QString &relative, bool executable)
{
	const QString tool = folder.write(relative, "#!/bin/sh\necho \"$@\"\n");
	QFile::setPermissions(tool, executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
										   : QFile::ReadOwner | QFile::WriteOwner);
	return tool;
}

TEST(Dotnet, TheToolIsLookedForOnPathThenInDotnetRoot)
{
	TempFolder folder;
	const QString onPath = writeTool(folder, "path/dotnet", true);
	const QString inRoot = writeTool(folder, "root/dotnet", true);
	writeTool(folder, "plain/dotnet", false);
	const QByteArray path = QFile::encodeName(folder.file("path"));
	const QByteArray root = QFile::encodeName(folder.file("root"));
	const QByteArray none = QFile::encodeName(folder.file("empty"));
	const QByteArray plain = QFile::encodeName(folder.file("plain"));
	struct Case
	{
		const char *name;
		QByteArray path;
		std::optional<QByteArray> root;
		QString tool;
	};
	const Case cases[] = {
		{"on PATH", path, root, onPath},
		{"in DOTNET_ROOT", none, root, inRoot},
		{"DOTNET_ROOT with a trailing slash", none, root + "/", inRoot},
		{"neither", none, none, ""},
		{"DOTNET_ROOT unset", none, std::nullopt, ""},
		{"not executable", plain, plain, ""},
	};
	for (const Case &c : cases)
	{
		ScopedEnvironment pathVariable("PATH", c.path);
		ScopedEnvironment rootVariable("DOTNET_ROOT", c.root);
		CriticalLines critical;
		EXPECT_EQ(cs::dotnet::findTool(), c.tool) << c.name;
		const std::unique_ptr<QProcess> process = cs::dotnet::prepareForRunning({"publish", "a b.csproj"});
		if (c.tool.isEmpty())
		{
			EXPECT_EQ(process, nullptr) << c.name;
			const QString where = c.root ? QString::fromUtf8(*c.root) : QStringLiteral("not set");
			EXPECT_EQ(critical.lines(),
				QStringList{"The .NET tool \"dotnet\" was not found: looked on PATH and in $DOTNET_ROOT (" + where + ")."})
				<< c.name;
			continue;
		}
		ASSERT_NE(process, nullptr) << c.name;
		EXPECT_TRUE(critical.lines().isEmpty()) << c.name;
		EXPECT_EQ(process->program(), c.tool) << c.name;
		EXPECT_EQ(process->arguments(), (QStringList{"publish", "a b.csproj"})) << c.name;
		EXPECT_EQ(process->processChannelMode(), QProcess::MergedChannels) << c.name;
		EXPECT_EQ(process->state(), QProcess::NotRunning) << c.name;
	}
}

TEST(Dotnet, AProcessItPreparesRuns)
{
	TempFolder folder;
	writeTool(folder, "path/dotnet", true);
	ScopedEnvironment pathVariable("PATH", QFile::encodeName(folder.file("path")));
	const std::unique_ptr<QProcess> process = cs::dotnet::prepareForRunning({"publish", "x"});
	ASSERT_NE(process, nullptr);
	process->start();
	ASSERT_TRUE(process->waitForFinished(30000));
	EXPECT_EQ(process->exitCode(), 0);
	EXPECT_EQ(cs::dotnet::splitProcessOutput(QString::fromUtf8(process->readAll())), QStringList{"publish x"});
}

TEST(Dotnet, OutputIsSplitIntoLines)
{
	struct Case
	{
		QString output;
		QStringList lines;
	};
	const Case cases[] = {
		{"", {}},
		{"\n\n\r\n", {}},
		{"one", {"one"}},
		{"one\ntwo\n", {"one", "two"}},
		{"one\r\ntwo\rthree\n\nfour", {"one", "two", "three", "four"}},
		{"  indented \n", {"  indented "}},
	};
	for (const Case &c : cases)
		EXPECT_EQ(cs::dotnet::splitProcessOutput(c.output), c.lines) << c.output.toStdString();
}

} // namespace
