#include "ProjectFixture.h"
#include "QtPrinters.h"

#include <build_tool_core/BinaryNames.h>
#include <build_tool_core/OptionsApply.h>
#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/RequiredBinaries.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Render.h>

#include <QFile>

#include <gtest/gtest.h>

namespace
{

using namespace build;

TEST(OptionsApply, EngineInfoSetsSystemConfigurationAndPrecision)
{
	struct Row
	{
		Binary engine_binary;
		BuildConfiguration expected;
	};
	const Row rows[] = {
		{Binary::Release, BuildConfiguration::Release},
		{Binary::Development, BuildConfiguration::Development},
		{Binary::Debug, BuildConfiguration::Development},
	};
	for (const Row &row : rows)
	{
		EngineInfo engine;
		engine.binary = row.engine_binary;
		UserOptions options;
		options.setConfiguration(BuildConfiguration::Development);
		options.setPrecision(Precision::Float);
		options.resetDirty();
		apply_engine_info(engine, options);
		EXPECT_EQ(options.os, System::Linux);
		EXPECT_EQ(options.config, row.expected);
		EXPECT_EQ(options.precision, Precision::Double);
	}
}

TEST(OptionsApply, AvailableBinariesClampWhatCannotBeBuilt)
{
	struct Row
	{
		const char *name;
		System os;
		VideoAPI vapi;
		QList<VRMode> vrmodes;
		QVector<Resolution> resolutions;
		int selected;
		VideoAPI expected_vapi;
		QList<VRMode> expected_vrmodes;
		int expected_selected;
	};
	const QVector<Resolution> two = default_21_9_resolutions();
	const QList<VRMode> all{VRMode::OpenVR, VRMode::Varjo, VRMode::OpenXR};
	const Row rows[] = {
		{"Linux with DX12", System::Linux, VideoAPI::DX12, {}, two, 1, VideoAPI::Auto, {}, 1},
		{"Linux with DX11", System::Linux, VideoAPI::DX11, {}, two, 0, VideoAPI::Auto, {}, 0},
		{"Linux with Vulkan", System::Linux, VideoAPI::Vulkan, {}, two, 0, VideoAPI::Vulkan, {}, 0},
		{"Windows with DX12", System::Windows, VideoAPI::DX12, {}, two, 0, VideoAPI::DX12, {}, 0},
		{"an API value without a name", System::Windows, static_cast<VideoAPI>(7), {}, two, 0, VideoAPI::Auto, {}, 0},
		{"Linux VR modes", System::Linux, VideoAPI::Auto, all, two, 0, VideoAPI::Auto, {}, 0},
		{"Windows VR modes", System::Windows, VideoAPI::Auto, all, two, 0, VideoAPI::Auto, all, 0},
		{"no resolutions", System::Linux, VideoAPI::Auto, {}, {}, 0, VideoAPI::Auto, {}, -1},
		{"index equal to the count", System::Linux, VideoAPI::Auto, {}, two, 2, VideoAPI::Auto, {}, 0},
		{"negative index", System::Linux, VideoAPI::Auto, {}, two, -1, VideoAPI::Auto, {}, 0},
	};
	for (const Row &row : rows)
	{
		UserOptions options;
		options.setSystem(row.os);
		options.setVideoAPI(row.vapi);
		options.setVRModes(row.vrmodes);
		options.setResolutions(row.resolutions);
		options.setResolutionIndex(row.selected);
		options.setPrecision(Precision::Float);
		apply_available_binaries(EngineInfo(), false, nullptr, options);
		EXPECT_EQ(options.vapi, row.expected_vapi) << row.name;
		EXPECT_EQ(options.vrmodes, row.expected_vrmodes) << row.name;
		EXPECT_EQ(options.selected_res, row.expected_selected) << row.name;
		EXPECT_EQ(options.precision, Precision::Double) << row.name;
	}
}

class OptionsApplyProject : public ProjectFixture
{
};

TEST_F(OptionsApplyProject, WithoutAUsableSdkTheEngineDecidesConfigurationAndBinary)
{
	struct Row
	{
		const char *name;
		bool project;
		bool sdk;
		BuildConfiguration expected_config;
		Binary expected_binary;
	};
	const Row rows[] = {
		{"no project", false, false, BuildConfiguration::Release, Binary::Release},
		{"a project without its SDK", true, false, BuildConfiguration::Release, Binary::Release},
		{"a usable SDK keeps the choice", true, true, BuildConfiguration::Development, Binary::Debug},
	};
	for (const Row &row : rows)
	{
		if (row.sdk)
			addSdk();
		const std::unique_ptr<ProjectInfo> project = ProjectInfo::read(binariesFolder());
		ASSERT_TRUE(project);
		UserOptions options;
		options.setConfiguration(BuildConfiguration::Development);
		options.setBinary(Binary::Debug);
		apply_available_binaries(engine(), false, row.project ? project.get() : nullptr, options);
		EXPECT_EQ(options.config, row.expected_config) << row.name;
		EXPECT_EQ(options.binary, row.expected_binary) << row.name;
	}
}

TEST_F(OptionsApplyProject, ProjectInfoSetsTheDefaultsAndTheExecutablesThatExist)
{
	struct Row
	{
		const char *name;
		System system;
		QStringList files;
		QString release;
		QString debug;
	};
	const Row rows[] = {
		{"Linux, both", System::Linux, {"Demo_x64", "Demo_x64d"}, "Demo_x64", "Demo_x64d"},
		{"Linux, release only", System::Linux, {"Demo_x64"}, "Demo_x64", ""},
		{"Linux, debug only", System::Linux, {"Demo_x64d"}, "", "Demo_x64d"},
		{"Linux, none", System::Linux, {}, "", ""},
		{"Windows, both", System::Windows, {"Demo_x64.exe", "Demo_x64d.exe"}, "Demo_x64.exe", "Demo_x64d.exe"},
		{"Windows names on Linux", System::Linux, {"Demo_x64.exe", "Demo_x64d.exe"}, "", ""},
		{"Linux, the installed player", System::Linux, {installed_player_file()}, installed_player_file(), ""},
		{"Linux, its own before the installed", System::Linux, {"Demo_x64", installed_player_file()}, "Demo_x64", ""},
		{"Windows, never the installed", System::Windows, {installed_player_file()}, "", ""},
	};
	for (const Row &row : rows)
	{
		for (const QString &file : {QStringLiteral("Demo_x64"), QStringLiteral("Demo_x64d"),
				 QStringLiteral("Demo_x64.exe"), QStringLiteral("Demo_x64d.exe"), installed_player_file()})
			QFile::remove(binariesFolder() + file);
		for (const QString &file : row.files)
			folder.write("project/bin/" + file, "exe");
		EngineInfo info = engine();
		info.system = row.system;
		ProjectInfo project;
		project.name = "Demo";
		project.precision = Precision::Float;
		project.configuration = BuildConfiguration::Development;
		project.default_world = "start";

		UserOptions options;
		int fired = 0;
		options.EventInvokerMadeDirty.connect([&] { ++fired; });
		apply_project_info(project, info, options);
		EXPECT_EQ(fired, 1) << row.name;
		EXPECT_EQ(options.name, "Demo");
		EXPECT_EQ(options.precision, Precision::Float);
		EXPECT_EQ(options.config, BuildConfiguration::Development);
		EXPECT_EQ(options.world, startWorld());
		const QString release = row.release.isEmpty() ? QString() : binariesFolder() + row.release;
		EXPECT_EQ(options.main_release, release) << row.name;
		EXPECT_EQ(options.main_dev, release) << row.name;
		EXPECT_EQ(options.main_debug, row.debug.isEmpty() ? QString() : binariesFolder() + row.debug) << row.name;
	}
}

TEST_F(OptionsApplyProject, AProjectWithoutANameSetsNoExecutable)
{
	ProjectInfo project;
	UserOptions options;
	apply_project_info(project, engine(), options);
	EXPECT_EQ(options.precision, Precision::Double);
	EXPECT_TRUE(options.main_release.isEmpty());
	EXPECT_TRUE(options.main_debug.isEmpty());
	EXPECT_TRUE(options.world.isEmpty());
}

TEST_F(OptionsApplyProject, StartWorldByGuidPathOrByPartialPath)
{
	struct Row
	{
		QString path;
		Orvanta::OGUID expected;
	};
	const QString guid_path = QString::fromLatin1(Orvanta::FileSystem::guidToPath(startWorld()).get());
	const Row rows[] = {
		{"", {}},
		{guid_path, startWorld()},
		{"start", startWorld()},
		{"start.world", startWorld()},
		{"worlds/start", startWorld()},
		{"worlds/start.world", startWorld()},
		{"other", {}},
		{"start.world.world", {}},
	};
	for (const Row &row : rows)
		EXPECT_EQ(world_guid_from_path(row.path), row.expected) << row.path.toStdString();
}

TEST(OptionsApply, ABuildUsesTheEditorsVideoApi)
{
	struct Row
	{
		int render_api;
		VideoAPI expected;
	};
	const Row rows[] = {
		{Orvanta::Render::API_NULL, VideoAPI::Auto},
		{Orvanta::Render::API_DX11, VideoAPI::Auto},
		{Orvanta::Render::API_DX12, VideoAPI::DX12},
		{Orvanta::Render::API_VULKAN, VideoAPI::Vulkan},
		{Orvanta::Render::API_SOFTWARE, VideoAPI::Auto},
	};
	for (const Row &row : rows)
		EXPECT_EQ(video_api_for_render_api(row.render_api), row.expected) << row.render_api;

	struct Prepared
	{
		BuildConfiguration config;
		VideoDebug expected;
	};
	for (const Prepared &row : {Prepared{BuildConfiguration::Release, VideoDebug::Disabled},
			 Prepared{BuildConfiguration::Development, VideoDebug::Asserts}})
	{
		UserOptions options;
		options.setConfiguration(row.config);
		options.setVideoDebug(VideoDebug::Asserts);
		options.setVideoAPI(VideoAPI::DX12);
		const UserOptions prepared = options_for_current_video_api(options);
		EXPECT_EQ(prepared.vdebug, row.expected);
		EXPECT_EQ(prepared.vapi, video_api_for_render_api(Orvanta::Render::getAPI()));
		EXPECT_EQ(options.vdebug, VideoDebug::Asserts) << "the options themselves stay";
	}
}

TEST(OptionsApply, RequiredBinaries)
{
	struct Row
	{
		BuildConfiguration config;
		Binary binary;
		bool sdk;
		RequiredBinaries expected;
	};
	const Row rows[] = {
		{BuildConfiguration::Release, Binary::Release, false, {true, false, false}},
		{BuildConfiguration::Release, Binary::Debug, true, {true, false, false}},
		{BuildConfiguration::Development, Binary::Release, true, {false, true, true}},
		{BuildConfiguration::Development, Binary::Development, false, {false, true, false}},
		{BuildConfiguration::Development, Binary::Debug, false, {false, false, true}},
		{BuildConfiguration::Development, Binary::Release, false, {false, false, false}},
	};
	for (const Row &row : rows)
	{
		const RequiredBinaries got = required_binaries(row.config, row.binary, row.sdk);
		EXPECT_TRUE(got == row.expected) << int(row.config) << " " << int(row.binary) << " " << row.sdk;
	}
}

} // namespace
