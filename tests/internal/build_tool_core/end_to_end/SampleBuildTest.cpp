#include "SampleBuild.h"

#include "QtMessages.h"
#include "QtPrinters.h"
#include "launcher/InstalledLauncher.h"

#include <build_tool_core/launcher/BinaryLauncherFilesSource.h>
#include <build_tool_core/pipeline/PreActionFactoryInterface.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/engine/LoopState.h>
#include <zedaraveri/tbb/ProgressiveJob.h>

#include <Orvanta/BootConfig.h>
#include <Orvanta/PackageOvkReader.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

QByteArray contents(const QString &path)
{
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Arguments as the stand-in application writes them, each ended by a NUL.
QStringList nul_ended(const QByteArray &bytes)
{
	QStringList arguments;
	for (const QByteArray &argument : bytes.split('\0'))
		arguments.append(QString::fromUtf8(argument));
	arguments.removeLast();
	return arguments;
}

// The arguments the application printed.
QStringList run_launcher(const QString &script)
{
	QProcess run;
	run.start(script, QStringList());
	EXPECT_TRUE(run.waitForFinished(30000));
	EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
	return nul_ended(run.readAllStandardOutput());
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

TEST(SampleBuild, CopiesTheEngineAndTheUsersFilesAndTheLauncherHandsOverItsArguments)
{
	SampleBuild sample;
	sample.printArgumentsInsteadOfPlaying();
	const SampleBuild::Result result = sample.run();
	ASSERT_TRUE(result.made);
	ASSERT_TRUE(result.success);
	expect_stage_progress(result.progress);
	EXPECT_EQ(result.descriptions.last(), "Post-processing...");

	const QString out = sample.outputFolder();
	const QString bin = sample.engine.binaries_path;
	const QStringList from_engine{"bin/libOrvanta_double_x64.so", "bin/libdxcompiler.so", "bin/libopenal.so",
		"bin/plugins/Orvanta/Steam/libOrvantaSteam_plugin_double_x64.so", "bin/Meadow_x64"};
	for (const QString &file : from_engine)
		EXPECT_EQ(contents(out + file), contents(bin + file.mid(4))) << file.toStdString();
	EXPECT_EQ(contents(out + "docs/readme.txt"), "read me");
	EXPECT_EQ(contents(out + "manual/images/logo.png"), "png");

	const QString script = out + "Meadow.sh";
	ASSERT_TRUE(QFileInfo(script).isExecutable());
	EXPECT_EQ(run_launcher(script), sample.launcherArguments());
	EXPECT_TRUE(sample.launcherArguments().contains("costs $5 `now`"));
	EXPECT_TRUE(sample.launcherArguments().contains("world_load \"worlds/my meadow\""));
	EXPECT_TRUE(sample.launcherArguments().contains("it's \\ mine"));
}

// A generated runtime and its sidecar, as the data folder names them.
QStringList runtime_files(const QString &guid)
{
	const QString file = ".runtimes/" + guid.left(2) + "/" + guid + ".texture";
	return {file, file + ".meta"};
}

// What a build of the sample carries in data/ with "delete unused" on: the files the two worlds, the
// property and core/ reach, with the textures' runtimes, the texture the game's code names and the
// camera track (the default wildcards carry every track); neither an asset's sidecar (core/'s
// included), nor the editor's boot configuration, script or cache, nor the texture nothing uses.
QStringList used_content()
{
	QStringList files{"configs/default.boot", "core/flat_n.png", "core/orvanta.osc",
		"core/materials/billboards_impostor_base.mat", "core/materials/grass_impostor_base.mat", "guids.db",
		"materials/grass.mat",
		"materials/mossy_stone.mat", "materials/stone.mat", "meadow.world", "meshes/cube.mesh", "meshes/plane.mesh",
		"nodes/rock_pile.node", "properties/vegetation.prop", "textures/stone.png", "tracks/flyover.track",
		"worlds/my meadow.world"};
	for (const char *runtime : {"1e967b60ada878b6d178341b756bc69a65aba470", "5d6e0bf00115821ee9c600796909dc75d89aea3a",
			 "559cb19e732a30166d4e3a40d8c6e1cdd6f61e2b", "21b086160e88bea0b0a3779772fec25d00cb7709"})
		files += runtime_files(runtime);
	return files;
}

// "key=value" lines of a boot configuration.
QMap<QString, QString> boot_values(const QByteArray &text)
{
	QMap<QString, QString> values;
	for (const QByteArray &line : text.split('\n'))
		if (const int equals = line.indexOf('='); equals > 0 && !line.startsWith('#'))
			values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
	return values;
}

// Every file of the build's data folder with its bytes, read from the archive where there is one.
QMap<QString, QByteArray> built_content(const QString &data, int *packed_entries)
{
	QMap<QString, QByteArray> files;
	*packed_entries = -1;
	for (const QString &file : filesBelow(data))
		if (file != "data.ovk")
			files.insert(file, contents(data + file));
	if (!QFile::exists(data + "data.ovk"))
		return files;
	Orvanta::String error;
	const Orvanta::Ptr<Orvanta::PackageOvkReader> archive =
		Orvanta::PackageOvkReader::open((data + "data.ovk").toUtf8().constData(), &error);
	EXPECT_TRUE(archive) << error.get();
	if (!archive)
		return files;
	*packed_entries = archive->getNumFiles();
	for (int i = 0; i < archive->getNumFiles(); ++i)
	{
		const Orvanta::String name = archive->getFile(i).name;
		std::string bytes;
		EXPECT_TRUE(archive->read(name, bytes)) << name.get();
		EXPECT_FALSE(files.contains(QString::fromUtf8(name.get()))) << "packed and copied: " << name.get();
		files.insert(QString::fromUtf8(name.get()), QByteArray::fromStdString(bytes));
	}
	return files;
}

TEST(SampleBuild, BuildsTheSampleWithEveryDefaultFactoryAndThePlayerRunsIt)
{
	const struct
	{
		bool pack;
		bool delete_unused;
	} cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(QString("pack %1, delete unused %2").arg(c.pack).arg(c.delete_unused).toStdString());
		SampleBuild sample;
		sample.options.pack_enabled = c.pack;
		sample.options.delete_unused = c.delete_unused;
		sample.options.args += " -auto_quit";
		const as::Asset pebbles = sample.assets().asset(QStringLiteral("textures/pebbles.png"));
		ASSERT_FALSE(pebbles.isNull());
		ASSERT_FALSE(pebbles.findPRuntime().isNull());
		const QByteArray editor_boot = contents(sample.editorBootConfig());
		{
			QtMessages messages;
			const SampleBuild::Result result = sample.run();
			ASSERT_TRUE(result.success) << messages.of(QtCriticalMsg).join("\n").toStdString();
		}
		EXPECT_EQ(contents(sample.editorBootConfig()), editor_boot);
		EXPECT_EQ(QString::fromUtf8(Orvanta::BootConfig::getPath().get()), sample.editorBootConfig());

		const QString out = sample.outputFolder();
		for (const QString &file : QStringList{"bin/Meadow_x64", "bin/libOrvanta_double_x64.so"})
			EXPECT_EQ(contents(out + file), contents(sample.engine.binaries_path + file.mid(4))) << file.toStdString();
		EXPECT_TRUE(QFileInfo(out + "Meadow.sh").isExecutable());

		QStringList expected = used_content();
		if (!c.delete_unused)
			expected += QStringList{"textures/grass.png", "textures/pebbles.png", "textures/stone_n.png"}
				+ runtime_files(QString::fromUtf8(pebbles.findPRuntime().guid().makeString().get()));
		expected.sort();
		int packed = 0;
		const QMap<QString, QByteArray> built = built_content(out + "data/", &packed);
		EXPECT_EQ(built.keys(), expected);
		EXPECT_EQ(packed > 0, c.pack);
		for (const QString &file : expected)
		{
			if (file == "configs/default.boot" || file == "guids.db")
				continue;
			EXPECT_EQ(built.value(file), contents(sample.dataFolder() + file)) << file.toStdString();
		}

		const QMap<QString, QString> boot = boot_values(built.value("configs/default.boot"));
		EXPECT_EQ(boot.value("window_title"), "Meadow");
		EXPECT_EQ(boot.value("video_width"), "1600");
		EXPECT_FALSE(boot.contains("editor_script"));
		EXPECT_FALSE(boot.contains("editor_cache"));
		// A runtime is known by its asset's GUID and path; the start world by its own.
		const QJsonObject guids = QJsonDocument::fromJson(built.value("guids.db")).object();
		EXPECT_EQ(guids.value("8527c65b1cf25770c628d2855c66711a7bbe21b3").toString(), "textures/grass.png");
		EXPECT_FALSE(guids.contains("1e967b60ada878b6d178341b756bc69a65aba470"));
		// Without their sidecars the core files are still known to the game by their GUIDs.
		QStringList named;
		for (const QJsonValue path : guids)
			named.append(path.toString());
		for (const char *core : {"core/flat_n.png", "core/materials/billboards_impostor_base.mat"})
			EXPECT_TRUE(named.contains(core)) << core;
		EXPECT_EQ(guids.value(QString::fromUtf8(SampleBuild::startWorld().makeString().get())).toString(),
			"worlds/my meadow.world");

		QProcess game;
		QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
		environment.insert("QT_QPA_PLATFORM", "offscreen");
		game.setProcessEnvironment(environment);
		game.start(out + "Meadow.sh", QStringList());
		ASSERT_TRUE(game.waitForFinished(60000));
		const QString log = QString::fromUtf8(game.readAllStandardError());
		EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
		EXPECT_EQ(game.exitCode(), 0) << log.toStdString();
		const QString mount = c.pack ? QString("Player: mounted \"%1\" (%2 entries)").arg(out + "data/data.ovk").arg(packed)
									 : QString("Player: mounted folder \"%1\"").arg(out + "data/");
		EXPECT_TRUE(log.contains(mount)) << mount.toStdString() << "\n" << log.toStdString();
		EXPECT_TRUE(log.contains("Player: loaded world \"worlds/my meadow.world\" (12 nodes)")) << log.toStdString();
		// Every mesh, material and texture of the world is found through the build's GUID database.
		EXPECT_FALSE(log.contains("Can't load")) << log.toStdString();
	}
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
	for (const QString &file : QStringList{"libQt5Core.so.5", "libQt5Gui.so.5", "libQt5Widgets.so.5"})
		EXPECT_TRUE(initialised.contains(QDir::cleanPath(out + file))) << file.toStdString() << " not loaded from the build";

	ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out + "bin/args.out"); }, 30000));
	EXPECT_EQ(nul_ended(contents(out + "bin/args.out")), sample.launcherArguments());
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
	// Enough content that packing reports more than once; nothing uses the files, so every one is kept.
	sample.options.delete_unused = false;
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
	sample.assets();
	const QStringList before = filesBelow(sample.folder.path());
	QtMessages messages;
	const SampleBuild::Result result = sample.run();
	EXPECT_FALSE(result.success);
	EXPECT_EQ(filesBelow(sample.folder.path()), before);
	const QStringList critical = messages.of(QtCriticalMsg);
	ASSERT_FALSE(critical.isEmpty());
	EXPECT_TRUE(critical[0].startsWith("[Build Tool] Can't clear output directory")) << critical[0].toStdString();
}

TEST(SampleBuild, TwoRulesWritingOneTargetAskTheChooser)
{
	const struct
	{
		const char *name;
		bool chooser;
		build::CollisionChoice choice;
		QByteArray written;
		int warnings;
	} cases[] = {
		{"use second", true, build::CollisionChoice::Second, "the other one", 0},
		{"use first", true, build::CollisionChoice::First, "read me", 0},
		// Nothing to ask: the first file stays, and the log says so.
		{"no chooser", false, build::CollisionChoice::First, "read me", 1},
	};
	for (const auto &c : cases)
	{
		SampleBuild sample;
		sample.folder.write("user/other/readme.txt", "the other one");
		sample.options.rules.append({sample.folder.file("user/other/readme.txt"), "docs/readme.txt"});
		auto asked = std::make_shared<QVector<build::CollisionQuestion>>();
		if (c.chooser)
		{
			sample.chooser = [asked, choice = c.choice](const build::CollisionQuestion &question, build::CollisionAnswer answer) {
				asked->append(question);
				answer(choice);
			};
		}
		QtMessages messages;
		const SampleBuild::Result result = sample.run();
		ASSERT_TRUE(result.success) << c.name;
		if (c.chooser)
		{
			ASSERT_EQ(asked->size(), 1) << c.name;
			EXPECT_EQ(asked->at(0).first, sample.folder.file("user/readme.txt")) << c.name;
			EXPECT_EQ(asked->at(0).second, sample.folder.file("user/other/readme.txt")) << c.name;
			EXPECT_EQ(asked->at(0).output, "docs/readme.txt") << c.name;
		}
		EXPECT_EQ(contents(sample.outputFolder() + "docs/readme.txt"), c.written) << c.name;
		EXPECT_EQ(messages.warnings().filter("Nothing asks which").size(), c.warnings) << c.name;
	}
}

// Every file below the folder with its bytes.
QMap<QString, QByteArray> tree(const QString &folder)
{
	QMap<QString, QByteArray> files;
	for (const QString &file : filesBelow(folder))
		files.insert(file, contents(folder + file));
	return files;
}

TEST(SampleBuild, TheSameProjectBuiltTwiceGivesTwoIdenticalTrees)
{
	QMap<QString, QByteArray> first;
	{
		SampleBuild sample;
		ASSERT_TRUE(sample.run().success);
		first = tree(sample.outputFolder());
	}
	SampleBuild second;
	second.options.path = second.folder.file("elsewhere/Meadow") + "/";
	ASSERT_TRUE(second.run().success);
	QMap<QString, QByteArray> again = tree(second.outputFolder());
	// The launcher names the folder it was built for.
	EXPECT_TRUE(first.remove("Meadow.sh") && again.remove("Meadow.sh"));
	EXPECT_EQ(first.keys(), again.keys());
	EXPECT_TRUE(first == again);
}

} // namespace
