#include "SurfacePageFixture.h"

#include "content_profiler/surface/model/Item.h"
#include "content_profiler/surface/ui/Treemap.h"

#include <zedaraveri/BitMaskDialog.h>
#include <zedaraveri/ComboBox.h>
#include <zedaraveri/Menu.h>
#include <zedaraveri/Styles.h>
#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/core/TreeModel.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <algorithm>

namespace
{

QStringList labelTexts(const prof::SurfaceProfiler &page)
{
	QStringList texts;
	for (const QLabel *label : page.statistics_labels())
		texts << label->text();
	return texts;
}

QStringList sortChoices(const prof::SurfaceProfiler &page)
{
	QStringList texts;
	for (int i = 0; i < page.treemap()->sort_combo()->count(); ++i)
		texts << page.treemap()->sort_combo()->itemText(i);
	return texts;
}

TEST_F(SurfacePageTest, NewPageListsNothingUntilRefreshed)
{
	addStatic("rock", ROCK_MESH, mesh(2, 3));
	makePage();
	EXPECT_EQ(rowCount(), 0);
	EXPECT_EQ(renders, 0);
	EXPECT_EQ(page->location_combo()->currentText(), "From Viewport");
	EXPECT_EQ(page->location_combo()->currentData().toInt(), 1);
	EXPECT_EQ(labelTexts(*page), (QStringList{"", "", "", ""}));
	EXPECT_TRUE(page->treemap()->data().items().empty());
	EXPECT_EQ(page->model()->columnCount(), 29);
	EXPECT_EQ(page->tree()->selectionMode(), QAbstractItemView::ExtendedSelection);
	EXPECT_EQ(page->tree()->selectionBehavior(), QAbstractItemView::SelectRows);
	EXPECT_EQ(sortChoices(*page).size(), 17);
	EXPECT_EQ(sortChoices(*page).first(), "Mesh Instances");

	EXPECT_EQ(page->filter_button()->size(), QSize(16, 16));
	EXPECT_EQ(page->filter_button()->popupMode(), QToolButton::InstantPopup);
	EXPECT_EQ(page->filter_button()->menu(), page->filter()->columns_menu());
	EXPECT_FALSE(page->filter_button()->icon().isNull());
	EXPECT_GE(page->refresh_button()->minimumWidth(), 120);
	EXPECT_TRUE(page->refresh_button()->styleSheet().startsWith(QString::fromLatin1(Styles::GREEN_BUTTON_STYLE)));
	ASSERT_NE(page->help_button(), nullptr);
}

TEST_F(SurfacePageTest, RefreshFromTheViewportDrawsFirstAndListsWhatWasDrawn)
{
	const auto rock = addStatic("rock", ROCK_MESH, mesh(2, 3));
	addStatic("far tree", TREE_MESH, mesh(1, 4), 0);
	makePage();
	page->refresh_button()->click();
	EXPECT_EQ(renders, 1);
	const Orvanta::Vector<prof::SurfaceKey> rows = rowKeys();
	std::vector<prof::SurfaceKey> keys(rows.begin(), rows.end());
	std::sort(keys.begin(), keys.end());
	EXPECT_EQ(keys, (std::vector<prof::SurfaceKey>{{rock->getID(), 0}, {rock->getID(), 1}}));
	EXPECT_EQ(labelTexts(*page), (QStringList{"Surfaces: 2", "Meshes: 1", "Nodes: 1", "Materials: 1"}));
	EXPECT_EQ(page->treemap()->data().items().size(), 2);
	EXPECT_TRUE(page->creator().items().empty()) << "the records moved on to the treemap";
}

TEST_F(SurfacePageTest, FromTheWorldRefreshesAtOnceWithItsOwnColumns)
{
	addStatic("rock", ROCK_MESH, mesh(2, 3));
	addStatic("far tree", TREE_MESH, mesh(1, 4), 0);
	makePage();
	page->treemap()->sort_combo()->setCurrentIndex(page->treemap()->sort_combo()->findText("VRAM Size"));

	page->location_combo()->setCurrentIndex(1);
	EXPECT_EQ(rowCount(), 3);
	EXPECT_EQ(renders, 0) << "the world's list needs no render";
	EXPECT_EQ(page->mode(), prof::SurfaceProfiler::MODE_WORLD);
	EXPECT_EQ(sortChoices(*page), (QStringList{"Polygons Per Surface", "Min Visibility", "Max Visibility",
									 "Min Fade", "Max Fade", "Min Parent", "Max Parent"}));
	EXPECT_EQ(page->treemap()->sort_column(), 4);
	for (const int viewportOnly : {3, 5, 6, 7, 8, 24, 25, 26, 27, 28})
		EXPECT_TRUE(page->tree()->isColumnHidden(viewportOnly)) << viewportOnly;
	EXPECT_FALSE(page->tree()->isColumnHidden(4));

	page->on_mode_changed(prof::SurfaceProfiler::MODE_VIEWPORT);
	EXPECT_EQ(page->location_combo()->currentText(), "From Viewport");
	EXPECT_EQ(rowCount(), 2);
	EXPECT_EQ(renders, 1);
	EXPECT_FALSE(page->tree()->isColumnHidden(24));
}

TEST_F(SurfacePageTest, RefreshKeepsTheSortTheUserChose)
{
	addStatic("small", ROCK_MESH, mesh(1, 2));
	addStatic("large", TREE_MESH, mesh(1, 40));
	addStatic("middle", BUSH_MESH, mesh(1, 7));
	makePage();
	page->refresh_button()->click();
	page->tree()->sortByColumn(4, Qt::DescendingOrder);
	const auto polygons = [this] {
		QList<int> values;
		for (int row = 0; row < rowCount(); ++row)
			values << page->tree()->model()->index(row, 4).data().toInt();
		return values;
	};
	ASSERT_EQ(polygons(), (QList<int>{40, 7, 2}));
	const Orvanta::Vector<prof::SurfaceKey> before = rowKeys();

	page->refresh_button()->click();
	page->refresh_button()->click();
	EXPECT_EQ(polygons(), (QList<int>{40, 7, 2}));
	EXPECT_EQ(rowKeys(), before);
	EXPECT_EQ(page->tree()->header()->sortIndicatorSection(), 4);
	EXPECT_EQ(page->tree()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(SurfacePageTest, AChangedMaskRefreshesTheList)
{
	addStatic("visible", ROCK_MESH, mesh(1, 2));
	const auto hidden = addStatic("in mask 2 only", TREE_MESH, mesh(1, 2));
	Orvanta::SurfaceSettings onlyBit2;
	onlyBit2.viewport_mask = 0x4;
	hidden->setSurfaceSettings(0, onlyBit2);
	makePage();
	page->refresh_button()->click();
	ASSERT_EQ(rowCount(), 2);

	page->filter()->mask_dialogs()[0]->setValue(0x1);
	EXPECT_EQ(rowCount(), 2) << "the viewport filter is not on yet";
	page->filter()->mask_master_action()->setChecked(true);
	page->filter()->mask_actions()[0]->setChecked(true);
	ASSERT_EQ(rowCount(), 1);
	EXPECT_NE(rowKeys().first().first, hidden->getID());
	EXPECT_EQ(labelTexts(*page).first(), "Surfaces: 1");
}

// IDs start again in the next world: rows of the old one would select its unrelated nodes.
TEST_F(SurfacePageTest, AnEndedWorldEmptiesThePage)
{
	const int rock = addStatic("rock", ROCK_MESH, mesh(1, 3))->getID();
	makePage();
	page->refresh_button()->click();
	selectRows({{rock, 0}});
	ASSERT_EQ(editorSelection(), (QStringList{QString::number(rock) + ":0"}));

	controls->unloadWorld();
	EXPECT_EQ(rowCount(), 0);
	EXPECT_TRUE(page->treemap()->data().items().empty());
	EXPECT_EQ(labelTexts(*page), (QStringList{"", "", "", ""}));

	ASSERT_TRUE(controls->loadWorld(guidOf("levels/meadow.world")));
	const int pebble = addStatic("pebble", TREE_MESH, mesh(1, 2))->getID();
	page->refresh_button()->click();
	EXPECT_EQ(rowKeys(), (Orvanta::Vector<prof::SurfaceKey>{{pebble, 0}}));
}

} // namespace
