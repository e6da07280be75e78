#include "TreemapFakes.h"

#include "content_profiler/texture/model/TextureTreemapTraits.h"
#include "content_profiler/treemap/TreemapData.h"

#include <zedaraveri/mat/ThumbnailProvider.h>

#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using TextureData = widgets::TreemapData<tprof::TextureItem>;

const Orvanta::OGUID WALL(1, 0, 0, 0, 1);
const Orvanta::OGUID FLOOR(2, 0, 0, 0, 2);
const Orvanta::OGUID ROOF(3, 0, 0, 0, 3);

tprof::TextureItem texture(const Orvanta::OGUID &guid, const QString &path, uint64_t vram)
{
	tprof::TextureItem item;
	item.guid = guid;
	item.path = path;
	item.vram = vram;
	return item;
}

// A texture treemap weighed by video memory, as the profiler shows it, over a recording partition.
struct TextureTreemap
{
	explicit TextureTreemap(const Orvanta::Vector<tprof::TextureItem> &items, ThumbnailProvider *thumbnails = nullptr)
		: data(thumbnails, std::make_unique<RecordingPartition>(&calls))
	{
		data.set_items(items);
		data.set_value([](const tprof::TextureItem &item) { return double(item.vram); });
		data.set_group_algo(std::make_unique<widgets::GroupByDefault<tprof::TextureItem>>());
	}
	std::vector<PartitionCall> calls;
	TextureData data;
};

TEST(TextureTreemap, RectanglesAreNamedByFileAndWeighedByVideoMemory)
{
	TextureTreemap t({texture(WALL, "textures/wall.png", 3), texture(FLOOR, "floor.tga", 1)});
	ASSERT_EQ(t.calls.size(), 1u);
	EXPECT_EQ(t.calls[0].weights, (std::vector<double>{3, 1}));
	ASSERT_NE(t.data.rect_items()[0], nullptr);
	EXPECT_EQ(t.data.rect_items()[0]->getText(), "wall.png");
	EXPECT_EQ(t.data.rect_items()[1]->getText(), "floor.tga");
}

TEST(TextureTreemap, NoVideoMemoryNoRectangleAndNothingToSelect)
{
	TextureTreemap t({texture(WALL, "wall.png", 0), texture(FLOOR, "floor.png", 5)});
	EXPECT_EQ(t.data.rect_items()[0], nullptr);
	t.data.selection().select_keys({WALL});
	EXPECT_TRUE(t.data.scene().selectedItems().isEmpty());
	EXPECT_TRUE(t.data.selection().selected_keys().empty());
	t.data.selection().select_keys({FLOOR});
	EXPECT_EQ(t.data.selection().selected_keys(), (Orvanta::Vector<Orvanta::OGUID>{FLOOR}));
}

TEST(TextureTreemap, TwoItemsOfOneGuidSelectTheLaterOne)
{
	TextureTreemap t({texture(WALL, "a/wall.png", 1), texture(FLOOR, "floor.png", 1), texture(WALL, "b/wall.png", 1)});
	t.data.selection().select_keys({WALL});
	EXPECT_FALSE(t.data.rect_items()[0]->isSelected());
	EXPECT_FALSE(t.data.rect_items()[1]->isSelected());
	EXPECT_TRUE(t.data.rect_items()[2]->isSelected());
	EXPECT_EQ(t.data.selection().selected_keys(), (Orvanta::Vector<Orvanta::OGUID>{WALL}));
}

TEST(TextureTreemap, ALateThumbnailReplacesTheIconOnEveryRectangleOfItsGuid)
{
	ThumbnailProvider provider;
	TextureTreemap t({texture(WALL, "a/wall.png", 1), texture(FLOOR, "floor.png", 1), texture(WALL, "b/wall.png", 2),
						 texture(ROOF, "roof.png", 0)},
		&provider);
	QPixmap pixmap(4, 4);
	pixmap.fill(Qt::blue);
	const QIcon icon(pixmap);
	emit provider.updateThumbnail(WALL, icon);
	EXPECT_EQ(t.data.rect_items()[0]->getIcon().cacheKey(), icon.cacheKey());
	EXPECT_EQ(t.data.rect_items()[2]->getIcon().cacheKey(), icon.cacheKey());
	EXPECT_TRUE(t.data.rect_items()[1]->getIcon().isNull());
	emit provider.updateThumbnail(ROOF, icon);
	EXPECT_EQ(t.data.rect_items()[3], nullptr);
}

} // namespace
