#include "AssetUiTest.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetOperationCheckerProperty.h>
#include <zedaraveri/as_ui/Browser.h>
#include <zedaraveri/as_ui/Presenter.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{

const QByteArray MATERIAL = "{\"format\": 1, \"parameters\": {}}";

// A browser of the asset presenter over a project with a generated runtime (the image), a core
// asset the editor must not change, the C# components' parameters and a plain file; every question
// and message goes to the test through the dialog table.
class AssetFileActionsTest : public AssetUiTest
{
protected:
	void SetUp() override
	{
		project.write("materials/brick.mat", MATERIAL);
		project.write("materials/stone.mat", MATERIAL);
		project.writePng("materials/rock.png", 4, 4, Qt::gray);
		project.write("materials/notes.dat", "not an asset");
		project.write("core/base.mat", MATERIAL);
		project.write("csharp_components.prop", "{\"format\": 1, \"parameters\": {}}");
		ASSERT_NO_FATAL_FAILURE(openProject());
		assets->addOperationChecker(&propertyChecker);
		presenter = std::make_unique<as::Presenter>(
			assets.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "");
		presenter->init(nullptr, nullptr, nullptr);
		browser = presenter->lastBrowser();
		ASSERT_NE(browser, nullptr);
		Dialogs::Functions answers;
		answers.message = [this](const Dialogs::Message &message) {
			if (message.icon == QMessageBox::Warning)
			{
				EXPECT_EQ(message.title, "Assets");
				warnings << message.text;
				return int(QMessageBox::Ok);
			}
			EXPECT_EQ(message.icon, QMessageBox::Question);
			EXPECT_EQ(message.title, "Delete Assets");
			EXPECT_EQ(message.buttons, QMessageBox::Yes | QMessageBox::Cancel);
			EXPECT_EQ(message.defaultButton, QMessageBox::Cancel) << "deleting is never the default";
			questions << message.text;
			return int(answer ? QMessageBox::Yes : QMessageBox::Cancel);
		};
		dialogs = std::make_unique<Dialogs::Override>(answers);
	}
	void TearDown() override { assets->removeOperationChecker(&propertyChecker); }

	// The entries the context menu offers for the selection, after "Create".
	QStringList menuEntries()
	{
		QMenu menu;
		browser->fillContextMenu(&menu, browser->currentFolder());
		QStringList texts;
		for (QAction *action : menu.actions())
			if (!action->isSeparator() && !action->menu())
				texts << action->text();
		return texts;
	}
	QAction *menuAction(QMenu &menu, const QString &text)
	{
		browser->fillContextMenu(&menu, browser->currentFolder());
		for (QAction *action : menu.actions())
			if (action->text() == text)
				return action;
		return nullptr;
	}
	void select(const QString &folder, const QStringList &names)
	{
		ASSERT_TRUE(browser->setCurrentFolder(folder));
		userSelects(browser->assetsView(), names);
	}

	as::AssetOperationCheckerProperty propertyChecker;
	std::unique_ptr<as::Presenter> presenter;
	as::Browser *browser = nullptr;
	QStringList warnings;
	QStringList questions;
	bool answer = false;
	std::unique_ptr<Dialogs::Override> dialogs;
};

TEST_F(AssetFileActionsTest, ContextMenuOffersRenameForOneAssetAndDeleteForAny)
{
	struct Case
	{
		QStringList selected;
		QStringList entries;
	};
	const QStringList questions = {
		"Assets Using This One", "World Nodes Using This One", "Assets Used", "Replace Asset Links"};
	const Case cases[] = {
		{{}, {}},
		{{"brick.mat"}, QStringList{"Rename", "Delete"} + questions + QStringList{"Export Package"}},
		{{"brick.mat", "stone.mat"}, QStringList{"Delete"} + questions + QStringList{"Export Package"}},
		{{"notes.dat"}, {"Export Package"}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.selected.join(",").toStdString());
		ASSERT_NO_FATAL_FAILURE(select("materials", c.selected));
		EXPECT_EQ(menuEntries(), c.entries);
	}
}

TEST_F(AssetFileActionsTest, ContextMenuAsksTheReferenceQuestionsAndReplacementAboutTheSelection)
{
	using Guids = Orvanta::Vector<Orvanta::OGUID>;
	std::vector<std::pair<QString, Guids>> asked;
	QObject::connect(presenter.get(), &as::Presenter::showWhoUsesAssets,
		[&asked](const Guids &guids) { asked.emplace_back("who", guids); });
	QObject::connect(presenter.get(), &as::Presenter::showWhatNodesUseAssets,
		[&asked](const Guids &guids) { asked.emplace_back("nodes", guids); });
	QObject::connect(presenter.get(), &as::Presenter::showWhatAssetsUsed,
		[&asked](const Guids &guids) { asked.emplace_back("used", guids); });
	QObject::connect(presenter.get(), &as::Presenter::replaceAssetsAndRuntimes,
		[&asked](const Guids &guids) { asked.emplace_back("replace", guids); });
	ASSERT_NO_FATAL_FAILURE(select("materials", {"brick.mat", "stone.mat"}));
	Guids selected = browser->selectedGUIDs();
	ASSERT_EQ(selected.size(), 2);

	const std::pair<QString, QString> rows[] = {
		{"Assets Using This One", "who"}, {"World Nodes Using This One", "nodes"}, {"Assets Used", "used"},
		{"Replace Asset Links", "replace"}};
	for (const auto &row : rows)
	{
		SCOPED_TRACE(row.first.toStdString());
		QMenu menu;
		QAction *action = menuAction(menu, row.first);
		ASSERT_NE(action, nullptr);
		action->trigger();
		ASSERT_EQ(asked.size(), 1u);
		EXPECT_EQ(asked[0].first, row.second);
		EXPECT_EQ(asked[0].second, selected);
		asked.clear();
	}
}

TEST_F(AssetFileActionsTest, ExportPackageSendsTheSelectedAssetsAndPlainFiles)
{
	struct Case
	{
		QStringList selected;
		QStringList assets;
		QStringList files;
	};
	const Case cases[] = {
		{{"brick.mat", "stone.mat"}, {"materials/brick.mat", "materials/stone.mat"}, {}},
		{{"notes.dat"}, {}, {"materials/notes.dat"}},
		{{"notes.dat", "rock.png"}, {"materials/rock.png"}, {"materials/notes.dat"}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.selected.join(",").toStdString());
		int sent = 0;
		QStringList assetNames;
		QStringList files;
		QObject context;
		QObject::connect(presenter.get(), &as::Presenter::exportPackage, &context,
			[&](const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::Vector<QString> &paths) {
				++sent;
				assetNames = probe->names(guids);
				for (int i = 0; i < paths.size(); ++i)
					files << QDir(project.path("")).relativeFilePath(paths[i]);
			});
		ASSERT_NO_FATAL_FAILURE(select("materials", c.selected));
		QMenu menu;
		QAction *action = menuAction(menu, "Export Package");
		ASSERT_NE(action, nullptr);
		action->trigger();
		EXPECT_EQ(sent, 1);
		EXPECT_EQ(assetNames, c.assets);
		EXPECT_EQ(files, c.files);
	}
}

TEST_F(AssetFileActionsTest, DeleteAsksNamingTheFilesThenRemovesFileSidecarAndRuntimes)
{
	const as::Asset rock = assets->asset(project.path("materials/rock.png"));
	ASSERT_TRUE(rock.hasPRuntime());
	const QString runtime = rock.findPRuntime().path();
	ASSERT_TRUE(QFile::exists(runtime));
	ASSERT_NO_FATAL_FAILURE(select("materials", {"rock.png", "brick.mat"}));
	ASSERT_EQ(probe->editorSelection().size(), 2);

	for (bool yes : {false, true})
	{
		SCOPED_TRACE(yes ? "yes" : "cancel");
		answer = yes;
		questions.clear();
		QMenu menu;
		QAction *remove = menuAction(menu, "Delete");
		ASSERT_NE(remove, nullptr);
		remove->trigger();
		ASSERT_EQ(questions.size(), 1);
		EXPECT_TRUE(questions[0].contains("\nmaterials/rock.png\n")) << questions[0].toStdString();
		EXPECT_TRUE(questions[0].contains("\nmaterials/brick.mat\n")) << questions[0].toStdString();
		EXPECT_TRUE(questions[0].contains("deleted permanently")) << "the asset manager's own message";
		for (const QString &file : {project.path("materials/rock.png"), project.path("materials/rock.png.meta"),
				 project.path("materials/brick.mat"), project.path("materials/brick.mat.meta"), runtime})
			EXPECT_EQ(QFile::exists(file), !yes) << file.toStdString();
		EXPECT_EQ(assets->asset(rock.guid()).isNull(), yes);
	}
	EXPECT_TRUE(warnings.isEmpty()) << warnings.join("|").toStdString();
	EXPECT_TRUE(probe->editorSelection().isEmpty()) << "nothing deleted stays selected";
	EXPECT_TRUE(project.exists("materials/stone.mat"));
}

TEST_F(AssetFileActionsTest, RefusedDeletesAskNothingAndChangeNothing)
{
	struct Case
	{
		QString folder;
		QStringList selected;
		QString message;
	};
	const Case cases[] = {
		{"core", {"base.mat"}, "These files cannot be deleted: the editor cannot write them.\ncore/base.mat"},
		{"", {"csharp_components.prop"},
			project.path("csharp_components.prop")
				+ " keeps the parameters of the project's C# components: it cannot be removed or moved."},
	};
	answer = true;
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.selected.join(",").toStdString());
		warnings.clear();
		ASSERT_NO_FATAL_FAILURE(select(c.folder, c.selected));
		const Orvanta::Vector<Orvanta::OGUID> guids = browser->selectedGUIDs();
		ASSERT_EQ(guids.size(), 1);
		QMenu menu;
		QAction *remove = menuAction(menu, "Delete");
		ASSERT_NE(remove, nullptr);
		remove->trigger();
		EXPECT_EQ(warnings, QStringList{c.message});
		EXPECT_TRUE(questions.isEmpty());
		EXPECT_FALSE(assets->asset(guids[0]).isNull());
		EXPECT_TRUE(QFile::exists(assets->filePath(guids[0])));
	}
	EXPECT_FALSE(presenter->deleteAssets({})) << "nothing selected";
}

TEST_F(AssetFileActionsTest, RenameEditsInPlaceKeepingTheGuidOrSaysWhyNot)
{
	browser->show();
	ASSERT_NO_FATAL_FAILURE(select("core", {"base.mat"}));
	{
		QMenu menu;
		QAction *rename = menuAction(menu, "Rename");
		ASSERT_NE(rename, nullptr);
		rename->trigger();
	}
	const QString refusal = "core/base.mat cannot be renamed: the editor cannot write it.";
	EXPECT_EQ(warnings, QStringList{refusal});
	EXPECT_EQ(browser->assetsView()->findChild<QLineEdit *>(), nullptr);
	// The list offers no editor for it either, and a name set on its item anyway is refused alike.
	const Orvanta::OGUID base = probe->guid("core/base.mat");
	QStandardItem *baseItem = browser->assetsModel()->itemFromIndex(browser->sourceIndexOf(base));
	ASSERT_NE(baseItem, nullptr);
	EXPECT_FALSE(baseItem->isEditable());
	browser->assetsModel()->setData(baseItem->index(), "moved", Qt::EditRole);
	EXPECT_EQ(warnings, QStringList({refusal, refusal}));
	EXPECT_EQ(probe->names({base}), QStringList{"core/base.mat"});

	warnings.clear();
	ASSERT_NO_FATAL_FAILURE(select("materials", {"brick.mat"}));
	const Orvanta::OGUID brick = probe->guid("materials/brick.mat");
	{
		QMenu menu;
		QAction *rename = menuAction(menu, "Rename");
		ASSERT_NE(rename, nullptr);
		rename->trigger();
	}
	QLineEdit *editor = browser->assetsView()->findChild<QLineEdit *>();
	ASSERT_NE(editor, nullptr);
	EXPECT_EQ(editor->text(), "brick.mat");

	// A refused name reaches the user; a free one moves the file and its sidecar under the same GUID.
	QStandardItem *item = browser->assetsModel()->itemFromIndex(browser->sourceIndexOf(brick));
	ASSERT_NE(item, nullptr);
	browser->assetsModel()->setData(item->index(), "stone", Qt::EditRole);
	EXPECT_EQ(warnings, QStringList{"\"stone.mat\" exists already in this folder."});
	EXPECT_EQ(probe->names({brick}), QStringList{"materials/brick.mat"});
	browser->assetsModel()->setData(item->index(), "wall", Qt::EditRole);
	EXPECT_EQ(probe->names({brick}), QStringList{"materials/wall.mat"});
	EXPECT_TRUE(project.exists("materials/wall.mat.meta"));
	EXPECT_FALSE(project.exists("materials/brick.mat.meta"));
	EXPECT_EQ(warnings.size(), 1);
}

} // namespace
