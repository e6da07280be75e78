#include "ManagerWithSdk.h"
#include "TestProject.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/cs/ComponentNames.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <gtest/gtest.h>

namespace
{

// A project with a component, a C# source without a class named as its file and a material,
// registered where the checks look for it.
class ComponentNames : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.write("scripts/Player.cs", "public class Player\n{\n}\n");
		project.write("scripts/helpers.cs", "static class Tools\n{\n}\n");
		project.write("materials/stone.mat", "{\"format\": 1}");
		assets = project.open();
		ASSERT_TRUE(assets);
		depr::g.assetManager = assets.get();
	}
	void TearDown() override { depr::g.reset(); }

	as::Asset asset(const char *relative) const { return assets->asset(project.path(relative)); }

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
};

TEST_F(ComponentNames, TellsTheFileTypeOfAnAsset)
{
	EXPECT_EQ(cs::getCSharpFileType(asset("scripts/Player.cs")), cs::CSHARP_FILE_TYPE_COMPONENT);
	EXPECT_EQ(cs::getCSharpFileType(asset("scripts/helpers.cs")), cs::CSHARP_FILE_TYPE_SOURCE);
	EXPECT_EQ(cs::getCSharpFileType(asset("materials/stone.mat")), cs::CSHARP_FILE_TYPE_NONE);
	EXPECT_EQ(cs::getCSharpFileType(as::Asset()), cs::CSHARP_FILE_TYPE_NONE);
}

TEST(ComponentNameRule, IsACSharpIdentifierThatIsNoKeyword)
{
	const struct
	{
		const char *name;
		bool valid;
	} rows[] = {
		{"Enemy", true},
		{"Enemy.cs", true},
		{"Enemy.CS", true},
		{"_enemy2", true},
		{"Gegner\u00e4", true},
		{"2Enemy", false},
		{"Enemy-AI", false},
		{"Enemy AI", false},
		{"class", false},
		{"Class", true},
		{"@Enemy", false},
		{".cs", false},
		{"", false},
	};
	for (const auto &row : rows)
		EXPECT_EQ(cs::isValidCSharpComponentName(QString::fromUtf8(row.name)), row.valid) << row.name;
}

TEST_F(ComponentNames, AreUniqueAmongTheComponentSourcesWithAndWithoutAnSdk)
{
	const struct
	{
		const char *name;
		bool unique;
	} rows[] = {
		{"Player.cs", false},
		{"Player", false},
		{"player.cs", true},
		{"Enemy.cs", true},
	};
	// No SDK: the asset manager's C# assets count.
	for (const auto &row : rows)
		EXPECT_EQ(cs::isUniqueCSharpComponentName(row.name), row.unique) << "no SDK: " << row.name;

	// With an SDK the manager's sources count, here one it has been told of since.
	ManagerWithSdk manager(assets.get());
	ASSERT_TRUE(manager.init());
	manager.csharpAssetAdded(Orvanta::OGUID(7, 0, 0, 0, 1), project.path("scripts/Enemy.cs"));
	depr::g.csManager = &manager;
	EXPECT_FALSE(cs::isUniqueCSharpComponentName("Enemy.cs"));
	EXPECT_FALSE(cs::isUniqueCSharpComponentName("Player.cs"));
	EXPECT_TRUE(cs::isUniqueCSharpComponentName("Boss.cs"));
}

} // namespace
