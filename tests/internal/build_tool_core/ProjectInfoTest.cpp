#include "QtMessages.h"
#include "QtPrinters.h"
#include "TempFolder.h"

#include <build_tool_core/ProjectInfo.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace
{

using namespace build;

QByteArray projectFile(const QJsonObject &sdk, const QJsonObject &settings)
{
	return QJsonDocument(QJsonObject{{"sdk", sdk}, {"project_settings", settings}}).toJson();
}

const QJsonObject kSdk{{"path", "/opt/sdk"}, {"edition", "kavir"}};

TEST(ProjectInfo, ReadsTheProjectFileAboveTheBinariesFolder)
{
	TempFolder folder;
	folder.write("p/bin/.keep", "");
	folder.write("p/Demo.project",
		projectFile(kSdk,
			{{"name", "Demo"}, {"engine_binaries", "development"}, {"precision", 1},
				{"plugins", QJsonArray{"OrvantaSteam_plugin", "OrvantaOpenVR_plugin"}}, {"project_template", "ig"},
				{"default_world", "worlds/start"}, {"api", "vulkan"}, {"component_system", 1}}));
	QtMessages messages;
	const std::unique_ptr<ProjectInfo> info = ProjectInfo::read(folder.file("p/bin/"));
	ASSERT_TRUE(info);
	EXPECT_EQ(info->sdk_path, "/opt/sdk");
	EXPECT_EQ(info->name, "Demo");
	EXPECT_EQ(info->plugins, (QStringList{"OrvantaSteam_plugin", "OrvantaOpenVR_plugin"}));
	EXPECT_EQ(info->template_plugins, (QStringList{"CIGIConnector", "HLAConnector", "DISConnector", "IG"}));
	EXPECT_EQ(info->default_world, "worlds/start");
	EXPECT_EQ(info->api, "vulkan");
	EXPECT_EQ(info->edition, SDKEdition::Kavir);
	EXPECT_EQ(info->configuration, BuildConfiguration::Development);
	EXPECT_EQ(info->precision, Precision::Double);
	EXPECT_TRUE(info->component_system);
	EXPECT_EQ(messages.debug(), QStringList{"[Build Tool] Project file is found (" + folder.file("p/Demo.project") + ")."});
}

TEST(ProjectInfo, AFileWithoutSdkIsNoProjectFileAndNamesAreTriedInOrder)
{
	TempFolder folder;
	folder.write("p/bin/.keep", "");
	folder.write("p/a.project", projectFile({}, {{"name", "A"}}));
	folder.write("p/b.project", "{ not json");
	folder.write("p/c.project", projectFile(kSdk, {{"name", "C"}}));
	folder.write("p/d.project", projectFile(kSdk, {{"name", "D"}}));
	folder.write("p/e.projects", projectFile(kSdk, {{"name", "E"}}));
	QtMessages messages;
	const std::unique_ptr<ProjectInfo> info = ProjectInfo::read(folder.file("p/bin"));
	ASSERT_TRUE(info);
	EXPECT_EQ(info->name, "C");
	EXPECT_EQ(messages.debug(),
		(QStringList{
			"[Build Tool] JSON file doesn't have a correct format (" + folder.file("p/a.project") + ").",
			"[Build Tool] Can't open file by the JSON reader (" + folder.file("p/b.project") + ").",
			"[Build Tool] Project file is found (" + folder.file("p/c.project") + ").",
		}));
}

TEST(ProjectInfo, AnOversizedProjectFileIsNotRead)
{
	TempFolder folder;
	folder.write("p/bin/.keep", "");
	QByteArray big = projectFile(kSdk, {{"name", "Big"}});
	big.append(QByteArray(int(max_project_file_size) + 1 - big.size(), ' '));
	folder.write("p/a.project", big);
	folder.write("p/b.project", projectFile(kSdk, {{"name", "B"}}));
	QtMessages messages;
	const std::unique_ptr<ProjectInfo> info = ProjectInfo::read(folder.file("p/bin"));
	ASSERT_TRUE(info);
	EXPECT_EQ(info->name, "B");
	EXPECT_EQ(messages.debug().value(0), "[Build Tool] Can't read file (" + folder.file("p/a.project")
			+ "): it is larger than 16777216 bytes.");
}

TEST(ProjectInfo, NoProjectFileGivesNull)
{
	TempFolder folder;
	folder.write("p/bin/.keep", "");
	folder.write("p/bin/inside.project", projectFile(kSdk, {{"name", "X"}}));
	EXPECT_FALSE(ProjectInfo::read(folder.file("p/bin"))) << "the binaries folder itself is not searched";
	EXPECT_FALSE(ProjectInfo::read(""));
	QtMessages messages;
	EXPECT_TRUE(read_json_file(folder.file("p/missing.project")).isEmpty());
	EXPECT_EQ(messages.debug(), QStringList{"[Build Tool] Can't read file (" + folder.file("p/missing.project") + ")."});
}

TEST(ProjectInfo, ValuesMapExactly)
{
	struct Row
	{
		const char *name;
		QJsonObject sdk;
		QJsonObject settings;
		SDKEdition edition;
		Precision precision;
		BuildConfiguration configuration;
	};
	const Row rows[] = {
		{"lower-case edition", {{"edition", "orlun"}}, {{"precision", 1}}, SDKEdition::Orlun, Precision::Double,
			BuildConfiguration::Release},
		{"capitalised edition", {{"edition", "Orlun"}}, {{"precision", 0}}, SDKEdition::Unknown, Precision::Float,
			BuildConfiguration::Release},
		{"missing edition and precision", {{"path", ""}}, {}, SDKEdition::Unknown, Precision::Float,
			BuildConfiguration::Release},
		{"every edition name", {{"edition", "plimsa"}}, {{"engine_binaries", "development"}}, SDKEdition::Plimsa,
			Precision::Float, BuildConfiguration::Development},
		{"drovak", {{"edition", "drovak"}}, {{"engine_binaries", "Development"}}, SDKEdition::Drovak, Precision::Float,
			BuildConfiguration::Release},
		{"tessin", {{"edition", "tessin"}}, {{"precision", 2}}, SDKEdition::Tessin, Precision::Double,
			BuildConfiguration::Release},
		{"wexley", {{"edition", "wexley"}}, {}, SDKEdition::Wexley, Precision::Float, BuildConfiguration::Release},
		{"bramik", {{"edition", "bramik"}}, {}, SDKEdition::Bramik, Precision::Float, BuildConfiguration::Release},
		{"kavir", {{"edition", "kavir"}}, {}, SDKEdition::Kavir, Precision::Float, BuildConfiguration::Release},
	};
	for (const Row &row : rows)
	{
		const std::unique_ptr<ProjectInfo> info = ProjectInfo::from_json(
			QJsonObject{{"sdk", row.sdk}, {"project_settings", row.settings}}, "x.project");
		EXPECT_EQ(info->edition, row.edition) << row.name;
		EXPECT_EQ(info->precision, row.precision) << row.name;
		EXPECT_EQ(info->configuration, row.configuration) << row.name;
		EXPECT_TRUE(info->template_plugins.isEmpty()) << row.name;
		EXPECT_FALSE(info->component_system) << row.name;
	}
}

TEST(ProjectInfo, PluginNamesThatCouldLeaveTheirFolderAreRefused)
{
	const QJsonArray plugins{"OrvantaSteam_plugin", "../evil", "a/b", "a\\b", "..", ".", "", 5, "x..y", "Good.v2"};
	QtMessages messages;
	const std::unique_ptr<ProjectInfo> info = ProjectInfo::from_json(
		QJsonObject{{"sdk", kSdk}, {"project_settings", QJsonObject{{"plugins", plugins}}}}, "/p/Demo.project");
	EXPECT_EQ(info->plugins, (QStringList{"OrvantaSteam_plugin", "Good.v2"}));
	const QStringList warnings = messages.warnings();
	ASSERT_EQ(warnings.size(), 8);
	EXPECT_EQ(warnings.first(), "[Build Tool] The plugin name \"../evil\" in the project file (/p/Demo.project) is "
								"refused: a plugin name must not be empty or contain a path separator or \"..\".");
}

} // namespace
