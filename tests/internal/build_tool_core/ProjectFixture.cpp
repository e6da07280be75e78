#include "ProjectFixture.h"

#include <build_tool_core/Options.h>

#include <Orvanta/FileSystem.h>

#include <QJsonArray>
#include <QJsonDocument>

void ProjectFixture::SetUp()
{
	folder.write("project/bin/Demo_x64", "release");
	folder.write("project/bin/Demo_x64d", "debug");
	folder.write("project/data/worlds/start.world", "{\"nodes\": []}");
	writeProjectSettings(defaultSettings());
	Orvanta::FileSystem::setDataPath(dataFolder().toUtf8().constData());
	ASSERT_TRUE(Orvanta::FileSystem::addGUID((dataFolder() + "worlds/start.world").toUtf8().constData(), startWorld()));
}

void ProjectFixture::TearDown()
{
	Orvanta::FileSystem::setDataPath("");
}

build::EngineInfo ProjectFixture::engine() const
{
	build::EngineInfo info;
	info.binaries_path = binariesFolder();
	return info;
}

void ProjectFixture::addSdk()
{
	for (const char *library : {"Orvanta_x64", "Orvanta_double_x64"})
		for (const QString &name : {QString("%1.dll"), QString("lib%1.so")})
		{
			folder.write("sdk/bin/" + name.arg(library), "engine");
			folder.write("sdk/bin/" + name.arg(QString(library) + "d"), "engine");
			folder.write("sdk/bin/development/" + name.arg(library), "engine");
		}
}

void ProjectFixture::writeProjectSettings(const QJsonObject &settings)
{
	const QJsonObject sdk{{"path", sdkFolder()}, {"edition", "tessin"}};
	folder.write("project/Demo.project", QJsonDocument(QJsonObject{{"sdk", sdk}, {"project_settings", settings}}).toJson());
}

QJsonObject ProjectFixture::defaultSettings()
{
	return QJsonObject{
		{"name", "Demo"},
		{"engine_binaries", "development"},
		{"precision", 1},
		{"plugins", QJsonArray{"OrvantaSteam_plugin"}},
		{"project_template", "default"},
		{"default_world", "start"},
		{"api", "vulkan"},
		{"component_system", 0},
	};
}

void expectSameOptions(const build::UserOptions &expected, const build::UserOptions &actual)
{
	EXPECT_EQ(build::Options::serialize(expected), build::Options::serialize(actual));
	EXPECT_EQ(expected.content_exclusions, actual.content_exclusions);
	EXPECT_EQ(expected.boot_config, actual.boot_config);
	EXPECT_EQ(expected.extra_params, actual.extra_params);
	EXPECT_EQ(expected.dirty, actual.dirty);
}

Orvanta::Vector<Orvanta::String> engineStrings(std::initializer_list<const char *> items)
{
	Orvanta::Vector<Orvanta::String> vector;
	for (const char *item : items)
		vector.append(Orvanta::String(item));
	return vector;
}

void expectDefaultChoices(const build::UserOptions &options)
{
	using namespace build;
	EXPECT_EQ(options.launcher, Launcher::BinaryFile);
	EXPECT_EQ(options.config, BuildConfiguration::Release);
	EXPECT_EQ(options.precision, Precision::Double);
	EXPECT_EQ(options.vapi, VideoAPI::Auto);
	EXPECT_EQ(options.vdebug, VideoDebug::Disabled);
	EXPECT_EQ(options.binary, Binary::Release);
	EXPECT_EQ(options.fullscreen, FullscreenMode::Disabled);
	EXPECT_TRUE(options.precompile);
	EXPECT_TRUE(options.delete_unused);
	EXPECT_FALSE(options.pack_enabled);
}
