#include "ExeTesting.h"

#include <build_tool_core/executables/ExeCombiner.h>
#include <build_tool_core/executor/PostProcessingHandler.h>
#include <build_tool_core/launcher/BinaryLauncherFilesSource.h>
#include <build_tool_core/launcher/IconFile.h>
#include <build_tool_core/launcher/ScriptLauncherFilesSource.h>

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>

using namespace exe_testing;
using build::ExeCombiner;
using build::FileList;
using build::ScriptLauncherFilesSource;
using pipeline_testing::EventLog;
using pipeline_testing::RecordingListener;

namespace
{

std::unique_ptr<ScriptLauncherFilesSource> script(const QString &name)
{
	build::LauncherArguments arguments;
	arguments.fixed_args = QStringList{"-data_path", "../data/"};
	return std::make_unique<ScriptLauncherFilesSource>(name, "bin/", "", arguments, build::System::Linux);
}

class ExeCombinerTest : public ::testing::Test
{
protected:
	void SetUp() override { QDir().mkpath(temp()); }

	QString temp() const { return folder.file("temp"); }
	// A real picture, 40x20 with transparent corners.
	QString picture()
	{
		QImage image(40, 20, QImage::Format_ARGB32);
		image.fill(Qt::darkGreen);
		image.setPixel(0, 0, 0);
		const QString path = folder.file("icon.png");
		image.save(path, "PNG");
		return path;
	}
	std::unique_ptr<ExeCombiner> scripts(const QString &icon = QString())
	{
		return std::make_unique<ExeCombiner>(script("Demo"), script("Demo_development"), script("Demo_debug"), temp(), icon);
	}
	FakeProvider *provide(ExeCombiner &combiner, const QString &flavour, int reports = 1, bool result = true)
	{
		auto provider = std::make_unique<FakeProvider>(log, flavour, reports, result);
		FakeProvider *raw = provider.get();
		if (flavour == "release")
			combiner.set_release_provider(std::move(provider));
		else if (flavour == "development")
			combiner.set_development_provider(std::move(provider));
		else
			combiner.set_debug_provider(std::move(provider));
		return raw;
	}

	TempFolder folder;
	EventLog log = std::make_shared<QStringList>();
	RecordingListener listener;
	build::PostProcessingHandler queue;
};

TEST_F(ExeCombinerTest, ProvidersRunDebugDevelopmentReleaseThenTheirScripts)
{
	auto combiner = scripts();
	provide(*combiner, "release");
	provide(*combiner, "debug");
	provide(*combiner, "development");
	FileList out;
	ASSERT_TRUE(combiner->collect(&listener, &queue, out));
	EXPECT_EQ(*log, (QStringList{"icon debug none", "collect debug", "icon development none", "collect development",
						"icon release none", "collect release"}));
	ASSERT_EQ(targets(out), (QStringList{"bin/debug", "bin/development", "bin/release", "Demo_debug.sh",
								"Demo_development.sh", "Demo.sh"}));
	// Each script starts the executable of its own flavour.
	const QString flavours[] = {"debug", "development", "release"};
	for (int i = 0; i < 3; ++i)
	{
		QFile file(out[3 + i].source);
		ASSERT_TRUE(file.open(QIODevice::ReadOnly));
		EXPECT_TRUE(file.readAll().contains("APP=\"$SCRIPT_DIR/bin/" + flavours[i].toUtf8() + "\"")) << i;
	}
	queue.run_all();
}

TEST_F(ExeCombinerTest, ProgressMovesInTenthsWhateverTheSourcesReportAndStopsAtTen)
{
	const struct
	{
		const char *name;
		int debug_reports;
		int release_reports;
		QVector<QPair<int, int>> values;
	} cases[] = {
		// debug, its script, release, its script, then the final report.
		{"one each", 1, 1, {{10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 10}}},
		{"many", 3, 9, {{10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6}, {10, 7}, {10, 8}, {10, 9}, {10, 10},
						   {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}}},
	};
	for (const auto &c : cases)
	{
		auto combiner = std::make_unique<ExeCombiner>(script("Demo"), nullptr, script("Demo_debug"), temp(), QString());
		provide(*combiner, "debug", c.debug_reports);
		provide(*combiner, "release", c.release_reports);
		RecordingListener outer;
		FileList out;
		ASSERT_TRUE(combiner->collect(&outer, &queue, out)) << c.name;
		EXPECT_EQ(outer.values(), c.values) << c.name;
	}
	queue.run_all();
}

TEST_F(ExeCombinerTest, ACancelDuringAProviderStopsBeforeTheLaunchers)
{
	auto combiner = scripts();
	provide(*combiner, "debug");
	provide(*combiner, "release");
	listener.go_on = false;
	FileList out;
	EXPECT_FALSE(combiner->collect(&listener, &queue, out));
	EXPECT_EQ(*log, (QStringList{"icon debug none", "collect debug"}));
	EXPECT_EQ(targets(out), QStringList{"bin/debug"});
}

TEST_F(ExeCombinerTest, AnIconThatCannotBeMadeFailsBeforeAnyProvider)
{
	folder.write("not-a-picture.png", "plain text");
	const struct
	{
		const char *name;
		QString image;
	} cases[] = {
		{"missing", folder.file("missing.png")},
		{"not a picture", folder.file("not-a-picture.png")},
	};
	for (const auto &c : cases)
	{
		log->clear();
		auto combiner = scripts(c.image);
		provide(*combiner, "release");
		FileList out;
		QtMessages messages;
		EXPECT_FALSE(combiner->collect(&listener, &queue, out)) << c.name;
		EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{"[Build Tool] Cannot load the image - " + c.image + "."}) << c.name;
		EXPECT_TRUE(log->isEmpty()) << c.name;
		EXPECT_TRUE(out.isEmpty()) << c.name;
		EXPECT_EQ(queue.size(), 0) << c.name;
	}

	// A temp folder that cannot take the file: nothing is left half written.
	auto combiner = std::make_unique<ExeCombiner>(script("Demo"), nullptr, nullptr, folder.file("no-such-folder"), picture());
	provide(*combiner, "release");
	FileList out;
	QtMessages messages;
	EXPECT_FALSE(combiner->collect(&listener, &queue, out));
	EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{"[Build Tool] Cannot create a temporary file (gui config)."});
	EXPECT_TRUE(log->isEmpty());
	EXPECT_FALSE(QFileInfo::exists(folder.file("no-such-folder")));
}

TEST_F(ExeCombinerTest, TheIconFileReachesEveryProviderAndIsRemovedAfterTheBuildEvenWhenAProviderFails)
{
	for (const bool provider_fails : {false, true})
	{
		log->clear();
		auto combiner = scripts(picture());
		FakeProvider *debug = provide(*combiner, "debug");
		FakeProvider *release = provide(*combiner, "release", 1, !provider_fails);
		FileList out;
		EXPECT_EQ(combiner->collect(&listener, &queue, out), !provider_fails);
		EXPECT_EQ(*log, (QStringList{"icon debug ico", "collect debug", "icon release ico", "collect release"})) << provider_fails;

		const QString icon = debug->icon();
		EXPECT_EQ(release->icon(), icon);
		EXPECT_EQ(QFileInfo(icon).absolutePath(), temp());
		EXPECT_TRUE(QFileInfo(icon).fileName().startsWith("ico_file")) << icon.toStdString();
		EXPECT_TRUE(icon.endsWith(".ico"));
		const std::optional<build::IcoFile> ico = build::read_ico(icon);
		ASSERT_TRUE(ico.has_value());
		QVector<int> widths;
		for (const build::IcoEntry &entry : ico->entries)
			widths.append(entry.width);
		EXPECT_EQ(widths, (QVector<int>{0, 128, 96, 64, 48, 32, 24, 16}));

		queue.run_all();
		EXPECT_EQ(files_in(temp()), QStringList()) << provider_fails;
	}
}

TEST_F(ExeCombinerTest, WithoutAProviderOrALauncherTheBuildStopsWithAnInternalError)
{
	{
		auto combiner = scripts(picture());
		FileList out;
		QtMessages messages;
		EXPECT_FALSE(combiner->collect(&listener, &queue, out));
		EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{"[Build Tool] [Internal error] ExeCombiner"});
		EXPECT_EQ(files_in(temp()), QStringList());
	}
	{
		ExeCombiner combiner(nullptr, nullptr, nullptr, temp(), QString());
		provide(combiner, "release");
		FileList out;
		QtMessages messages;
		EXPECT_FALSE(combiner.collect(&listener, &queue, out));
		EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{"[Build Tool] [Internal error] ExeCombiner has no launcher."});
	}
}

TEST_F(ExeCombinerTest, TheLauncherProgramIsGivenTheExecutableOfEachFlavour)
{
	build::BinaryLauncherSettings settings;
	settings.source_dir = write_launcher_program(folder, "engine");
	settings.app_name = "Demo";
	settings.launcher_name = "Demo";
	settings.temp_dir = temp();
	settings.system = build::System::Linux;
	ExeCombiner combiner(std::make_unique<build::BinaryLauncherFilesSource>(settings), temp(), picture());
	provide(combiner, "debug");
	provide(combiner, "development");
	FileList out;
	ASSERT_TRUE(combiner.collect(&listener, &queue, out));
	ASSERT_GE(out.size(), 4);
	EXPECT_EQ(targets(out).mid(0, 4), (QStringList{"bin/debug", "bin/development", "Demo", "Demo.lconfig"}));
	QFile config(out[3].source);
	ASSERT_TRUE(config.open(QIODevice::ReadOnly));
	const QJsonObject paths = QJsonDocument::fromJson(config.readAll()).object()["main"].toObject()["paths"].toObject();
	EXPECT_EQ(paths["debug"].toString(), "bin/debug");
	EXPECT_EQ(paths["dev"].toString(), "bin/development");
	EXPECT_EQ(paths["release"].toString(), "");
	queue.run_all();
	EXPECT_EQ(files_in(temp()), QStringList());
}

} // namespace
