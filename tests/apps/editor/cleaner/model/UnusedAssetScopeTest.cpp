#include "CraftedPng.h"
#include "DepsProject.h"

#include "cleaner/model/LostAssetRows.h"
#include "cleaner/model/UnusedAssetScope.h"

#include <gtest/gtest.h>

namespace
{

class UnusedAssetScopeTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.write("core/textures/white.png", plainPng(Qt::white));
		project.write("scripts/spin.osc", "// turns");
		project.write("configs/notes.txt", "boot notes");
		ASSERT_TRUE(project.open());
	}

	Orvanta::OGUID assetAt(const QString &relative) { return project.manager().asset(project.root() + relative).guid(); }

	DepsProject project;
};

TEST_F(UnusedAssetScopeTest, OnlyWritableProjectAssetsInsideTheTargetMayBeListed)
{
	const struct
	{
		QString asset;
		QString target;
		bool listed;
	} rows[] = {
		{"textures/unused.png", "", true},
		{"textures/unused.png", "textures/", true},
		{"textures/unused.png", "textures", true},
		{"textures/unused.png", "materials/", false},
		// Whole folder names: "tex" is not "textures".
		{"textures/unused.png", "tex", false},
		{"core/textures/white.png", "", false},
		{"core/textures/white.png", "core/", false},
		{"scripts/spin.osc", "", false},
		// The boot configuration lives there.
		{"configs/notes.txt", "", false},
		{"configs/notes.txt", "configs/", false},
	};
	for (const auto &row : rows)
	{
		const Orvanta::OGUID guid = assetAt(row.asset);
		ASSERT_FALSE(guid.isEmpty()) << row.asset.toStdString();
		const QString target = row.target.isEmpty() ? QString() : project.root() + row.target;
		EXPECT_EQ(cleaner::may_list_unused(project.manager(), target, guid), row.listed)
			<< row.asset.toStdString() << " in " << row.target.toStdString();
	}
}

TEST_F(UnusedAssetScopeTest, TargetDirectoryKeepsOnlyLostReferencesOfAssetsInside)
{
	deps::FileDependencies world;
	world.asset_guid = project.guid("meadow.world");
	world.references.append(project.guid("missing"));
	deps::FileDependencies plain;
	plain.references.append(project.guid("missing"));
	const Orvanta::Vector<deps::FileDependencies> records = {world, plain};
	const struct
	{
		QString target;
		int rows;
	} rows[] = {{"", 2}, {"worlds/", 2}, {"textures/", 1}};
	for (const auto &row : rows)
	{
		const QString target = row.target.isEmpty() ? QString() : project.root() + row.target;
		EXPECT_EQ(cleaner::lost_asset_rows(project.manager(), target, records).size(), row.rows)
			<< row.target.toStdString();
	}
}

} // namespace
