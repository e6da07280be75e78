#include <zedaraveri/as/AssetDatabase.h>
#include <zedaraveri/as/AssetRecords.h>

#include <QSet>

#include <gtest/gtest.h>

namespace
{

const QString root = QStringLiteral("/project/data/");

std::shared_ptr<const as::AssetData> record(int id, const QString &path, as::AssetType type)
{
	as::MetaData meta;
	meta.guid = Orvanta::OGUID(id, 0, 0, 0, 1);
	meta.type = type;
	return as::AssetRecords::make(root, path, meta, {1, 1}, {1, 1}, 0);
}

QSet<Orvanta::OGUID> guids(std::initializer_list<int> ids)
{
	QSet<Orvanta::OGUID> result;
	for (int id : ids)
		result.insert(Orvanta::OGUID(id, 0, 0, 0, 1));
	return result;
}

} // namespace

// A listing by type reads the type's own set: it must follow every insertion, removal and change of type.
TEST(AssetDatabase, AssetsOfATypeFollowInsertionsRemovalsAndChangesOfType)
{
	as::AssetDatabase database(root);
	database.insertAsset(record(1, "a.mat", as::ASSET_TYPE_MATERIAL));
	database.insertAsset(record(2, "b.mat", as::ASSET_TYPE_MATERIAL));
	database.insertAsset(record(3, "grass.png", as::ASSET_TYPE_TEXTURE));
	EXPECT_EQ(database.assetsOfType(as::ASSET_TYPE_MATERIAL), guids({1, 2}));
	EXPECT_EQ(database.assetsOfType(as::ASSET_TYPE_TEXTURE), guids({3}));
	EXPECT_TRUE(database.assetsOfType(as::ASSET_TYPE_WORLD).isEmpty());

	// The same GUID again, now of another type (a file replaced by one of another kind).
	database.insertAsset(record(2, "b.png", as::ASSET_TYPE_TEXTURE));
	EXPECT_EQ(database.assetsOfType(as::ASSET_TYPE_MATERIAL), guids({1}));
	EXPECT_EQ(database.assetsOfType(as::ASSET_TYPE_TEXTURE), guids({2, 3}));

	EXPECT_FALSE(database.removeAsset(Orvanta::OGUID(1, 0, 0, 0, 1)).isNull());
	EXPECT_TRUE(database.assetsOfType(as::ASSET_TYPE_MATERIAL).isEmpty());
	// Removing what is not there changes nothing.
	EXPECT_TRUE(database.removeAsset(Orvanta::OGUID(1, 0, 0, 0, 1)).isNull());
	EXPECT_EQ(database.assetsOfType(as::ASSET_TYPE_TEXTURE), guids({2, 3}));
	EXPECT_EQ(database.assetCount(), 2);
}
