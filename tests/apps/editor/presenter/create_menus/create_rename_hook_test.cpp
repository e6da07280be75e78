#include "CreateMenusProject.h"
#include "LogLines.h"

#include <zedaraveri/as_ui/AssetCreateMenuContext.h>
#include <zedaraveri/as_ui/AssetCreatorRegistry.h>
#include <zedaraveri/as_ui/Browser.h>
#include <zedaraveri/as_ui/MenuBase.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <vector>

using OrvantaEditor::AssetCreateMenuContext;
using OrvantaEditor::AssetCreatorRegistry;
using OrvantaEditor::MenuBase;

namespace
{

const int waitMs = 10000;

// A second view of the browser's list that records the renames asked of it.
class RecordingView : public QListView
{
public:
	std::vector<Orvanta::OGUID> renamed;

protected:
	bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override
	{
		// Browser::edit asks with every trigger; the view's own triggers (clicks, keys) do not count here.
		if (trigger != AllEditTriggers)
			return QListView::edit(index, trigger, event);
		renamed.push_back(index.data(as::Browser::GUID_ROLE).value<Orvanta::OGUID>());
		return false;
	}
};

// Takes the test's extenders out of the process-wide registry, also when the test stops half-way.
struct Registrations
{
	~Registrations()
	{
		for (const AssetCreatorRegistry::Handle &handle : handles)
			AssetCreatorRegistry::removeAssetCreateMenuExtender(handle);
	}
	std::vector<AssetCreatorRegistry::Handle> handles;
};

QAction *findAction(QMenu *menu, const QString &path)
{
	const QStringList parts = path.split(QLatin1Char('/'));
	for (QAction *action : menu->actions())
	{
		if (action->text() != parts.first())
			continue;
		if (parts.size() == 1)
			return action;
		return action->menu() ? findAction(action->menu(), parts.mid(1).join(QLatin1Char('/'))) : nullptr;
	}
	return nullptr;
}

class RenameHook : public CreateMenusProject
{
protected:
	void SetUp() override
	{
		CreateMenusProject::SetUp();
		folder = newFolder("levels");
		first = properties->createProperty(folder);
		second = properties->createProperty(folder);
		ASSERT_FALSE(first.isEmpty());
		ASSERT_FALSE(second.isEmpty());
		browser = std::make_unique<as::Browser>(assets.get(), nullptr, nullptr);
		ASSERT_TRUE(browser->setCurrentFolder(folder));
		view.setModel(browser->assetsView()->model());
	}
	void TearDown() override
	{
		browser.reset();
		CreateMenusProject::TearDown();
	}

	// Fills a "Create" menu as the asset presenter does, then hooks it to the view.
	void fill(QMenu *create)
	{
		auto model = std::make_shared<MenuBase>();
		auto context = std::make_shared<AssetCreateMenuContext>(folder);
		model->attach(context);
		const OrvantaEditor::CreateAssetTargets t = targets();
		OrvantaEditor::fill_create_material_menu(model.get(), context.get(), t);
		OrvantaEditor::fill_create_code_menu(model.get(), context.get(), t);
		OrvantaEditor::fill_create_landscape_menu(model.get(), context.get(), t);
		OrvantaEditor::fill_create_world_menu(model.get(), context.get(), t);
		MenuBase::populate(model, create);
		OrvantaEditor::connect_create_rename_hook(create, &view);
	}

	// Triggers the entry and waits until the browser listed what it made and the hook had its turn.
	void triggerAndWaitForRefresh(QMenu *create, const QString &path)
	{
		QAction *action = findAction(create, path);
		ASSERT_NE(action, nullptr) << path.toStdString();
		QSignalSpy refreshed(browser.get(), &as::Browser::refreshed);
		action->trigger();
		EXPECT_TRUE(browser->isRebuildPending()) << path.toStdString();
		ASSERT_TRUE(QTest::qWaitFor([&] { return refreshed.count() > 0; }, waitMs)) << path.toStdString();
		EXPECT_FALSE(browser->isRebuildPending());
		waitForQueuedWork();
	}

	// Lets every timer and event already queued run first, so a rename that would come has come.
	void waitForQueuedWork()
	{
		bool done = false;
		QTimer::singleShot(0, browser.get(), [this, &done] {
			QMetaObject::invokeMethod(browser.get(), [&done] { done = true; }, Qt::QueuedConnection);
		});
		ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, waitMs));
	}

	QString folder;
	Orvanta::OGUID first;
	Orvanta::OGUID second;
	std::unique_ptr<as::Browser> browser;
	RecordingView view;
};

TEST_F(RenameHook, TheSingleSelectedAssetIsRenamedAfterAnEntryThatCreatesAFile)
{
	struct Case
	{
		QString path;
		Orvanta::Vector<Orvanta::OGUID> selected;
		bool renamed;
	};
	Orvanta::Vector<Orvanta::OGUID> none, one, two;
	one.append(first);
	two.append(first);
	two.append(second);
	const Case cases[] = {
		{"Create World", one, true},
		{"Create World", none, false},
		{"Create World", two, false},
		{"Create Code/OSC", one, true},
		{"Create Landscape Layer Map", one, true},
		{"Create Material/Material Graph", one, true},
		{"Create Material/Material Subgraph", one, true},
		{"Create Code/Property", one, false},
		{"Create Code/Shader/Vertex", one, false},
		{"Create Material/Inherit From Base Material", one, false},
	};
	for (const Case &c : cases)
	{
		QMenu contextMenu(browser->assetsView());
		QMenu *create = contextMenu.addMenu(QStringLiteral("Create"));
		fill(create);
		browser->selectGUIDs(c.selected);
		ASSERT_EQ(browser->selectedSourceIndexes().size(), c.selected.size()) << c.path.toStdString();
		view.renamed.clear();

		triggerAndWaitForRefresh(create, c.path);
		EXPECT_EQ(view.renamed, c.renamed ? std::vector<Orvanta::OGUID>{first} : std::vector<Orvanta::OGUID>{})
			<< c.path.toStdString() << " with " << c.selected.size() << " selected";
	}
}

TEST_F(RenameHook, MnemonicsDoNotHideTheEntry)
{
	QMenu contextMenu(browser->assetsView());
	QMenu *create = contextMenu.addMenu(QStringLiteral("Create"));
	fill(create);
	Orvanta::Vector<Orvanta::OGUID> one;
	one.append(second);
	browser->selectGUIDs(one);

	// An entry that creates nothing leaves no rebuild to wait for: the rename comes at once.
	create->addAction(QStringLiteral("Create &World"))->trigger();
	ASSERT_TRUE(QTest::qWaitFor([&] { return !view.renamed.empty(); }, waitMs));
	EXPECT_EQ(view.renamed, std::vector<Orvanta::OGUID>{second});
}

TEST_F(RenameHook, AMenuFilledTwiceRenamesOnce)
{
	QMenu contextMenu(browser->assetsView());
	QMenu *create = contextMenu.addMenu(QStringLiteral("Create"));
	fill(create);
	fill(create);
	Orvanta::Vector<Orvanta::OGUID> one;
	one.append(first);
	browser->selectGUIDs(one);

	triggerAndWaitForRefresh(create, "Create World");
	EXPECT_EQ(view.renamed, std::vector<Orvanta::OGUID>{first});
}

TEST_F(RenameHook, AMenuOutsideABrowserIsLeftAlone)
{
	QMenu loose;
	QMenu *create = loose.addMenu(QStringLiteral("Create"));
	auto model = std::make_shared<MenuBase>();
	auto context = std::make_shared<AssetCreateMenuContext>(folder);
	model->attach(context);
	OrvantaEditor::fill_create_world_menu(model.get(), context.get(), targets());
	MenuBase::populate(model, create);
	{
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		OrvantaEditor::connect_create_rename_hook(create, &view);
		EXPECT_EQ(warnings.countStartingWith("The \"Create\" menu is not inside an asset browser"), 1);
		EXPECT_EQ(warnings.lines().size(), 1);
	}
	Orvanta::Vector<Orvanta::OGUID> one;
	one.append(first);
	browser->selectGUIDs(one);
	triggerAndWaitForRefresh(create, "Create World");
	EXPECT_TRUE(view.renamed.empty());
	EXPECT_TRUE(project.exists("levels/NewWorld.world"));
}

// As in the editor: the asset presenter builds the browser's context menu from the registry, the new
// world becomes the selection, and the browser's own list opens its name for editing.
TEST_F(CreateMenusProject, NewWorldIsRenamedInTheBrowserThatCreatedIt)
{
	OrvantaEditor::Selection selection;
	as::Presenter presenter(assets.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
		project.root().toUtf8().constData());
	presenter.init(nullptr, nullptr, nullptr);
	as::Browser *browser = presenter.lastBrowser();
	ASSERT_NE(browser, nullptr);
	const QString folder = newFolder("levels");
	ASSERT_TRUE(browser->setCurrentFolder(folder));
	browser->show();

	Registrations registrations;
	registrations.handles.push_back(AssetCreatorRegistry::addAssetCreateMenuExtender(
		[this](MenuBase *menu, AssetCreateMenuContext *context) {
			OrvantaEditor::fill_create_world_menu(menu, context, targets());
		}));
	QObject::connect(&presenter, &as::Presenter::fillAssetCreateMenu,
		[](const QString &, QMenu *menu, QAbstractItemView *view) {
			OrvantaEditor::connect_create_rename_hook(menu, view);
		});

	QMenu contextMenu(browser->assetsView());
	browser->fillContextMenu(&contextMenu, folder);
	QAction *action = findAction(&contextMenu, "Create/Create World");
	ASSERT_NE(action, nullptr);
	action->trigger();

	QListView *list = browser->assetsView();
	ASSERT_TRUE(QTest::qWaitFor([list] { return list->findChild<QLineEdit *>() != nullptr; }, waitMs));
	EXPECT_EQ(list->findChild<QLineEdit *>()->text(), QStringLiteral("NewWorld.world"));
}

} // namespace
