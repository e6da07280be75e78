#include "AssetUiTest.h"
#include "LogLines.h"

#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/Browser.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/settings/Settings.h>
#include <zedaraveri/settings/UserProjectSettings.h>

#include <QDir>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QSplitter>

#include <gtest/gtest.h>

#include <memory>

namespace
{

const QByteArray MATERIAL = "{\"format\": 1, \"parameters\": {}}";

class AssetPresenterTest : public AssetUiTest
{
protected:
	void SetUp() override
	{
		project.write("materials/brick.mat", MATERIAL);
		project.write("materials/tile.mat", MATERIAL);
		project.write("materials/old/rust.mat", MATERIAL);
		project.write("vehicles/paint.mat", MATERIAL);
		ASSERT_NO_FATAL_FAILURE(openProject());
	}

	std::unique_ptr<as::Presenter> makePresenter() const
	{
		return std::make_unique<as::Presenter>(
			assets.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "");
	}
	QString folder(const QString &relative) const { return QDir::cleanPath(project.path(relative)); }

};

TEST_F(AssetPresenterTest, BrowsersAreAddedNamedAndRemoved)
{
	// Before the presenter, which still reports its browsers when it goes.
	QVector<as::Browser *> added;
	QVector<as::Browser *> removed;
	auto presenter = makePresenter();
	EXPECT_EQ(presenter->lastBrowser(), nullptr);
	QObject::connect(presenter.get(), &as::Presenter::browserAdded, [&added](as::Browser *b) { added << b; });
	QObject::connect(presenter.get(), &as::Presenter::browserAboutToBeRemoved, [&removed](as::Browser *b) {
		removed << b;
	});

	presenter->init(nullptr, nullptr, nullptr);
	QPointer<as::Browser> first = presenter->lastBrowser();
	QPointer<as::Browser> second = presenter->addAssetBrowser();
	QPointer<as::Browser> third = presenter->addAssetBrowser();
	ASSERT_TRUE(first && second && third);
	EXPECT_EQ(added, (QVector<as::Browser *>{first, second, third}));
	EXPECT_EQ(presenter->browsers(), (QVector<as::Browser *>{first, second, third}));
	EXPECT_EQ(first->objectName(), "asset_browser_0");
	EXPECT_EQ(third->objectName(), "asset_browser_2");
	EXPECT_EQ(presenter->lastBrowser(), third);

	// Browsers closed elsewhere (their dock, say) leave the list.
	delete first.data();
	EXPECT_EQ(presenter->browsers(), (QVector<as::Browser *>{second, third}));
	// A new browser never takes the name of one still open.
	QPointer<as::Browser> fourth = presenter->addAssetBrowser();
	ASSERT_TRUE(fourth);
	EXPECT_EQ(QSet<QString>({second->objectName(), third->objectName(), fourth->objectName()}).size(), 3);
	EXPECT_EQ(presenter->browsers(), (QVector<as::Browser *>{second, third, fourth}));
	// The last one still open is the last browser.
	delete fourth.data();
	EXPECT_EQ(presenter->lastBrowser(), third);

	const QVector<as::Browser *> open = presenter->browsers();
	presenter->removeAllAssetBrowsers();
	EXPECT_EQ(removed, open);
	EXPECT_TRUE(second.isNull());
	EXPECT_TRUE(third.isNull());
	EXPECT_TRUE(presenter->browsers().isEmpty());
	EXPECT_EQ(presenter->lastBrowser(), nullptr);
	presenter->removeAllAssetBrowsers();
	EXPECT_EQ(removed.size(), 2);

	// Until shutdown the presenter opens browsers again, numbered from the start.
	QPointer<as::Browser> again = presenter->addAssetBrowser();
	ASSERT_TRUE(again);
	EXPECT_EQ(presenter->lastBrowser(), again);
	EXPECT_EQ(again->objectName(), "asset_browser_0");
}

TEST_F(AssetPresenterTest, SavePathIsTheFolderOfTheBrowserUsedLast)
{
	auto presenter = makePresenter();
	EXPECT_EQ(presenter->getCurrentSavePath(), folder("")) << "no browser: the data folder, without '/'";
	presenter->init(nullptr, nullptr, nullptr);
	as::Browser *first = presenter->lastBrowser();
	EXPECT_EQ(presenter->getCurrentSavePath(), folder(""));
	ASSERT_TRUE(first->setCurrentFolder("materials"));
	EXPECT_EQ(presenter->getCurrentSavePath(), folder("materials"));

	as::Browser *second = presenter->addAssetBrowser();
	ASSERT_TRUE(second->setCurrentFolder("vehicles"));
	EXPECT_EQ(presenter->getCurrentSavePath(), folder("vehicles"));
	ASSERT_TRUE(first->setCurrentFolder("materials/old"));
	EXPECT_EQ(presenter->getCurrentSavePath(), folder("materials/old"));

	// Used means selected in, too.
	userSelects(second->assetsView(), {"paint.mat"});
	EXPECT_EQ(presenter->getCurrentSavePath(), folder("vehicles"));

	// The browser used last is gone: the last one open answers.
	delete second;
	EXPECT_EQ(presenter->getCurrentSavePath(), folder("materials/old"));
	presenter->removeAllAssetBrowsers();
	EXPECT_EQ(presenter->getCurrentSavePath(), folder(""));
}

TEST_F(AssetPresenterTest, SelectionIsSharedByEveryBrowserAndTheEditor)
{
	auto presenter = makePresenter();
	presenter->init(nullptr, nullptr, nullptr);
	as::Browser *first = presenter->lastBrowser();
	as::Browser *second = presenter->addAssetBrowser();
	ASSERT_TRUE(first->setCurrentFolder("materials"));
	ASSERT_TRUE(second->setCurrentFolder("materials"));
	QSignalSpy changed(&selection, &OrvantaEditor::Selection::changed);

	userSelects(first->assetsView(), {"brick.mat"});
	EXPECT_EQ(probe->editorSelection(), QStringList{"materials/brick.mat"});
	EXPECT_EQ(probe->names(second->selectedGUIDs()), QStringList{"materials/brick.mat"});
	EXPECT_EQ(changed.count(), 1);

	probe->selectRuntimes(QStringList{"vehicles/paint.mat", "materials/brick.mat"});
	EXPECT_EQ(probe->names(first->selectedGUIDs()), QStringList{"materials/brick.mat"});
	EXPECT_EQ(probe->editorSelection(), QStringList({"vehicles/paint.mat", "materials/brick.mat"}))
		<< "not narrowed to what a browser shows";

	// A browser opened later starts with the editor's selection.
	as::Browser *third = presenter->addAssetBrowser();
	ASSERT_TRUE(third->setCurrentFolder("vehicles"));
	EXPECT_EQ(probe->names(third->selectedGUIDs()), QStringList{"vehicles/paint.mat"});
}

TEST_F(AssetPresenterTest, BatchRenameGoesThroughTheValidators)
{
	auto presenter = makePresenter();
	presenter->addAssetNameValidator(as::ASSET_TYPE_MATERIAL,
		[](const as::Asset &, const QString &name) { return name != "forbidden.mat"; });
	presenter->init(nullptr, nullptr, nullptr);
	as::Browser *browser = presenter->lastBrowser();
	ASSERT_TRUE(browser->setCurrentFolder("materials"));
	const Orvanta::OGUID tile = probe->guid("materials/tile.mat");
	const Orvanta::OGUID brick = probe->guid("materials/brick.mat");
	browser->selectGUIDs({brick, tile});

	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	presenter->batchRenameTriggered(renameTable({{"brick", "forbidden"}, {"tile", "floor"}}));
	EXPECT_EQ(probe->names({brick, tile}), QStringList({"materials/brick.mat", "materials/floor.mat"}));
	EXPECT_EQ(warnings.lines(), QStringList{"Cannot rename " + project.path("materials/brick.mat") +
										 " to \"forbidden.mat\": the name was refused.\n"});
}

// The view state round-trips through the project's user settings file.
class AssetPresenterStateTest : public AssetPresenterTest
{
protected:
	void SetUp() override
	{
		AssetPresenterTest::SetUp();
		ASSERT_TRUE(settings::initialize(editor.config(), project.path(".editor2/settings")));
	}
	void TearDown() override { settings::shutdown(); }

	// Opens the user settings, lets work run on them and writes them.
	template <typename Work>
	void withSettings(Work work)
	{
		UserProjectSettings user;
		ASSERT_TRUE(user.init(&editor));
		work(&user);
		ASSERT_TRUE(user.shutdown(&editor));
	}

	EditorSettings editor{project.path("../config/Editor.ini")};
};

TEST_F(AssetPresenterStateTest, ShutdownStoresTheViewStateAndInitRestoresIt)
{
	QList<int> sizes;
	withSettings([&](UserProjectSettings *user) {
		auto presenter = makePresenter();
		presenter->init(nullptr, user, nullptr);
		as::Browser *browser = presenter->lastBrowser();
		ASSERT_TRUE(browser->setCurrentFolder("materials/old"));
		browser->findChild<QSplitter *>()->setSizes({70, 230});
		sizes = browser->findChild<QSplitter *>()->sizes();
		presenter->saveViewState();
		// Where the browser goes after saveViewState is what shutdown stores.
		ASSERT_TRUE(browser->setCurrentFolder("vehicles"));
		presenter->shutdown(user);
		EXPECT_TRUE(presenter->browsers().isEmpty());
		presenter->shutdown(user);
		EXPECT_EQ(presenter->addAssetBrowser(), nullptr) << "closed for good";
	});

	withSettings([&](UserProjectSettings *user) {
		auto presenter = makePresenter();
		presenter->init(nullptr, user, nullptr);
		as::Browser *browser = presenter->lastBrowser();
		ASSERT_NE(browser, nullptr);
		EXPECT_EQ(browser->currentFolder(), folder("vehicles"));
		EXPECT_EQ(browser->assetNames(), QStringList{"paint.mat"});
		EXPECT_EQ(browser->findChild<QSplitter *>()->sizes(), sizes);
	});
}

TEST_F(AssetPresenterStateTest, StateNamingAFolderThatIsGoneOpensTheDataFolder)
{
	withSettings([&](UserProjectSettings *user) {
		auto presenter = makePresenter();
		presenter->init(nullptr, user, nullptr);
		ASSERT_TRUE(presenter->lastBrowser()->setCurrentFolder("materials/old"));
		presenter->shutdown(user);
	});
	ASSERT_TRUE(assets->removeDir(project.path("materials/old")));

	withSettings([&](UserProjectSettings *user) {
		auto presenter = makePresenter();
		presenter->init(nullptr, user, nullptr);
		EXPECT_EQ(presenter->lastBrowser()->currentFolder(), folder(""));
	});
}

TEST_F(AssetPresenterStateTest, BrowsersClosedBeforeShutdownAreRemembered)
{
	withSettings([&](UserProjectSettings *user) {
		auto presenter = makePresenter();
		presenter->init(nullptr, user, nullptr);
		ASSERT_TRUE(presenter->lastBrowser()->setCurrentFolder("vehicles"));
		presenter->removeAllAssetBrowsers();
		presenter->shutdown(user);
	});
	withSettings([&](UserProjectSettings *user) {
		auto presenter = makePresenter();
		presenter->init(nullptr, user, nullptr);
		EXPECT_EQ(presenter->lastBrowser()->currentFolder(), folder("vehicles"));
	});
}

} // namespace
