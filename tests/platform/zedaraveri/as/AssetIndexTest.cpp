#include "TempFolder.h"

#include <zedaraveri/as/AssetRecords.h>

#include <zedaraveri/as/AssetIndex.h>
#include <zedaraveri/as/AssetPaths.h>

#include <gtest/gtest.h>

namespace
{

as::AssetDatabase sampleDatabase(const QString &root)
{
	as::AssetDatabase database(root);
	as::MetaData texture;
	texture.guid = Orvanta::OGUID(1, 2, 3, 4, 5);
	texture.type = as::ASSET_TYPE_TEXTURE;
	texture.importParameters.set("preset", "normal");
	as::MetaRuntime runtime;
	runtime.guid = Orvanta::OGUID(6, 7, 8, 9, 10);
	runtime.type = as::RUNTIME_TYPE_TEXTURE;
	runtime.primary = true;
	runtime.extension = "texture";
	runtime.name = "grass.png (texture)";
	runtime.custom.set("lod", 1);
	texture.runtimes.append(runtime);
	database.insertAsset(as::AssetRecords::make(root, QString::fromUtf8("textures/grüß.png"), texture, {120, 1000},
		{300, 2000}, as::AssetData::FLAG_BLOCKED));
	as::MetaData world;
	world.guid = Orvanta::OGUID(11, 12, 13, 14, 15);
	world.type = as::ASSET_TYPE_WORLD;
	database.insertAsset(as::AssetRecords::make(root, "meadow.world", world, {50, 3000}, {200, 4000}, 0));
	return database;
}

TEST(AssetIndex, RoundTripKeepsEveryAsset)
{
	const QString root = "/project/data/";
	const as::AssetDatabase written = sampleDatabase(root);
	as::AssetDatabase read;
	QString error;
	ASSERT_TRUE(as::AssetIndex::read(as::AssetIndex::write(written), root, &read, &error)) << error.toStdString();
	ASSERT_EQ(read.assetCount(), written.assetCount());
	for (const as::Asset &asset : written.assets())
	{
		const as::Asset other = read.asset(asset.guid());
		ASSERT_FALSE(other.isNull());
		const as::AssetData &a = *asset.data();
		const as::AssetData &b = *other.data();
		EXPECT_EQ(a.path, b.path);
		EXPECT_EQ(a.type, b.type);
		EXPECT_EQ(a.file, b.file);
		EXPECT_EQ(a.meta, b.meta);
		EXPECT_EQ(a.flags, b.flags);
		EXPECT_EQ(a.importParameters, b.importParameters);
		EXPECT_EQ(a.runtimes, b.runtimes);
	}
	// Paths are kept relative: the project folder may move.
	as::AssetDatabase moved;
	ASSERT_TRUE(as::AssetIndex::read(as::AssetIndex::write(written), "/elsewhere/data/", &moved, nullptr));
	EXPECT_EQ(moved.asset(Orvanta::OGUID(11, 12, 13, 14, 15)).path(), "/elsewhere/data/meadow.world");
	EXPECT_EQ(moved.assetByRuntime(Orvanta::OGUID(6, 7, 8, 9, 10)).path(), QString::fromUtf8("/elsewhere/data/textures/grüß.png"));
}

TEST(AssetIndex, DamagedIndexIsRefusedAndChangesNothing)
{
	const QString root = "/project/data/";
	const QByteArray good = as::AssetIndex::write(sampleDatabase(root));
	QByteArray flipped = good;
	flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x40);
	QByteArray otherVersion = good;
	otherVersion[4] = 9;
	const std::pair<const char *, QByteArray> cases[] = {
		{"empty", QByteArray()},
		{"foreign", QByteArray("PNG and more bytes than a header has")},
		{"truncated", good.left(good.size() - 9)},
		{"one byte changed", flipped},
		{"other version", otherVersion},
		{"trailing bytes", good + "x"},
	};
	for (const auto &c : cases)
	{
		as::AssetDatabase database = sampleDatabase("/kept/");
		QString error;
		EXPECT_FALSE(as::AssetIndex::read(c.second, root, &database, &error)) << c.first;
		EXPECT_FALSE(error.isEmpty()) << c.first;
		EXPECT_EQ(database.root(), "/kept/") << c.first;
		EXPECT_EQ(database.assetCount(), 2) << c.first;
	}
}

TEST(AssetIndex, SaveAndLoadThroughTheFile)
{
	TempFolder folder;
	const QString root = folder.path() + "/data/";
	const as::AssetDatabase written = sampleDatabase(root);
	QString error;
	ASSERT_TRUE(as::AssetIndex::save(written, &error)) << error.toStdString();
	EXPECT_TRUE(folder.exists("data/.editor2/assets.index"));
	as::AssetDatabase read;
	ASSERT_TRUE(as::AssetIndex::load(root, &read, &error)) << error.toStdString();
	EXPECT_EQ(read.assetCount(), 2);
	as::AssetDatabase none;
	EXPECT_FALSE(as::AssetIndex::load(folder.path() + "/missing/", &none, &error));
}

} // namespace
