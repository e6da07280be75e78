#include "AssetUiTest.h"
#include "LogLines.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/AssetListPresenter.h>
#include <zedaraveri/as_ui/AssetListWindow.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/prop/Presenter.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/selection/SelectorNodes.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{

const QByteArray MATERIAL = "{\"format\": 1, \"parameters\": {}}";

using as::AssetListPresenter;

class AssetListPresenterTest : public AssetUiTest
{
protected:
	void SetUp() override
	{
		project.write("materials/brick.mat", MATERIAL);
		project.write("materials/stone.mat", MATERIAL);
		project.write("materials/tile.mat", MATERIAL);
		project.writePng("textures/rock.png", 4, 4, Qt::gray);
		project.write("properties/wind.prop", MATERIAL);
		project.write("properties/rain.prop", MATERIAL);
		ASSERT_NO_FATAL_FAILURE(openProject());
	}

};

TEST_F(AssetListPresenterTest, SelectedAssetsNameEachAssetOnceAndFilterByType)
{
	const as::Asset rock = assets->asset(probe->guid("textures/rock.png"));
	ASSERT_TRUE(rock.hasPRuntime());
	// The image twice (its generated runtime and itself), a material, and a GUID of nothing.
	probe->selectRuntimes(Orvanta::Vector<Orvanta::OGUID>{
		rock.findPRuntime().guid(), probe->guid("materials/stone.mat"), rock.guid(), Orvanta::OGUID::generate()});
	EXPECT_EQ(probe->names(AssetListPresenter::selectedAssets(assets.get(), as::ASSET_TYPE_UNKNOWN)),
		QStringList({"textures/rock.png", "materials/stone.mat"}));
	EXPECT_EQ(probe->names(AssetListPresenter::selectedAssets(assets.get(), as::ASSET_TYPE_MATERIAL)),
		QStringList{"materials/stone.mat"});
	EXPECT_TRUE(AssetListPresenter::selectedAssets(assets.get(), as::ASSET_TYPE_PROPERTY).empty());
	EXPECT_TRUE(AssetListPresenter::selectedAssets(nullptr, as::ASSET_TYPE_UNKNOWN).empty());

	// Nodes, or nothing, name no assets.
	auto *nodes = new OrvantaEditor::SelectorNodes();
	nodes->extendID(7);
	OrvantaEditor::Selection::setSelector(nodes);
	ASSERT_EQ(probe->editorType(), OrvantaEditor::Selector::TYPE_NODES);
	EXPECT_TRUE(AssetListPresenter::selectedAssets(assets.get(), as::ASSET_TYPE_UNKNOWN).empty());
	OrvantaEditor::Selection::clear();
	EXPECT_TRUE(AssetListPresenter::selectedAssets(assets.get(), as::ASSET_TYPE_UNKNOWN).empty());
}

TEST_F(AssetListPresenterTest, AListWindowKeepsItsSelectionThroughARefreshAndSelectsExactlyWhatItIsGiven)
{
	as::AssetListWindow window(assets.get(), as::ASSET_TYPE_MATERIAL, QStringLiteral("materials_test"),
		QStringLiteral("Materials"));
	EXPECT_EQ(window.shownPaths(), QStringList({"materials/brick.mat", "materials/stone.mat", "materials/tile.mat"}));
	EXPECT_TRUE(window.selectedGUIDs().empty());
	int reported = 0;
	QObject::connect(&window, &as::AssetListWindow::selectionChanged, [&reported] { ++reported; });

	window.selectGUIDs(probe->guids({"materials/tile.mat", "materials/brick.mat"}));
	EXPECT_EQ(probe->names(window.selectedGUIDs()), QStringList({"materials/brick.mat", "materials/tile.mat"}));
	window.refresh();
	EXPECT_EQ(probe->names(window.selectedGUIDs()), QStringList({"materials/brick.mat", "materials/tile.mat"}));
	// A smaller selection drops the rest; an unknown GUID is skipped.
	window.selectGUIDs({probe->guid("materials/stone.mat"), Orvanta::OGUID()});
	EXPECT_EQ(probe->names(window.selectedGUIDs()), QStringList{"materials/stone.mat"});
	window.selectGUIDs({});
	EXPECT_TRUE(window.selectedGUIDs().empty());
	EXPECT_EQ(reported, 0);
}

TEST_F(AssetListPresenterTest, AHiddenListWindowListsOnlyWhenShownWithWhatItWasGivenMeanwhile)
{
	as::AssetListWindow window(assets.get(), as::ASSET_TYPE_MATERIAL, QStringLiteral("materials_test"),
		QStringLiteral("Materials"));
	// The list itself, read without asking the window (which would list first).
	const auto *rows = window.findChild<QListWidget *>();
	ASSERT_NE(rows, nullptr);
	const auto shownTexts = [rows] {
		QStringList texts;
		for (int row = 0; row < rows->count(); ++row)
			texts.append(rows->item(row)->text());
		return texts;
	};
	int reported = 0;
	QObject::connect(&window, &as::AssetListWindow::selectionChanged, [&reported] { ++reported; });

	window.selectGUIDs(probe->guids({"materials/tile.mat"}));
	project.write("materials/clay.mat", MATERIAL);
	ASSERT_FALSE(assets->importSync(project.path("materials/clay.mat"), {}).isEmpty());
	window.refresh();
	EXPECT_TRUE(shownTexts().isEmpty()) << "nothing is listed for a hidden window";

	window.show();
	EXPECT_EQ(shownTexts(), QStringList({"brick", "clay", "stone", "tile"}));
	EXPECT_EQ(probe->names(window.selectedGUIDs()), QStringList{"materials/tile.mat"});

	// Shown, it follows at once; hidden again, a change waits, and a question still gets today's answer.
	ASSERT_TRUE(assets->removeSync(probe->guid("materials/brick.mat")));
	window.refresh();
	EXPECT_EQ(shownTexts(), QStringList({"clay", "stone", "tile"}));
	window.hide();
	ASSERT_TRUE(assets->removeSync(probe->guid("materials/tile.mat")));
	window.refresh();
	EXPECT_EQ(shownTexts(), QStringList({"clay", "stone", "tile"}));
	EXPECT_EQ(window.shownPaths(), QStringList({"materials/clay.mat", "materials/stone.mat"}));
	EXPECT_TRUE(window.selectedGUIDs().empty());
	EXPECT_EQ(reported, 0) << "listing is not a selection of the user's";
}

TEST_F(AssetListPresenterTest, WindowContextMenuSendsEachRequestForTheSelectedRows)
{
	using Guids = Orvanta::Vector<Orvanta::OGUID>;
	using Request = void (AssetListPresenter::*)(const Guids &);
	const std::pair<QString, Request> entries[] = {
		{"Assets Using This One", &AssetListPresenter::showAssetsUsingThisOneRequest},
		{"World Nodes Using This One", &AssetListPresenter::showNodesUsingThisOneRequest},
		{"Assets Used", &AssetListPresenter::showAssetsUsedRequest},
		{"Replace Asset Links", &AssetListPresenter::replaceAssetLinksRequest},
		{"Export Package", &AssetListPresenter::exportAsPackageRequest},
	};
	mat::Presenter materials(nullptr, assets.get(), nullptr, nullptr, nullptr, nullptr, nullptr, {});
	prop::Presenter properties(assets.get(), nullptr, nullptr);
	properties.init(nullptr);
	struct Case
	{
		AssetListPresenter *presenter;
		QStringList rows;
		QStringList selected;
	};
	const Case cases[] = {
		{&materials, {"brick", "tile"}, {"materials/brick.mat", "materials/tile.mat"}},
		{&properties, {"wind"}, {"properties/wind.prop"}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.selected.join(",").toStdString());
		auto *window = qobject_cast<as::AssetListWindow *>(c.presenter->window());
		ASSERT_NE(window, nullptr);
		// Every request the presenter sends, as (entry, assets).
		std::vector<std::pair<QString, QStringList>> sent;
		QObject context;
		for (const auto &entry : entries)
			QObject::connect(c.presenter, entry.second, &context,
				[&sent, this, name = entry.first](const Guids &guids) { sent.emplace_back(name, probe->names(guids)); });

		userSelects(window->list(), {});
		QMenu nothingSelected;
		window->fillContextMenu(&nothingSelected);
		EXPECT_TRUE(nothingSelected.isEmpty());

		userSelects(window->list(), c.rows);
		for (const auto &entry : entries)
		{
			SCOPED_TRACE(entry.first.toStdString());
			QMenu menu;
			window->fillContextMenu(&menu);
			QStringList texts;
			QAction *chosen = nullptr;
			for (QAction *action : menu.actions())
			{
				if (action->isSeparator())
					continue;
				texts << action->text();
				if (action->text() == entry.first)
					chosen = action;
			}
			EXPECT_EQ(texts, QStringList({"Assets Using This One", "World Nodes Using This One", "Assets Used",
								 "Replace Asset Links", "Export Package"}));
			ASSERT_NE(chosen, nullptr);
			chosen->trigger();
			ASSERT_EQ(sent.size(), 1u);
			EXPECT_EQ(sent[0].first, entry.first);
			EXPECT_EQ(sent[0].second, c.selected);
			sent.clear();
		}
	}
}

TEST_F(AssetListPresenterTest, RenameAssetsSkipsWhatItMustNotRename)
{
	struct Case
	{
		const char *what;
		QString newBase;
		// Relative path afterwards; the old one when nothing may happen.
		QString after;
		int renamed;
		QString warning;
	};
	const Case cases[] = {
		{"renamed", "wall", "materials/wall.mat", 1, ""},
		{"a dot in the name", "wall.v2", "materials/wall.v2.mat", 1, ""},
		{"unchanged", "brick", "materials/brick.mat", 0, ""},
		{"empty", "", "materials/brick.mat", 0, ""},
		{"folder separator", "../brick", "materials/brick.mat", 0, "a name cannot hold a folder separator"},
		{"backslash", "sub\\brick", "materials/brick.mat", 0, "a name cannot hold a folder separator"},
		{"validator", "refused", "materials/brick.mat", 0, "the name was refused"},
		{"taken", "stone", "materials/brick.mat", 0, "the name is taken"},
	};
	const auto validator = [](const as::Asset &asset, const QString &name) {
		EXPECT_EQ(asset.type(), as::ASSET_TYPE_MATERIAL);
		return name != "refused.mat";
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		const Orvanta::OGUID guid = probe->guid("materials/brick.mat");
		ASSERT_FALSE(guid.isEmpty());
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		EXPECT_EQ(AssetListPresenter::renameAssets(assets.get(), {guid}, renameTable({{"brick", c.newBase}}), validator),
			c.renamed);
		EXPECT_EQ(probe->names({guid}), QStringList{c.after});
		if (c.warning.isEmpty())
			EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.lines().join("").toStdString();
		else
		{
			ASSERT_EQ(warnings.lines().size(), 1);
			EXPECT_TRUE(warnings.lines().first().contains(c.warning)) << warnings.lines().first().toStdString();
		}
		EXPECT_EQ(project.read("materials/stone.mat"), MATERIAL);
		if (c.renamed)
			ASSERT_TRUE(assets->moveSync(guid, project.path("materials/brick.mat")));
	}
}

TEST_F(AssetListPresenterTest, RenameAssetsGoesOnAfterARefusalAndCountsWhatMoved)
{
	const Orvanta::Vector<Orvanta::OGUID> guids =
		probe->guids({"materials/brick.mat", "materials/stone.mat", "materials/tile.mat"});
	QStringList asked;
	EXPECT_EQ(AssetListPresenter::renameAssets(
				  assets.get(), guids, renameTable({{"brick", "tile"}, {"stone", "granite"}, {"tile", "floor"}}, &asked)),
		2);
	EXPECT_EQ(asked, QStringList({"brick", "stone", "tile"}));
	EXPECT_EQ(probe->names(guids), QStringList({"materials/brick.mat", "materials/granite.mat", "materials/floor.mat"}));
	EXPECT_EQ(AssetListPresenter::renameAssets(assets.get(), guids, nullptr), 0);
	EXPECT_EQ(AssetListPresenter::renameAssets(nullptr, guids, renameTable({})), 0);
}

} // namespace
