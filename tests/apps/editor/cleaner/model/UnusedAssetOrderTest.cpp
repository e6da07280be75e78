#include "TableProbe.h"
#include "TestProject.h"

#include "cleaner/model/UnusedAssetOrder.h"

#include <zedaraveri/as/AssetType.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using cleaner::UnusedAssetKey;
using cleaner::unused_asset_precedes;

namespace
{

std::string describe(const UnusedAssetKey &key)
{
	return std::to_string(key.type) + "/" + key.base_name.toStdString() + "/" + key.guid.makeString().get();
}

const Orvanta::OGUID low(0, 0, 0, 0, 1);
const Orvanta::OGUID high(0, 0, 0, 0, 2);

TEST(UnusedAssetOrder, ComparesTypeNameThenTypeNumberThenBaseNameThenGuid)
{
	struct Case
	{
		const char *name;
		UnusedAssetKey first;
		UnusedAssetKey second;
	};
	const Case cases[] = {
		{"type name before base name", {as::ASSET_TYPE_MATERIAL, "z", high}, {as::ASSET_TYPE_TEXTURE, "a", low}},
		{"type name, not type number", {as::ASSET_TYPE_MATERIAL, "a", low}, {as::ASSET_TYPE_MESH, "a", low}},
		{"a shared type name: type number before base name", {as::ASSET_TYPE_UNKNOWN, "z", high}, {99, "a", low}},
		{"types outside the known ones take the name of type 0", {-1, "z", high}, {as::ASSET_TYPE_VIDEO, "a", low}},
		{"base names case-sensitive", {as::ASSET_TYPE_TEXT, "Zeta", high}, {as::ASSET_TYPE_TEXT, "alpha", low}},
		{"the GUID last", {as::ASSET_TYPE_TEXT, "same", low}, {as::ASSET_TYPE_TEXT, "same", high}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		EXPECT_TRUE(unused_asset_precedes(c.first, c.second));
		EXPECT_FALSE(unused_asset_precedes(c.second, c.first));
	}
}

// Every type outside the known ones shares the name of type 0: the order must stay strict and
// total all the same, or sorting is undefined.
TEST(UnusedAssetOrder, IsAStrictTotalOrderAlsoOverTypesThatShareAName)
{
	std::vector<UnusedAssetKey> keys;
	for (int type : {int(as::ASSET_TYPE_UNKNOWN), 99, -1, int(as::ASSET_TYPE_COUNT), int(as::ASSET_TYPE_TEXT)})
		for (const char *base : {"a", "b"})
			for (const Orvanta::OGUID &guid : {low, high})
				keys.push_back({type, base, guid});
	for (const UnusedAssetKey &a : keys)
	{
		EXPECT_FALSE(unused_asset_precedes(a, a)) << describe(a);
		for (const UnusedAssetKey &b : keys)
		{
			const bool same = a.type == b.type && a.base_name == b.base_name && a.guid == b.guid;
			if (!same)
			{
				EXPECT_NE(unused_asset_precedes(a, b), unused_asset_precedes(b, a)) << describe(a) << " " << describe(b);
			}
			for (const UnusedAssetKey &c : keys)
			{
				if (unused_asset_precedes(a, b) && unused_asset_precedes(b, c))
				{
					EXPECT_TRUE(unused_asset_precedes(a, c)) << describe(a) << " " << describe(b) << " " << describe(c);
				}
			}
		}
	}
}

TEST(UnusedAssetOrder, SortsAProjectsAssetsByTypeNameThenBaseName)
{
	TestProject project;
	project.write("docs/b.txt", "b");
	project.write("docs/A.txt", "A");
	project.write("materials/z.mat", "{\"format\": 1, \"textures\": {}}");
	project.write("docs/a.txt", "a");
	const auto assets = project.open();
	ASSERT_TRUE(assets);
	Orvanta::Vector<Orvanta::OGUID> guids;
	for (const char *file : {"docs/b.txt", "docs/a.txt", "materials/z.mat", "docs/A.txt"})
		guids.append(assets->asset(project.path(file)).guid());

	cleaner::sort_unused_assets(*assets, guids);

	QStringList names;
	for (const Orvanta::OGUID &guid : guids)
		names.append(assets->baseName(guid));
	EXPECT_EQ(names, (QStringList{"z", "A", "a", "b"}));
}

} // namespace
