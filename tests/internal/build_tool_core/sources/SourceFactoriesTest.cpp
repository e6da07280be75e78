#include "SourceTesting.h"

#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/executor/ExecutorBuilder.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/sources/DevelopmentEngineFilesSourceFactory.h>
#include <build_tool_core/sources/EngineFilesSourceFactory.h>
#include <build_tool_core/sources/ExtraEngineFilesSourceFactory.h>
#include <build_tool_core/sources/PluginFilesSourceFactory.h>
#include <build_tool_core/sources/SoundFilesSourceFactory.h>
#include <build_tool_core/sources/SourceFactories.h>
#include <build_tool_core/sources/UserFilesSourceFactory.h>

#include <gtest/gtest.h>

using namespace source_testing;
using pipeline_testing::RecordingListener;
using build::Binary;
using build::BuildConfiguration;
using build::RequiredBinaries;

namespace
{

// One engine folder with every flavour of the engine library, and an SDK development folder.
class SourceFactories : public ::testing::Test
{
protected:
	void SetUp() override
	{
		touch(folder, {"bin/libOrvanta_double_x64.so", "bin/libOrvanta_double_x64d.so", "sdk/bin/development/libOrvanta_double_x64.so",
						  "bin/plugins/Orvanta/Steam/libOrvantaSteam_plugin_double_x64.so"});
		options.os = build::System::Linux;
		options.precision = build::Precision::Double;
		paths.bin_path = folder.file("bin") + "/";
		paths.engine_path_1 = paths.bin_path;
		project.plugins = QStringList{"OrvantaSteam"};
	}

	// The names of the factories that make a part, and the targets of the engine libraries they add.
	QStringList made(const RequiredBinaries &binaries, QStringList *targets = nullptr)
	{
		const build::BuildEnvironment env{options, paths, binaries, &project};
		const QVector<QPair<QString, std::shared_ptr<build::FilesSourceFactoryInterface>>> factories = {
			{"extra", std::make_shared<build::ExtraEngineFilesSourceFactory>(false)},
			{"extra debug", std::make_shared<build::ExtraEngineFilesSourceFactory>(true)},
			{"engine", std::make_shared<build::EngineFilesSourceFactory>(false)},
			{"engine debug", std::make_shared<build::EngineFilesSourceFactory>(true)},
			{"development", std::make_shared<build::DevelopmentEngineFilesSourceFactory>()},
			{"plugin", std::make_shared<build::PluginFilesSourceFactory>(false)},
			{"plugin debug", std::make_shared<build::PluginFilesSourceFactory>(true)},
			{"sound", std::make_shared<build::SoundFilesSourceFactory>()},
			{"user", std::make_shared<build::UserFilesSourceFactory>()},
		};
		QStringList names;
		for (const auto &factory : factories)
		{
			std::unique_ptr<build::FilesSource> source = factory.second->create(env);
			if (!source)
				continue;
			names << factory.first;
			if (targets && (factory.first.startsWith("engine") || factory.first == "development"))
			{
				RecordingListener listener;
				build::FileList files;
				EXPECT_TRUE(source->collect(&listener, nullptr, files)) << factory.first.toStdString();
				for (const auto &pair : relative(files, folder.path()))
					*targets << pair.first;
			}
		}
		return names;
	}

	TempFolder folder;
	build::UserOptions options;
	build::BuildPaths paths;
	build::ProjectInfo project;
};

} // namespace

TEST_F(SourceFactories, EachFactoryDeclinesWhenItsFlavourIsNotCarried)
{
	const struct
	{
		const char *what;
		BuildConfiguration config;
		Binary binary;
		bool sdk;
		QStringList made;
		QStringList libraries;
	} cases[] = {
		{"release", BuildConfiguration::Release, Binary::Debug, false, {"extra", "engine", "plugin", "sound"},
			{"bin/libOrvanta_double_x64.so"}},
		{"development with an SDK", BuildConfiguration::Development, Binary::Release, true,
			{"extra", "extra debug", "engine debug", "development", "plugin", "plugin debug", "sound"},
			{"bin/libOrvanta_double_x64d.so", "sdk/bin/development/libOrvanta_double_x64.so"}},
		{"development, debug binary", BuildConfiguration::Development, Binary::Debug, false,
			{"extra debug", "engine debug", "plugin debug", "sound"}, {"bin/libOrvanta_double_x64d.so"}},
		{"development, development binary", BuildConfiguration::Development, Binary::Development, false,
			{"extra", "development", "plugin", "sound"}, {"bin/libOrvanta_double_x64.so"}},
		{"development, release binary", BuildConfiguration::Development, Binary::Release, false, {"sound"}, {}},
	};
	for (const auto &c : cases)
	{
		paths.development_bin_path = c.sdk ? folder.file("sdk/bin/development") + "/" : QString();
		QStringList libraries;
		EXPECT_EQ(made(build::required_binaries(c.config, c.binary, c.sdk), &libraries), c.made) << c.what;
		EXPECT_EQ(libraries, c.libraries) << c.what;
	}
}

TEST_F(SourceFactories, TheUserSourceNeedsACopyRuleAndThePluginSourceAPlugin)
{
	const RequiredBinaries release = build::required_binaries(BuildConfiguration::Release, Binary::Release, false);
	options.rules = {{folder.file("bin"), "extra"}};
	EXPECT_TRUE(made(release).contains("user"));
	project.plugins.clear();
	EXPECT_FALSE(made(release).contains("plugin"));
	const build::BuildEnvironment no_project{options, paths, release, nullptr};
	EXPECT_EQ(build::PluginFilesSourceFactory(false).create(no_project), nullptr);
}

TEST_F(SourceFactories, PluginRecordsNameTheFoldersOfTheProjectsPlugins)
{
	project.plugins = QStringList{"OrvantaSteam", "Kinect"};
	project.template_plugins = QStringList{"IGConnector"};
	const auto records = [this](bool sdk) {
		QStringList texts;
		for (const build::PluginRecord &record : build::PluginFilesSourceFactory::records(&project, sdk))
			texts << record.source_dir + " | " + record.target_dir + " | " + record.base_name;
		return texts;
	};
	EXPECT_EQ(records(false),
		(QStringList{"plugins/Orvanta/Steam/ | plugins/Orvanta/Steam/ | OrvantaSteam_plugin",
			"plugins/Orvanta/Kinect/ | plugins/Orvanta/Kinect/ | Kinect_plugin",
			"plugins/Orvanta/IG/ | plugins/Orvanta/IG/ | IGConnector_plugin"}));
	EXPECT_EQ(records(true).last(),
		"../utils/project/template/ig/bin/plugins/Orvanta/IG/ | plugins/Orvanta/IG/ | IGConnector_plugin");
	EXPECT_TRUE(build::PluginFilesSourceFactory::records(nullptr, false).isEmpty());
}

TEST_F(SourceFactories, RegistrationPutsEngineAndProjectSourcesBeforeTheUserSource)
{
	build::ExecutorBuilder builder(options, build::EngineInfo(), &project);
	build::register_source_factories(builder);
	ASSERT_EQ(builder.source_factories().size(), 8u);
	EXPECT_NE(dynamic_cast<build::ExtraEngineFilesSourceFactory *>(builder.source_factories()[0].get()), nullptr);
	EXPECT_NE(dynamic_cast<build::DevelopmentEngineFilesSourceFactory *>(builder.source_factories()[4].get()), nullptr);
	EXPECT_NE(dynamic_cast<build::SoundFilesSourceFactory *>(builder.source_factories()[7].get()), nullptr);
	ASSERT_EQ(builder.user_source_factories().size(), 1u);
	EXPECT_NE(dynamic_cast<build::UserFilesSourceFactory *>(builder.user_source_factories()[0].get()), nullptr);
}
