#include "HierarchyFixture.h"

#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/undo/UndoPrivate.h>
#include <zedaraveri/world/Presenter.h>

#include <Orvanta/World.h>

#include <QDockWidget>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <QMainWindow>
#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

using OrvantaEditor::Selection;
using OrvantaEditor::SelectorNodes;

namespace
{

SelectorNodes *nodesSelector(const std::vector<int> &ids)
{
	auto *selector = new SelectorNodes;
	for (int id : ids)
		selector->extendID(id);
	return selector;
}

void selectInTree(world::Presenter &presenter, const std::vector<int> &ids)
{
	presenter.tree()->clearSelection();
	for (int id : ids)
		presenter.itemForNode(id)->setSelected(true);
}

} // namespace

using WorldHierarchy = HierarchyFixture;

TEST_F(WorldHierarchy, ListsTheLoadedWorldAsATree)
{
	auto presenter = makePresenter();
	EXPECT_TRUE(outline(*presenter).isEmpty());

	ASSERT_TRUE(openWorld());
	EXPECT_EQ(outline(*presenter), QStringList({"root(rock,tree)", "lamp"}));
	EXPECT_EQ(world::Presenter::nodeID(presenter->itemForNode(3)), 3);

	closeWorld();
	EXPECT_TRUE(outline(*presenter).isEmpty());
	EXPECT_EQ(presenter->itemForNode(1), nullptr);
}

TEST_F(WorldHierarchy, ShowsAWorldLoadedBeforeThePresenter)
{
	ASSERT_TRUE(openWorld());
	auto presenter = makePresenter();
	EXPECT_EQ(outline(*presenter), QStringList({"root(rock,tree)", "lamp"}));
}

TEST_F(WorldHierarchy, AnotherWorldReplacesTheTree)
{
	auto presenter = makePresenter();
	ASSERT_TRUE(openWorld());
	const QString other = folder.write(QStringLiteral("levels/other.world"),
		R"({"nodes": [{"id": 7, "name": "sun", "type": "dummy"}]})");
	closeWorld();
	ASSERT_TRUE(openWorld(other));
	EXPECT_EQ(outline(*presenter), QStringList({"sun"}));
	EXPECT_EQ(presenter->itemForNode(1), nullptr);
}

TEST_F(WorldHierarchy, FollowsNodeRemoval)
{
	struct Case
	{
		const char *name;
		int removed;
		QStringList outline;
		std::vector<int> gone;
	};
	const Case cases[] = {
		{"leaf", 2, {"root(tree)", "lamp"}, {2}},
		{"parent with its children", 1, {"lamp"}, {1, 2, 3}},
		{"top-level node", 4, {"root(rock,tree)"}, {4}},
	};
	for (const Case &c : cases)
	{
		auto presenter = makePresenter();
		ASSERT_TRUE(openWorld()) << c.name;
		ASSERT_TRUE(Orvanta::World::removeNode(c.removed)) << c.name;
		EXPECT_EQ(outline(*presenter), c.outline) << c.name;
		for (int id : c.gone)
			EXPECT_EQ(presenter->itemForNode(id), nullptr) << c.name << " node " << id;
		closeWorld();
	}
}

TEST_F(WorldHierarchy, TreeSelectionBecomesTheEditorSelection)
{
	auto presenter = makePresenter();
	ASSERT_TRUE(openWorld());
	QSignalSpy changed(&selection, &Selection::changed);

	selectInTree(*presenter, {2, 4});
	EXPECT_EQ(editorSelectionIDs(), std::vector<int>({2, 4}));
	EXPECT_EQ(selectedIDs(*presenter), std::vector<int>({2, 4})); // no echo undid the tree's choice

	presenter->tree()->clearSelection();
	EXPECT_TRUE(Selection::isEmpty());
	EXPECT_GE(changed.count(), 2);
}

TEST_F(WorldHierarchy, EditorSelectionIsShownInTheTree)
{
	auto presenter = makePresenter();
	ASSERT_TRUE(openWorld());
	struct Case
	{
		const char *name;
		std::vector<int> selected;
		std::vector<int> shown;
	};
	const Case cases[] = {
		{"two nodes", {3, 1}, {1, 3}},
		{"unknown node left out", {4, 99}, {4}},
		{"cleared", {}, {}},
	};
	for (const Case &c : cases)
	{
		Selection::setSelector(nodesSelector(c.selected));
		EXPECT_EQ(selectedIDs(*presenter), c.shown) << c.name;
		// Showing the selection must not write it back in another order or shape.
		std::vector<int> selected = editorSelectionIDs();
		std::sort(selected.begin(), selected.end());
		std::vector<int> expected = c.selected;
		std::sort(expected.begin(), expected.end());
		EXPECT_EQ(selected, expected) << c.name;
	}
}

TEST_F(WorldHierarchy, RemovingASelectedNodeKeepsBothSidesInStep)
{
	auto presenter = makePresenter();
	ASSERT_TRUE(openWorld());
	selectInTree(*presenter, {2, 4});
	ASSERT_TRUE(Orvanta::World::removeNode(1));
	EXPECT_EQ(editorSelectionIDs(), std::vector<int>({4}));
	EXPECT_EQ(selectedIDs(*presenter), std::vector<int>({4}));
}

TEST_F(WorldHierarchy, FollowsANodeToItsNewParentKeepingSelectionAndExpansion)
{
	auto presenter = makePresenter();
	ASSERT_TRUE(openWorld());
	presenter->itemForNode(1)->setExpanded(true);
	selectInTree(*presenter, {1, 3});

	ASSERT_TRUE(Orvanta::World::moveNode(1, Orvanta::NodePlace{4, -1, -1}));
	emit logic.onNodeReparented(1);
	EXPECT_EQ(outline(*presenter), QStringList({"lamp(root(rock,tree))"}));
	EXPECT_TRUE(presenter->itemForNode(1)->isExpanded());
	EXPECT_EQ(presenter->itemForNode(3)->parent(), presenter->itemForNode(1));
	EXPECT_EQ(selectedIDs(*presenter), std::vector<int>({1, 3}));
	EXPECT_EQ(editorSelectionIDs(), std::vector<int>({1, 3})) << "the tree's own changes are not echoed";

	ASSERT_TRUE(Orvanta::World::moveNode(3, Orvanta::NodePlace{1, 0, -1}));
	emit logic.onNodeReparented(3);
	EXPECT_EQ(outline(*presenter), QStringList({"lamp(root(tree,rock))"}));
	ASSERT_TRUE(Orvanta::World::moveNode(1, Orvanta::NodePlace{-1, -1, 0}));
	emit logic.onNodeReparented(1);
	EXPECT_EQ(outline(*presenter), QStringList({"root(tree,rock)", "lamp"}));
}

TEST_F(WorldHierarchy, ExpandedNodesComeBackWithTheWorld)
{
	{
		auto presenter = makePresenter();
		ASSERT_TRUE(openWorld());
		presenter->itemForNode(1)->setExpanded(true);
		closeWorld(); // saves the state before the tree empties
		EXPECT_FALSE(settings.tree_state.isEmpty());
	}
	auto presenter = makePresenter();
	ASSERT_TRUE(openWorld());
	EXPECT_TRUE(presenter->itemForNode(1)->isExpanded());
	EXPECT_FALSE(presenter->itemForNode(3)->isExpanded());
}

TEST_F(WorldHierarchy, DamagedTreeStateLeavesTheTreeCollapsed)
{
	const QByteArray states[] = {QByteArray("\x01\xff{not json"), QByteArray(R"({"other.world": [1]})"),
		QByteArray(R"([1, 2, 3])")};
	for (const QByteArray &state : states)
	{
		settings.tree_state = state;
		auto presenter = makePresenter();
		ASSERT_TRUE(openWorld()) << state.constData();
		EXPECT_FALSE(presenter->itemForNode(1)->isExpanded()) << state.constData();
		EXPECT_EQ(outline(*presenter), QStringList({"root(rock,tree)", "lamp"}));
		closeWorld();
	}
}

TEST_F(WorldHierarchy, SelectingInTheViewportScrollsOnlyWhenFollowing)
{
	auto presenter = makePresenter();
	ASSERT_TRUE(openWorld());
	for (bool follow : {false, true})
	{
		settings.follow = follow;
		presenter->tree()->collapseAll();
		Selection::setSelector(nodesSelector({3}));
		presenter->syncViewSelection();
		// Scrolling to a child opens its parent.
		EXPECT_EQ(presenter->itemForNode(1)->isExpanded(), follow) << "follow " << follow;
	}
}

TEST_F(WorldHierarchy, WindowShowsAndHidesItselfOrItsDock)
{
	QMainWindow main_window;
	for (bool docked : {false, true})
	{
		auto presenter = makePresenter();
		QDockWidget *dock = nullptr;
		if (docked)
		{
			dock = new QDockWidget(&main_window);
			dock->setWidget(presenter->window());
			main_window.addDockWidget(Qt::LeftDockWidgetArea, dock);
			main_window.show();
			dock->hide();
		}
		EXPECT_FALSE(presenter->isWindowVisible()) << "docked " << docked;
		presenter->showWindow();
		EXPECT_TRUE(presenter->isWindowVisible()) << "docked " << docked;
		presenter->hideWindow();
		EXPECT_FALSE(presenter->isWindowVisible()) << "docked " << docked;
		if (dock)
		{
			dock->setWidget(nullptr);
			delete dock;
		}
	}
}

// A shown, active hierarchy over the opened world, with the editor's undo history and logic, as
// the Delete key and menu need them.
class WorldHierarchyDelete : public HierarchyFixture
{
protected:
	void SetUp() override
	{
		depr::g.editorLogic = &logic;
		presenter = makePresenter();
		presenter->window()->show();
		ASSERT_NO_FATAL_FAILURE(activate());
		ASSERT_TRUE(openWorld());
	}
	void TearDown() override { depr::g.editorLogic = nullptr; }
	void activate()
	{
		QApplication::setActiveWindow(presenter->window());
		ASSERT_TRUE(QTest::qWaitForWindowActive(presenter->window()));
	}

	OrvantaEditor::Undo undo;
	std::unique_ptr<world::Presenter> presenter;
};

// The context menu greys its Delete out while nothing is selected; the Delete key is the same
// action and must work again as soon as something is.
TEST_F(WorldHierarchyDelete, DeleteKeyWorksAfterTheMenuShowedDeleteGreyedOut)
{
	// Opens the tree's context menu and reads its Delete entry once the menu is up, then closes it.
	const auto deleteOfferedInMenu = [this] {
		bool offered = false;
		QTimer closer;
		QObject::connect(&closer, &QTimer::timeout, [&closer, &offered] {
			auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
			if (!menu)
				return;
			for (QAction *action : menu->actions())
				if (action->objectName() == QLatin1String("delete_nodes"))
					offered = action->isEnabled();
			closer.stop();
			menu->close();
		});
		closer.start(0);
		emit presenter->tree()->customContextMenuRequested(QPoint(1, 1));
		return offered;
	};

	presenter->tree()->clearSelection();
	EXPECT_FALSE(deleteOfferedInMenu()) << "nothing selected";
	selectInTree(*presenter, {4});
	EXPECT_TRUE(deleteOfferedInMenu());

	presenter->tree()->clearSelection();
	EXPECT_FALSE(deleteOfferedInMenu());
	selectInTree(*presenter, {4});
	// The offscreen platform leaves no window active once a popup closes.
	ASSERT_NO_FATAL_FAILURE(activate());
	presenter->tree()->setFocus();
	QTest::keyClick(presenter->tree(), Qt::Key_Delete);
	EXPECT_EQ(outline(*presenter), QStringList{"root(rock,tree)"});
}

TEST_F(WorldHierarchyDelete, DeleteRemovesTheSelectedNodesWithTheirChildrenAsOneStep)
{
	QAction *remove = presenter->tree()->findChild<QAction *>(QStringLiteral("delete_nodes"));
	ASSERT_NE(remove, nullptr);
	EXPECT_TRUE(remove->shortcuts().contains(QKeySequence(QKeySequence::Delete)));
	EXPECT_EQ(remove->shortcutContext(), Qt::WidgetWithChildrenShortcut);

	struct Case
	{
		const char *name;
		std::vector<int> selected;
		bool byKey;
		QStringList outline;
	};
	const Case cases[] = {
		{"a parent and a node of its own", {1, 3}, true, {"lamp"}},
		{"two top-level nodes from the menu", {4, 1}, false, {}},
		{"a child", {2}, true, {"root(tree)", "lamp"}},
	};
	for (const Case &c : cases)
	{
		selectInTree(*presenter, c.selected);
		if (c.byKey)
		{
			presenter->tree()->setFocus();
			QTest::keyClick(presenter->tree(), Qt::Key_Delete);
		}
		else
			remove->trigger();
		EXPECT_EQ(outline(*presenter), c.outline) << c.name;
		EXPECT_TRUE(editorSelectionIDs().empty()) << c.name;
		EXPECT_EQ(undo.getPrivate()->getNumUndoSteps(), 1) << c.name;

		ASSERT_TRUE(OrvantaEditor::Undo::undo()) << c.name;
		EXPECT_EQ(outline(*presenter), QStringList({"root(rock,tree)", "lamp"})) << c.name;
		std::vector<int> selected = editorSelectionIDs();
		std::sort(selected.begin(), selected.end());
		std::vector<int> expected = c.selected;
		std::sort(expected.begin(), expected.end());
		EXPECT_EQ(selected, expected) << c.name;
		EXPECT_EQ(selectedIDs(*presenter).size(), c.selected.size()) << c.name;
		undo.getPrivate()->clear();
	}
}
