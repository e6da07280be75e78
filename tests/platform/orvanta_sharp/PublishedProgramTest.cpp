#include "TempFolder.h"
#include "pipeline_testing/PipelineFakes.h"

#include <build_tool_core/executables/CSharpFilesSource.h>
#include <build_tool_core/executor/PostProcessingHandler.h>

#include <zedaraveri/cs/Dotnet.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace
{

const QString ENGINE_BIN = QStringLiteral(ENGINE_BIN_DIR);
const QString SHARP_DLL = QStringLiteral(ORVANTA_SHARP_DLL);

// A C# program that hands its arguments to the player, publishing its Release build where the
// build tool looks for it.
QByteArray probe_project()
{
	return "<Project Sdk=\"Microsoft.NET.Sdk\">\n"
		   "\t<PropertyGroup>\n"
		   "\t\t<OutputType>Exe</OutputType>\n"
		   "\t\t<TargetFramework>" ORVANTA_SHARP_FRAMEWORK "</TargetFramework>\n"
		   "\t\t<PublishDir>$(MSBuildProjectDirectory)/bin/csharp/$(RuntimeIdentifier)/publish/</PublishDir>\n"
		   "\t</PropertyGroup>\n"
		   "\t<PropertyGroup Condition=\" '$(Configuration)' == 'Release' \">\n"
		   "\t\t<AssemblyName>Probe</AssemblyName>\n"
		   "\t</PropertyGroup>\n"
		   "\t<PropertyGroup Condition=\" '$(Configuration)' == 'Debug' \">\n"
		   "\t\t<AssemblyName>ProbeDebug</AssemblyName>\n"
		   "\t</PropertyGroup>\n"
		   "\t<ItemGroup>\n"
		   "\t\t<Reference Include=\"OrvantaSharp_double_x64\">\n"
		   "\t\t\t<HintPath>"
		+ SHARP_DLL.toUtf8()
		+ "</HintPath>\n"
		  "\t\t</Reference>\n"
		  "\t</ItemGroup>\n"
		  "</Project>\n";
}

TEST(PublishedProgram, StartsThePlayer)
{
	if (SHARP_DLL.isEmpty() || !QFileInfo(SHARP_DLL).isFile())
		GTEST_SKIP() << "OrvantaSharp_double_x64.dll was not built: CMake found no .NET SDK";
	if (cs::dotnet::findTool().isEmpty())
		GTEST_SKIP() << "no .NET SDK: dotnet is not on PATH or in $DOTNET_ROOT";
	if (!QFileInfo(ENGINE_BIN + "libOrvantaWrapper_double_x64.so").isFile())
		GTEST_SKIP() << "the player's wrapper library was not built";

	TempFolder folder;
	const QString csproj = folder.write("project/Probe.csproj", probe_project());
	folder.write("project/Program.cs",
		"public static class Program\n{\n\tpublic static int Main(string[] args) => Orvanta.Player.Run(args);\n}\n");
	build::CSharpFilesSource source(csproj, folder.file("project/bin/csharp/"), build::Precision::Double,
		build::System::Linux, ENGINE_BIN, QFileInfo(SHARP_DLL).absolutePath(), "bin/", true);
	pipeline_testing::RecordingListener listener;
	build::PostProcessingHandler queue;
	build::FileList files;
	ASSERT_TRUE(source.collect(&listener, &queue, files));
	ASSERT_EQ(source.executable_path(), "bin/Probe");

	// The build folder as the copier lays it out, with the engine library the wrapper needs. The
	// published program carries the managed assembly too: the later entry of a target wins.
	const QString build = folder.file("build/");
	files.append({ENGINE_BIN + "libOrvanta_double_x64.so", "bin/libOrvanta_double_x64.so"});
	for (const build::FileEntry &entry : files)
	{
		QDir().mkpath(QFileInfo(build + entry.target).absolutePath());
		QFile::remove(build + entry.target);
		ASSERT_TRUE(QFile::copy(entry.source, build + entry.target)) << entry.target.toStdString();
	}
	queue.run_all();
	folder.write("build/data/configs/default.boot", "window_title=Probe\n");

	QProcess program;
	QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	environment.insert("QT_QPA_PLATFORM", "offscreen");
	program.setProcessEnvironment(environment);
	program.setProcessChannelMode(QProcess::MergedChannels);
	program.start(build + source.executable_path(), {"-data_path", "../data/", "-auto_quit", "1"});
	ASSERT_TRUE(program.waitForFinished(120000)) << program.readAll().toStdString();
	EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAll().toStdString();
	EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}

} // namespace
