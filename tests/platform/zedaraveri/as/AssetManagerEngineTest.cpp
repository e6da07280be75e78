#include "TestProject.h"

#include <zedaraveri/as/AssetIndex.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetRecords.h>
#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Image.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/TextureRegistry.h>

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// The engine's file system is process-wide: each test starts it on its project and stops it after.
class EngineDataFolder
{
public:
	explicit EngineDataFolder(const QString &root) { Orvanta::FileSystem::setDataPath(root.toUtf8().constData()); }
	~EngineDataFolder() { Orvanta::FileSystem::setDataPath(""); }
};

QString engineText(const Orvanta::String &text)
{
	return QString::fromUtf8(text.get());
}

TEST(AssetManagerEngine, TheEngineFindsAssetsAndRuntimesByGuid)
{
	TestProject project;
	project.writePng("textures/grass.png", 2, 2, Qt::green);
	project.write("meadow.world", "{\"format\": 1, \"nodes\": []}");
	EngineDataFolder engine(project.root());
	engine::EngineFileSystem fileSystem;
	auto manager = project.open(nullptr, &fileSystem);
	ASSERT_TRUE(manager);

	const as::Asset texture = manager->asset("textures/grass.png");
	const as::Runtime runtime = texture.findPRuntime();
	const QByteArray texturePath = texture.path().toUtf8();
	EXPECT_EQ(Orvanta::FileSystem::getGUID(texturePath.constData()), texture.guid());
	EXPECT_EQ(Orvanta::FileSystem::getGUID("textures/grass.png"), texture.guid());
	EXPECT_EQ(engineText(Orvanta::FileSystem::getAbsolutePath(runtime.guid())), runtime.path());
	EXPECT_EQ(engineText(Orvanta::FileSystem::getVirtualPath(texture.guid())), "textures/grass.png");
	EXPECT_TRUE(Orvanta::FileSystem::isFileExist(runtime.guid()));
	EXPECT_EQ(Orvanta::FileSystem::getGUID(Orvanta::FileSystem::guidToPath(runtime.guid()).get()), runtime.guid());

	struct LinkCase
	{
		const char *name;
		Orvanta::OGUID guid;
		bool runtime;
		bool primary;
		Orvanta::OGUID asset;
	};
	const Orvanta::OGUID world = manager->asset("meadow.world").guid();
	const LinkCase links[] = {
		{"texture runtime", runtime.guid(), true, true, texture.guid()},
		{"texture asset", texture.guid(), false, false, texture.guid()},
		{"world asset", world, false, false, world},
		{"unknown", Orvanta::OGUID(1, 2, 3, 4, 5), false, false, Orvanta::OGUID()},
	};
	for (const LinkCase &c : links)
	{
		EXPECT_EQ(fileSystem.isRuntime(c.guid), c.runtime) << c.name;
		EXPECT_EQ(fileSystem.isPrimary(c.guid), c.primary) << c.name;
		EXPECT_EQ(fileSystem.getAssetGUID(c.guid), c.asset) << c.name;
	}
	EXPECT_EQ(fileSystem.registeredCount(), 3);

	ASSERT_TRUE(manager->moveSync(world, "worlds/meadow.world"));
	EXPECT_EQ(Orvanta::FileSystem::getGUID("worlds/meadow.world"), world);
	EXPECT_TRUE(Orvanta::FileSystem::getGUID("meadow.world").isEmpty());

	ASSERT_TRUE(manager->removeSync(texture.guid()));
	EXPECT_TRUE(Orvanta::FileSystem::getGUID(texturePath.constData()).isEmpty());
	EXPECT_TRUE(engineText(Orvanta::FileSystem::getAbsolutePath(runtime.guid())).isEmpty()
		|| !Orvanta::FileSystem::isFileExist(runtime.guid()));
	EXPECT_FALSE(fileSystem.isRuntime(runtime.guid()));

	manager->shutdown();
	EXPECT_EQ(fileSystem.registeredCount(), 0);
	EXPECT_TRUE(Orvanta::FileSystem::getGUID("worlds/meadow.world").isEmpty());
}

// The engine learns the index's assets while it is read; an index found damaged only after many of
// them leaves none behind.
TEST(AssetManagerEngine, AnIndexDamagedPastItsFirstAssetsLeavesTheEngineNothingOfIt)
{
	TestProject project;
	project.write("meadow.world", "{\"format\": 1, \"nodes\": []}");
	{
		auto manager = project.open();
		ASSERT_TRUE(manager);
	}
	// Thousands of assets that are not on disk, then a byte too many, under a right checksum.
	as::AssetDatabase ghosts(project.root());
	for (int i = 0; i < 3000; ++i)
	{
		as::MetaData meta;
		meta.guid = Orvanta::OGUID(1, 2, 3, 4, quint32(i + 1));
		meta.type = as::ASSET_TYPE_WORLD;
		ghosts.insertAsset(as::AssetRecords::make(project.root(), QStringLiteral("ghosts/g%1.world").arg(i), meta,
			{10, 1}, {10, 1}, 0));
	}
	const QByteArray whole = as::AssetIndex::write(ghosts);
	QByteArray damaged = whole.left(whole.size() - 8) + '\0';
	quint64 hash = 14695981039346656037ull;
	for (char c : damaged)
		hash = (hash ^ quint8(c)) * 1099511628211ull;
	for (int i = 0; i < 8; ++i)
		damaged.append(char((hash >> (8 * i)) & 0xff));
	project.write(".editor2/assets.index", damaged);
	as::AssetDatabase unread;
	ASSERT_FALSE(as::AssetIndex::read(damaged, project.root(), &unread, nullptr));

	EngineDataFolder engine(project.root());
	engine::EngineFileSystem fileSystem;
	auto manager = project.open(nullptr, &fileSystem);
	ASSERT_TRUE(manager);
	EXPECT_EQ(manager->getNumAssets(), 1);
	EXPECT_FALSE(Orvanta::FileSystem::getGUID("meadow.world").isEmpty());
	for (int i : {0, 1500, 2999})
	{
		const QByteArray path = QStringLiteral("ghosts/g%1.world").arg(i).toUtf8();
		EXPECT_TRUE(Orvanta::FileSystem::getGUID(path.constData()).isEmpty()) << path.constData();
		EXPECT_TRUE(fileSystem.getAssetGUID(Orvanta::OGUID(1, 2, 3, 4, quint32(i + 1))).isEmpty()) << path.constData();
	}
	EXPECT_EQ(Orvanta::FileSystem::getNumGUIDs(), 1);
	EXPECT_EQ(fileSystem.registeredCount(), 1);
	manager->shutdown();
}

// The engine cannot read a runtime's sidecar: the bridge tells it which asset file each runtime
// was made from, and the texture the engine loads by the runtime's GUID is listed under that name.
TEST(AssetManagerEngine, TheEngineNamesARuntimeByItsAssetsPath)
{
	TestProject project;
	project.writePng("textures/grass.png", 4, 2, Qt::green);
	EngineDataFolder engine(project.root());
	Orvanta::TextureRegistry::clear();
	engine::EngineFileSystem fileSystem;
	auto manager = project.open(nullptr, &fileSystem);
	ASSERT_TRUE(manager);
	const as::Asset texture = manager->asset("textures/grass.png");
	const Orvanta::OGUID runtime = texture.findPRuntime().guid();
	EXPECT_EQ(engineText(Orvanta::FileSystem::getRuntimeAssetPath(runtime)), "textures/grass.png");
	EXPECT_EQ(engineText(Orvanta::FileSystem::getRuntimeAssetPath(texture.guid())), "textures/grass.png")
		<< "the source runtime is the asset file itself";

	Orvanta::Image image;
	ASSERT_TRUE(Orvanta::RenderScene::decodeTexture(Orvanta::FileSystem::guidToPath(runtime), image));
	ASSERT_EQ(Orvanta::TextureRegistry::getEntries().size(), 1);
	EXPECT_EQ(engineText(Orvanta::TextureRegistry::getEntries()[0].path), "textures/grass.png");
	EXPECT_EQ(Orvanta::TextureRegistry::getEntries()[0].width, 4);

	ASSERT_TRUE(manager->moveSync(texture.guid(), "textures/meadow/grass.png"));
	EXPECT_EQ(engineText(Orvanta::FileSystem::getRuntimeAssetPath(runtime)), "textures/meadow/grass.png");
	ASSERT_TRUE(manager->removeSync(texture.guid()));
	EXPECT_TRUE(Orvanta::FileSystem::getRuntimeAssetPath(runtime).empty());
	manager->shutdown();
	Orvanta::TextureRegistry::clear();
}

// A plain file (no sidecar, outside the asset database) is its own asset, known by the GUID of its
// data-relative path wherever the asset manager finds, moves or loses it.
TEST(AssetManagerEngine, PlainFilesAreKnownByTheGuidOfTheirPath)
{
	TestProject project;
	project.write("meadow.world", "{\"format\": 1, \"nodes\": []}");
	project.write("docs/readme.zzz", "notes");
	project.write("docs/straße.zzz", "notes");
	project.write(".editor2/hidden.zzz", "not a file of the project");
	EngineDataFolder engine(project.root());
	engine::EngineFileSystem fileSystem;
	auto manager = project.open(nullptr, &fileSystem);
	ASSERT_TRUE(manager);

	const auto plain = [](const char *path) { return Orvanta::FileSystem::getPlainFileGUID(path); };
	const auto known = [](const char *path) {
		const Orvanta::OGUID guid = Orvanta::FileSystem::getPlainFileGUID(path);
		return engineText(Orvanta::FileSystem::getVirtualPath(guid)) == QString::fromUtf8(path)
			&& Orvanta::FileSystem::getGUID(path) == guid;
	};
	for (const char *path : {"docs/readme.zzz", "docs/straße.zzz"})
	{
		EXPECT_TRUE(known(path)) << path;
		EXPECT_FALSE(fileSystem.isRuntime(plain(path))) << path;
		EXPECT_FALSE(fileSystem.isPrimary(plain(path))) << path;
		EXPECT_EQ(fileSystem.getAssetGUID(plain(path)), plain(path)) << path;
		EXPECT_FALSE(manager->hasAsset(plain(path))) << path;
	}
	for (const char *path : {".editor2/hidden.zzz", "meadow.world.meta", ".editor2/assets.index"})
		EXPECT_TRUE(Orvanta::FileSystem::getGUID(path).isEmpty()) << path;
	EXPECT_EQ(fileSystem.registeredCount(), 3);

	// Found and lost by a scan.
	project.write("docs/new.zzz", "new");
	ASSERT_TRUE(QFile::remove(project.path("docs/readme.zzz")));
	manager->rescan();
	manager->waitForScan();
	EXPECT_TRUE(known("docs/new.zzz"));
	EXPECT_TRUE(Orvanta::FileSystem::getVirtualPath(plain("docs/readme.zzz")).empty());

	// Moved, removed and brought in by the editor's own operations.
	ASSERT_TRUE(manager->moveDirSync(project.path("docs"), project.path("notes")));
	EXPECT_TRUE(known("notes/straße.zzz"));
	EXPECT_TRUE(Orvanta::FileSystem::getVirtualPath(plain("docs/straße.zzz")).empty());
	EXPECT_EQ(fileSystem.getAssetGUID(plain("docs/straße.zzz")), Orvanta::OGUID());
	ASSERT_TRUE(manager->removeDir(project.path("notes")));
	EXPECT_TRUE(Orvanta::FileSystem::getVirtualPath(plain("notes/straße.zzz")).empty());
	manager->addNew({project.write("extra.zzz", "extra"), project.write(".extra.zzz.77-abc.tmp", "temporary")});
	EXPECT_TRUE(known("extra.zzz"));
	EXPECT_TRUE(Orvanta::FileSystem::getGUID(".extra.zzz.77-abc.tmp").isEmpty());
	EXPECT_EQ(manager->plainFilesForDirectory(project.root()).size(), 1);
	EXPECT_EQ(fileSystem.registeredCount(), 2);

	manager->shutdown();
	EXPECT_EQ(fileSystem.registeredCount(), 0);
	EXPECT_TRUE(Orvanta::FileSystem::getGUID("extra.zzz").isEmpty());
}

} // namespace

// A file turning from plain into an asset, or back, is announced in either order: the path ends with
// the GUID of whatever the file is now.
TEST(AssetManagerEngine, APlainFileAndAnAssetHandOverTheirPath)
{
	TestProject project;
	project.write("meadow.world", "{\"format\": 1, \"nodes\": []}");
	EngineDataFolder engine(project.root());
	auto manager = project.open();
	ASSERT_TRUE(manager);
	const as::Asset asset = manager->asset("meadow.world");
	ASSERT_FALSE(asset.isNull());
	const Orvanta::OGUID plain = Orvanta::FileSystem::getPlainFileGUID("meadow.world");

	const struct
	{
		const char *name;
		std::function<void(engine::EngineFileSystem &)> announce;
		Orvanta::OGUID owner;
	} cases[] = {
		{"asset added, plain file removed",
			[&](engine::EngineFileSystem &bridge) {
				bridge.addPlainFiles(project.root(), {"meadow.world"});
				bridge.addAsset(asset);
				bridge.removePlainFiles({"meadow.world"});
			},
			asset.guid()},
		{"plain file added, asset removed",
			[&](engine::EngineFileSystem &bridge) {
				bridge.addAsset(asset);
				bridge.addPlainFiles(project.root(), {"meadow.world"});
				bridge.removeAsset(asset);
			},
			plain},
	};
	for (const auto &c : cases)
	{
		engine::EngineFileSystem bridge;
		c.announce(bridge);
		EXPECT_EQ(Orvanta::FileSystem::getGUID("meadow.world"), c.owner) << c.name;
		EXPECT_EQ(engineText(Orvanta::FileSystem::getVirtualPath(c.owner)), "meadow.world") << c.name;
		EXPECT_EQ(bridge.getAssetGUID(c.owner), c.owner) << c.name;
		EXPECT_EQ(bridge.registeredCount(), 1) << c.name;
		bridge.clear();
	}
}
