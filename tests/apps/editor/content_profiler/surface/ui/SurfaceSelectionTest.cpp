#include "SurfacePageFixture.h"

#include "content_profiler/surface/ui/Treemap.h"

#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/Undo.h>

#include <Orvanta/World.h>

#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>

using OrvantaEditor::Selection;
using OrvantaEditor::SelectionAction;
using OrvantaEditor::SelectorNodes;
using Orvanta::Ptr;
using prof::SurfaceKey;
using Keys = std::set<SurfaceKey>;

namespace
{

QStringList sorted(QStringList list)
{
	list.sort();
	return list;
}

// Three rocks of one mesh surface (5 polygons) and a tree, listed, the treemap sized by "Polygons
// Per Surface" with "Collapse the same" on.
class SurfaceSelectionTest : public SurfacePageTest
{
protected:
	void SetUp() override
	{
		SurfacePageTest::SetUp();
		const Ptr<const Orvanta::Mesh> rockMesh = mesh(1, 5);
		for (const char *name : {"rock a", "rock b", "rock c"})
			rocks.append(addStatic(name, ROCK_MESH, rockMesh)->getID());
		tree = addStatic("tree", TREE_MESH, mesh(2, 9))->getID();
		makePage();
		page->refresh_button()->click();
		ASSERT_EQ(rowCount(), 5);
		sortTreemapBy(4);
		collapse(true);
		ASSERT_EQ(page->treemap()->data().items().size(), 3) << "the rocks' surface, the tree's two";
	}

	// The rectangle drawn for a record of that mesh node.
	widgets::TreemapRect *rectOf(int node) const
	{
		const auto &items = page->treemap()->data().items();
		const auto representative = page->treemap()->to_representatives({{node, 0}}).first();
		for (int i = 0; i < items.size(); ++i)
			if (prof::keyOf(items[i]) == representative)
				return page->treemap()->data().rect_items()[i];
		return nullptr;
	}

	QStringList rockSurfaces() const
	{
		QStringList entries;
		for (const int id : rocks)
			entries << QString::number(id) + ":0";
		return entries;
	}
	// How many selection steps the user's action left in the undo history.
	static int undoSteps()
	{
		int steps = 0;
		while (OrvantaEditor::Undo::undo())
			++steps;
		return steps;
	}

	Orvanta::Vector<int> rocks;
	int tree = -1;
};

TEST_F(SurfaceSelectionTest, RowsOfOneCollapsedSurfaceSelectItsOneRectangle)
{
	selectRows({{rocks[0], 0}, {rocks[1], 0}, {rocks[2], 0}});
	const Keys rects = selectedRectKeys();
	ASSERT_EQ(rects.size(), 1u);
	const SurfaceKey drawn = *rects.begin();
	EXPECT_EQ(page->treemap()->to_representatives({{rocks[0], 0}}), (Orvanta::Vector<SurfaceKey>{drawn}));
	EXPECT_EQ(sorted(editorSelection()), sorted(rockSurfaces()));

	// Rows the rectangle stands for without being drawn themselves select it as well.
	Orvanta::Vector<SurfaceKey> others;
	for (const int id : rocks)
		if (SurfaceKey{id, 0} != drawn)
			others.append({id, 0});
	ASSERT_EQ(others.size(), 2);
	selectRows(others);
	EXPECT_EQ(selectedRectKeys(), (Keys{drawn}));
}

TEST_F(SurfaceSelectionTest, ACollapsedRectangleSelectsEveryRowAndSurfaceItStandsFor)
{
	widgets::TreemapRect *rect = rectOf(rocks[1]);
	ASSERT_NE(rect, nullptr);
	rect->setSelected(true);
	EXPECT_EQ(selectedRowKeys(), (Keys{{rocks[0], 0}, {rocks[1], 0}, {rocks[2], 0}}));
	EXPECT_EQ(sorted(editorSelection()), sorted(rockSurfaces()));
}

TEST_F(SurfaceSelectionTest, EditorSelectionSelectsRowsOfItsSurfaces)
{
	const Ptr<Orvanta::Node> treeNode = Orvanta::World::getNodeByID(tree);
	SelectorNodes *selector = SelectorNodes::createObjectsSelector({});
	auto *surfaces = new OrvantaEditor::IndexList;
	surfaces->extend(OrvantaEditor::IndexList::SUB_OBJECT_SURFACE, 1);
	selector->extend(treeNode, surfaces);
	selector->extend(Orvanta::World::getNodeByID(rocks[0]));
	SelectionAction::applySelection(selector);
	EXPECT_EQ(selectedRowKeys(), (Keys{{tree, 1}})) << "a whole object without surfaces selects no row";
	EXPECT_EQ(selectedRectKeys(), (Keys{{tree, 1}}));
}

TEST_F(SurfaceSelectionTest, ADecalSelectedInTheEditorSelectsItsRow)
{
	const int decal = addDecal("sticker")->getID();
	page->refresh_button()->click();
	SelectionAction::applySelection(SelectorNodes::createObjectsSelector({Orvanta::World::getNodeByID(decal)}));
	EXPECT_EQ(selectedRowKeys(), (Keys{{decal, 0}}));
}

TEST_F(SurfaceSelectionTest, ClearingOneSelectionClearsAllThree)
{
	selectRows({{rocks[0], 0}, {tree, 1}});
	ASSERT_EQ(selectedRectKeys().size(), 2u);
	page->tree()->selectionModel()->clearSelection();
	EXPECT_TRUE(editorSelection().isEmpty());
	EXPECT_TRUE(selectedRectKeys().empty());

	selectRows({{rocks[0], 0}});
	ASSERT_FALSE(selectedRectKeys().empty());
	Selection::clear();
	EXPECT_TRUE(selectedRowKeys().empty()) << "an emptied editor selection empties the page's";
	EXPECT_TRUE(selectedRectKeys().empty());
}

TEST_F(SurfaceSelectionTest, EachUserActionSynchronisesOnceWithoutEcho)
{
	QSignalSpy editor(Selection::instance(), &Selection::changed);
	QSignalSpy rows(page->tree()->selectionModel(), &QItemSelectionModel::selectionChanged);

	selectRows({{tree, 0}});
	EXPECT_EQ(editor.count(), 1);
	EXPECT_EQ(rows.count(), 1);
	EXPECT_EQ(undoSteps(), 1) << "one selection step";

	editor.clear();
	rows.clear();
	rectOf(rocks[2])->setSelected(true);
	EXPECT_EQ(editor.count(), 1);
	EXPECT_EQ(rows.count(), 1);
	EXPECT_EQ(selectedRectKeys().size(), 1u) << "the rectangle the user chose stays the only one";
	EXPECT_EQ(undoSteps(), 1);

	editor.clear();
	rows.clear();
	SelectorNodes *selector = SelectorNodes::createObjectsSelector({});
	auto *surfaces = new OrvantaEditor::IndexList;
	surfaces->extend(OrvantaEditor::IndexList::SUB_OBJECT_SURFACE, 0);
	selector->extend(Orvanta::World::getNodeByID(tree), surfaces);
	SelectionAction::applySelection(selector);
	EXPECT_EQ(editor.count(), 1) << "the page does not write the editor's selection back";
	EXPECT_EQ(rows.count(), 1);
	EXPECT_EQ(selectedRowKeys(), (Keys{{tree, 0}}));
}

TEST_F(SurfaceSelectionTest, NodesRemovedSinceTheRefreshAreSkipped)
{
	ASSERT_TRUE(Orvanta::World::removeNode(rocks[1]));
	selectRows({{rocks[0], 0}, {rocks[1], 0}, {tree, 0}});
	EXPECT_EQ(sorted(editorSelection()), sorted({QString::number(rocks[0]) + ":0", QString::number(tree) + ":0"}));
	EXPECT_EQ(selectedRowKeys().size(), 3u) << "the rows stay until the next refresh";
}

TEST_F(SurfaceSelectionTest, ASurfaceInsideAReferenceSelectsTheOutermostReference)
{
	const int outer = addReference("outer")->getID();
	const int inner = addReference("inner", outer)->getID();
	const int pebble = addStatic("pebble", BUSH_MESH, mesh(1, 2), 1, inner)->getID();
	page->refresh_button()->click();
	selectRows({{pebble, 0}, {tree, 1}});
	EXPECT_EQ(sorted(editorSelection()), sorted({QString::number(outer), QString::number(tree) + ":1"}));
	EXPECT_EQ(selectedRowKeys(), (Keys{{pebble, 0}, {tree, 1}})) << "the editor's answer does not come back";
}

TEST(SurfaceOuterReference, WalksParentsAndPossessorsToTheOutermostReference)
{
	const auto make = [](int type) { return Orvanta::Node::create(type); };
	const Ptr<Orvanta::Node> world = make(Orvanta::Node::NODE_REFERENCE);
	const Ptr<Orvanta::Node> nested = make(Orvanta::Node::NODE_REFERENCE);
	const Ptr<Orvanta::Node> mesh = make(Orvanta::Node::OBJECT_MESH_STATIC);
	// The nested reference is content of the world's reference, the mesh content of the nested one.
	nested->setPossessor(world);
	mesh->setPossessor(nested);

	EXPECT_EQ(prof::SurfaceProfiler::outer_reference(mesh), world);
	EXPECT_EQ(prof::SurfaceProfiler::outer_reference(nested), world);
	EXPECT_EQ(prof::SurfaceProfiler::outer_reference(world), world);
	EXPECT_EQ(prof::SurfaceProfiler::outer_reference(make(Orvanta::Node::OBJECT_MESH_STATIC)), nullptr);
	EXPECT_EQ(prof::SurfaceProfiler::outer_reference(nullptr), nullptr);
}

} // namespace
