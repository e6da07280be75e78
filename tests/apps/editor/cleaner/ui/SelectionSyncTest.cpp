#include "TableProbe.h"
#include "WorldFixture.h"

#include "cleaner/model/LostAssetsTableModel.h"
#include "cleaner/model/LostRuntimesTableModel.h"
#include "cleaner/model/UnusedAssetsTableModel.h"
#include "cleaner/ui/SelectionSync.h"

#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/World.h>

#include <QCoreApplication>
#include <QHash>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using cleaner::LostAssetsTableModel;
using cleaner::LostRuntimesTableModel;
using cleaner::SelectionSync;
using cleaner::UnusedAssetsTableModel;
using OrvantaEditor::Selection;
using OrvantaEditor::SelectionAction;
using OrvantaEditor::Selector;
using OrvantaEditor::SelectorGUIDs;
using OrvantaEditor::SelectorNodes;

namespace
{

// Node 0 exists, so a number of 0 ("no node") could be taken for it.
const QByteArray meadowWithOrigin = R"({
 "format": 1,
 "nodes": [
  {"id": 0, "name": "origin", "type": "dummy"},
  {"id": 1, "name": "root", "type": "dummy", "children": [2, 3]},
  {"id": 2, "name": "rock", "type": "dummy"},
  {"id": 3, "name": "tree", "type": "dummy"},
  {"id": 4, "name": "lamp", "type": "dummy"}
 ]
})";

Orvanta::OGUID lost(uint32_t n)
{
	return Orvanta::OGUID(0xdead, 0, 0, 0, n);
}

QTableView *makeView(QAbstractItemModel *model)
{
	auto *view = new QTableView;
	view->setModel(model);
	view->setSelectionBehavior(QAbstractItemView::SelectRows);
	view->setSelectionMode(QAbstractItemView::ExtendedSelection);
	view->resize(400, 120);
	return view;
}

QList<int> selectedRows(const QTableView *view)
{
	QList<int> rows;
	for (const QModelIndex &index : view->selectionModel()->selectedRows())
		rows.append(index.row());
	std::sort(rows.begin(), rows.end());
	return rows;
}

// The world fixture's project with a world holding node 0, a second world and a material; the
// world loaded; the three tables filled and synchronised.
//   unused:        0 stone, 1 grass, 2 folder "empty"
//   lost assets:   0..29 stone holds lost GUIDs; 30 meadow "rock" 2; 31 meadow "tree" 3;
//                  32 other world "rock" 2; 33 meadow "tree" by name only (-1); 34 a file that is no asset
//   lost runtimes: 0 meadow "rock" 2; 1 stone; 2 meadow "tree" 3; 3 meadow "rock" 2 (another path);
//                  4 meadow, no node (0); 5 meadow "ghost" 2; 6 other world "rock" 2
class SelectionSyncTest : public WorldFixture
{
protected:
	void addFiles() override
	{
		write("levels/meadow.world", meadowWithOrigin);
		write("levels/other.world", meadowWithOrigin);
		write("materials/stone.mat", "{\"format\": 1, \"textures\": {}}");
	}

	void SetUp() override
	{
		WorldFixture::SetUp();
		world = guidOf("levels/meadow.world");
		other = guidOf("levels/other.world");
		stone = guidOf("materials/stone.mat");
		grass = guidOf("grass.png");
		grassRuntime = assets->asset(grass).findPRuntime().guid();
		ASSERT_FALSE(grassRuntime.isEmpty());
		ASSERT_TRUE(controls->loadWorld(world)) << controls->lastError().toStdString();

		unused = new UnusedAssetsTableModel(assets.get(), nullptr, nullptr, pathOf("").toUtf8().constData(), &owner);
		lostAssets = new LostAssetsTableModel(assets.get(), &owner);
		lostRuntimes = new LostRuntimesTableModel(&owner);
		unusedView.reset(makeView(unused));
		lostAssetsView.reset(makeView(lostAssets));
		lostRuntimesView.reset(makeView(lostRuntimes));

		Orvanta::Vector<Orvanta::String> folders{pathOf("empty").toUtf8().constData()};
		unused->set_rows({stone, grass}, folders);
		Orvanta::Vector<cleaner::LostAssetRow> lostRows;
		for (uint32_t i = 0; i < 30; ++i)
			lostRows.append({lost(i), stone, QString(), -1});
		lostRows.append({lost(30), world, "rock", 2});
		lostRows.append({lost(31), world, "tree", 3});
		lostRows.append({lost(32), other, "rock", 2});
		lostRows.append({lost(33), world, "tree", -1});
		lostRows.append({lost(34), Orvanta::OGUID(), QString(), -1});
		lostAssets->set_rows(lostRows);
		lostRuntimes->append({"/r/aa/1.mesh", "meadow", "rock", world, 2});
		lostRuntimes->append({"/r/aa/2.mesh", "stone", QString(), stone, 0});
		lostRuntimes->append({"/r/aa/3.mesh", "meadow", "tree", world, 3});
		lostRuntimes->append({"/r/aa/4.mesh", "meadow", "rock", world, 2});
		lostRuntimes->append({"/r/aa/5.mesh", "meadow", QString(), world, 0});
		lostRuntimes->append({"/r/aa/6.mesh", "meadow", "ghost", world, 2});
		lostRuntimes->append({"/r/aa/7.mesh", "other", "rock", other, 2});

		sync = std::make_unique<SelectionSync>(assets.get(), controls.get(), unusedView.get(), unused,
			lostAssetsView.get(), lostAssets, lostRuntimesView.get(), lostRuntimes, nullptr);
	}

	void TearDown() override
	{
		sync.reset();
		unusedView.reset();
		lostAssetsView.reset();
		lostRuntimesView.reset();
		WorldFixture::TearDown();
	}

	// The lamp has no rows: selecting it in the editor clears every table.
	void selectTheLamp()
	{
		SelectionAction::applySelection(SelectorNodes::createObjectsSelector({Orvanta::World::getNodeByID(4)}));
		ASSERT_EQ(editorSelection(), "nodes 4");
	}

	// The editor's selection in words: "none", "nodes 3,2" or "runtimes stone,meadow".
	QString editorSelection() const
	{
		const Selector *selector = Selection::getSelector();
		if (!selector)
			return "none";
		QStringList items;
		if (selector->type() == Selector::TYPE_NODES)
		{
			for (int id : static_cast<const SelectorNodes *>(selector)->getIDs())
				items << QString::number(id);
			return "nodes " + items.join(',');
		}
		const QHash<Orvanta::OGUID, QString> names{
			{world, "meadow"}, {other, "other"}, {stone, "stone"}, {grass, "grass"}, {grassRuntime, "grass runtime"}};
		for (const Orvanta::OGUID &guid : static_cast<const SelectorGUIDs *>(selector)->getGUIDs())
			items << names.value(guid, "?");
		return "runtimes " + items.join(',');
	}

	void selectRows(QTableView *view, const QList<int> &rows)
	{
		QItemSelection rowsSelection;
		const int lastColumn = view->model()->columnCount() - 1;
		for (int row : rows)
			rowsSelection.select(view->model()->index(row, 0), view->model()->index(row, lastColumn));
		view->selectionModel()->select(rowsSelection, QItemSelectionModel::ClearAndSelect);
	}

	QObject owner;
	UnusedAssetsTableModel *unused = nullptr;
	LostAssetsTableModel *lostAssets = nullptr;
	LostRuntimesTableModel *lostRuntimes = nullptr;
	std::unique_ptr<QTableView> unusedView;
	std::unique_ptr<QTableView> lostAssetsView;
	std::unique_ptr<QTableView> lostRuntimesView;
	std::unique_ptr<SelectionSync> sync;
	Orvanta::OGUID world, other, stone, grass, grassRuntime;
};

TEST_F(SelectionSyncTest, SelectedWorldNodesSelectTheirLostRowsClearTheUnusedOnesAndScrollToThem)
{
	lostAssetsView->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(lostAssetsView.get()));
	QCoreApplication::processEvents();
	selectRows(unusedView.get(), {0});
	ASSERT_EQ(editorSelection(), "runtimes stone");
	QSignalSpy changed(Selection::instance(), &Selection::changed);

	SelectionAction::applySelection(
		SelectorNodes::createObjectsSelector({Orvanta::World::getNodeByID(3), Orvanta::World::getNodeByID(2)}));

	EXPECT_EQ(changed.count(), 1) << "the tables did not select anything back";
	EXPECT_EQ(editorSelection(), "nodes 3,2");
	EXPECT_EQ(selectedRows(unusedView.get()), QList<int>());
	EXPECT_EQ(selectedRows(lostAssetsView.get()), (QList<int>{30, 31})) << "not the other world's rock";
	EXPECT_EQ(selectedRows(lostRuntimesView.get()), (QList<int>{0, 2, 3, 5}));
	// Scrolled to the last key's row, far below the first rows.
	EXPECT_GT(lostAssetsView->verticalScrollBar()->value(), 0);
	EXPECT_TRUE(lostAssetsView->viewport()->rect().contains(lostAssetsView->visualRect(lostAssets->index(30, 0))));
}

TEST_F(SelectionSyncTest, TheNodeNumberedZeroSelectsNoRowThatNoNodeMade)
{
	selectRows(lostRuntimesView.get(), {4});
	ASSERT_EQ(selectedRows(lostRuntimesView.get()), QList<int>{4});

	SelectionAction::applySelection(SelectorNodes::createObjectsSelector({Orvanta::World::getNodeByID(0)}));

	ASSERT_EQ(editorSelection(), "nodes 0");
	EXPECT_EQ(selectedRows(lostRuntimesView.get()), QList<int>()) << "row 4 carries 0 for no node";
	EXPECT_EQ(selectedRows(lostAssetsView.get()), QList<int>());
}

TEST_F(SelectionSyncTest, SelectedAssetsAndRuntimesSelectTheRowsOfTheAssetsThatOwnThem)
{
	struct Case
	{
		const char *name;
		std::function<Selector *()> selector;
		QList<int> unused;
		QList<int> lostAssets;
		QList<int> lostRuntimes;
	};
	const Case cases[] = {
		{"a texture's generated runtime", [this] { return SelectorGUIDs::createRuntimesSelector({grassRuntime}); },
			{1}, {}, {}},
		{"a material", [this] { return SelectorGUIDs::createMaterialsSelector({stone}); }, {0},
			{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29},
			{1}},
		{"the loaded world", [this] { return SelectorGUIDs::createRuntimesSelector({world}); }, {},
			{30, 31, 33}, {0, 2, 3, 4, 5}},
		{"nothing", [] { return nullptr; }, {}, {}, {}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		selectTheLamp();
		// Something selected in every table, which the editor's selection replaces.
		sync->select_unused_assets({grass, stone});
		sync->select_lost_assets({other});
		sync->select_lost_runtimes({other});
		ASSERT_FALSE(selectedRows(lostRuntimesView.get()).isEmpty());

		SelectionAction::applySelection(c.selector());

		EXPECT_EQ(selectedRows(unusedView.get()), c.unused);
		EXPECT_EQ(selectedRows(lostAssetsView.get()), c.lostAssets);
		EXPECT_EQ(selectedRows(lostRuntimesView.get()), c.lostRuntimes);
	}
}

TEST_F(SelectionSyncTest, SelectedRowsBecomeTheEditorsSelection)
{
	enum Table
	{
		UNUSED,
		LOST_ASSETS,
		LOST_RUNTIMES,
	};
	struct Case
	{
		const char *name;
		Table table;
		QList<int> rows;
		const char *selection;
	};
	const Case cases[] = {
		{"unused assets and a folder", UNUSED, {2, 1, 0}, "runtimes grass,stone"},
		{"an unused folder alone", UNUSED, {2}, "none"},
		{"lost assets of loaded-world nodes", LOST_ASSETS, {30, 31}, "nodes 2,3"},
		{"a loaded-world node by its name", LOST_ASSETS, {33}, "nodes 3"},
		{"a node of the loaded world after one of another world with its ID", LOST_ASSETS, {32, 30}, "nodes 2"},
		{"a node by its name after an asset's reference", LOST_ASSETS, {0, 33, 31}, "nodes 3"},
		{"a node of another world", LOST_ASSETS, {32}, "runtimes other"},
		{"assets' lost references", LOST_ASSETS, {0, 1, 32}, "runtimes stone,other"},
		{"a lost reference of a file that is no asset", LOST_ASSETS, {34}, "none"},
		{"one whole lost-runtime row of a loaded-world node", LOST_RUNTIMES, {2}, "nodes 3"},
		{"two lost-runtime rows", LOST_RUNTIMES, {0, 2}, "runtimes meadow"},
		{"a row of an asset, not a node", LOST_RUNTIMES, {1}, "runtimes stone"},
		{"a row of the world with no node, though node 0 exists", LOST_RUNTIMES, {4}, "runtimes meadow"},
		{"a row whose node number now has another name", LOST_RUNTIMES, {5}, "runtimes meadow"},
		{"a row of another world's node", LOST_RUNTIMES, {6}, "runtimes other"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		QTableView *views[] = {unusedView.get(), lostAssetsView.get(), lostRuntimesView.get()};
		selectTheLamp();

		selectRows(views[c.table], c.rows);

		EXPECT_EQ(editorSelection(), c.selection);
	}
}

TEST_F(SelectionSyncTest, ATablesSelectionDoesNotComeBackToTheTables)
{
	sync->select_lost_assets({stone});
	const QList<int> lostAssetRows = selectedRows(lostAssetsView.get());
	ASSERT_FALSE(lostAssetRows.isEmpty());

	// Node 2 also has rows 3 and 5; an echo would select them all.
	selectRows(lostRuntimesView.get(), {0});
	EXPECT_EQ(editorSelection(), "nodes 2");
	EXPECT_EQ(selectedRows(lostRuntimesView.get()), QList<int>{0});
	EXPECT_EQ(selectedRows(lostAssetsView.get()), lostAssetRows);

	// The editor's selection holds only the asset; an echo would drop the folder row.
	selectRows(unusedView.get(), {0, 2});
	EXPECT_EQ(editorSelection(), "runtimes stone");
	EXPECT_EQ(selectedRows(unusedView.get()), (QList<int>{0, 2}));
	EXPECT_EQ(selectedRows(lostRuntimesView.get()), QList<int>{0});
}

} // namespace
