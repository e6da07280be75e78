#include "TextureProject.h"

#include "TempFolder.h"

#include <QString>

#include <gtest/gtest.h>

namespace
{

// A printed path is tied to its asset (GUID, data-relative path, lower-case extension, core flag);
// without one it is kept as printed when the file exists, and dropped otherwise.
TEST(TextureList, MatchesPrintedPathsToAssets)
{
	TextureProject fixture;
	ASSERT_TRUE(fixture.ready());
	TempFolder outside;
	const QString loose = outside.write(QStringLiteral("Loose.TGA"), "not an asset");
	// In the data folder but written after the scan: a virtual path, not one under the working folder.
	const QString unscanned = QStringLiteral("textures/unscanned.dds");
	fixture.project.write(unscanned, "not an asset yet");

	struct Case
	{
		QString printed;
		bool added;
		Orvanta::OGUID guid;
		QString path;
		QString extension;
		bool core;
	};
	const Case cases[] = {
		{"textures/wall.png", true, fixture.guid("textures/wall.png"), "textures/wall.png", "png", false},
		{"textures/Floor.PNG", true, fixture.guid("textures/Floor.PNG"), "textures/Floor.PNG", "png", false},
		{"core/white.png", true, fixture.guid("core/white.png"), "core/white.png", "png", true},
		{QStringLiteral("textures/caf\u00e9.png"), true, fixture.guid(QStringLiteral("textures/caf\u00e9.png")),
			QStringLiteral("textures/caf\u00e9.png"), "png", false},
		{loose, true, Orvanta::OGUID(), loose, "tga", false},
		{unscanned, true, Orvanta::OGUID(), unscanned, "dds", false},
		{"textures/missing.png", false, {}, {}, {}, false},
		{"", false, {}, {}, {}, false},
	};
	for (const Case &c : cases)
	{
		fixture.list->clear();
		const std::string name = c.printed.toStdString();
		ASSERT_EQ(fixture.list->add(c.printed, "RGBA8", 10, 20, 30, 40), c.added) << name;
		if (!c.added)
		{
			EXPECT_TRUE(fixture.list->items().empty()) << name;
			continue;
		}
		ASSERT_EQ(fixture.list->items().size(), 1) << name;
		const tprof::TextureItem &item = fixture.list->items()[0];
		if (!c.path.startsWith('/') && c.path != unscanned)
			EXPECT_FALSE(c.guid.isEmpty()) << name << ": the project has the asset";
		EXPECT_EQ(item.guid, c.guid) << name;
		EXPECT_EQ(item.path, c.path) << name;
		EXPECT_EQ(item.extension, c.extension) << name;
		EXPECT_EQ(item.core, c.core) << name;
		EXPECT_EQ(item.format, "RGBA8") << name;
		EXPECT_EQ(item.ram, 10u) << name;
		EXPECT_EQ(item.vram, 20u) << name;
		EXPECT_EQ(item.width, 30) << name;
		EXPECT_EQ(item.height, 40) << name;
	}
}

TEST(TextureList, WithoutAnAssetManagerKeepsOnlyExistingFiles)
{
	TempFolder outside;
	const QString loose = outside.write(QStringLiteral("a.png"), "x");
	tprof::TextureList list(nullptr);
	EXPECT_TRUE(list.add_not_loaded(loose));
	EXPECT_FALSE(list.add_not_loaded(QStringLiteral("textures/wall.png")));
	ASSERT_EQ(list.items().size(), 1);
	EXPECT_TRUE(list.items()[0].guid.isEmpty());
	EXPECT_TRUE(list.items()[0].format.isEmpty());
	EXPECT_EQ(list.items()[0].vram, 0u);
}

TEST(TextureList, RemoveDropsEveryRowOfTheAssetAndKeepsTheOrder)
{
	TextureProject fixture;
	ASSERT_TRUE(fixture.ready());
	TempFolder outside;
	const QString loose = outside.write(QStringLiteral("a.png"), "x");
	tprof::TextureList &list = *fixture.list;
	for (const QString &path : {QStringLiteral("textures/wall.png"), QStringLiteral("core/white.png"), loose,
			 QStringLiteral("textures/wall.png"), QStringLiteral("textures/Floor.PNG")})
		ASSERT_TRUE(list.add_not_loaded(path));

	EXPECT_FALSE(list.remove(Orvanta::OGUID())) << "the empty GUID names no asset";
	EXPECT_FALSE(list.remove(Orvanta::OGUID(9, 9, 9, 9, 9)));
	EXPECT_EQ(list.items().size(), 5);

	EXPECT_TRUE(list.remove(fixture.guid("textures/wall.png")));
	ASSERT_EQ(list.items().size(), 3);
	EXPECT_EQ(list.items()[0].path, "core/white.png");
	EXPECT_EQ(list.items()[1].path, loose);
	EXPECT_EQ(list.items()[2].path, "textures/Floor.PNG");
	EXPECT_FALSE(list.remove(fixture.guid("textures/wall.png")));
}

TEST(TextureList, UpdateFollowsAMovedAsset)
{
	TextureProject fixture;
	ASSERT_TRUE(fixture.ready());
	tprof::TextureList &list = *fixture.list;
	const Orvanta::OGUID wall = fixture.guid("textures/wall.png");
	for (const char *path : {"textures/wall.png", "core/white.png", "textures/wall.png"})
		ASSERT_TRUE(list.add(QString::fromLatin1(path), "R8", 1, 2, 3, 4));

	EXPECT_FALSE(list.update(wall)) << "nothing moved yet";
	ASSERT_TRUE(fixture.assets->moveSync(wall, fixture.project.path("old/brick.png")));
	EXPECT_TRUE(list.update(wall));
	EXPECT_EQ(list.items()[0].path, "old/brick.png");
	EXPECT_EQ(list.items()[2].path, "old/brick.png");
	EXPECT_EQ(list.items()[1].path, "core/white.png");
	EXPECT_EQ(list.items()[0].ram, 1u) << "the numbers stay";
	EXPECT_FALSE(list.update(wall)) << "already up to date";
	EXPECT_FALSE(list.update(Orvanta::OGUID()));

	ASSERT_TRUE(fixture.assets->removeSync(wall));
	EXPECT_FALSE(list.update(wall)) << "a removed asset keeps its last path";
	EXPECT_EQ(list.items()[0].path, "old/brick.png");
}

} // namespace
