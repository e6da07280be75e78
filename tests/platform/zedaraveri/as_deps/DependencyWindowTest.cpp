#include "DependencyFixture.h"

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetMetaTypes.h>

#include <zedaraveri/as_deps/NodesUsingThisOneWindow.h>
#include <zedaraveri/as_deps/UsedWindow.h>
#include <zedaraveri/as_deps/UsingThisOneWindow.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{

using Guids = Orvanta::Vector<Orvanta::OGUID>;

class DependencyWindowTest : public ::testing::Test, public DependencyFixture
{
protected:
	std::unique_ptr<as_deps::UsingThisOneWindow> usersOf(const QStringList &asked)
	{
		auto data = std::make_unique<as_deps::UsingThisOneData>();
		for (const QString &label : asked)
			data->items.append({guid(label), list({"stone", "moss"}), {}});
		return std::make_unique<as_deps::UsingThisOneWindow>(std::move(data), &parent);
	}

	void select(as_deps::DependencyWindow &window, const QModelIndex &index)
	{
		window.view()->selectionModel()->select(
			index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	}

	static void connect_questions(as_deps::DependencyWindow &window, std::vector<std::pair<int, Guids>> &asked)
	{
		QObject::connect(&window, &as_deps::DependencyWindow::showWhoUsesAssets,
			[&asked](const Guids &guids) { asked.emplace_back(0, guids); });
		QObject::connect(&window, &as_deps::DependencyWindow::showWhatNodesUseAssets,
			[&asked](const Guids &guids) { asked.emplace_back(1, guids); });
		QObject::connect(&window, &as_deps::DependencyWindow::showWhatAssetsUsed,
			[&asked](const Guids &guids) { asked.emplace_back(2, guids); });
	}

	QWidget parent;
};

TEST_F(DependencyWindowTest, EachWindowIsATopLevelWindowTitledByItsQuestionAndAsset)
{
	auto used = std::make_unique<as_deps::UsedData>();
	used->items.append({guid("stone"), {}, {}});
	auto nodes = std::make_unique<as_deps::NodesUsingThisOneData>();
	nodes->items.append({guid("rock"), {}});
	nodes->items.append({guid("stone"), {}});
	std::unique_ptr<as_deps::DependencyWindow> windows[] = {
		std::make_unique<as_deps::UsingThisOneWindow>(nullptr, &parent),
		std::make_unique<as_deps::NodesUsingThisOneWindow>(std::move(nodes), &parent),
		std::make_unique<as_deps::UsedWindow>(std::move(used), &parent),
	};
	const QString titles[] = {"Assets Using This One", "World Nodes Using This One - 2 assets", "Assets Used - %1"};
	for (int i = 0; i < 3; ++i)
	{
		SCOPED_TRACE(i);
		EXPECT_TRUE(windows[i]->isWindow());
		EXPECT_EQ(windows[i]->parentWidget(), &parent);
		QString title = titles[i];
		if (title.contains("%1"))
			title = title.arg(as::guidToText(guid("stone")));
		EXPECT_EQ(windows[i]->windowTitle(), title);
	}
}

TEST_F(DependencyWindowTest, ARowsContextMenuAsksTheThreeQuestionsAboutTheChosenAssets)
{
	auto window = usersOf({"grass"});
	as_deps::DependencyTreeModel *model = window->model();
	const QModelIndex asked = model->index(0, 0);
	const QModelIndex firstUser = model->index(0, 0, asked);
	window->view()->selectionModel()->select(asked, QItemSelectionModel::Select | QItemSelectionModel::Rows);
	window->view()->selectionModel()->select(firstUser, QItemSelectionModel::Select | QItemSelectionModel::Rows);

	// Which question was asked, and about what.
	std::vector<std::pair<int, Guids>> questions;
	connect_questions(*window, questions);
	const QString texts[] = {"Assets Using This One", "World Nodes Using This One", "Assets Used"};

	QMenu menu;
	window->fillContextMenu(&menu);
	ASSERT_EQ(menu.actions().size(), 3);
	for (int i = 0; i < 3; ++i)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(menu.actions()[i]->text(), texts[i]);
		menu.actions()[i]->trigger();
		ASSERT_EQ(questions.size(), 1u);
		EXPECT_EQ(questions[0].first, i);
		EXPECT_EQ(questions[0].second, list({"grass", "stone"}));
		questions.clear();
	}
}

TEST_F(DependencyWindowTest, NoQuestionIsOfferedWithoutAnAssetChosen)
{
	auto nodes = std::make_unique<as_deps::NodesUsingThisOneData>();
	as_deps::NodesUsingThisOneData::Item item;
	item.asset = guid("rock");
	item.nodes.append({Orvanta::String("rock"), 1});
	nodes->items.append(item);
	as_deps::NodesUsingThisOneWindow window(std::move(nodes), &parent);

	QMenu nothingSelected;
	window.fillContextMenu(&nothingSelected);
	EXPECT_TRUE(nothingSelected.isEmpty());

	select(window, window.model()->index(0, 0, window.model()->index(0, 0)));
	QMenu nodeSelected;
	window.fillContextMenu(&nodeSelected);
	EXPECT_TRUE(nodeSelected.isEmpty());
}

TEST_F(DependencyWindowTest, DoubleClickOnAnAssetSelectsItInTheEditor)
{
	OrvantaEditor::Selection selection;
	auto window = usersOf({"grass"});
	const QModelIndex user = window->model()->index(1, 1, window->model()->index(0, 0));
	ASSERT_TRUE(window->selectInEditor(user));
	const OrvantaEditor::SelectorGUIDs *selected = OrvantaEditor::Selection::getSelectorRuntimes();
	ASSERT_NE(selected, nullptr);
	EXPECT_EQ(selected->getGUIDs(), list({"moss"}));

	EXPECT_FALSE(window->selectInEditor(QModelIndex()));
	EXPECT_EQ(OrvantaEditor::Selection::getSelectorRuntimes()->getGUIDs(), list({"moss"})) << "unchanged";
}

TEST_F(DependencyWindowTest, RemovingAListedAssetUpdatesTheWindow)
{
	auto window = usersOf({"grass", "rock"});
	window->assetRemoved(guid("stone"));
	const QStandardItem *grass = window->model()->item(0, 0);
	ASSERT_EQ(grass->rowCount(), 1);
	EXPECT_EQ(window->model()->assetAt(grass->child(0, 0)->index()), guid("moss"));
	EXPECT_EQ(window->model()->item(1, 0)->rowCount(), 1);

	window->assetRemoved(guid("grass"));
	EXPECT_TRUE(window->model()->item(0, 0)->data(as_deps::DependencyTreeModel::DELETED_ROLE).toBool());
	EXPECT_TRUE(window->model()->item(0, 0)->text().endsWith(" (deleted)"));
}

} // namespace
