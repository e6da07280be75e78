#include "QtMessages.h"
#include "QtPrinters.h"
#include "TempFolder.h"

#include <build_tool_core/Options.h>
#include <build_tool_core/OptionsLoad.h>
#include <build_tool_core/OptionsSaver.h>
#include <build_tool_core/OptionsValidation.h>

#include <Orvanta/FileSystem.h>

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace build;

const QString kSample = QStringLiteral(SAMPLE_PROJECT_DIR);

// The sample project as it is in the source tree: its project file and data folder, read only.
TEST(SampleProject, ItsProjectFileIsFoundAndRead)
{
	QtMessages messages;
	const std::unique_ptr<ProjectInfo> project = ProjectInfo::read(kSample + "/bin/");
	ASSERT_TRUE(project) << messages.debug().join('\n').toStdString();
	EXPECT_EQ(project->name, "Meadow");
	EXPECT_EQ(project->sdk_path, "") << "the sample has no SDK: builds reuse the running engine";
	EXPECT_EQ(project->edition, SDKEdition::Plimsa);
	EXPECT_EQ(project->configuration, BuildConfiguration::Release);
	EXPECT_EQ(project->precision, Precision::Double);
	EXPECT_TRUE(project->plugins.isEmpty());
	EXPECT_EQ(project->default_world, "meadow.world");
	EXPECT_TRUE(QFile::exists(kSample + "/data/" + project->default_world));
	EXPECT_EQ(messages.warnings(), QStringList());
}

// The load sequence on a copy of the sample project, so the tree stays as it is.
class SampleProjectCopy : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(copyProjectFile());
		QDirIterator files(kSample + "/data", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
		while (files.hasNext())
		{
			const QString source = files.next();
			if (source.contains("/.editor2/") || source.contains("/.runtimes/"))
				continue;
			QFile file(source);
			ASSERT_TRUE(file.open(QIODevice::ReadOnly));
			folder.write("meadow/data/" + source.mid(kSample.size() + 6), file.readAll());
		}
		QDir().mkpath(binaries());
		const QString data = folder.file("meadow/data/");
		Orvanta::FileSystem::setDataPath(data.toUtf8().constData());
		// The asset manager registers every asset's GUID; here only the start world matters.
		const QJsonObject meta = QJsonDocument::fromJson(folder.read("meadow/data/meadow.world.meta")).object();
		ASSERT_TRUE(world.setString(meta.value("guid").toString().toLatin1().constData()));
		ASSERT_TRUE(Orvanta::FileSystem::addGUID((data + "meadow.world").toUtf8().constData(), world));
	}
	void TearDown() override { Orvanta::FileSystem::setDataPath(""); }
	bool copyProjectFile()
	{
		QFile file(kSample + "/meadow.project");
		if (!file.open(QIODevice::ReadOnly))
			return false;
		folder.write("meadow/meadow.project", file.readAll());
		return true;
	}
	QString binaries() const { return folder.file("meadow/bin/"); }
	QString optionsFile() const { return folder.file("meadow/data/.editor2/.assemblytool"); }
	EngineInfo engine() const
	{
		EngineInfo info;
		info.binaries_path = binaries();
		return info;
	}

	TempFolder folder;
	Orvanta::OGUID world;
};

TEST_F(SampleProjectCopy, LoadEditSaveReload)
{
	LoadedOptions loaded = load_user_options(engine(), false, optionsFile());
	ASSERT_TRUE(loaded.project);
	EXPECT_FALSE(loaded.sdk_usable);
	UserOptions &options = *loaded.options;
	EXPECT_EQ(options.name, "Meadow");
	EXPECT_EQ(options.world, world);
	EXPECT_EQ(options.os, System::Linux);
	EXPECT_EQ(options.config, BuildConfiguration::Release);
	EXPECT_EQ(options.binary, Binary::Release);
	EXPECT_EQ(options.selected_res, 0);
	EXPECT_TRUE(options.main_release.isEmpty()) << "the sample's bin/ holds the editor, not a Meadow application";
	EXPECT_FALSE(options.dirty);

	QString title;
	QString text;
	EXPECT_FALSE(validate_options(options, engine(), loaded.project.get(), false, title, text));
	EXPECT_EQ(text, "Please set the Build Folder.");

	OptionsSaver saver(options, optionsFile());
	QSignalSpy saved(&saver, &OptionsSaver::saved);
	options.setOutputPath(folder.file("builds"));
	options.setReleaseFile(binaries() + "Meadow_x64");
	ASSERT_TRUE(saved.wait(5000));
	EXPECT_EQ(saved.count(), 1);
	EXPECT_FALSE(validate_options(options, engine(), loaded.project.get(), false, title, text));
	EXPECT_EQ(text, "The application file doesn't exist (" + binaries() + "Meadow_x64).\n"
					"Please set a valid executable file (Release).");
	folder.write("meadow/bin/Meadow_x64", "application");
	EXPECT_TRUE(validate_options(options, engine(), loaded.project.get(), false, title, text)) << text.toStdString();

	const LoadedOptions reloaded = load_user_options(engine(), false, optionsFile());
	EXPECT_EQ(Options::serialize(*reloaded.options), Options::serialize(options));
	EXPECT_FALSE(reloaded.options->dirty);

	const QByteArray damaged("\x00\x01 not options", 15);
	folder.write("meadow/data/.editor2/.assemblytool", damaged);
	QtMessages messages;
	LoadedOptions defaults = load_user_options(engine(), false, optionsFile());
	EXPECT_EQ(defaults.options->name, "Meadow");
	EXPECT_TRUE(defaults.options->path.isEmpty());
	EXPECT_EQ(messages.warnings().size(), 1);
	OptionsSaver second(*defaults.options, optionsFile());
	QSignalSpy second_saved(&second, &OptionsSaver::saved);
	defaults.options->setOutputPath(folder.file("builds"));
	ASSERT_TRUE(second_saved.wait(5000));
	EXPECT_EQ(folder.read("meadow/data/.editor2/.assemblytool.bak"), damaged);
}

} // namespace
