#include "AssetUiTest.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/AssetCreateMenuContext.h>
#include <zedaraveri/as_ui/AssetCreatorRegistry.h>
#include <zedaraveri/as_ui/AssetsMimeDataHandler.h>
#include <zedaraveri/as_ui/Browser.h>
#include <zedaraveri/as_ui/DirIconStorage.h>
#include <zedaraveri/as_ui/MenuBase.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/tbb/Queue.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

const QByteArray MATERIAL = "{\"format\": 1, \"parameters\": {}}";
const QByteArray PROPERTY = "{\"format\": 1, \"parameters\": {}}";

// A project with assets in the data folder and in nested folders, and a folder without assets.
class BrowserTest : public AssetUiTest
{
protected:
	void SetUp() override
	{
		project.write("root.prop", PROPERTY);
		project.write("materials/brick.mat", MATERIAL);
		project.write("materials/stone.mat", MATERIAL);
		project.write("materials/old/rust.mat", MATERIAL);
		project.write("props/wind.prop", PROPERTY);
		project.writePng("textures/rock.png", 8, 8, Qt::darkGreen);
		project.write("textures/panel.mat", MATERIAL);
		QDir().mkpath(project.path("empty"));
		ASSERT_NO_FATAL_FAILURE(openProject());
	}

	QString folder(const QString &relative) const { return QDir::cleanPath(project.path(relative)); }
	// The item of the current folder's list showing this file name; null when not listed.
	static QStandardItem *itemNamed(const as::Browser &browser, const QString &name)
	{
		const auto found = browser.assetsModel()->findItems(name);
		return found.isEmpty() ? nullptr : found.first();
	}
	// Waits for the rebuild the asset manager's batch queued.
	static bool refreshed(as::Browser &browser)
	{
		QSignalSpy spy(&browser, &as::Browser::refreshed);
		return spy.wait(5000);
	}

};

TEST_F(BrowserTest, ListsTheProjectsFoldersAndTheCurrentFoldersAssets)
{
	as::DirIconStorage icons;
	as::Browser browser(assets.get(), nullptr, &icons);
	EXPECT_EQ(browser.folderPaths(), QStringList({"", "empty", "materials", "materials/old", "props", "textures"}));
	EXPECT_EQ(browser.currentFolder(), folder(""));
	EXPECT_EQ(browser.assetNames(), QStringList{"root.prop"});
	EXPECT_FALSE(browser.foldersView()->model()->index(0, 0).data(Qt::DecorationRole).isNull());

	QStringList visited;
	QObject::connect(&browser, &as::Browser::currentFolderChanged, [&visited](const QString &path) { visited << path; });
	EXPECT_TRUE(browser.setCurrentFolder("materials"));
	EXPECT_EQ(browser.assetNames(), QStringList({"brick.mat", "stone.mat"})) << "only the folder's own assets";
	EXPECT_EQ(browser.foldersView()->currentIndex().data(as::Browser::PATH_ROLE).toString(), folder("materials"));
	EXPECT_TRUE(browser.setCurrentFolder(folder("materials/old")));
	EXPECT_EQ(browser.assetNames(), QStringList{"rust.mat"});
	EXPECT_TRUE(browser.setCurrentFolder("empty"));
	EXPECT_TRUE(browser.assetNames().isEmpty());
	EXPECT_TRUE(browser.setCurrentFolder("empty")) << "already there";
	EXPECT_EQ(visited, QStringList({folder("materials"), folder("materials/old"), folder("empty")}));

	// Choosing a folder in the tree opens it.
	const QModelIndex root = browser.foldersView()->model()->index(0, 0);
	QModelIndex textures;
	for (int row = 0; row < browser.foldersView()->model()->rowCount(root); ++row)
	{
		const QModelIndex child = browser.foldersView()->model()->index(row, 0, root);
		if (child.data().toString() == "textures")
			textures = child;
	}
	ASSERT_TRUE(textures.isValid());
	browser.foldersView()->setCurrentIndex(textures);
	EXPECT_EQ(browser.currentFolder(), folder("textures"));
	EXPECT_EQ(browser.assetNames(), QStringList({"panel.mat", "rock.png"}));
}

TEST_F(BrowserTest, TheDefaultSplitShowsTheFolderNamesInASideDocksWidth)
{
	as::DirIconStorage icons;
	as::Browser browser(assets.get(), nullptr, &icons);
	browser.resize(280, 300);
	browser.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
	QTreeView *tree = browser.foldersView();
	tree->expandAll();
	const QModelIndex root = tree->model()->index(0, 0);
	ASSERT_GT(tree->model()->rowCount(root), 0);
	for (int row = 0; row < tree->model()->rowCount(root); ++row)
	{
		const QModelIndex child = tree->model()->index(row, 0, root);
		SCOPED_TRACE(child.data().toString().toStdString());
		const int textEnd = tree->visualRect(child).left() + tree->iconSize().width() + 8
			+ tree->fontMetrics().horizontalAdvance(child.data().toString());
		EXPECT_LE(textEnd, tree->viewport()->width());
	}
}

// Deeper than a side dock is wide, a folder's name is still drawn whole: the tree scrolls sideways.
TEST_F(BrowserTest, NestedFolderNamesAreNeverCut)
{
	as::DirIconStorage icons;
	as::Browser browser(assets.get(), nullptr, &icons);
	// Half of this is narrower than "materials" a level down.
	browser.resize(150, 300);
	browser.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
	QTreeView *tree = browser.foldersView();
	tree->expandAll();
	QApplication::processEvents();
	int checked = 0;
	std::function<void(const QModelIndex &)> visit = [&](const QModelIndex &parent) {
		for (int row = 0; row < tree->model()->rowCount(parent); ++row)
		{
			const QModelIndex child = tree->model()->index(row, 0, parent);
			SCOPED_TRACE(child.data().toString().toStdString());
			const QRect rect = tree->visualRect(child);
			const int needed = tree->iconSize().width() + tree->fontMetrics().horizontalAdvance(child.data().toString());
			EXPECT_GE(rect.width(), needed);
			++checked;
			visit(child);
		}
	};
	visit(QModelIndex());
	EXPECT_GE(checked, 6);
	EXPECT_GT(tree->horizontalScrollBar()->maximum(), 0) << "the deepest name is reached by scrolling";
}

// Dragged out of the list, assets carry what a drop needs; plain files and nothing carry no data.
TEST_F(BrowserTest, DraggedAssetsCarryTheirGUIDsTypesAndRuntimes)
{
	as::DirIconStorage icons;
	as::Browser browser(assets.get(), nullptr, &icons);
	ASSERT_TRUE(browser.setCurrentFolder("textures"));
	QStandardItemModel *model = browser.assetsModel();
	QModelIndexList indexes;
	for (const QString &name : {"rock.png", "panel.mat"})
	{
		QStandardItem *item = itemNamed(browser, name);
		ASSERT_NE(item, nullptr) << name.toStdString();
		EXPECT_TRUE(item->flags() & Qt::ItemIsDragEnabled);
		indexes << item->index();
	}
	std::unique_ptr<QMimeData> data(model->mimeData(indexes));
	ASSERT_TRUE(data);
	ASSERT_TRUE(AssetsMimeDataHandler::supports(data.get()));
	const auto dragged = AssetsMimeDataHandler::assets(data.get());
	ASSERT_EQ(dragged.size(), 2);
	const as::Asset rock = assets->asset(project.path("textures/rock.png"));
	EXPECT_EQ(dragged[0].guid, rock.guid());
	EXPECT_EQ(dragged[0].type, assets->assetType(rock.guid()));
	EXPECT_FALSE(dragged[0].runtimes.isEmpty()) << "an image's texture runtime";
	EXPECT_EQ(dragged[1].guid, assets->asset(project.path("textures/panel.mat")).guid());
	EXPECT_EQ(model->mimeData({}), nullptr);
}

TEST_F(BrowserTest, UnknownFoldersAreRefusedAndNothingChanges)
{
	as::Browser browser(assets.get(), nullptr, nullptr);
	ASSERT_TRUE(browser.setCurrentFolder("props"));
	QSignalSpy changed(&browser, &as::Browser::currentFolderChanged);
	for (const QString &bad : {QString("nowhere"), QString("../"), project.path("../elsewhere"), QString("props/wind.prop")})
	{
		SCOPED_TRACE(bad.toStdString());
		EXPECT_FALSE(browser.setCurrentFolder(bad));
		EXPECT_EQ(browser.currentFolder(), folder("props"));
		EXPECT_EQ(browser.assetNames(), QStringList{"wind.prop"});
	}
	EXPECT_EQ(changed.count(), 0);
}

TEST_F(BrowserTest, FollowsTheAssetManagerOncePerBatch)
{
	as::Browser browser(assets.get(), nullptr, nullptr);
	ASSERT_TRUE(browser.setCurrentFolder("materials/old"));
	project.write("materials/old/moss.mat", MATERIAL);
	ASSERT_FALSE(assets->importSync(project.path("materials/old/moss.mat"), as::Collection()).isEmpty());
	ASSERT_TRUE(refreshed(browser));
	EXPECT_EQ(browser.assetNames(), QStringList({"moss.mat", "rust.mat"}));

	// The open folder goes away: the browser falls back to the data folder.
	ASSERT_TRUE(assets->removeDir(project.path("materials/old")));
	ASSERT_TRUE(refreshed(browser));
	EXPECT_EQ(browser.currentFolder(), folder(""));
	EXPECT_EQ(browser.folderPaths(), QStringList({"", "empty", "materials", "props", "textures"}));
}

TEST_F(BrowserTest, ThumbnailsShowWhereTheServiceIsGiven)
{
	tbb::Queue queue;
	Thumbnails thumbnails;
	ASSERT_TRUE(thumbnails.init(nullptr, &queue, assets.get(), 16, "../.thumbnails/"));
	as::Browser withThumbnails(assets.get(), &thumbnails, nullptr);
	as::Browser without(assets.get(), nullptr, nullptr);
	ASSERT_TRUE(withThumbnails.setCurrentFolder("textures"));
	ASSERT_TRUE(without.setCurrentFolder("textures"));

	// A material gets its type icon at once; an image's picture is made on the queue.
	EXPECT_FALSE(itemNamed(withThumbnails, "panel.mat")->icon().isNull());
	EXPECT_TRUE(QTest::qWaitFor([&] { return !itemNamed(withThumbnails, "rock.png")->icon().isNull(); }, 10000));
	const QImage picture = itemNamed(withThumbnails, "rock.png")->icon().pixmap(16, 16).toImage();
	ASSERT_FALSE(picture.isNull());
	EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)), QColor(Qt::darkGreen));

	EXPECT_TRUE(itemNamed(without, "panel.mat")->icon().isNull());
	EXPECT_TRUE(itemNamed(without, "rock.png")->icon().isNull());
}

TEST_F(BrowserTest, UserSelectionIsReportedAndTakenBackWithoutReport)
{
	as::Browser browser(assets.get(), nullptr, nullptr);
	ASSERT_TRUE(browser.setCurrentFolder("materials"));
	QVector<QStringList> reports;
	QObject::connect(&browser, &as::Browser::selectionChanged,
		[&](const Orvanta::Vector<Orvanta::OGUID> &guids) { reports.append(probe->names(guids)); });

	userSelects(browser.assetsView(), {"brick.mat", "stone.mat"});
	EXPECT_EQ(reports, (QVector<QStringList>{{"materials/brick.mat", "materials/stone.mat"}}));
	EXPECT_EQ(probe->names(browser.selectedGUIDs()), QStringList({"materials/brick.mat", "materials/stone.mat"}));

	// Taken from elsewhere: assets outside the folder are skipped, and nothing is reported.
	browser.selectGUIDs(probe->guids({"props/wind.prop", "materials/stone.mat"}));
	EXPECT_EQ(probe->names(browser.selectedGUIDs()), QStringList{"materials/stone.mat"});
	EXPECT_EQ(reports.size(), 1);

	// An asset selected before it is listed is selected once it shows up.
	project.write("materials/tile.mat", MATERIAL);
	const Orvanta::OGUID tile = assets->importSync(project.path("materials/tile.mat"), as::Collection());
	browser.selectGUIDs({tile});
	ASSERT_TRUE(refreshed(browser));
	EXPECT_EQ(probe->names(browser.selectedGUIDs()), QStringList{"materials/tile.mat"});
	EXPECT_EQ(reports.size(), 1);
}

// A browser opened by the asset presenter, as in the editor: its selection is the editor's.
class PresentedBrowserTest : public BrowserTest
{
protected:
	void SetUp() override
	{
		BrowserTest::SetUp();
		presenter = std::make_unique<as::Presenter>(
			assets.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "");
		presenter->init(nullptr, nullptr, nullptr);
		browser = presenter->lastBrowser();
		ASSERT_NE(browser, nullptr);
		// What the user would be told, instead of a message box.
		Dialogs::Functions answers;
		answers.message = [this](const Dialogs::Message &message) {
			told << message.text;
			return int(QMessageBox::Ok);
		};
		dialogs = std::make_unique<Dialogs::Override>(answers);
	}

	std::unique_ptr<as::Presenter> presenter;
	as::Browser *browser = nullptr;
	QStringList told;
	std::unique_ptr<Dialogs::Override> dialogs;
};

TEST_F(PresentedBrowserTest, BrowserSelectionBecomesTheEditorsAssetSelectionAndBack)
{
	ASSERT_TRUE(browser->setCurrentFolder("textures"));
	QSignalSpy changed(&selection, &OrvantaEditor::Selection::changed);
	int reports = 0;
	QObject::connect(browser, &as::Browser::selectionChanged, [&reports] { ++reports; });

	userSelects(browser->assetsView(), {"rock.png", "panel.mat"});
	EXPECT_EQ(probe->editorType(), OrvantaEditor::Selector::TYPE_RUNTIMES);
	EXPECT_EQ(probe->editorSelection(), QStringList({"textures/panel.mat", "textures/rock.png"}));
	EXPECT_EQ(changed.count(), 1);

	// Another tool selects the image's generated runtime: the browser shows the image selected.
	const as::Asset rock = assets->asset(probe->guid("textures/rock.png"));
	ASSERT_TRUE(rock.hasPRuntime());
	probe->selectRuntimes(Orvanta::Vector<Orvanta::OGUID>{rock.findPRuntime().guid()});
	EXPECT_EQ(probe->names(browser->selectedGUIDs()), QStringList{"textures/rock.png"});
	EXPECT_EQ(reports, 1) << "taking the editor's selection is not reported back";

	OrvantaEditor::Selection::clear();
	EXPECT_TRUE(browser->selectedGUIDs().empty());
	EXPECT_EQ(reports, 1);
}

TEST_F(PresentedBrowserTest, ClicksSelectWithoutTheEditorsSelectionComingBack)
{
	ASSERT_TRUE(browser->setCurrentFolder("materials"));
	browser->resize(400, 300);
	browser->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(browser));
	QListView *view = browser->assetsView();
	const auto shown = [view](const QString &name) {
		return view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, name).value(0);
	};
	QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(shown("brick.mat")).center());
	QTest::mouseClick(
		view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualRect(shown("stone.mat")).center());
	EXPECT_EQ(probe->editorSelection(), QStringList({"materials/brick.mat", "materials/stone.mat"}));
	// The item clicked last stays current (the anchor of the next shift-click).
	EXPECT_EQ(view->currentIndex(), shown("stone.mat"));
}

TEST_F(PresentedBrowserTest, InPlaceRenameMovesTheFileKeepingItsSuffix)
{
	ASSERT_TRUE(browser->setCurrentFolder("materials"));
	const Orvanta::OGUID brick = probe->guid("materials/brick.mat");
	QStandardItem *item = itemNamed(*browser, "brick.mat");
	ASSERT_NE(item, nullptr);
	EXPECT_TRUE(browser->assetsModel()->setData(item->index(), "wall", Qt::EditRole));
	EXPECT_EQ(probe->names({brick}), QStringList{"materials/wall.mat"});
	EXPECT_FALSE(project.exists("materials/brick.mat"));
	ASSERT_TRUE(refreshed(*browser));
	EXPECT_EQ(browser->assetNames(), QStringList({"stone.mat", "wall.mat"}));
}

TEST_F(PresentedBrowserTest, RefusedNamesKeepTheOldOne)
{
	int validated = 0;
	presenter->addAssetNameValidator(as::ASSET_TYPE_MATERIAL, [&validated](const as::Asset &asset, const QString &name) {
		++validated;
		EXPECT_EQ(asset.type(), as::ASSET_TYPE_MATERIAL);
		return !name.startsWith("bad");
	});
	ASSERT_TRUE(browser->setCurrentFolder("materials"));
	struct Case
	{
		const char *typed;
		QString reason;
	};
	const Case cases[] = {
		{"bad_brick", "The name \"bad_brick.mat\" was refused."},
		{"sub/brick", "\"sub/brick.mat\": a name cannot hold a folder separator."},
		{"..\\brick", "\"..\\brick.mat\": a name cannot hold a folder separator."},
		{".brick", "\".brick.mat\" is not a valid file name."},
		{"  ", "\".mat\" is not a valid file name."},
		{"stone.mat", "\"stone.mat\" exists already in this folder."},
		{"stone", "\"stone.mat\" exists already in this folder."},
	};
	const Orvanta::OGUID brick = probe->guid("materials/brick.mat");
	QStringList reasons;
	QObject::connect(browser, &as::Browser::renameFailed, [&](const Orvanta::OGUID &guid, const QString &reason) {
		EXPECT_EQ(guid, brick);
		reasons << reason;
	});
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.typed);
		reasons.clear();
		told.clear();
		QStandardItem *item = itemNamed(*browser, "brick.mat");
		ASSERT_NE(item, nullptr);
		browser->assetsModel()->setData(item->index(), QString(c.typed), Qt::EditRole);
		EXPECT_EQ(item->text(), "brick.mat");
		EXPECT_EQ(reasons, QStringList{c.reason});
		EXPECT_EQ(told, QStringList{c.reason});
		EXPECT_EQ(probe->names({brick}), QStringList{"materials/brick.mat"});
		EXPECT_EQ(project.read("materials/stone.mat"), MATERIAL);
	}
	EXPECT_EQ(validated, 1) << "asked only for the name that was a valid and free file name";

	// The validator speaks for materials only.
	ASSERT_TRUE(browser->setCurrentFolder("props"));
	browser->assetsModel()->setData(itemNamed(*browser, "wind.prop")->index(), "bad_wind", Qt::EditRole);
	EXPECT_TRUE(project.exists("props/bad_wind.prop"));
}

TEST_F(PresentedBrowserTest, EditingStartsOnlyInTheBrowsersOwnList)
{
	ASSERT_TRUE(browser->setCurrentFolder("materials"));
	browser->show();
	const QModelIndex brick = browser->sourceIndexOf(probe->guid("materials/brick.mat"));
	ASSERT_TRUE(brick.isValid());
	QListView other;
	other.setModel(browser->assetsModel());
	browser->edit(brick, &other);
	EXPECT_EQ(other.findChild<QLineEdit *>(), nullptr) << "a view of the unsorted model";
	browser->edit(QModelIndex(), browser->assetsView());
	EXPECT_EQ(browser->assetsView()->findChild<QLineEdit *>(), nullptr);
	browser->edit(brick, browser->assetsView());
	QLineEdit *editor = browser->assetsView()->findChild<QLineEdit *>();
	ASSERT_NE(editor, nullptr);
	EXPECT_EQ(editor->text(), "brick.mat");
}

// A project of many folders, more than the tree shows at once, and a plain file and a damaged
// image among the assets.
class BrowserFoldersTest : public AssetUiTest
{
protected:
	void SetUp() override
	{
		for (int i = 0; i < 60; ++i)
			QDir().mkpath(project.path(QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'))));
		project.write("f58/a.mat", MATERIAL);
		project.write("f59/b.mat", MATERIAL);
		project.write("f59/hero.mdl", "a game's own model format");
		project.write("f59/broken.png", "no image at all");
		ASSERT_NO_FATAL_FAILURE(openProject());
		presenter = std::make_unique<as::Presenter>(
			assets.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "");
		presenter->init(nullptr, nullptr, nullptr);
		browser = presenter->lastBrowser();
		ASSERT_NE(browser, nullptr);
	}

	QModelIndex folderItem(const QString &name) const
	{
		const QAbstractItemModel *model = browser->foldersView()->model();
		return model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive).value(0);
	}

	std::unique_ptr<as::Presenter> presenter;
	as::Browser *browser = nullptr;
};

TEST_F(BrowserFoldersTest, ClickingAFolderDownTheTreeKeepsItCurrentAndInView)
{
	browser->resize(400, 200);
	browser->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(browser));
	QTreeView *tree = browser->foldersView();
	ASSERT_TRUE(browser->setCurrentFolder("f58"));
	userSelects(browser->assetsView(), {"a.mat"});
	ASSERT_EQ(probe->editorSelection(), QStringList{"f58/a.mat"});

	tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum());
	const int scrolled = tree->verticalScrollBar()->value();
	ASSERT_GT(scrolled, 0) << "the folder clicked lies below the first page";
	const QModelIndex f59 = folderItem("f59");
	ASSERT_TRUE(f59.isValid());
	QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(f59).center());

	EXPECT_EQ(browser->currentFolder(), QDir::cleanPath(project.path("f59")));
	EXPECT_EQ(tree->currentIndex().data().toString(), "f59");
	EXPECT_EQ(tree->selectionModel()->selectedIndexes().value(0).data().toString(), "f59");
	EXPECT_EQ(tree->verticalScrollBar()->value(), scrolled) << "the tree stays where the user clicked";
	EXPECT_TRUE(tree->viewport()->rect().intersects(tree->visualRect(tree->currentIndex())));
	// What was selected in the folder left is no longer the selection (the parameters window follows it).
	EXPECT_TRUE(probe->editorSelection().isEmpty());
	EXPECT_TRUE(browser->selectedGUIDs().empty());
}

TEST_F(BrowserFoldersTest, PlainFilesAreListedAndFailedImportsMarked)
{
	ASSERT_TRUE(browser->setCurrentFolder("f59"));
	EXPECT_EQ(browser->assetNames(), QStringList({"b.mat", "broken.png", "hero.mdl"}));

	const QStandardItem *plain = browser->assetsModel()->findItems("hero.mdl").value(0);
	ASSERT_NE(plain, nullptr);
	EXPECT_TRUE(plain->data(as::Browser::GUID_ROLE).value<Orvanta::OGUID>().isEmpty());
	EXPECT_FALSE(plain->icon().isNull()) << "a plain icon, with no thumbnail service at all";
	EXPECT_FALSE(plain->isEditable());
	EXPECT_EQ(plain->toolTip(), "f59/hero.mdl: a plain file, copied into builds as it is.");

	const as::Asset broken = assets->asset(project.path("f59/broken.png"));
	ASSERT_TRUE(broken.isBlocked());
	const QString reason = assets->importError(broken.guid());
	EXPECT_FALSE(reason.isEmpty());
	EXPECT_FALSE(reason.contains("import it again")) << "the reason of this session's import";
	const QStandardItem *failed = browser->assetsModel()->itemFromIndex(browser->sourceIndexOf(broken.guid()));
	ASSERT_NE(failed, nullptr);
	EXPECT_FALSE(failed->icon().isNull());
	EXPECT_EQ(failed->toolTip(), "Import failed: " + reason);
	const QStandardItem *fine = browser->assetsModel()->findItems("b.mat").value(0);
	ASSERT_NE(fine, nullptr);
	EXPECT_TRUE(fine->toolTip().isEmpty());
	EXPECT_EQ(assets->importError(assets->asset(project.path("f59/b.mat")).guid()), "");

	// A plain file that appears later is listed after the next scan, like an asset.
	project.write("f59/level.dat", "a game's own level format");
	QSignalSpy refreshed(browser, &as::Browser::refreshed);
	assets->rescan();
	ASSERT_TRUE(refreshed.wait(10000));
	EXPECT_EQ(browser->assetNames(), QStringList({"b.mat", "broken.png", "hero.mdl", "level.dat"}));
}

// Removes what a test registered even when it fails half-way.
struct Extenders
{
	~Extenders()
	{
		for (auto handle : handles)
			OrvantaEditor::AssetCreatorRegistry::removeAssetCreateMenuExtender(handle);
	}
	QVector<OrvantaEditor::AssetCreatorRegistry::Handle> handles;
};

QAction *findAction(const QMenu *menu, const QStringList &path)
{
	for (QAction *action : menu->actions())
	{
		if (action->text() != path.first())
			continue;
		if (path.size() == 1)
			return action;
		return action->menu() ? findAction(action->menu(), path.mid(1)) : nullptr;
	}
	return nullptr;
}

TEST_F(PresentedBrowserTest, CreateMenuIsFilledByTheExtendersThenAnnounced)
{
	Extenders extenders;
	QStringList chosenIn;
	for (const char *kind : {"Material", "Property"})
	{
		const QString title = QString::fromLatin1(kind);
		extenders.handles.append(OrvantaEditor::AssetCreatorRegistry::addAssetCreateMenuExtender(
			[title, &chosenIn](OrvantaEditor::MenuBase *menu, OrvantaEditor::AssetCreateMenuContext *) {
				OrvantaEditor::MenuBase *sub = menu->addSubMenu(QStringLiteral("Create ") + title);
				sub->setCallback(sub->addItem(title),
					[&chosenIn](OrvantaEditor::MenuBase *, OrvantaEditor::MenuBase::Item *) { chosenIn << "item"; });
			}));
	}
	// The callback reads the folder from the context the menu keeps alive.
	extenders.handles.append(OrvantaEditor::AssetCreatorRegistry::addAssetCreateMenuExtender(
		[&chosenIn](OrvantaEditor::MenuBase *menu, OrvantaEditor::AssetCreateMenuContext *context) {
			menu->setCallback(menu->addItem("Folder"),
				[context, &chosenIn](OrvantaEditor::MenuBase *, OrvantaEditor::MenuBase::Item *) {
					chosenIn << context->folder();
				});
		}));

	QStringList announced;
	QObject::connect(presenter.get(), &as::Presenter::fillAssetCreateMenu,
		[&](const QString &folder, QMenu *menu, QAbstractItemView *view) {
			EXPECT_NE(findAction(menu, {"Create Material", "Material"}), nullptr) << "the extenders ran first";
			EXPECT_EQ(view, browser->assetsView());
			announced << folder;
		});
	auto *menu = new QMenu;
	browser->fillContextMenu(menu, folder("props"));
	EXPECT_EQ(announced, QStringList{folder("props")});
	QAction *material = findAction(menu, {"Create", "Create Material", "Material"});
	QAction *property = findAction(menu, {"Create", "Create Property", "Property"});
	QAction *folderItem = findAction(menu, {"Create", "Folder"});
	ASSERT_NE(material, nullptr);
	ASSERT_NE(property, nullptr);
	ASSERT_NE(folderItem, nullptr);
	material->trigger();
	folderItem->trigger();
	EXPECT_EQ(chosenIn, QStringList({"item", folder("props")}));
	delete menu;
}

class FakeInspector : public as::Presenter::InspectorInterface
{
public:
	explicit FakeInspector(QStringList *log) : log_(log) {}
	std::vector<QWidget *> lockSelection() override
	{
		log_->append("lock");
		return {reinterpret_cast<QWidget *>(this)};
	}
	void unlockSelection(const std::vector<QWidget *> &widgets) override
	{
		log_->append(widgets.size() == 1 && widgets[0] == reinterpret_cast<QWidget *>(this) ? "unlock" : "unlock?");
	}

private:
	QStringList *log_;
};

TEST_F(BrowserTest, ContextMenuHoldsTheInspectorUntilItCloses)
{
	QStringList log;
	as::Presenter presenter(assets.get(), nullptr, nullptr, nullptr, nullptr, nullptr, new FakeInspector(&log), nullptr, "");
	presenter.init(nullptr, nullptr, nullptr);
	auto *menu = new QMenu;
	presenter.lastBrowser()->fillContextMenu(menu, folder(""));
	EXPECT_EQ(log, QStringList{"lock"});
	delete menu;
	EXPECT_EQ(log, QStringList({"lock", "unlock"}));
}

} // namespace
