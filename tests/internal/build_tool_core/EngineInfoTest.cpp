#include "QtMessages.h"
#include "QtPrinters.h"
#include "TempFolder.h"

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/DirPath.h>
#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/EnumKeys.h>
#include <build_tool_core/LauncherEnums.h>

#include <Orvanta/BootConfig.h>
#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace
{

using namespace build;

TEST(CoreEnums, ValuesAreWrittenAsTheirFirstKey)
{
	struct Row
	{
		QString written;
		QString expected;
	};
	const Row rows[] = {
		{enum_key(BuildConfiguration::Release), "Release"},
		{enum_key(BuildConfiguration::DEFAULT), "Release"},
		{enum_key(Binary::Release), "Release"},
		{enum_key(Binary::DEFAULT), "Release"},
		{enum_key(Binary::Debug), "Debug"},
		{enum_key(Launcher::DEFAULT), "BinaryFile"},
		{enum_key(VRMode::SIZE), "SIZE"},
		{enum_key(VRMode::DEFAULT), "Disabled"},
		{enum_key(System::Linux), "Linux"},
		{enum_key(SDKEdition::Kavir), "Kavir"},
		{enum_key(FullscreenMode::BorderlessWindow), "BorderlessWindow"},
		{enum_key(LauncherParameterType::Check), "Check"},
		{enum_key(static_cast<Binary>(9)), ""},
	};
	for (const Row &row : rows)
		EXPECT_EQ(row.written, row.expected);
	EXPECT_STREQ(core_enums::binary_name(Binary::Development), "Development");
	EXPECT_STREQ(core_enums::configuration_name(BuildConfiguration::Development), "Development");
	EXPECT_EQ(core_enums::binary_name(static_cast<Binary>(7)), nullptr);
}

TEST(CoreEnums, EveryKeyIsReadExactly)
{
	struct Row
	{
		const char *key;
		bool found;
		int value;
	};
	const Row binary[] = {
		{"DEFAULT", true, 2}, {"Debug", true, 0}, {"Release", true, 2}, {"release", false, -1},
		{"Binary::Release", false, -1}, {"2", false, -1}, {"", false, -1}, {" Release", false, -1},
	};
	for (const Row &row : binary)
	{
		Binary value = Binary::Development;
		EXPECT_EQ(enum_from_key(row.key, value), row.found) << row.key;
		EXPECT_EQ(static_cast<int>(value), row.found ? row.value : 1) << row.key << ": a failed read changes nothing";
	}
	Launcher launcher = Launcher::ScriptFile;
	ASSERT_TRUE(enum_from_key("DEFAULT", launcher));
	EXPECT_EQ(launcher, Launcher::BinaryFile);
	VRMode mode = VRMode::Disabled;
	ASSERT_TRUE(enum_from_key("SIZE", mode));
	EXPECT_EQ(static_cast<int>(mode), 4);
	System system = System::Windows;
	EXPECT_FALSE(enum_from_key("DEFAULT", system)) << "System has no DEFAULT key";
	LauncherParameterType type = LauncherParameterType::None;
	ASSERT_TRUE(enum_from_key("Choice", type));
	EXPECT_EQ(type, LauncherParameterType::Choice);
}

TEST(EngineInfo, UnknownBuildConfigurationIsGuessedAfterOneWarning)
{
	struct Row
	{
		int configuration;
		const char *profiler_url;
		Binary expected;
		int warnings;
	};
	const Row rows[] = {
		{0, nullptr, Binary::Debug, 0},
		{1, "", Binary::Development, 0},
		{2, "http://localhost:1338", Binary::Release, 0},
		{3, "http://localhost:1338", Binary::Development, 1},
		{3, "", Binary::Release, 1},
		{-1, nullptr, Binary::Release, 1},
	};
	for (const Row &row : rows)
	{
		QtMessages messages;
		EXPECT_EQ(binary_from_build_configuration(row.configuration, row.profiler_url), row.expected)
			<< row.configuration;
		const QStringList warnings = messages.warnings();
		ASSERT_EQ(warnings.size(), row.warnings) << row.configuration;
		if (row.warnings)
		{
			EXPECT_EQ(warnings.first(), "[Build Tool] EngineInfo. Cannot detect a build configuration");
		}
	}
}

TEST(EngineInfo, DirPathIsCleanedAndEndsWithOneSlash)
{
	struct Row
	{
		QString path;
		QString expected;
	};
	const Row rows[] = {
		{"", ""},
		{"a//b", "a/b/"},
		{"a/b/", "a/b/"},
		{"/p/./data/../bin", "/p/bin/"},
		{"/", "/"},
	};
	for (const Row &row : rows)
		EXPECT_EQ(to_dir_path(row.path), row.expected) << row.path.toStdString();
}

class EngineLocations : public ::testing::Test
{
protected:
	void TearDown() override
	{
		Orvanta::FileSystem::setDataPath("");
		Orvanta::BootConfig::setPath("configs/default.boot");
	}
	TempFolder folder;
};

TEST_F(EngineLocations, TheFiveLocationsComeFromTheEngine)
{
	folder.write("data/configs/default.boot", "world=\n");
	const QString data = folder.file("data") + "/";
	Orvanta::FileSystem::setDataPath(data.toUtf8().constData());
	ASSERT_TRUE(Orvanta::FileSystem::addGUID((data + "configs/default.boot").toUtf8().constData(),
		Orvanta::OGUID(7, 7, 7, 7, 7)));

	const EngineInfo info;
	EXPECT_EQ(info.binaries_path, QCoreApplication::applicationDirPath() + "/");
	EXPECT_EQ(info.data_path, data);
	EXPECT_EQ(info.reported_dir, data) << "the shader caches are kept in the data folder";
	EXPECT_EQ(info.reported_path, data + "orvanta.cache");
	EXPECT_EQ(info.reported_file, data + "configs/default.boot");
	EXPECT_EQ(info.binary, Binary::Release);
	EXPECT_EQ(info.precision, Precision::Double);
	EXPECT_EQ(info.system, System::Linux);
}

TEST_F(EngineLocations, ABootConfigurationOutsideTheTreeIsTakenFromTheShaderCacheFolder)
{
	const QString data = folder.file("data") + "/";
	QDir().mkpath(data);
	Orvanta::FileSystem::setDataPath(data.toUtf8().constData());
	struct Row
	{
		QString boot_config;
		QString expected;
	};
	const Row rows[] = {
		{"configs/missing.boot", data + "configs/missing.boot"},
		{folder.file("elsewhere/my.boot"), folder.file("elsewhere/my.boot")},
	};
	for (const Row &row : rows)
	{
		Orvanta::BootConfig::setPath(row.boot_config.toUtf8().constData());
		EXPECT_EQ(EngineInfo().reported_file, row.expected);
	}
}

TEST_F(EngineLocations, WithoutADataFolderTheFoldersStayEmpty)
{
	const EngineInfo info;
	EXPECT_EQ(info.data_path, "");
	EXPECT_EQ(info.reported_dir, "");
	EXPECT_EQ(info.reported_path, "");
	EXPECT_FALSE(info.binaries_path.isEmpty());
}

} // namespace
