#include "ProjectFixture.h"
#include "QtPrinters.h"

#include <build_tool_core/DirPath.h>
#include <build_tool_core/OptionsValidation.h>
#include <build_tool_core/OutputFolder.h>
#include <build_tool_core/ProjectInfo.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace build;

const QString kDataMessage = "Build Folder cannot be set to the current data directory, or any of its "
							 "subdirectories.\nPlease choose another location.";

class OptionsValidation : public ProjectFixture
{
public:
	struct Case
	{
		EngineInfo engine;
		std::unique_ptr<ProjectInfo> project;
		UserOptions options;
		bool skip = false;
	};
	using Setup = std::function<void(OptionsValidation &, Case &)>;
	struct Row
	{
		const char *name;
		Setup setup;
		QString expected;
	};

	// Options that pass: a Release build into <temp>/builds/Demo/ with an existing release file.
	Case validCase()
	{
		Case c;
		c.engine = engine();
		c.options.setProjectName("Demo");
		c.options.setOutputPath(folder.file("builds"));
		c.options.setReleaseFile(binariesFolder() + "Demo_x64");
		return c;
	}
	QString overlap(const QString &output, const char *what, const QString &path)
	{
		return QString("The output folder (%1) overlaps %2 (%3), and a build empties its output folder first.\n"
					   "Please choose another location.")
			.arg(output, what, QDir::cleanPath(path));
	}
	void check(const Row &row)
	{
		Case c = validCase();
		if (row.setup)
			row.setup(*this, c);
		QString title;
		QString text;
		const bool valid = validate_options(c.options, c.engine, c.project.get(), c.skip, title, text);
		EXPECT_EQ(title, "Error") << row.name;
		EXPECT_EQ(valid, row.expected.isEmpty()) << row.name;
		EXPECT_EQ(text, row.expected) << row.name;
	}
};

TEST_F(OptionsValidation, ProjectNameAndBuildFolder)
{
	const QString name_message = "The Project Name is the name of the build's folder: it cannot be \".\" or \"..\" "
								 "or contain \"/\" or \"\\\".\nPlease set another Project Name.";
	const Row rows[] = {
		{"valid", nullptr, ""},
		{"no name", [](OptionsValidation &, Case &c) { c.options.setProjectName(""); }, "Please set the Project Name."},
		{"name .", [](OptionsValidation &, Case &c) { c.options.setProjectName("."); }, name_message},
		{"name ..", [](OptionsValidation &, Case &c) { c.options.setProjectName(".."); }, name_message},
		{"name with /", [](OptionsValidation &, Case &c) { c.options.setProjectName("../Demo"); }, name_message},
		{"name with \\", [](OptionsValidation &, Case &c) { c.options.setProjectName("a\\b"); }, name_message},
		{"name ...", [](OptionsValidation &, Case &c) { c.options.setProjectName("..."); }, ""},
		{"no folder", [](OptionsValidation &, Case &c) { c.options.setOutputPath(""); }, "Please set the Build Folder."},
		{"relative folder", [](OptionsValidation &, Case &c) { c.options.setOutputPath("builds"); },
			"The Build Folder must be an absolute path.\nPlease choose another location."},
		{"the data folder", [](OptionsValidation &t, Case &c) { c.options.setOutputPath(t.dataFolder()); }, kDataMessage},
		{"the data folder without its slash",
			[](OptionsValidation &t, Case &c) { c.options.setOutputPath(t.dataFolder().chopped(1)); }, kDataMessage},
		{"inside the data folder",
			[](OptionsValidation &t, Case &c) { c.options.setOutputPath(t.dataFolder() + "worlds/../x"); }, kDataMessage},
	};
	for (const Row &row : rows)
		check(row);
}

TEST_F(OptionsValidation, TheOutputFolderKeepsClearOfWhatABuildMustNotDelete)
{
	ASSERT_TRUE(QFile::link(dataFolder(), folder.file("data_link")));
	addSdk();
	const Row rows[] = {
		{"through a link to the data folder",
			[](OptionsValidation &t, Case &c) { c.options.setOutputPath(t.folder.file("data_link")); }, kDataMessage},
		{"the data folder, which the engine names through a link",
			[](OptionsValidation &t, Case &c) {
				c.engine.data_path = t.folder.file("data_link/");
				c.options.setOutputPath(t.dataFolder() + "builds");
			},
			kDataMessage},
		{"the project folder itself",
			[](OptionsValidation &t, Case &c) {
				c.options.setOutputPath(t.folder.path());
				c.options.setProjectName("project");
			},
			overlap(folder.file("project/"), "the project folder", folder.file("project"))},
		{"inside the project folder",
			[](OptionsValidation &t, Case &c) { c.options.setOutputPath(t.projectFolder() + "builds"); },
			overlap(projectFolder() + "builds/Demo/", "the project folder", folder.file("project"))},
		{"the folder above the data folder",
			[](OptionsValidation &t, Case &c) {
				c.engine.data_path = t.folder.file("elsewhere/data/");
				QDir().mkpath(c.engine.data_path);
				c.options.setOutputPath(t.folder.path());
				c.options.setProjectName("elsewhere");
			},
			overlap(folder.file("elsewhere/"), "the project folder", folder.file("elsewhere"))},
		{"holding the data folder",
			[](OptionsValidation &t, Case &c) {
				c.engine.data_path = t.folder.file("elsewhere/project/data/");
				QDir().mkpath(c.engine.data_path);
				c.options.setOutputPath(t.folder.path());
				c.options.setProjectName("elsewhere");
			},
			overlap(folder.file("elsewhere/"), "the data directory", folder.file("elsewhere/project/data"))},
		{"inside the binaries folder",
			[](OptionsValidation &t, Case &c) {
				c.engine.binaries_path = t.folder.file("engine/bin/");
				c.options.setOutputPath(t.folder.file("engine/bin"));
			},
			overlap(folder.file("engine/bin/Demo/"), "the engine binaries folder", folder.file("engine/bin"))},
		{"the SDK folder",
			[](OptionsValidation &t, Case &c) {
				c.project = ProjectInfo::read(t.binariesFolder());
				c.options.setOutputPath(t.folder.path());
				c.options.setProjectName("sdk");
			},
			overlap(folder.file("sdk/"), "the SDK folder", folder.file("sdk"))},
		{"beside the SDK folder",
			[](OptionsValidation &t, Case &c) {
				c.project = ProjectInfo::read(t.binariesFolder());
				c.options.setOutputPath(t.folder.path());
				c.options.setProjectName("sdk2");
			},
			""},
	};
	for (const Row &row : rows)
		check(row);
}

TEST_F(OptionsValidation, TheRootAndTheHomeFolderAreNeverOutputFolders)
{
	// A home folder two levels down, so that a folder holding it can be named.
	struct HomeGuard
	{
		QByteArray saved = qgetenv("HOME");
		~HomeGuard() { qputenv("HOME", saved); }
	} home_guard;
	qputenv("HOME", folder.file("home/user").toUtf8());
	QDir().mkpath(folder.file("home/user"));
	const QString home = canonical_path(QDir::homePath());
	ASSERT_EQ(home, QFileInfo(folder.file("home/user")).canonicalFilePath());
	const QString message = "The output folder (%1) is the file system root or holds the home folder, and a build "
							"empties its output folder first.\nPlease choose another location.";
	const EngineInfo info = engine();
	for (const QString &output : {QString("/"), home + "/", folder.file("home/"), folder.file("home/user/../")})
		EXPECT_EQ(output_folder_refusal(output, info, nullptr), message.arg(output)) << output.toStdString();
	EXPECT_EQ(output_folder_refusal(home + "/builds/Demo/", info, nullptr), "");

	Case c = validCase();
	c.options.setOutputPath(QFileInfo(home).path());
	c.options.setProjectName(QFileInfo(home).fileName());
	QString title;
	QString text;
	EXPECT_FALSE(validate_options(c.options, c.engine, nullptr, false, title, text));
	EXPECT_EQ(text, message.arg(to_dir_path(QFileInfo(home).path()) + QFileInfo(home).fileName() + "/"));
}

TEST_F(OptionsValidation, ConfigurationBinaryAndTheRunningEngine)
{
	const Row rows[] = {
		{"Development with the Release binary",
			[](OptionsValidation &, Case &c) { c.options.setConfiguration(BuildConfiguration::Development); },
			"[Build Tool] The Development configuration can use Debug or Development binaries."},
		{"Release with the Debug binary", [](OptionsValidation &, Case &c) { c.options.setBinary(Binary::Debug); },
			"[Build Tool] The Release configuration can use only Release binaries."},
		{"no SDK, another binary",
			[](OptionsValidation &, Case &c) {
				c.options.setConfiguration(BuildConfiguration::Development);
				c.options.setBinary(Binary::Development);
			},
			"SDK is not available and the requested binary (Development) is not equal to current (Release)."},
		{"no SDK, another configuration",
			[](OptionsValidation &, Case &c) { c.options.setConfiguration(static_cast<BuildConfiguration>(5)); },
			"SDK is not available and the requested configuration () is not equal to current (Release)."},
		{"no SDK, the engine's own development binary",
			[](OptionsValidation &t, Case &c) {
				c.engine.binary = Binary::Development;
				c.options.setConfiguration(BuildConfiguration::Development);
				c.options.setBinary(Binary::Development);
				c.options.setDevFile(t.binariesFolder() + "Demo_x64");
			},
			""},
		{"a usable SDK offers every binary",
			[](OptionsValidation &t, Case &c) {
				t.addSdk();
				c.project = ProjectInfo::read(t.binariesFolder());
				c.options.setConfiguration(BuildConfiguration::Development);
				c.options.setBinary(Binary::Debug);
				c.options.setDevFile(t.binariesFolder() + "Demo_x64");
				c.options.setDebugFile(t.binariesFolder() + "Demo_x64d");
			},
			""},
	};
	for (const Row &row : rows)
		check(row);
}

// Collection copies the engine library of the options' precision and system: validation must refuse
// what it would not find.
TEST_F(OptionsValidation, ThePrecisionAndTheSystemOfTheEngineLibraries)
{
	const auto single_precision_sdk = [](const char *suffix) {
		return [suffix](OptionsValidation &t, Case &c) {
			QDir(t.folder.file("sdk")).removeRecursively();
			for (const char *name : {"bin/%1Orvanta_x64%2", "bin/%1Orvanta_x64d%2", "bin/development/%1Orvanta_x64%2"})
				t.folder.write("sdk/" + QString(name).arg(QString(suffix) == ".so" ? "lib" : "", suffix), "engine");
			c.project = ProjectInfo::read(t.binariesFolder());
			c.options.setSystem(System::Linux);
		};
	};
	const Row rows[] = {
		{"no SDK, another precision", [](OptionsValidation &, Case &c) { c.options.setPrecision(Precision::Float); },
			"SDK is not available and the requested precision (Float) is not equal to current (Double)."},
		{"a Linux SDK with the precision",
			[single_precision_sdk](OptionsValidation &t, Case &c) {
				single_precision_sdk(".so")(t, c);
				c.options.setPrecision(Precision::Float);
				c.options.setConfiguration(BuildConfiguration::Development);
				c.options.setBinary(Binary::Development);
				c.options.setDevFile(t.binariesFolder() + "Demo_x64");
				c.options.setDebugFile(t.binariesFolder() + "Demo_x64d");
			},
			""},
		{"a Linux SDK without the precision", single_precision_sdk(".so"),
			"The SDK has no Double precision engine (" + folder.file("sdk/bin/libOrvanta_double_x64.so")
				+ " doesn't exist)."},
		{"an SDK named for Windows is none for Linux",
			[single_precision_sdk](OptionsValidation &t, Case &c) {
				single_precision_sdk(".dll")(t, c);
				c.options.setPrecision(Precision::Float);
				c.options.setConfiguration(BuildConfiguration::Development);
				c.options.setBinary(Binary::Development);
			},
			"SDK is not available and the requested binary (Development) is not equal to current (Release)."},
	};
	for (const Row &row : rows)
		check(row);
}

TEST_F(OptionsValidation, ApplicationFilesTheBuildNeeds)
{
	const auto development_with_sdk = [](OptionsValidation &t, Case &c) {
		t.addSdk();
		c.project = ProjectInfo::read(t.binariesFolder());
		c.options.setConfiguration(BuildConfiguration::Development);
		c.options.setBinary(Binary::Development);
	};
	const Row rows[] = {
		{"Release file empty", [](OptionsValidation &, Case &c) { c.options.setReleaseFile(""); },
			"The application file is empty.\nPlease set a valid executable file (Release)."},
		{"Release file missing", [](OptionsValidation &, Case &c) { c.options.setReleaseFile("/nowhere/Demo_x64"); },
			"The application file doesn't exist (/nowhere/Demo_x64).\nPlease set a valid executable file (Release)."},
		{"skipped",
			[](OptionsValidation &, Case &c) {
				c.options.setReleaseFile("");
				c.skip = true;
			},
			""},
		{"Development with an SDK needs the development file first",
			[development_with_sdk](OptionsValidation &t, Case &c) { development_with_sdk(t, c); },
			"The application file is empty.\nPlease set a valid executable file (Development)."},
		{"then the debug file",
			[development_with_sdk](OptionsValidation &t, Case &c) {
				development_with_sdk(t, c);
				c.options.setDevFile(t.binariesFolder() + "Demo_x64");
			},
			"The application file is empty.\nPlease set a valid executable file (Debug)."},
		{"Development without an SDK needs only its own binary",
			[](OptionsValidation &t, Case &c) {
				c.engine.binary = Binary::Debug;
				c.options.setConfiguration(BuildConfiguration::Development);
				c.options.setBinary(Binary::Debug);
				c.options.setReleaseFile("");
				c.options.setDebugFile(t.binariesFolder() + "Demo_x64d");
			},
			""},
	};
	for (const Row &row : rows)
		check(row);
}

TEST(OutputFolder, CanonicalPathResolvesTheExistingPart)
{
	TempFolder folder;
	folder.write("real/file", "x");
	ASSERT_TRUE(QFile::link(folder.file("real"), folder.file("link")));
	const QString real = QFileInfo(folder.file("real")).canonicalFilePath();
	EXPECT_EQ(canonical_path(folder.file("link")), real);
	EXPECT_EQ(canonical_path(folder.file("link/new/deeper/")), real + "/new/deeper");
	EXPECT_EQ(canonical_path(folder.file("link/../real//x")), real + "/x");
	EXPECT_EQ(canonical_path("/"), "/");
	EXPECT_EQ(output_folder_path("/b//", "Demo"), "/b/Demo/");
	EXPECT_EQ(output_folder_path("", "Demo"), "");
}

} // namespace
