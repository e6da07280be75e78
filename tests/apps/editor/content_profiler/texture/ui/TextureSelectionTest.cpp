#include "TexturePageFixture.h"
#include "TempFolder.h"

#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/widgets/treemap/TreemapRect.h>

#include <QApplication>
#include <QGraphicsItem>
#include <QSplitter>
#include <QTableView>
#include <QTest>

namespace
{

using OrvantaEditor::SelectionAction;
using OrvantaEditor::SelectorGUIDs;
using Paths = std::set<QString>;

class TextureSelectionTest : public TexturePageTest
{
protected:
	void SetUp() override
	{
		TexturePageTest::SetUp();
		listing = fullListing();
		makePage();
		refresh();
	}

	void selectInEditor(const QStringList &paths)
	{
		SelectionAction::applySelection(SelectorGUIDs::createRuntimesSelector(guids(paths)));
	}
	void selectRects(const QStringList &paths)
	{
		const Orvanta::Vector<Orvanta::OGUID> keys = guids(paths);
		page->treemap().scene().clearSelection();
		page->treemap().selection().select_keys(keys);
	}
};

// Whichever of the three is chosen in, the other two follow with the same textures.
TEST_F(TextureSelectionTest, TableTreemapAndEditorFollowOneAnother)
{
	struct Case
	{
		const char *from;
		std::function<void(const QStringList &)> select;
		QStringList paths;
	};
	const Case cases[] = {
		{"table", [this](const QStringList &p) { selectRows(p); }, {WALL, WALL_N}},
		{"editor", [this](const QStringList &p) { selectInEditor(p); }, {CORE_LOGO}},
		{"treemap", [this](const QStringList &p) { selectRects(p); }, {WALL_N, CORE_LOGO}},
		{"table again", [this](const QStringList &p) { selectRows(p); }, {WALL}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.from);
		c.select(c.paths);
		const Paths expected(c.paths.begin(), c.paths.end());
		EXPECT_EQ(selectedRowPaths(), expected);
		EXPECT_EQ(selectedRectPaths(), expected);
		EXPECT_EQ(editorSelection(), expected);
		EXPECT_EQ(statistic(2), QStringLiteral("Selected Textures Count %1").arg(c.paths.size()));
	}
}

// Clearing the table's selection clears the editor's and hides the two "Selected" labels.
TEST_F(TextureSelectionTest, TheSelectedLabelsShowOnlyWithASelection)
{
	selectRows({WALL, CORE_LOGO});
	EXPECT_EQ(statistic(2), "Selected Textures Count 2");
	EXPECT_EQ(statistic(3), "Selected Textures Video Memory 2.5 MB");
	selectRows({});
	EXPECT_EQ(statistic(2), "<hidden>");
	EXPECT_EQ(statistic(3), "<hidden>");
	EXPECT_TRUE(editorSelection().empty());
	EXPECT_TRUE(selectedRectPaths().empty());
}

// The "Selected" labels appearing leave the split between table and treemap where it was.
TEST_F(TextureSelectionTest, SelectingRowsLeavesTheSplitterAlone)
{
	page->resize(700, 400);
	page->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
	auto *splitter = page->findChild<QSplitter *>();
	ASSERT_NE(splitter, nullptr);
	const QList<int> sizes = splitter->sizes();
	selectRows({WALL, CORE_LOGO});
	ASSERT_EQ(statistic(3), QStringLiteral("Selected Textures Video Memory 2.5 MB"));
	for (int i = 0; i < 5; ++i)
		QApplication::processEvents();
	EXPECT_EQ(splitter->sizes(), sizes);
}

// A hidden texture chosen in the editor has no row or rectangle to select; a texture without video
// memory never has one.
TEST_F(TextureSelectionTest, HiddenTexturesChosenInTheEditorSelectNothing)
{
	page->set_display_core(false);
	for (const QStringList &paths : {QStringList{CORE_LOGO}, QStringList{NO_VRAM}})
	{
		SCOPED_TRACE(paths.first().toStdString());
		selectRows({WALL});
		selectInEditor(paths);
		EXPECT_TRUE(selectedRowPaths().empty());
		EXPECT_TRUE(selectedRectPaths().empty());
		EXPECT_EQ(editorSelection(), Paths(paths.begin(), paths.end())) << "the editor keeps its choice";
		EXPECT_EQ(statistic(2), "<hidden>");
	}
}

// Rebuilding the rectangles drops their selection, hiding rows drops theirs: the editor's selection
// is not the page's to change for that.
TEST_F(TextureSelectionTest, RebuildingTheTreemapLeavesTheEditorsSelectionAlone)
{
	const std::function<void()> rebuilds[] = {
		[this] { refresh(); },
		[this] { page->set_display_core(false); },
		[this] { page->set_display_core(true); },
	};
	for (const auto &rebuild : rebuilds)
	{
		selectRows({WALL, CORE_LOGO});
		const Paths before = editorSelection();
		ASSERT_FALSE(before.empty());
		rebuild();
		EXPECT_EQ(editorSelection(), before);
	}
}

// Hiding or showing core rows rebuilds the treemap: its rectangles select again what the table
// still selects.
TEST_F(TextureSelectionTest, TheTreemapKeepsTheTablesSelectionAcrossDisplayCoreAssets)
{
	selectRows({WALL, CORE_LOGO});
	page->set_display_core(false);
	EXPECT_EQ(selectedRowPaths(), Paths{WALL});
	EXPECT_EQ(selectedRectPaths(), Paths{WALL});
	page->set_display_core(true);
	EXPECT_EQ(selectedRowPaths(), Paths{WALL});
	EXPECT_EQ(selectedRectPaths(), Paths{WALL});
	EXPECT_EQ(statistic(2), "Selected Textures Count 1");
}

// A texture outside every asset has a rectangle but no GUID: clicking it selects nothing in the
// editor, which drops what it had.
TEST_F(TextureSelectionTest, ARectangleWithoutAnAssetClearsTheEditorsSelection)
{
	TempFolder outside;
	const QString loose = outside.write("loose.png", "x");
	listing << QStringLiteral("  %1: RAM:1KB VRAM:4MB (RGBA8 4x4)").arg(loose);
	refresh();
	selectRows({WALL});
	ASSERT_EQ(editorSelection(), Paths{WALL});

	int looseIndex = -1;
	for (int i = 0; i < page->treemap().items().size(); ++i)
		if (page->treemap().items()[i].path == loose)
			looseIndex = i;
	ASSERT_GE(looseIndex, 0);
	QGraphicsItem *rect = page->treemap().rect_items()[looseIndex];
	ASSERT_NE(rect, nullptr);
	// Only the loose rectangle's click reaches the page: a deselection of its own would clear the
	// editor already.
	const bool wasBlocked = page->treemap().scene().blockSignals(true);
	page->treemap().scene().clearSelection();
	page->treemap().scene().blockSignals(wasBlocked);
	rect->setSelected(true);
	ASSERT_EQ(page->treemap().selection().selected_keys().size(), 1);

	EXPECT_EQ(OrvantaEditor::Selection::getSelectorRuntimes(), nullptr);
	EXPECT_TRUE(selectedRowPaths().empty());
}

// One texture chosen in the editor scrolls the table to its row.
TEST_F(TextureSelectionTest, TheEditorsChoiceScrollsTheTableToItsRow)
{
	listing = fullListing();
	for (int i = 0; i < 200; ++i)
		listing << QStringLiteral("  %1: RAM:1KB VRAM:1KB (RGBA8 4x4)").arg(WALL_N);
	// The same texture listed again last: its last row is the one selected and shown.
	listing << QStringLiteral("  %1: RAM:1KB VRAM:1GB (RGBA8 4x4)").arg(WALL);
	refresh();
	page->table()->sortByColumn(-1, Qt::AscendingOrder);
	page->show();
	page->table()->scrollToTop();
	selectInEditor({WALL});
	const QModelIndexList rows = page->table()->selectionModel()->selectedRows();
	ASSERT_EQ(rows.size(), 1);
	EXPECT_EQ(rows[0].row(), page->table()->model()->rowCount() - 1);
	EXPECT_TRUE(page->table()->viewport()->rect().intersects(page->table()->visualRect(rows[0])));
}

} // namespace
