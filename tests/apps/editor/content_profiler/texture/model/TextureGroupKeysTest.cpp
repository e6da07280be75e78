#include "TextureProject.h"

#include "content_profiler/texture/model/TextureGroupKeys.h"
#include "content_profiler/treemap/TreemapData.h"

#include <zedaraveri/as/Collection.h>
#include <zedaraveri/as/TextureImportParams.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{

tprof::TextureItem texture(const QString &path, int32_t width = 0, int32_t height = 0, const QString &format = {},
	const Orvanta::OGUID &guid = {})
{
	tprof::TextureItem item;
	item.path = path;
	item.width = width;
	item.height = height;
	item.format = format;
	item.guid = guid;
	item.vram = 1;
	return item;
}

// Groups the items with the algorithm, each weighing 1; the group index of each.
Orvanta::Vector<int> groupsOf(const Orvanta::Vector<tprof::TextureItem> &items,
	std::unique_ptr<widgets::ITreemapGroupAlgo<tprof::TextureItem>> algo)
{
	widgets::TreemapData<tprof::TextureItem> data(nullptr);
	data.set_items(items);
	data.set_value([](const tprof::TextureItem &) { return 1.0; });
	data.set_group_algo(std::move(algo));
	return data.groups();
}

TEST(TextureGroupKeys, PostfixFallsBackToTheLowerCaseExtensionWhileExtKeepsTheCase)
{
	const std::pair<QString, QString> postfixes[] = {
		{"A.PNG", "png"},
		{"b.png", "png"},
		{"textures/rock_n.png", "_n"},
		{"textures/rock_N.PNG", "_N"},
		{"wall_albedo.tga", "_albedo"},
		{"wall_toolongpostfix.png", "png"},
		{"folder_n/wall.png", "png"},
		{"noext", ""},
	};
	tprof::GroupByPostfix postfix;
	for (const auto &c : postfixes)
		EXPECT_EQ(postfix.key(texture(c.first)), c.second) << c.first.toStdString();

	widgets::GroupByExt<tprof::TextureItem> ext;
	EXPECT_EQ(ext.key(texture("A.PNG")), "PNG");
	EXPECT_EQ(ext.key(texture("b.png")), "png");

	const Orvanta::Vector<tprof::TextureItem> items = {texture("A.PNG"), texture("b.png"), texture("c_n.png")};
	const Orvanta::Vector<int> byPostfix = groupsOf(items, tprof::createGroupByPostfix());
	EXPECT_EQ(byPostfix[0], byPostfix[1]);
	EXPECT_NE(byPostfix[0], byPostfix[2]);
	const Orvanta::Vector<int> byExt = groupsOf(items, widgets::createGroupByExt<tprof::TextureItem>());
	EXPECT_NE(byExt[0], byExt[1]);
	EXPECT_EQ(byExt[1], byExt[2]);
}

TEST(TextureGroupKeys, ResolutionIsThePixelCountInSixtyFourBits)
{
	const struct
	{
		int32_t width;
		int32_t height;
		int64_t key;
	} cases[] = {
		{256, 1024, 262144},
		{512, 512, 262144},
		{512, 256, 131072},
		{0, 0, 0},
		{65536, 65536, int64_t(1) << 32},
		{2147483647, 2, int64_t(4294967294)},
	};
	tprof::GroupByResolution resolution;
	for (const auto &c : cases)
		EXPECT_EQ(resolution.key(texture("a.png", c.width, c.height)), c.key) << c.width << "x" << c.height;

	const Orvanta::Vector<int> groups = groupsOf(
		{texture("a.png", 256, 1024), texture("b.png", 512, 512), texture("c.png", 512, 256)},
		tprof::createGroupByResolution());
	EXPECT_EQ(groups[0], groups[1]);
	EXPECT_NE(groups[0], groups[2]);
}

TEST(TextureGroupKeys, FormatIsTheFormatText)
{
	tprof::GroupByFormat format;
	EXPECT_EQ(format.key(texture("a.png", 1, 1, "RGBA8")), "RGBA8");
	EXPECT_EQ(format.key(texture("a.png")), "");
	const Orvanta::Vector<int> groups = groupsOf(
		{texture("a.png", 1, 1, "R8"), texture("b.png", 1, 1, "RGBA8"), texture("c.png", 1, 1, "R8"), texture("d")},
		tprof::createGroupByFormat());
	EXPECT_EQ(groups[0], groups[2]);
	EXPECT_NE(groups[0], groups[1]);
	EXPECT_NE(groups[0], groups[3]);
	EXPECT_NE(groups[1], groups[3]);
}

TEST(TextureGroupKeys, PresetIsTheNameInTheAssetsImportParameters)
{
	TextureProject fixture;
	ASSERT_TRUE(fixture.ready());
	const Orvanta::OGUID wall = fixture.guid("textures/wall.png");
	const Orvanta::OGUID floor = fixture.guid("textures/Floor.PNG");
	as::Collection params = fixture.assets->asset(wall).importParameters();
	as::TextureImportParams mask;
	mask.fromParams(params);
	mask.setPresetName("mask");
	mask.toParams(params);
	ASSERT_EQ(fixture.assets->reimportSync(wall, params), wall);

	tprof::GroupByPreset preset(fixture.assets.get());
	EXPECT_EQ(preset.key(texture("textures/wall.png", 1, 1, "", wall)), "mask");
	EXPECT_EQ(preset.key(texture("textures/Floor.PNG", 1, 1, "", floor)), "default");
	EXPECT_EQ(preset.key(texture("/elsewhere/x.png")), "default") << "no asset";
	EXPECT_EQ(tprof::GroupByPreset(nullptr).key(texture("textures/wall.png", 1, 1, "", wall)), "default");

	const Orvanta::Vector<int> groups =
		groupsOf({texture("a", 1, 1, "", wall), texture("b", 1, 1, "", floor), texture("c", 1, 1, "", wall)},
			tprof::createGroupByPreset(fixture.assets.get()));
	EXPECT_EQ(groups[0], groups[2]);
	EXPECT_NE(groups[0], groups[1]);
}

} // namespace
