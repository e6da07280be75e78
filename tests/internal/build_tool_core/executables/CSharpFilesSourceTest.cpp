#include "QtMessages.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "pipeline_testing/PipelineFakes.h"

#include <build_tool_core/executables/CSharpFilesSource.h>
#include <build_tool_core/executor/PostProcessingHandler.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <sys/types.h>

using build::Precision;
using build::System;
using pipeline_testing::RecordingListener;

namespace
{

const char *const PROJECT =
	"<Project Sdk=\"Microsoft.NET.Sdk\">\n"
	"\t<PropertyGroup>\n"
	"\t\t<OutputType>Exe</OutputType>\n"
	"\t</PropertyGroup>\n"
	"\t<PropertyGroup Condition=\" '$(Configuration)' == 'Release' \">\n"
	"\t\t<AssemblyName>Game</AssemblyName>\n"
	"\t</PropertyGroup>\n"
	"\t<PropertyGroup Condition=\" '$(Configuration)' == 'Debug' \">\n"
	"\t\t<AssemblyName>GameDebug</AssemblyName>\n"
	"\t</PropertyGroup>\n"
	"\t<Target Name=\"PostBuild\" AfterTargets=\"PostBuildEvent\">\n"
	"\t\t<Exec Command=\"cp a b\"/>\n"
	"\t</Target>\n"
	"</Project>\n";

// A project with its C# project file, the engine's two C# libraries and a fake .NET tool first on
// PATH. The tool records its arguments, the variables that keep its servers off and the project
// copy it was given, then runs a script body; "$B" is the C# output folder, "$6" the runtime
// identifier, "$P" the publish folder it was given, and "$O" and "$T" its intermediate and build
// folders, beside the project when none was given, as the real tool's are.
class CSharpProject
{
public:
	CSharpProject()
		: path_("PATH", QFile::encodeName(folder.file("tools")) + ":/usr/bin:/bin")
		, root_("DOTNET_ROOT", std::nullopt)
	{
		csproj = folder.write("project/Game.csproj", PROJECT);
		binary_path = folder.file("project/bin/csharp/");
		for (const char *name : {"libOrvantaWrapper_double_x64.so", "libOrvantaWrapper_x64d.so", "OrvantaWrapper_double_x64.dll"})
			folder.write(QStringLiteral("engine/") + name, "wrapper");
		for (const char *name : {"OrvantaSharp_double_x64.dll", "OrvantaSharp_x64d.dll"})
			folder.write(QStringLiteral("sdk/") + name, "managed");
	}

	void write_dotnet(const QByteArray &body) const
	{
		const QByteArray script = "#!/bin/sh\n"
								  "printf '%s\\n' \"$@\" > '" + QFile::encodeName(folder.file("args.txt")) + "'\n"
								  "echo \"$MSBUILDDISABLENODEREUSE $DOTNET_CLI_USE_MSBUILD_SERVER\" > '"
			+ QFile::encodeName(folder.file("env.txt")) + "'\n"
								  "cp \"$2\" '" + QFile::encodeName(folder.file("given.csproj")) + "'\n"
								  "B='" + QFile::encodeName(binary_path) + "'\n"
								  "P=; O=\"$(dirname \"$2\")/obj/\"; T=\"$(dirname \"$2\")/bin/Release/\"\n"
								  "for a in \"$@\"; do case \"$a\" in\n"
								  "  -p:PublishDir=*) P=\"${a#-p:PublishDir=}\";;\n"
								  "  -p:BaseIntermediateOutputPath=*) O=\"${a#-p:BaseIntermediateOutputPath=}\";;\n"
								  "  -p:OutputPath=*) T=\"${a#-p:OutputPath=}\";;\n"
								  "esac; done\n"
			+ body + "\n";
		const QString tool = folder.write("tools/dotnet", script);
		QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	}

	std::unique_ptr<build::CSharpFilesSource> source(bool non_debug = true, Precision precision = Precision::Double,
		System system = System::Linux) const
	{
		return std::make_unique<build::CSharpFilesSource>(csproj, binary_path, precision, system,
			folder.file("engine/"), folder.file("sdk/"), QStringLiteral("bin/"), non_debug);
	}

	QStringList dotnet_args() const { return QString::fromUtf8(folder.read("args.txt")).split('\n', Qt::SkipEmptyParts); }
	bool dotnet_ran() const { return folder.exists("args.txt"); }
	QStringList project_files() const
	{
		return QDir(folder.file("project")).entryList({"*.csproj"}, QDir::Files, QDir::Name);
	}
	QStringList output_entries() const
	{
		return QDir(binary_path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
	}

	TempFolder folder;
	QString csproj;
	QString binary_path;
	System system = System::Linux;

private:
	ScopedEnvironment path_;
	ScopedEnvironment root_;
};

// Alive and not a zombie waiting to be reaped.
bool is_running(pid_t pid)
{
	if (::kill(pid, 0) != 0)
		return false;
	QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
	if (!stat.open(QIODevice::ReadOnly))
		return false;
	const QByteArray text = stat.readAll();
	const int state = text.lastIndexOf(')') + 2;
	return state < 2 || state >= text.size() || text[state] != 'Z';
}

const QByteArray PUBLISH_GAME = "mkdir -p \"$O\" \"$T\" \"${P}runtimes\"\n"
								"echo restore > \"$O/project.assets.json\"\n"
								"echo build > \"$T/Game.dll\"\n"
								"echo exe > \"${P}Game\"\n"
								"echo exe > \"${P}Game.exe\"\n"
								"echo exe > \"${P}GameDebug\"\n"
								"echo lower > \"${P}game\"\n"
								"echo lib > \"${P}runtimes/libnative.so\"\n";

TEST(CSharpFilesSource, PublishesTheProjectAndCollectsTheProgram)
{
	struct Case
	{
		const char *name;
		bool non_debug;
		Precision precision;
		System system;
		QString configuration;
		QString rid;
		QString wrapper;
		QString managed;
		QString executable;
	};
	const Case cases[] = {
		{"release, double", true, Precision::Double, System::Linux, "Release", "linux-x64",
			"libOrvantaWrapper_double_x64.so", "OrvantaSharp_double_x64.dll", "bin/Game"},
		{"debug, float", false, Precision::Float, System::Linux, "Debug", "linux-x64", "libOrvantaWrapper_x64d.so",
			"OrvantaSharp_x64d.dll", "bin/GameDebug"},
		{"windows", true, Precision::Double, System::Windows, "Release", "win-x64", "OrvantaWrapper_double_x64.dll",
			"OrvantaSharp_double_x64.dll", "bin/Game.exe"},
	};
	for (const Case &c : cases)
	{
		CSharpProject project;
		project.write_dotnet(PUBLISH_GAME);
		// Left over from an earlier build: never part of this one.
		project.folder.write("project/bin/csharp/" + c.rid + "/publish/stale.txt", "old");
		auto source = project.source(c.non_debug, c.precision, c.system);
		source->set_icon_path("/tmp/icons/ico_file7.ico");
		RecordingListener listener;
		build::PostProcessingHandler queue;
		QtMessages messages;
		build::FileList out;
		ASSERT_TRUE(source->collect(&listener, &queue, out)) << c.name;
		EXPECT_TRUE(messages.of(QtCriticalMsg).isEmpty()) << c.name;

		// The tool built an edited copy beside the project, which is gone now.
		const QStringList args = project.dotnet_args();
		ASSERT_GE(args.size(), 2) << c.name;
		EXPECT_EQ(QFileInfo(args[1]).absolutePath(), QFileInfo(project.csproj).absolutePath()) << c.name;
		EXPECT_TRUE(QRegularExpression("^Game\\d+\\.csproj$").match(QFileInfo(args[1]).fileName()).hasMatch()) << c.name;
		const QString out_dir = project.binary_path + c.rid;
		EXPECT_EQ(args, (QStringList{"publish", args[1], "-c", c.configuration, "-r", c.rid, "--self-contained",
							"-p:PublishDir=" + out_dir + "/publish/", "-p:BaseIntermediateOutputPath=" + out_dir + "/obj/",
							"-p:OutputPath=" + out_dir + "/build/", "-nodeReuse:false", "-p:UseSharedCompilation=false"}))
			<< c.name;
		EXPECT_EQ(project.folder.read("env.txt"), "1 0\n") << c.name;
		const QString given = QString::fromUtf8(project.folder.read("given.csproj"));
		EXPECT_FALSE(given.contains("PostBuild")) << c.name;
		EXPECT_TRUE(given.contains("\t\t<ApplicationIcon>/tmp/icons/ico_file7.ico</ApplicationIcon>\n")) << c.name;
		EXPECT_EQ(project.project_files(), QStringList{"Game.csproj"}) << c.name;

		// The libraries first, then every published file; the executable by its exact name.
		ASSERT_EQ(out.size(), 7) << c.name;
		EXPECT_EQ(out[0], (build::FileEntry{project.folder.file("engine/" + c.wrapper), "bin/" + c.wrapper})) << c.name;
		EXPECT_EQ(out[1], (build::FileEntry{project.folder.file("sdk/" + c.managed), "bin/" + c.managed})) << c.name;
		QStringList targets;
		for (int i = 2; i < out.size(); i++)
		{
			targets.append(out[i].target);
			EXPECT_TRUE(QFileInfo(out[i].source).isFile()) << c.name;
			EXPECT_TRUE(out[i].source.startsWith(project.binary_path + c.rid)) << c.name;
			EXPECT_FALSE(out[i].source.startsWith(project.binary_path + c.rid + "/")) << "moved aside: " << c.name;
		}
		targets.sort();
		EXPECT_EQ(targets, (QStringList{"bin/Game", "bin/Game.exe", "bin/GameDebug", "bin/game", "bin/runtimes/libnative.so"}))
			<< c.name;
		// Nothing the tool wrote stays beside the user's project.
		EXPECT_EQ(QDir(project.folder.file("project")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
			(QStringList{"Game.csproj", "bin"}))
			<< c.name;
		EXPECT_EQ(QDir(project.folder.file("project/bin")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
			QStringList{"csharp"})
			<< c.name;
		EXPECT_EQ(source->executable_path(), c.executable) << c.name;
		EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{4, 1}, {4, 3}, {4, 4}})) << c.name;
		EXPECT_EQ(listener.descriptions(), (QStringList{"Preparing C# binaries.", "Building C# binaries."})) << c.name;

		// The post operations remove the published files once the build copied them.
		EXPECT_EQ(queue.size(), 2) << c.name;
		queue.run_all();
		EXPECT_EQ(project.output_entries(), QStringList()) << c.name;
	}
}

TEST(CSharpFilesSource, AFailedPublishLogsWhyAndLeavesNothing)
{
	struct Case
	{
		const char *name;
		QByteArray body;
		QStringList critical;
		QStringList warnings;
		QStringList info;
	};
	const Case cases[] = {
		{"compiler errors",
			"mkdir -p \"$B/$6/obj\"\n"
			"echo '  Determining projects to restore...'\n"
			"echo '/p/Program.cs(10,5): error CS1002: ; expected [/p/Game.csproj]' >&2\n"
			"echo '/p/Program.cs(3,1):   warning CS0168: unused'\n"
			"echo\n"
			"echo 'Build FAILED.'\n"
			"exit 1",
			{"/p/Program.cs(10,5): error CS1002: ; expected [/p/Game.csproj]", "[Build Tool] CS publishing failed."},
			{"/p/Program.cs(3,1): warning CS0168: unused"}, {"Determining projects to restore...", "Build FAILED."}},
		{"a crash", "echo 'Unhandled exception.'\nkill -9 $$", {"[Build Tool] CS publishing failed."}, {},
			{"Unhandled exception."}},
		{"no publish folder", "mkdir -p \"$B/$6/other\"",
			{"[Build Tool] CS publishing failed: the .NET tool left no publish folder (%1)."}, {}, {}},
		{"no program of that exact name", "mkdir -p \"$B/$6/publish\"\necho x > \"$B/$6/publish/GAME\"",
			{"[Build Tool] Main CS executable file not found."}, {}, {}},
	};
	for (const Case &c : cases)
	{
		CSharpProject project;
		project.write_dotnet(c.body);
		auto source = project.source();
		RecordingListener listener;
		build::PostProcessingHandler queue;
		build::FileList out;
		QtMessages messages;
		EXPECT_FALSE(source->collect(&listener, &queue, out)) << c.name;
		QStringList critical = messages.of(QtCriticalMsg);
		// The folder named by a message is the moved one, whose name is unique.
		for (QString &line : critical)
			line.replace(QRegularExpression("\\(/.*\\)"), "(%1)");
		EXPECT_EQ(critical, c.critical) << c.name;
		EXPECT_EQ(messages.warnings(), c.warnings) << c.name;
		EXPECT_EQ(messages.of(QtInfoMsg), c.info) << c.name;
		EXPECT_TRUE(source->executable_path().isEmpty()) << c.name;
		EXPECT_EQ(project.project_files(), QStringList{"Game.csproj"}) << c.name;
		queue.run_all();
		EXPECT_EQ(project.output_entries(), QStringList()) << c.name;
	}
}

TEST(CSharpFilesSource, ACancelKillsAHangingTool)
{
	CSharpProject project;
	const QString pid_file = project.folder.file("pid");
	// A build server the tool leaves behind, then the tool itself hangs.
	project.write_dotnet("sleep 600 &\necho $! > '" + QFile::encodeName(project.folder.file("server")) + "'\n"
						 "echo $$ > '" + QFile::encodeName(pid_file) + "'\nexec sleep 60");

	// Cancels as soon as the tool runs.
	class CancelOnceStarted : public RecordingListener
	{
	public:
		explicit CancelOnceStarted(QString marker) : marker_(std::move(marker)) {}
		bool isInterrupted() const override { return QFileInfo(marker_).size() > 0; }

	private:
		QString marker_;
	};
	CancelOnceStarted listener(pid_file);
	build::PostProcessingHandler queue;
	build::FileList out;
	QtMessages messages;
	QElapsedTimer timer;
	timer.start();
	EXPECT_FALSE(project.source()->collect(&listener, &queue, out));
	EXPECT_LT(timer.elapsed(), 30000);
	EXPECT_EQ(messages.of(QtCriticalMsg),
		QStringList{"[Build Tool] C# publishing was cancelled: the .NET tool was stopped."});
	const pid_t pid = project.folder.read("pid").trimmed().toInt();
	ASSERT_GT(pid, 0);
	EXPECT_FALSE(is_running(pid)) << "the tool still runs";
	const pid_t server = project.folder.read("server").trimmed().toInt();
	ASSERT_GT(server, 0);
	// Killed with the tool; init may take a moment to reap it.
	QElapsedTimer reaped;
	reaped.start();
	while (is_running(server) && reaped.elapsed() < 10000)
		QThread::msleep(5);
	EXPECT_FALSE(is_running(server)) << "the tool's server still runs";
	EXPECT_EQ(project.project_files(), QStringList{"Game.csproj"});
}

TEST(CSharpFilesSource, WithoutTheToolTheBuildSaysWhy)
{
	CSharpProject project;
	auto source = project.source();
	RecordingListener listener;
	build::PostProcessingHandler queue;
	build::FileList out;
	QtMessages messages;
	EXPECT_FALSE(source->collect(&listener, &queue, out));
	EXPECT_EQ(messages.of(QtCriticalMsg),
		(QStringList{"The .NET tool \"dotnet\" was not found: looked on PATH and in $DOTNET_ROOT (not set).",
			"[Build Tool] CS publishing failed."}));
	EXPECT_EQ(project.project_files(), QStringList{"Game.csproj"});
}

TEST(CSharpFilesSource, BadSetupsAreRefusedBeforeTheToolRuns)
{
	struct Case
	{
		const char *name;
		std::function<void(CSharpProject &)> setup;
		QString critical; // %1: the test folder
	};
	const Case cases[] = {
		{"no wrapper library", [](CSharpProject &p) { QFile::remove(p.folder.file("engine/libOrvantaWrapper_double_x64.so")); },
			"[Build Tool] Required file not found (%1/engine/libOrvantaWrapper_double_x64.so)."},
		{"no managed assembly", [](CSharpProject &p) { QFile::remove(p.folder.file("sdk/OrvantaSharp_double_x64.dll")); },
			"[Build Tool] Required file not found (%1/sdk/OrvantaSharp_double_x64.dll)."},
		{"a system without a runtime identifier", [](CSharpProject &p) { p.system = static_cast<System>(42); },
			"[Build Tool] Internal error: no runtime identifier for the target system (42)."},
		{"no output folder", [](CSharpProject &p) { p.binary_path.clear(); },
			"[Build Tool] The C# output folder must be an absolute path ()."},
		{"a relative output folder", [](CSharpProject &p) { p.binary_path = "bin/csharp/"; },
			"[Build Tool] The C# output folder must be an absolute path (bin/csharp/)."},
		{"no project file", [](CSharpProject &p) { QFile::remove(p.csproj); },
			"[Build Tool] Can't read .csproj file (%1/project/Game.csproj)."},
		{"a damaged project file", [](CSharpProject &p) { p.folder.write("project/Game.csproj", "<Project><PropertyGroup>"); },
			"[Build Tool] Can't read .csproj file (%1/project/Game.csproj)."},
		{"no assembly name", [](CSharpProject &p) {
			 p.folder.write("project/Game.csproj", "<Project><PropertyGroup Condition=\"'$(Configuration)'=='Release'\"/>"
												   "<PropertyGroup Condition=\"'$(Configuration)'=='Debug'\"/></Project>");
		 },
			"[Build Tool] .csproj file doesn't contain the key Project->PropertyGroup->AssemblyName for the requested "
			"configuration - (Release)."},
	};
	for (const Case &c : cases)
	{
		CSharpProject project;
		project.write_dotnet(PUBLISH_GAME);
		project.folder.write("project/bin/csharp/linux-x64/publish/kept.txt", "earlier build");
		c.setup(project);
		RecordingListener listener;
		build::PostProcessingHandler queue;
		build::FileList out;
		QtMessages messages;
		EXPECT_FALSE(project.source(true, Precision::Double, project.system)->collect(&listener, &queue, out)) << c.name;
		EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{QString(c.critical).replace("%1", project.folder.path())}) << c.name;
		EXPECT_FALSE(project.dotnet_ran()) << c.name;
		EXPECT_EQ(queue.size(), 0) << c.name;
		EXPECT_TRUE(project.folder.exists("project/bin/csharp/linux-x64/publish/kept.txt")) << c.name;
		EXPECT_TRUE(listener.values().isEmpty()) << c.name;
		EXPECT_LE(project.project_files().size(), 1) << c.name;
	}
}

} // namespace
