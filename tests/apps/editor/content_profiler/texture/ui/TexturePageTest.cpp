#include "TexturePageFixture.h"

#include "content_profiler/Window.h"
#include "content_profiler/texture/model/TexturesFilterProxyModel.h"
#include "content_profiler/texture/model/TexturesModel.h"

#include <zedaraveri/CheckBox.h>
#include <zedaraveri/ComboBox.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <memory>

namespace
{

using Guids = Orvanta::Vector<Orvanta::OGUID>;

QStringList comboTexts(const QComboBox *combo)
{
	QStringList texts;
	for (int i = 0; i < combo->count(); ++i)
		texts << combo->itemText(i);
	return texts;
}

TEST_F(TexturePageTest, StartsEmptyWithItsControls)
{
	makePage();
	EXPECT_EQ(page->windowTitle(), "Texture Profiler");
	EXPECT_EQ(page->objectName(), "TextureProfiler");
	EXPECT_EQ(comboTexts(page->location_combo()), (QStringList{"From Video Memory", "From Viewport"}));
	EXPECT_EQ(page->location_combo()->currentIndex(), 0);
	EXPECT_TRUE(page->location_combo()->toolTip().startsWith("<p>Defines which textures are to be listed:</p>"));
	EXPECT_EQ(page->display_core_box()->text(), "Display Core Assets");
	EXPECT_TRUE(page->display_core_box()->isChecked());
	EXPECT_EQ(page->refresh_button()->text(), "Refresh");
	EXPECT_EQ(page->refresh_button()->toolTip(), "Refresh the list of textures");
	EXPECT_GE(page->refresh_button()->minimumWidth(), 120);
	ASSERT_NE(page->help_button(), nullptr);
	EXPECT_EQ(comboTexts(page->group_combo()),
		(QStringList{"Default", "Postfix", "Texture Preset", "Extension", "Path", "Resolution", "Format"}));
	EXPECT_EQ(page->model()->rowCount(), 0);
	EXPECT_EQ(statistic(0), "Textures Count 0");
	EXPECT_EQ(commandRuns, 0) << "nothing is listed before Refresh";
}

// Hiding the core textures takes them out of the table, the treemap and the statistics at once,
// without asking the engine again; showing them brings them back.
TEST_F(TexturePageTest, DisplayCoreAssetsHidesCoreTexturesWithoutARefresh)
{
	listing = fullListing();
	makePage();
	refresh();
	page->display_core_box()->setChecked(false);
	EXPECT_FALSE(page->display_core());
	EXPECT_FALSE(rowPaths().contains(CORE_LOGO));
	EXPECT_EQ(drawnPaths(), (std::set<QString>{WALL, WALL_N}));
	EXPECT_EQ(statistic(0), "Textures Count 2");
	page->set_display_core(true);
	EXPECT_TRUE(page->display_core_box()->isChecked());
	EXPECT_TRUE(rowPaths().contains(CORE_LOGO));
	EXPECT_EQ(drawnPaths(), (std::set<QString>{WALL, WALL_N, CORE_LOGO}));
	EXPECT_EQ(commandRuns, 1);
}

// Each "Group By" entry regroups the rectangles at once; the list is not fetched again.
TEST_F(TexturePageTest, GroupByRegroupsWithoutARefresh)
{
	listing = fullListing();
	makePage();
	refresh();
	const auto groupCount = [this] {
		std::set<int> groups;
		const auto &rects = page->treemap().rect_items();
		for (int i = 0; i < rects.size(); ++i)
			if (rects[i])
				groups.insert(page->treemap().groups()[i]);
		return groups.size();
	};
	EXPECT_EQ(groupCount(), 1u) << "Default";
	// wall (RGBA8 512x256), wall_n (RG8 256x256, postfix "n"), logo (RGBA8 64x64, core/textures).
	struct Case
	{
		int index;
		size_t groups;
	};
	const Case cases[] = {{1, 2}, {3, 1}, {4, 2}, {5, 3}, {6, 2}, {0, 1}};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(page->group_combo()->itemText(c.index).toStdString());
		page->group_combo()->setCurrentIndex(c.index);
		EXPECT_EQ(groupCount(), c.groups);
		EXPECT_EQ(drawnPaths(), (std::set<QString>{WALL, WALL_N, CORE_LOGO}));
	}
	page->set_group_algo(7);
	page->set_group_algo(-1);
	EXPECT_EQ(page->group_combo()->currentIndex(), 0) << "no such grouping";
	EXPECT_EQ(commandRuns, 1);
}

TEST_F(TexturePageTest, NoContextMenuWithoutASelection)
{
	listing = fullListing();
	makePage();
	refresh();
	EXPECT_EQ(std::unique_ptr<QMenu>(page->create_context_menu()), nullptr);
}

// Each action asks its question about the selected assets, each once; the nodes question needs a
// world.
TEST_F(TexturePageTest, TheContextMenuAsksAboutTheSelectedAssets)
{
	listing = fullListing();
	makePage();
	refresh();
	std::vector<std::pair<int, Guids>> asked;
	QObject::connect(page.get(), &tprof::Window::showWhoUsesAssets, [&](const Guids &g) { asked.push_back({0, g}); });
	QObject::connect(page.get(), &tprof::Window::showWhatNodesUseAssets, [&](const Guids &g) { asked.push_back({1, g}); });
	QObject::connect(page.get(), &tprof::Window::showWhatAssetsUsed, [&](const Guids &g) { asked.push_back({2, g}); });

	for (const bool world : {false, true})
	{
		SCOPED_TRACE(world ? "world loaded" : "no world");
		// Opening a world empties the editor's selection, and so the table's.
		if (world)
			ASSERT_TRUE(controls->loadWorld(guidOf("levels/meadow.world")));
		selectRows({WALL, WALL_N});
		const std::unique_ptr<QMenu> menu(page->create_context_menu());
		ASSERT_NE(menu, nullptr);
		const QList<QAction *> actions = menu->actions();
		ASSERT_EQ(actions.size(), 3);
		EXPECT_EQ(actions[0]->text(), "Show Assets Using This One");
		EXPECT_EQ(actions[1]->text(), "Show World Nodes Using This One");
		EXPECT_EQ(actions[2]->text(), "Show Assets Used");
		EXPECT_TRUE(actions[0]->isEnabled());
		EXPECT_EQ(actions[1]->isEnabled(), world);
		EXPECT_TRUE(actions[2]->isEnabled());
		asked.clear();
		for (QAction *action : actions)
			if (action->isEnabled())
				action->trigger();
		const auto selected = std::set<Orvanta::OGUID>{guidOf(WALL), guidOf(WALL_N)};
		ASSERT_EQ(asked.size(), world ? 3u : 2u);
		for (const auto &question : asked)
		{
			EXPECT_EQ(question.second.size(), 2) << "each asset once";
			EXPECT_EQ(std::set<Orvanta::OGUID>(question.second.begin(), question.second.end()), selected);
		}
	}
}

// Renames and moves show in the table at once; a removed asset's rows leave it. The content
// profiler window passes the asset manager's signals on.
TEST_F(TexturePageTest, TheTableFollowsRenamesMovesAndRemovals)
{
	listing = fullListing();
	prof::Window window(assets.get(), nullptr, nullptr);
	window.init(nullptr, nullptr);
	page.reset();
	tprof::Window *textures = window.textures();
	textures->set_frame_function([] {});
	textures->refresh_button()->click();
	const Orvanta::OGUID wall = guidOf(WALL);
	const QModelIndex row = textures->model()->index_of_guid(wall);
	ASSERT_TRUE(row.isValid());
	const auto cell = [&](int column) {
		return textures->model()->index_of_guid(wall).siblingAtColumn(column).data().toString();
	};

	ASSERT_TRUE(assets->moveSync(wall, pathOf("textures/old/Brick.TGA")));
	EXPECT_EQ(cell(tprof::TexturesModel::COLUMN_PATH), "textures/old/Brick.TGA");
	EXPECT_EQ(cell(tprof::TexturesModel::COLUMN_EXTENSION), "tga");
	EXPECT_EQ(cell(tprof::TexturesModel::COLUMN_FORMAT), "RGBA8") << "the rest stays";

	ASSERT_TRUE(assets->removeSync(wall));
	EXPECT_FALSE(textures->model()->index_of_guid(wall).isValid());
	EXPECT_EQ(textures->model()->rowCount(), 4);
	EXPECT_EQ(textures->proxy()->rowCount(), 2);
	EXPECT_EQ(textures->statistics_labels()[0]->text(), "Textures Count 2");
}

} // namespace
