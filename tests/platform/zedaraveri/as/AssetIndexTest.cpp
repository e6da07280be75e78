#include "LogLines.h"
#include "TempFolder.h"

#include <zedaraveri/as/AssetRecords.h>

#include <zedaraveri/as/AssetIndex.h>
#include <zedaraveri/as/AssetPaths.h>

#include <QFile>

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

// The index's own checksum, recomputed over bytes changed by hand.
QByteArray withChecksum(QByteArray body)
{
	quint64 hash = 14695981039346656037ull;
	for (char c : body)
	{
		hash ^= quint8(c);
		hash *= 1099511628211ull;
	}
	for (int i = 0; i < 8; ++i)
		body.append(char((hash >> (8 * i)) & 0xff));
	return body;
}

// A whole, correctly summed index can still name places outside the data folder (edited by hand, or
// brought in with the project): it is refused as a damaged one.
TEST(AssetIndex, IndexNamingPlacesOutsideTheDataFolderIsRefused)
{
	const QString root = "/project/data/";
	const QByteArray good = as::AssetIndex::write(sampleDatabase(root));
	const QByteArray body = good.left(good.size() - 8);
	ASSERT_EQ(withChecksum(body), good);
	// A runtime extension as stored: its length, then its text (the runtime's name holds "texture" too).
	const auto extension = [](const char *text) { return QByteArray("\x07\0\0\0", 4) + text; };
	// Same-length replacements keep every length field of the index right.
	const struct
	{
		const char *name;
		QByteArray from;
		QByteArray to;
	} cases[] = {
		{"runtime extension with a path", extension("texture"), extension("../../x")},
		{"runtime extension with a separator", extension("texture"), extension("tex/ure")},
		{"asset path above the root", "meadow.world", "../out.world"},
		{"asset path through the root's parent", "meadow.world", "a/../../b.wo"},
		{"asset path that is the root", "meadow.world", "././././././"},
	};
	for (const auto &c : cases)
	{
		ASSERT_EQ(c.from.size(), c.to.size()) << c.name;
		ASSERT_EQ(body.count(c.from), 1) << c.name;
		QByteArray hostile = body;
		hostile.replace(c.from, c.to);
		as::AssetDatabase database = sampleDatabase("/kept/");
		QString error;
		EXPECT_FALSE(as::AssetIndex::read(withChecksum(hostile), root, &database, &error)) << c.name;
		EXPECT_FALSE(error.isEmpty()) << c.name;
		EXPECT_EQ(database.root(), "/kept/") << c.name;
		EXPECT_EQ(database.assetCount(), 2) << c.name;
	}
}

// The type sits after the asset's GUID; the world's GUID ends with the word 15, its type is 18 (0x12).
TEST(AssetIndex, AssetTypeOutsideTheEnumerationIsRefused)
{
	const QString root = "/project/data/";
	const QByteArray good = as::AssetIndex::write(sampleDatabase(root));
	const QByteArray body = good.left(good.size() - 8);
	const QByteArray worldType("\x0f\0\0\0\x12\0", 6);
	ASSERT_EQ(body.count(worldType), 1);
	const struct
	{
		const char *name;
		QByteArray type;
		bool accepted;
	} cases[] = {
		{"the last type", QByteArray("\x1b\0", 2), true},
		{"one past the last type", QByteArray("\x1c\0", 2), false},
		{"the largest stored number", QByteArray("\xff\xff", 2), false},
	};
	for (const auto &c : cases)
	{
		QByteArray edited = body;
		edited.replace(worldType, worldType.left(4) + c.type);
		as::AssetDatabase database = sampleDatabase("/kept/");
		QString error;
		EXPECT_EQ(as::AssetIndex::read(withChecksum(edited), root, &database, &error), c.accepted) << c.name;
		EXPECT_EQ(database.assetCount(), 2) << c.name;
		if (c.accepted)
			EXPECT_EQ(database.asset(Orvanta::OGUID(11, 12, 13, 14, 15)).data()->type, as::ASSET_TYPE_MATERIAL_SUBGRAPH);
		else
			EXPECT_TRUE(error.startsWith("an asset has an unknown type")) << c.name << ": " << error.toStdString();
	}
}

TEST(AssetIndex, EmptyIndexRoundTrips)
{
	TempFolder folder;
	const QString root = folder.path() + "/data/";
	const QByteArray bytes = as::AssetIndex::write(as::AssetDatabase(root));
	EXPECT_EQ(bytes.size(), 20);
	as::AssetDatabase read = sampleDatabase("/kept/");
	QString error;
	ASSERT_TRUE(as::AssetIndex::read(bytes, root, &read, &error)) << error.toStdString();
	EXPECT_EQ(read.root(), root);
	EXPECT_EQ(read.assetCount(), 0);

	ASSERT_TRUE(as::AssetIndex::save(as::AssetDatabase(root), &error)) << error.toStdString();
	as::AssetDatabase loaded = sampleDatabase("/kept/");
	ASSERT_TRUE(as::AssetIndex::load(root, &loaded, &error)) << error.toStdString();
	EXPECT_EQ(loaded.assetCount(), 0);
	// One byte short of an empty index is no index.
	EXPECT_FALSE(as::AssetIndex::read(bytes.left(19), root, &read, &error));
}

// A sparse 1 GB index cost 20 s and 1.1 GB before its checksum refused it; the scan reads the sidecars.
TEST(AssetIndex, IndexLargerThanAnIndexMayBeIsNotRead)
{
	TempFolder folder;
	const QString root = folder.path() + "/data/";
	QString error;
	ASSERT_TRUE(as::AssetIndex::save(sampleDatabase(root), &error)) << error.toStdString();
	const QString path = as::AssetIndex::path(root);
	ASSERT_TRUE(QFile::resize(path, qint64(1) << 30));
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	as::AssetDatabase database;
	EXPECT_FALSE(as::AssetIndex::load(root, &database, &error));
	const QString message =
		QString("Scan index %1 is not read: the file is 1.00 GB, larger than the 256.0 MB allowed").arg(path);
	EXPECT_EQ(error, message);
	EXPECT_EQ(warnings.lines(), QStringList{message + "\n"});
	EXPECT_EQ(database.assetCount(), 0);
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
