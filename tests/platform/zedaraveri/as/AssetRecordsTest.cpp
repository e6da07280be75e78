#include <zedaraveri/as/AssetDatabase.h>
#include <zedaraveri/as/AssetRecords.h>

#include <gtest/gtest.h>

namespace
{

// A sidecar may carry any number as its type; the record holds only values of the enumeration.
TEST(AssetRecords, TypeOutsideTheEnumerationMakesAnUnknownAsset)
{
	const struct
	{
		int stored;
		as::AssetType expected;
	} cases[] = {
		{as::ASSET_TYPE_UNKNOWN, as::ASSET_TYPE_UNKNOWN},
		{as::ASSET_TYPE_TEXTURE, as::ASSET_TYPE_TEXTURE},
		{as::ASSET_TYPE_MATERIAL_SUBGRAPH, as::ASSET_TYPE_MATERIAL_SUBGRAPH},
		{as::ASSET_TYPE_COUNT, as::ASSET_TYPE_UNKNOWN},
		{1000000, as::ASSET_TYPE_UNKNOWN},
		{-1, as::ASSET_TYPE_UNKNOWN},
	};
	for (const auto &c : cases)
	{
		as::MetaData meta;
		meta.guid = Orvanta::OGUID(1, 2, 3, 4, 5);
		meta.type = c.stored;
		const auto data = as::AssetRecords::make("/project/data/", "thing.bin", meta, {}, {}, 0);
		EXPECT_EQ(data->type, c.expected) << c.stored;
		EXPECT_EQ(data->runtimes.size(), 1) << c.stored;
	}
}

std::shared_ptr<as::AssetData> record(const QString &relativePath, quint32 id)
{
	as::MetaData meta;
	meta.guid = Orvanta::OGUID(id, 0, 0, 0, 1);
	meta.type = as::ASSET_TYPE_TEXTURE;
	return as::AssetRecords::make("/project/data/", relativePath, meta, {}, {}, 0);
}

// A folder's list is keyed by text of its own: the path of the asset that made the folder known
// goes away with that asset while the folder stays listed.
TEST(AssetRecords, FolderListsOutliveTheAssetThatMadeThem)
{
	as::AssetDatabase database("/project/data/");
	database.insertAsset(record("a/x.png", 1));
	database.insertAsset(record("a/y.png", 2));
	database.insertAsset(record("b.png", 3));
	database.insertAsset(record("a/c/z.png", 4));
	database.removeAsset(Orvanta::OGUID(1, 0, 0, 0, 1));

	EXPECT_EQ(database.assetsInFolder("/project/data/a"), QVector<Orvanta::OGUID>{Orvanta::OGUID(2, 0, 0, 0, 1)});
	EXPECT_EQ(database.assetsInFolder("/project/data"), QVector<Orvanta::OGUID>{Orvanta::OGUID(3, 0, 0, 0, 1)});
	EXPECT_EQ(database.assetsInFolder("/project/data/a/c"), QVector<Orvanta::OGUID>{Orvanta::OGUID(4, 0, 0, 0, 1)});

	database.insertAsset(record("a/w.png", 5));
	EXPECT_EQ(database.assetsInFolder("/project/data/a"),
		(QVector<Orvanta::OGUID>{Orvanta::OGUID(2, 0, 0, 0, 1), Orvanta::OGUID(5, 0, 0, 0, 1)}));
	database.removeAsset(Orvanta::OGUID(2, 0, 0, 0, 1));
	database.removeAsset(Orvanta::OGUID(5, 0, 0, 0, 1));
	EXPECT_TRUE(database.assetsInFolder("/project/data/a").isEmpty());
	// A moved asset leaves its old folder's list and joins the new one.
	database.insertAsset(record("d/y.png", 4));
	EXPECT_TRUE(database.assetsInFolder("/project/data/a/c").isEmpty());
	EXPECT_EQ(database.assetsInFolder("/project/data/d"), QVector<Orvanta::OGUID>{Orvanta::OGUID(4, 0, 0, 0, 1)});
}

} // namespace
