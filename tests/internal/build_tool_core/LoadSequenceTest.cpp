#include "ProjectFixture.h"
#include "QtMessages.h"
#include "QtPrinters.h"

#include <build_tool_core/Options.h>
#include <build_tool_core/OptionsLoad.h>
#include <build_tool_core/OptionsSaver.h>
#include <build_tool_core/OptionsValidation.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace build;

class LoadSequence : public ProjectFixture
{
protected:
	LoadedOptions load() { return load_user_options(engine(), false, optionsFile()); }
	QJsonObject savedObject() const
	{
		return QJsonDocument::fromJson(folder.read("project/data/.editor2/.assemblytool")).object();
	}
	QStringList editorFolder() const
	{
		return QDir(dataFolder() + ".editor2").entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
	}
};

TEST_F(LoadSequence, ANewProjectStartsFromTheProjectFile)
{
	const LoadedOptions loaded = load();
	ASSERT_TRUE(loaded.project);
	EXPECT_EQ(loaded.project->name, "Demo");
	EXPECT_FALSE(loaded.sdk_usable);
	const UserOptions &options = *loaded.options;
	EXPECT_EQ(options.name, "Demo");
	EXPECT_EQ(options.os, System::Linux);
	EXPECT_EQ(options.world, startWorld());
	EXPECT_EQ(options.main_release, binariesFolder() + "Demo_x64");
	EXPECT_EQ(options.main_dev, binariesFolder() + "Demo_x64");
	EXPECT_EQ(options.main_debug, binariesFolder() + "Demo_x64d");
	EXPECT_EQ(options.config, BuildConfiguration::Release) << "without an SDK the running engine decides";
	EXPECT_EQ(options.binary, Binary::Release);
	EXPECT_EQ(options.precision, Precision::Double);
	EXPECT_EQ(options.rules, CopyRuleList{CopyRule()});
	EXPECT_FALSE(options.dirty);
	EXPECT_FALSE(QFile::exists(optionsFile())) << "loading writes nothing";
}

TEST_F(LoadSequence, AUsableSdkKeepsTheProjectsConfiguration)
{
	addSdk();
	const LoadedOptions loaded = load();
	EXPECT_TRUE(loaded.sdk_usable);
	EXPECT_EQ(loaded.options->config, BuildConfiguration::Development);
	EXPECT_EQ(loaded.options->binary, Binary::Release);
}

TEST_F(LoadSequence, SavedOptionsAreDefaultedAndClamped)
{
	folder.write("project/data/.editor2/.assemblytool",
		QJsonDocument(QJsonObject{
						  {"name", "Saved"},
						  {"os", "Windows"},
						  {"vapi", "DX12"},
						  {"selected_res", 99},
						  {"vrmodes", QJsonArray{"OpenVR", "Varjo", "OpenXR"}},
						  {"config", "Development"},
						  {"binary", "Debug"},
						  {"precision", "Float"},
						  {"rules", QJsonArray{}},
					  })
			.toJson());
	const LoadedOptions loaded = load();
	const UserOptions &options = *loaded.options;
	EXPECT_EQ(options.name, "Saved") << "a saved file wins over the project's defaults";
	EXPECT_TRUE(options.main_release.isEmpty());
	EXPECT_TRUE(options.world.isEmpty());
	EXPECT_EQ(options.os, System::Linux);
	EXPECT_EQ(options.vapi, VideoAPI::Auto);
	EXPECT_EQ(options.selected_res, 0);
	EXPECT_TRUE(options.vrmodes.isEmpty()) << "a Linux build drives no VR headset";
	EXPECT_EQ(options.config, BuildConfiguration::Release);
	EXPECT_EQ(options.binary, Binary::Release);
	EXPECT_EQ(options.precision, Precision::Double);
	EXPECT_EQ(options.resolutions, default_resolutions());
	EXPECT_EQ(options.rules, CopyRuleList{CopyRule()});
	EXPECT_FALSE(options.dirty);
}

TEST_F(LoadSequence, AnEditIsSavedOnceAndReadsBackEqual)
{
	LoadedOptions loaded = load();
	UserOptions &options = *loaded.options;
	int fired = 0;
	options.EventInvokerMadeDirty.connect([&] { ++fired; });
	OptionsSaver saver(options, optionsFile());
	QSignalSpy saved(&saver, &OptionsSaver::saved);

	options.setOutputPath(folder.file("builds"));
	options.setArguments("-video_app vulkan");
	EXPECT_EQ(fired, 1);
	ASSERT_TRUE(saved.wait(5000));
	QCoreApplication::processEvents();
	EXPECT_EQ(saved.count(), 1) << "two changes, one write";
	EXPECT_TRUE(saved.first().first().toBool());
	EXPECT_FALSE(options.dirty);
	EXPECT_EQ(editorFolder(), QStringList{".assemblytool"}) << "written beside and renamed: nothing else is left";
	EXPECT_EQ(savedObject().value("path").toString(), folder.file("builds"));
	EXPECT_EQ(savedObject().value("args").toString(), "-video_app vulkan");

	const LoadedOptions reloaded = load();
	expectSameOptions(options, *reloaded.options);

	QString title;
	QString text;
	EXPECT_TRUE(validate_options(options, engine(), loaded.project.get(), false, title, text)) << text.toStdString();
	options.setConfiguration(BuildConfiguration::Development);
	EXPECT_FALSE(validate_options(options, engine(), loaded.project.get(), false, title, text));
	EXPECT_EQ(title, "Error");
	EXPECT_EQ(text, "[Build Tool] The Development configuration can use Debug or Development binaries.");
	options.setBinary(Binary::Development);
	EXPECT_FALSE(validate_options(options, engine(), loaded.project.get(), false, title, text));
	EXPECT_EQ(text, "SDK is not available and the requested binary (Development) is not equal to current (Release).");
	options.setOutputPath(dataFolder());
	EXPECT_FALSE(validate_options(options, engine(), loaded.project.get(), false, title, text));
	EXPECT_EQ(text, "Build Folder cannot be set to the current data directory, or any of its subdirectories.\n"
					"Please choose another location.");
	ASSERT_TRUE(saved.wait(5000));
	EXPECT_EQ(saved.count(), 2) << "the later changes are one more save";
}

TEST_F(LoadSequence, ADamagedFileGivesDefaultsAWarningAndABackup)
{
	const LoadedOptions fresh = load();
	const QByteArray damaged = "{\n    \"name\": \"Half writ";
	folder.write("project/data/.editor2/.assemblytool", damaged);

	QtMessages messages;
	LoadedOptions loaded = load();
	expectSameOptions(*fresh.options, *loaded.options);
	ASSERT_EQ(messages.warnings().size(), 1);
	EXPECT_TRUE(messages.warnings().first().startsWith("[Build Tool] The options file (" + optionsFile() + ") cannot be read"));
	EXPECT_EQ(folder.read("project/data/.editor2/.assemblytool"), damaged) << "loading keeps the file";

	OptionsSaver saver(*loaded.options, optionsFile());
	QSignalSpy saved(&saver, &OptionsSaver::saved);
	loaded.options->setPackEnabled(true);
	ASSERT_TRUE(saved.wait(5000));
	EXPECT_EQ(folder.read("project/data/.editor2/.assemblytool.bak"), damaged);
	EXPECT_EQ(editorFolder(), (QStringList{".assemblytool", ".assemblytool.bak"}));
	EXPECT_TRUE(savedObject().value("pack_enabled").toBool());

	const LoadedOptions reloaded = load();
	expectSameOptions(*loaded.options, *reloaded.options);
}

TEST_F(LoadSequence, WithoutAProjectFileOnlyTheEngineDecides)
{
	QFile::remove(projectFolder() + "Demo.project");
	const LoadedOptions loaded = load();
	EXPECT_FALSE(loaded.project);
	EXPECT_FALSE(loaded.sdk_usable);
	EXPECT_TRUE(loaded.options->name.isEmpty());
	EXPECT_EQ(loaded.options->os, System::Linux);
	EXPECT_EQ(loaded.options->rules.size(), 1);
	EXPECT_FALSE(loaded.options->dirty);
}

TEST_F(LoadSequence, TheSaverSavesOncePerTurnOfTheEventLoop)
{
	LoadedOptions loaded = load();
	OptionsSaver saver(*loaded.options, optionsFile());
	QSignalSpy saved(&saver, &OptionsSaver::saved);
	// Someone else clears the flag without saving: the next change fires again before the save ran.
	loaded.options->setProjectName("First");
	loaded.options->resetDirty();
	loaded.options->setProjectName("Second");
	ASSERT_TRUE(saved.wait(5000));
	QCoreApplication::processEvents();
	EXPECT_EQ(saved.count(), 1);
	EXPECT_EQ(savedObject().value("name").toString(), "Second");
}

TEST_F(LoadSequence, TheSaverWritesAPendingChangeOnFlush)
{
	LoadedOptions loaded = load();
	{
		OptionsSaver saver(*loaded.options, optionsFile());
		loaded.options->setProjectName("Flushed");
		saver.flush();
		EXPECT_FALSE(loaded.options->dirty);
	}
	EXPECT_EQ(savedObject().value("name").toString(), "Flushed");
	loaded.options->setProjectName("After the saver");
	QCoreApplication::processEvents();
	EXPECT_EQ(savedObject().value("name").toString(), "Flushed") << "a destroyed saver saves nothing";
}

} // namespace
