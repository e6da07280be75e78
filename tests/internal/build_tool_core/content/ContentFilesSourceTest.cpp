#include "ContentFixture.h"
#include "MemoryMount.h"
#include "QtMessages.h"
#include "QtPrinters.h"
#include "pipeline_testing/PipelineFakes.h"

#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/content/ContentFiles.h>
#include <build_tool_core/content/ContentFilesSource.h>
#include <build_tool_core/content/ContentFilesSourceFactory.h>
#include <build_tool_core/content/EverythingExaminer.h>
#include <build_tool_core/executor/PostProcessingHandler.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>

#include <zedaraveri/core/MainThreadRunner.h>

#include <Orvanta/BootConfig.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/FileSystemMount.h>
#include <Orvanta/ReadLimits.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

using build::ContentFilesSource;
using build::FileList;
using content_testing::assetRecord;
using content_testing::guid;
using content_testing::PathAnswers;
using content_testing::ProjectFixture;
using content_testing::runtimeRecord;
using content_testing::TableWalker;
using pipeline_testing::RecordingListener;
using Answer = build::AssetPathExaminer::Answer;

namespace
{

QString text(const Orvanta::OGUID &g)
{
	return QString::fromLatin1(g.makeString().get());
}

QByteArray read(const QString &path)
{
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A project with its boot configuration and the editor's own one, which a build must leave as it was.
class ContentSource : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.addFile("configs/default.boot", boot,
			"world=w.world\neditor_script=editor2/editor.osc\neditor_cache=editor2/cache.bin\nvideo_width=800\n");
		project.addFile("editor2/editor.osc", script);
		project.addFile("editor2/cache.bin", cache);
		// An asset's sidecar stays out of every build below; a runtime's goes along.
		project.addFile("w.world", world, "{}", true);
		runtime_path = project.addAsset(QStringLiteral("textures/grüne wiese.png"), texture, texture_runtime);
		Orvanta::BootConfig::setPath("configs/editor.boot");
		Orvanta::BootConfig::reset();
		Orvanta::BootConfig::setString("video_width", "1920");
		Orvanta::BootConfig::setString("editor_script", "editor2/editor.osc");
		ASSERT_TRUE(Orvanta::BootConfig::save());
		editor_config = read(project.data() + "configs/editor.boot");
	}
	void TearDown() override
	{
		Orvanta::BootConfig::setPath("configs/default.boot");
		Orvanta::BootConfig::reset();
	}

	std::unique_ptr<ContentFilesSource> source(Orvanta::Vector<deps::FileDependencies> records,
		std::shared_ptr<const build::AssetPathExaminer> examiner, const char *boot_config = "configs/default.boot")
	{
		return std::make_unique<ContentFilesSource>(std::make_unique<TableWalker>(std::move(records)),
			QStringLiteral("data/"), std::move(examiner), Orvanta::Vector<Orvanta::OGUID>{}, QStringLiteral("Meadow"),
			QStringLiteral("textures/icon.png"), Orvanta::Vector<Orvanta::String>{}, Orvanta::String(boot_config));
	}
	static std::shared_ptr<const build::AssetPathExaminer> everything()
	{
		return std::make_shared<build::EverythingExaminer>(Answer{true, true});
	}

	struct Collected
	{
		bool result = false;
		FileList files;
		QStringList warnings;
		QStringList criticals;
	};
	Collected collect(ContentFilesSource &source)
	{
		QtMessages messages;
		RecordingListener listener;
		Collected collected;
		collected.result = source.collect(&listener, &post, collected.files);
		collected.warnings = messages.warnings();
		collected.criticals = messages.of(QtCriticalMsg);
		return collected;
	}
	// The entries' targets, sorted; the source of each kept by target.
	static QStringList targets(const FileList &files)
	{
		QStringList result;
		for (const build::FileEntry &entry : files)
			result << entry.target;
		result.sort();
		return result;
	}
	static QString sourceOf(const FileList &files, const QString &target)
	{
		for (const build::FileEntry &entry : files)
			if (entry.target == target)
				return entry.source;
		return {};
	}

	ProjectFixture project;
	build::PostProcessingHandler post;
	const Orvanta::OGUID boot = guid(50), script = guid(51), cache = guid(52), world = guid(10), texture = guid(1),
						 texture_runtime = guid(2);
	QString runtime_path;
	QByteArray editor_config;
};

} // namespace

TEST_F(ContentSource, NamesARuntimeByItsAssetInTheGuidDatabase)
{
	// Only the texture's runtime is asked for: the game still finds it through the asset.
	auto content = source({assetRecord(world, {}), assetRecord(texture, {}, {texture_runtime}),
							  runtimeRecord(texture_runtime, texture)},
		std::make_shared<PathAnswers>(QHash<QString, Answer>{
			{QStringLiteral("textures/grüne wiese.png"), Answer{false, true}}, {"w.world", Answer{true, false}}}));
	const Collected collected = collect(*content);
	ASSERT_TRUE(collected.result);
	EXPECT_TRUE(collected.criticals.isEmpty()) << collected.criticals.join('\n').toStdString();
	EXPECT_EQ(targets(collected.files), (QStringList{"data/" + runtime_path, "data/" + runtime_path + ".meta",
											"data/configs/default.boot", "data/guids.db", "data/w.world"}));
	EXPECT_EQ(sourceOf(collected.files, "data/" + runtime_path), project.data() + runtime_path);

	const QJsonObject guids = QJsonDocument::fromJson(read(sourceOf(collected.files, "data/guids.db"))).object();
	EXPECT_EQ(guids, (QJsonObject{{text(texture), QStringLiteral("textures/grüne wiese.png")}, {text(world), "w.world"}}));
	for (const build::FileEntry &entry : collected.files)
		EXPECT_TRUE(QFileInfo::exists(entry.source)) << entry.source.toStdString();
}

TEST_F(ContentSource, RewritesTheBootConfigurationAndGivesTheEditorItsOwnBack)
{
	auto content = source({assetRecord(world), assetRecord(boot), assetRecord(script), assetRecord(cache)}, everything());
	const Collected collected = collect(*content);
	ASSERT_TRUE(collected.result);

	// The editor's script and cache stay out of the game, as does the original configuration.
	EXPECT_EQ(targets(collected.files), (QStringList{"data/configs/default.boot", "data/guids.db", "data/w.world"}));
	const QString copy = sourceOf(collected.files, "data/configs/default.boot");
	EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
	QStringList lines = QString::fromUtf8(read(copy)).split('\n', Qt::SkipEmptyParts);
	lines.removeAll("# Orvanta boot configuration");
	EXPECT_TRUE(lines.contains("window_title=Meadow")) << lines.join(' ').toStdString();
	EXPECT_TRUE(lines.contains("window_icon=textures/icon.png")) << lines.join(' ').toStdString();
	EXPECT_TRUE(lines.contains("world=w.world")) << lines.join(' ').toStdString();
	EXPECT_TRUE(lines.contains("video_width=800")) << lines.join(' ').toStdString();
	for (const QString &line : lines)
		EXPECT_FALSE(line.startsWith("editor_")) << line.toStdString();

	EXPECT_EQ(read(project.data() + "configs/editor.boot"), editor_config);
	EXPECT_EQ(QString::fromUtf8(Orvanta::BootConfig::getPath().get()), "configs/editor.boot");
	EXPECT_EQ(Orvanta::BootConfig::getString("video_width").str(), "1920");
	EXPECT_EQ(Orvanta::BootConfig::getEditorScript().str(), "editor2/editor.osc");

	const QString guids = sourceOf(collected.files, "data/guids.db");
	post.run_all();
	EXPECT_FALSE(QFileInfo::exists(copy));
	EXPECT_FALSE(QFileInfo::exists(guids));
}

TEST_F(ContentSource, ABootConfigurationThatCannotBeHandledFailsTheBuild)
{
	const QString too_big(int(Orvanta::ReadLimits::BOOT_CONFIG) + 1, QLatin1Char('x'));
	const struct
	{
		const char *name;
		std::function<void()> prepare;
		QString critical;
	} cases[] = {
		{"the project's configuration cannot be read",
			[&] { project.addFile("configs/default.boot", boot, "video_app=" + too_big.toUtf8() + "\n"); },
			"[Build Tool] Cannot read configs/default.boot."},
		{"the editor's own configuration cannot be read back",
			[&] { Orvanta::BootConfig::setString("note", too_big.toUtf8().constData()); },
			"[Build Tool] Cannot restore the editor's boot configuration (configs/editor.boot)."},
	};
	for (const auto &c : cases)
	{
		SetUp();
		c.prepare();
		auto content = source({assetRecord(world)}, everything());
		const Collected collected = collect(*content);
		EXPECT_FALSE(collected.result) << c.name;
		EXPECT_EQ(collected.criticals, QStringList{c.critical}) << c.name;
	}
}

TEST_F(ContentSource, SwitchesTheBootConfigurationOnTheGuiThreadAndNotOnceTheEditorIsClosing)
{
	const struct
	{
		const char *name;
		bool closing;
		bool result;
		QStringList criticals;
	} cases[] = {
		{"from the build's thread", false, true, {}},
		{"while the editor shuts down", true, false,
			{"[Build Tool] Cannot prepare the boot configuration: the editor is shutting down."}},
	};
	for (const auto &c : cases)
	{
		if (c.closing)
			core::MainThreadRunner::beginShutdown();
		auto content = source({assetRecord(world)}, everything());
		Collected collected;
		std::atomic<bool> done{false};
		QtMessages messages;
		std::thread build([&] {
			RecordingListener listener;
			collected.result = content->collect(&listener, &post, collected.files);
			done = true;
		});
		while (!done)
			QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
		build.join();
		core::MainThreadRunner::reopen();
		EXPECT_EQ(collected.result, c.result) << c.name;
		EXPECT_EQ(messages.of(QtCriticalMsg), c.criticals) << c.name;
		EXPECT_EQ(QString::fromUtf8(Orvanta::BootConfig::getPath().get()), "configs/editor.boot") << c.name;
	}
}

TEST_F(ContentSource, AnEmptyProjectOrAMissingConfigurationStillBuilds)
{
	const struct
	{
		const char *name;
		const char *boot_config;
		QStringList targets;
		QStringList warnings;
	} cases[] = {
		{"no records", "configs/default.boot", {"data/configs/default.boot"}, {}},
		{"no boot configuration", "configs/missing.boot", {}, {"[Build Tool] Cannot open configs/missing.boot."}},
	};
	for (const auto &c : cases)
	{
		auto content = source({}, everything(), c.boot_config);
		const Collected collected = collect(*content);
		EXPECT_TRUE(collected.result) << c.name;
		EXPECT_EQ(targets(collected.files), c.targets) << c.name;
		EXPECT_EQ(collected.warnings, c.warnings) << c.name;
	}
}

TEST_F(ContentSource, DeleteUnusedLeavesOutWhatNothingUses)
{
	const Orvanta::OGUID used = guid(60), unused = guid(61), core_file = guid(62), readme = guid(63);
	project.addFile("textures/used.png", used);
	project.addFile("textures/unused.png", unused);
	project.addFile("core/base.mat", core_file);
	project.addFile("readme.cfgx", readme);
	const Orvanta::Vector<deps::FileDependencies> records = {
		assetRecord(world, {used}), assetRecord(used), assetRecord(unused), assetRecord(core_file), assetRecord(readme)};
	const QStringList used_files = {"data/configs/default.boot", "data/core/base.mat", "data/guids.db",
		"data/readme.cfgx", "data/textures/used.png", "data/w.world"};
	const struct
	{
		bool delete_unused;
		QStringList targets;
	} cases[] = {
		{true, used_files},
		{false, QStringList{"data/configs/default.boot", "data/core/base.mat", "data/guids.db", "data/readme.cfgx",
					"data/textures/unused.png", "data/textures/used.png", "data/w.world"}},
	};
	for (const auto &c : cases)
	{
		build::UserOptions options;
		options.wildcards = {{"*.world", true, false}};
		options.delete_unused = c.delete_unused;
		options.boot_config = "configs/default.boot";
		const build::BuildPaths paths;
		const build::RequiredBinaries binaries{};
		build::ContentFilesSourceFactory factory(nullptr);
		std::unique_ptr<build::FilesSource> made = factory.create({options, paths, binaries, nullptr});
		auto *content = dynamic_cast<ContentFilesSource *>(made.get());
		ASSERT_NE(content, nullptr);
		content->walker = std::make_unique<TableWalker>(records);
		EXPECT_EQ(targets(collect(*content).files), c.targets) << c.delete_unused;
	}
}

TEST_F(ContentSource, TheFactoryKeepsTheStartFilesThatExist)
{
	const Orvanta::OGUID icon = guid(70), icon_runtime = guid(71);
	project.addAsset("textures/icon.png", icon, icon_runtime);
	build::UserOptions options;
	options.name = QStringLiteral("Meadow");
	options.world = world;
	options.banner = guid(404);
	options.icon = icon_runtime;
	const build::BuildPaths paths;
	const build::RequiredBinaries binaries{};
	std::unique_ptr<build::FilesSource> made = build::ContentFilesSourceFactory(nullptr).create({options, paths, binaries, nullptr});
	auto *content = dynamic_cast<ContentFilesSource *>(made.get());
	ASSERT_NE(content, nullptr);
	EXPECT_EQ(content->startup_guids, (Orvanta::Vector<Orvanta::OGUID>{world, icon}));
	EXPECT_EQ(content->window_icon_path, "textures/icon.png");
	EXPECT_EQ(content->window_title, "Meadow");
	EXPECT_EQ(content->target_prefix, "data/");
}

TEST(ContentFiles, AddsAFileOfferedTwiceByItsPathOnce)
{
	ProjectFixture project;
	const QString package = project.addFile("packs/extra.opackage", guid(6));
	const auto archive = std::make_shared<MemoryMount>(package.toStdString());
	archive->add("a.mesh", guid(7), "a").add("b.mesh", guid(8), "b");
	ASSERT_TRUE(Orvanta::FileSystem::addMount(archive, "extra", Orvanta::FileSystemMount::ACCESS_READONLY));
	const QString loose = project.addFile("loose.txt", {});

	FileList files;
	build::ContentFiles content("data/", &files);
	content.process_file(guid(7), true);
	content.process_file(guid(8), false);
	content.convert_path(loose, "loose.txt");
	content.convert_path(loose, "loose.txt");
	EXPECT_EQ(files, (FileList{{package, "data/packs/extra.opackage"}, {loose, "data/loose.txt"}}));
	EXPECT_EQ(content.guid_json(), (QJsonObject{{text(guid(6)), "packs/extra.opackage"}}));
}
