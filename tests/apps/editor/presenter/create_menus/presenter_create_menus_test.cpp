#include "PresenterFixture.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as_ui/AssetCreateMenuContext.h>
#include <zedaraveri/as_ui/AssetCreatorRegistry.h>
#include <zedaraveri/as_ui/Browser.h>
#include <zedaraveri/as_ui/MenuBase.h>
#include <zedaraveri/as_ui/Presenter.h>

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTest>

using OrvantaEditor::MenuBase;

namespace
{

using PresenterCreateMenus = PresenterFixture;

QAction *findAction(QMenu *menu, const QString &title)
{
	for (QAction *action : menu->actions())
		if (action->text() == title)
			return action;
	return nullptr;
}

TEST_F(PresenterCreateMenus, TheEditorsCreateMenuOffersTheFourKindsAndRenamesANewWorld)
{
	ASSERT_TRUE(start());
	ASSERT_EQ(presenter->create_menu_extenders().size(), 4u);

	// The registry runs the extenders in the order the presenter registered them.
	MenuBase menu;
	OrvantaEditor::AssetCreateMenuContext context(data_path);
	OrvantaEditor::AssetCreatorRegistry::fillMenu(&menu, &context);
	QStringList titles;
	for (const MenuBase::Entry &entry : menu.entries())
		titles.append(entry.menu ? entry.menu->title() : entry.item->title());
	EXPECT_EQ(titles, (QStringList{"Create Material", "Create Code", "Create Landscape Layer Map", "Create World"}));

	as::Browser *browser = presenter->asset_presenter()->lastBrowser();
	ASSERT_NE(browser, nullptr);
	browser->show();
	QMenu contextMenu(browser->assetsView());
	browser->fillContextMenu(&contextMenu, browser->currentFolder());
	QAction *create = findAction(&contextMenu, "Create");
	ASSERT_TRUE(create && create->menu());
	QAction *world = findAction(create->menu(), "Create World");
	ASSERT_NE(world, nullptr);
	world->trigger();

	const as::Asset created = presenter->asset_manager()->asset(browser->currentFolder() + "/NewWorld.world");
	EXPECT_EQ(created.type(), as::ASSET_TYPE_WORLD);
	QListView *list = browser->assetsView();
	ASSERT_TRUE(QTest::qWaitFor([list] { return list->findChild<QLineEdit *>() != nullptr; }, 10000));
	EXPECT_EQ(list->findChild<QLineEdit *>()->text(), QStringLiteral("NewWorld.world"));
}

} // namespace
