#include "build_tool/model/AssetsListModel.h"
#include "build_tool/ui/AssetListWindow.h"

#include "TestProject.h"

#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/undo/Undo.h>

#include <QItemSelectionModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using build::AssetListWindow;
using build::AssetsListModel;
using OrvantaEditor::Selection;

const char *const WORLD = "{\"format\": 1, \"nodes\": []}";

// A small project: two worlds whose names sort by case, a texture (it has a runtime) and an
// editor-only world that builds leave out.
class AssetListWindowTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.write("a.world", WORLD);
		project.write("B.world", WORLD);
		project.write("levels/c.world", WORLD);
		project.write("editor2/tools.world", WORLD);
		project.writePng("textures/grass.png", 4, 4, Qt::green);
		manager = project.open();
		ASSERT_NE(manager, nullptr);
		ASSERT_TRUE(manager->asset(project.path("textures/grass.png")).hasPRuntime());
		window = std::make_unique<AssetListWindow>(manager.get());
	}

	QStringList rows() const
	{
		QStringList result;
		for (int row = 0; row < window->model()->rowCount(); ++row)
			result << window->model()->index(row, 0).data().toString();
		return result;
	}

	Orvanta::OGUID guid(const char *relative) const { return manager->asset(project.path(relative)).guid(); }

	TestProject project;
	std::unique_ptr<as::AssetManager> manager;
	std::unique_ptr<AssetListWindow> window;
};

TEST_F(AssetListWindowTest, ListsWhatTheWildcardsTakeInPathOrderWithTheirStatus)
{
	window->build_list({{QStringLiteral("*.world"), true, false}, {QStringLiteral("*.png"), true, false}});
	EXPECT_EQ(rows(), QStringList({"B.world          [Source]", "a.world          [Source]",
						  "levels/c.world          [Source]", "textures/grass.png          [Source and it has a Runtime]"}));
	EXPECT_TRUE(window->model()->index(3, 0).data(Qt::ForegroundRole).isValid()) << "a runtime left out shows red";

	window->build_list({{QStringLiteral("*.png"), false, true}, {QStringLiteral("levels/*"), true, true}});
	EXPECT_EQ(rows(), QStringList({"levels/c.world          [Source and Runtime]", "textures/grass.png          [Runtime]"}));

	window->build_list({{QStringLiteral("*.prop"), true, true}});
	EXPECT_TRUE(rows().isEmpty()) << "wildcards that take nothing give an empty list";
}

TEST_F(AssetListWindowTest, AChangeToAListedAssetEmptiesTheList)
{
	using Emit = std::function<void(as::AssetManager &, const Orvanta::OGUID &)>;
	struct Case
	{
		const char *name;
		Emit signal;
	};
	const Case cases[] = {
		{"changed", [](as::AssetManager &m, const Orvanta::OGUID &g) { emit m.changed(g); }},
		{"moved", [](as::AssetManager &m, const Orvanta::OGUID &g) { emit m.moved(g, QStringLiteral("x.world")); }},
		{"about to be removed", [](as::AssetManager &m, const Orvanta::OGUID &g) { emit m.aboutToBeRemoved(g); }},
	};
	for (const Case &c : cases)
	{
		window->build_list({{QStringLiteral("*.world"), true, false}});
		ASSERT_EQ(window->model()->rowCount(), 3) << c.name;
		c.signal(*manager, guid("textures/grass.png"));
		EXPECT_EQ(window->model()->rowCount(), 3) << c.name << " of an asset that is not listed";
		c.signal(*manager, guid("levels/c.world"));
		EXPECT_EQ(window->model()->rowCount(), 0) << c.name << " of a listed asset";
	}
}

TEST_F(AssetListWindowTest, ARealRemovalEmptiesTheListAndNothingRebuildsIt)
{
	window->build_list({{QStringLiteral("*.world"), true, false}});
	ASSERT_TRUE(manager->removeSync(guid("a.world")));
	EXPECT_EQ(window->model()->rowCount(), 0);
}

TEST_F(AssetListWindowTest, SelectingARowSelectsItsAsset)
{
	OrvantaEditor::Undo undo;
	Selection selection;
	window->build_list({{QStringLiteral("*.world"), true, false}});
	QItemSelectionModel *selected = window->view()->selectionModel();

	selected->select(window->model()->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	ASSERT_NE(Selection::getSelectorRuntimes(), nullptr);
	EXPECT_EQ(Selection::getSelectorRuntimes()->getGUIDs(), Orvanta::Vector<Orvanta::OGUID>({guid("a.world")}));

	selected->clearSelection();
	ASSERT_NE(Selection::getSelectorRuntimes(), nullptr) << "an empty selection changes nothing";
	EXPECT_EQ(Selection::getSelectorRuntimes()->getGUIDs(), Orvanta::Vector<Orvanta::OGUID>({guid("a.world")}));
}

TEST_F(AssetListWindowTest, IsATopLevelCheckListOfSingleRows)
{
	QWidget parent;
	AssetListWindow child(manager.get(), &parent);
	EXPECT_TRUE(child.isWindow());
	EXPECT_EQ(child.windowTitle(), "Check List");
	EXPECT_EQ(child.objectName(), "CheckList");
	EXPECT_FALSE(child.windowFlags() & Qt::WindowContextHelpButtonHint);
	EXPECT_EQ(child.minimumSize(), QSize(100, 80));
	EXPECT_EQ(child.size(), QSize(600, 500));
	EXPECT_EQ(child.view()->selectionMode(), QAbstractItemView::SingleSelection);
	EXPECT_EQ(child.view()->selectionBehavior(), QAbstractItemView::SelectRows);
}

TEST_F(AssetListWindowTest, ACheckAfterTheManagerIsGoneListsNothing)
{
	window->build_list({{QStringLiteral("*.world"), true, false}});
	ASSERT_EQ(window->model()->rowCount(), 3);
	manager.reset();
	window->build_list({{QStringLiteral("*.world"), true, false}});
	EXPECT_EQ(window->model()->rowCount(), 0);
}

TEST(AssetListWindow, WithoutAnAssetManagerListsNothing)
{
	AssetListWindow window(nullptr);
	window.build_list(build::default_asset_wildcards());
	EXPECT_EQ(window.model()->rowCount(), 0);
}

} // namespace
