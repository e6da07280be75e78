#include "SampleBuild.h"

#include "QtMessages.h"
#include "launcher/InstalledLauncher.h"

#include <build_tool_core/launcher/BinaryLauncherFilesSource.h>
#include <build_tool_core/pipeline/PreActionFactoryInterface.h>

#include <zedaraveri/engine/LoopState.h>
#include <zedaraveri/tbb/ProgressiveJob.h>

#include <Orvanta/PackageOvkReader.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

QByteArray contents(const QString &path)
{
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The arguments the application printed, NUL-separated.
QStringList run_launcher(const QString &script)
{
	QProcess run;
	run.start(script, QStringList());
	EXPECT_TRUE(run.waitForFinished(30000));
	EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
	QStringList received;
	for (const QByteArray &argument : run.readAllStandardOutput().split('\0'))
		received.append(QString::fromUtf8(argument));
	received.removeLast();
	return received;
}

void expect_stage_progress(const QVector<int> &progress)
{
	EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "progress goes back";
	for (const int boundary : {20, 55, 99, 100})
		EXPECT_TRUE(progress.contains(boundary)) << boundary;
	EXPECT_EQ(progress.last(), 100);
}

class Failing : public build::PreActionFactoryInterface
{
public:
	std::unique_ptr<build::PreAction> create(const build::BuildEnvironment &) override
	{
		struct Fail : build::PreAction
		{
			int priority() const override { return -5; }
			bool run(core::ProgressListener *, build::PostOperationQueue *) override
			{
				qCritical("[Build Tool] The test's pre-action fails.");
				return false;
			}
		};
		return std::make_unique<Fail>();
	}
};

// No archive and no part of one anywhere in the output folder.
void expect_no_archive(const QString &output)
{
	for (const QString &file : filesBelow(output))
		EXPECT_FALSE(file.contains(".ovk")) << file.toStdString();
}

TEST(SampleBuild, CopiesTheWholeProjectAndTheLauncherStartsTheApplication)
{
	SampleBuild sample;
	const SampleBuild::Result result = sample.run();
	ASSERT_TRUE(result.made);
	ASSERT_TRUE(result.success);
	expect_stage_progress(result.progress);
	EXPECT_EQ(result.descriptions.last(), "Post-processing...");

	const QString out = sample.outputFolder();
	const QString bin = sample.engine.binaries_path;
	const QStringList from_engine{"bin/libOrvanta_double_x64.so", "bin/libdxcompiler.so", "bin/libopenal.so",
		"bin/plugins/Orvanta/Steam/libOrvantaSteam_plugin_double_x64.so"};
	for (const QString &file : from_engine)
		EXPECT_EQ(contents(out + file), contents(bin + file.mid(4))) << file.toStdString();
	EXPECT_EQ(contents(out + "docs/readme.txt"), "read me");
	EXPECT_EQ(contents(out + "manual/images/logo.png"), "png");
	for (const QString &file : sample.contentFiles())
		EXPECT_EQ(contents(out + "data/" + file), contents(sample.dataFolder() + file)) << file.toStdString();

	const QString script = out + "Meadow.sh";
	ASSERT_TRUE(QFileInfo(script).isExecutable());
	EXPECT_EQ(run_launcher(script), sample.launcherArguments());
	EXPECT_TRUE(sample.launcherArguments().contains("costs $5 `now`"));
	EXPECT_TRUE(sample.launcherArguments().contains("world_load \"worlds/my meadow\""));
	EXPECT_TRUE(sample.launcherArguments().contains("it's \\ mine"));
}

// Writes its arguments, each ended by a NUL, to args.out beside itself: the launcher starts it
// detached, so its output is not the launcher's.
const QByteArray record_argv_app =
	"#!/bin/sh\nfor arg in \"$@\"; do printf '%s\\0' \"$arg\"; done > \"$(dirname \"$0\")/args.out.tmp\"\n"
	"mv \"$(dirname \"$0\")/args.out.tmp\" \"$(dirname \"$0\")/args.out\"\n";

// The files the dynamic loader ran the initialisers of, from its LD_DEBUG=libs lines.
QStringList initialised_libraries(const QByteArray &loader_log)
{
	QStringList files;
	const QByteArray marker = "calling init: ";
	for (const QByteArray &line : loader_log.split('\n'))
		if (const int at = line.indexOf(marker); at >= 0)
			files.append(QString::fromLocal8Bit(line.mid(at + marker.size()).trimmed()));
	return files;
}

TEST(SampleBuild, TheBinaryLauncherIsBuiltWithItsQtFilesAndStartsTheApplicationFromThem)
{
	SampleBuild sample;
	QString error;
	// The editor's install: the launcher and its files in the engine's binaries folder.
	ASSERT_TRUE(install_launcher(sample.projectFolder(), &error)) << error.toStdString();
	sample.folder.write("meadow/bin/" + sample.applicationName(), record_argv_app);
	sample.options.launcher = build::Launcher::BinaryFile;
	{
		QtMessages messages;
		const SampleBuild::Result result = sample.run();
		ASSERT_TRUE(result.made);
		ASSERT_TRUE(result.success) << messages.of(QtCriticalMsg).join("\n").toStdString();
	}

	const QString out = sample.outputFolder();
	const QString bin = sample.engine.binaries_path;
	EXPECT_EQ(contents(out + "Meadow"), contents(bin + "ApplicationLauncher_x64"));
	ASSERT_TRUE(QFileInfo(out + "Meadow").isExecutable());
	for (const QString &file : build::BinaryLauncherFilesSource::qt_libraries(build::System::Linux))
		EXPECT_EQ(contents(out + file), contents(bin + file)) << file.toStdString();
	for (const QString &file : filesBelow(bin + "platforms"))
		EXPECT_EQ(contents(out + "platforms/" + file), contents(bin + "platforms/" + file)) << file.toStdString();

	// The build's configuration asks for the launcher's window, which nobody can click here: the
	// launcher is asked to start the application at once instead.
	QJsonObject root = QJsonDocument::fromJson(contents(out + "Meadow.lconfig")).object();
	ASSERT_TRUE(root.contains("main"));
	QJsonObject main = root.value("main").toObject();
	EXPECT_TRUE(main.value("show").toBool());
	main.insert("show", false);
	root.insert("main", main);
	QFile config(out + "Meadow.lconfig");
	ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
	config.write(QJsonDocument(root).toJson());
	config.close();

	QProcess launcher;
	QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
	environment.insert("QT_QPA_PLATFORM", "offscreen");
	environment.insert("LD_DEBUG", "libs");
	launcher.setProcessEnvironment(environment);
	launcher.start(out + "Meadow", QStringList());
	ASSERT_TRUE(launcher.waitForFinished(60000));
	const QByteArray loader_log = launcher.readAllStandardError();
	EXPECT_EQ(launcher.exitCode(), 0) << loader_log.right(4000).constData();
	const QStringList initialised = initialised_libraries(loader_log);
	for (const QString &file : {"libQt5Core.so.5", "libQt5Gui.so.5", "libQt5Widgets.so.5"})
		EXPECT_TRUE(initialised.contains(QDir::cleanPath(out + file))) << file.toStdString() << " not loaded from the build";

	ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out + "bin/args.out"); }, 30000));
	QStringList received;
	for (const QByteArray &argument : contents(out + "bin/args.out").split('\0'))
		received.append(QString::fromUtf8(argument));
	received.removeLast();
	EXPECT_EQ(received, sample.launcherArguments());
}

TEST(SampleBuild, PacksTheContentIntoAnArchiveThatReadsBack)
{
	SampleBuild sample;
	sample.options.pack_enabled = true;
	const SampleBuild::Result result = sample.run();
	ASSERT_TRUE(result.success);
	expect_stage_progress(result.progress);

	const QString out = sample.outputFolder();
	Orvanta::String error;
	const Orvanta::Ptr<Orvanta::PackageOvkReader> archive =
		Orvanta::PackageOvkReader::open((out + "data/data.ovk").toUtf8().constData(), &error);
	ASSERT_TRUE(archive) << error.get();
	QStringList packed;
	for (int i = 0; i < archive->getNumFiles(); ++i)
		packed.append(QString::fromUtf8(archive->getFile(i).name.get()));
	packed.sort();
	QStringList expected = sample.contentFiles();
	// The options' default exclusions keep some files out of the archive, as plain files.
	for (const QString &file : sample.contentFiles())
	{
		if (packed.contains(file))
		{
			std::string bytes;
			ASSERT_TRUE(archive->read(Orvanta::String(file.toUtf8().constData()), bytes));
			EXPECT_EQ(QByteArray::fromStdString(bytes), contents(sample.dataFolder() + file)) << file.toStdString();
			EXPECT_FALSE(QFile::exists(out + "data/" + file)) << file.toStdString();
		}
		else
		{
			EXPECT_EQ(contents(out + "data/" + file), contents(sample.dataFolder() + file)) << file.toStdString();
		}
	}
	EXPECT_GT(packed.size(), sample.contentFiles().size() / 2);
	EXPECT_EQ(run_launcher(out + "Meadow.sh"), sample.launcherArguments());
}

TEST(SampleBuild, AFailingPreActionResumesTheEditorAndLeavesNoArchive)
{
	SampleBuild sample;
	sample.options.pack_enabled = true;
	sample.extra_pre_actions.push_back(std::make_shared<Failing>());
	const int loop_state = engine::LoopState::getState();
	QtMessages messages;
	const SampleBuild::Result result = sample.run();
	EXPECT_TRUE(result.made);
	EXPECT_FALSE(result.success);
	EXPECT_EQ(result.descriptions.last(), "Post-processing...");
	EXPECT_FALSE(result.progress.contains(100));
	EXPECT_EQ(engine::LoopState::getState(), loop_state);
	expect_no_archive(sample.outputFolder());
	EXPECT_TRUE(messages.of(QtCriticalMsg).contains("[Build Tool] The test's pre-action fails."));
}

TEST(SampleBuild, ACancelWhilePackingResumesTheEditorAndLeavesNoArchive)
{
	SampleBuild sample;
	sample.options.pack_enabled = true;
	// Enough content that packing reports more than once.
	for (int i = 0; i < 50; ++i)
		sample.folder.write(QStringLiteral("meadow/data/generated/file%1.txt").arg(i), QByteArray(4096, char('a' + i % 26)));
	bool cancelled = false;
	sample.on_progress = [&cancelled](tbb::ProgressiveJob &job, int value) {
		if (value > 60 && !cancelled)
		{
			cancelled = true;
			job.cancel();
		}
	};
	const int loop_state = engine::LoopState::getState();
	const SampleBuild::Result result = sample.run();
	EXPECT_TRUE(cancelled);
	EXPECT_FALSE(result.success);
	EXPECT_EQ(engine::LoopState::getState(), loop_state);
	EXPECT_EQ(result.descriptions.last(), "Post-processing...");
	expect_no_archive(sample.outputFolder());
}

TEST(SampleBuild, AnOutputFolderHoldingTheProjectIsRefusedAndNothingIsDeleted)
{
	SampleBuild sample;
	sample.options.path = sample.folder.path() + "/";
	const QStringList before = filesBelow(sample.folder.path());
	QtMessages messages;
	const SampleBuild::Result result = sample.run();
	EXPECT_FALSE(result.success);
	EXPECT_EQ(filesBelow(sample.folder.path()), before);
	const QStringList critical = messages.of(QtCriticalMsg);
	ASSERT_FALSE(critical.isEmpty());
	EXPECT_TRUE(critical[0].startsWith("[Build Tool] Can't clear output directory")) << critical[0].toStdString();
}

TEST(SampleBuild, TwoRulesWritingOneTargetAskTheUser)
{
	SampleBuild sample;
	sample.folder.write("user/other/readme.txt", "the other one");
	sample.options.rules.append({sample.folder.file("user/other/readme.txt"), "docs/readme.txt"});
	// The user presses "Use Second" in the dialog the build brings up.
	QTimer clicker;
	QStringList asked;
	QObject::connect(&clicker, &QTimer::timeout, [&] {
		for (QWidget *widget : QApplication::topLevelWidgets())
		{
			auto *box = qobject_cast<QMessageBox *>(widget);
			if (!box || !box->isVisible())
				continue;
			asked.append(box->informativeText());
			for (QAbstractButton *button : box->buttons())
				if (button->text() == "Use Second")
					button->click();
		}
	});
	clicker.start(5);
	const SampleBuild::Result result = sample.run();
	clicker.stop();
	ASSERT_TRUE(result.success);
	ASSERT_EQ(asked.size(), 1);
	EXPECT_TRUE(asked[0].contains(sample.folder.file("user/other/readme.txt")));
	EXPECT_EQ(contents(sample.outputFolder() + "docs/readme.txt"), "the other one");
}

TEST(SampleBuild, TheSameListCopiedTwiceGivesTwoIdenticalTrees)
{
	SampleBuild first;
	ASSERT_TRUE(first.run().success);
	SampleBuild second;
	second.options.path = second.folder.file("elsewhere/Meadow") + "/";
	ASSERT_TRUE(second.run().success);
	const QStringList files = filesBelow(first.outputFolder());
	EXPECT_EQ(files, filesBelow(second.outputFolder()));
	for (const QString &file : files)
	{
		if (file != "Meadow.sh")
			EXPECT_EQ(contents(first.outputFolder() + file), contents(second.outputFolder() + file)) << file.toStdString();
	}
}

} // namespace
