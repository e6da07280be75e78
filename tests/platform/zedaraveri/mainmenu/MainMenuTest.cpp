#include "../LogLines.h"

#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/mainmenu/Constants.h>
#include <zedaraveri/mainmenu/MainMenu.h>
#include <zedaraveri/mainmenu/MainMenuInterface.h>
#include <zedaraveri/undo/Action.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/wm/WindowManager.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>

#include <QMainWindow>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace C = OrvantaEditor::Constants;

namespace
{

QStringList names(const QList<QAction *> &actions)
{
	QStringList result;
	for (QAction *action : actions)
		result.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
	return result;
}

class MainMenuTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		depr::gui.reset();
		mainWindow = std::make_unique<QMainWindow>();
		depr::gui.mainWindow = mainWindow.get();
		menu = new MainMenu(mainWindow.get());
		menu->init();
		mainWindow->setMenuBar(menu);
	}
	void TearDown() override
	{
		manager.reset();
		mainWindow.reset();
		depr::gui.reset();
	}

	// Records every argument-less signal of the window manager widget by name.
	std::map<QByteArray, int> emittedRequests(QAction *action)
	{
		wm::WindowManagerPrivate *d = depr::gui.windowManager;
		std::map<QByteArray, std::unique_ptr<QSignalSpy>> spies;
		const QMetaObject *meta = &wm::WindowManagerPrivate::staticMetaObject;
		for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
		{
			const QMetaMethod method = meta->method(i);
			if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0)
				spies[method.name()] = std::make_unique<QSignalSpy>(d, QByteArray("2" + method.methodSignature()).constData());
		}
		action->trigger();
		std::map<QByteArray, int> result;
		for (const auto &spy : spies)
		{
			if (spy.second->count() > 0)
				result[spy.first] = spy.second->count();
		}
		return result;
	}

	std::unique_ptr<QMainWindow> mainWindow;
	std::unique_ptr<OrvantaEditor::WindowManager> manager;
	MainMenu *menu = nullptr;
};

TEST_F(MainMenuTest, MenusInOrderFoundByTheirIds)
{
	QStringList ids;
	for (QAction *action : menu->actions())
		ids.append(action->menu()->objectName());
	EXPECT_EQ(ids, (QStringList{C::MM_FILE, C::MM_EDIT, C::MM_CREATE, C::MM_WINDOWS, C::MM_PACKAGES, C::MM_TOOLS,
		C::MM_HELP}));
	const std::map<QString, QString> titles = {{C::MM_FILE, "File"}, {C::MM_EDIT, "Edit"}, {C::MM_CREATE, "Create"},
		{C::MM_WINDOWS, "Windows"}, {C::MM_PACKAGES, "Packages"}, {C::MM_TOOLS, "Tools"}, {C::MM_HELP, "Help"}};
	for (const auto &t : titles)
	{
		QMenu *found = menu->findMenu(t.first);
		ASSERT_NE(found, nullptr) << t.first.toStdString();
		EXPECT_EQ(found->title(), t.second);
	}
	EXPECT_EQ(menu->findMenu(QStringLiteral("MM_NOTHING")), nullptr);
	EXPECT_EQ(menu->findMenu(QString()), nullptr);
	EXPECT_TRUE(menu->findMenu(C::MM_PACKAGES)->actions().isEmpty());
}

TEST_F(MainMenuTest, EntriesInTheirOrder)
{
	const std::map<QString, QStringList> expected = {
		{C::MM_FILE, {"saveWorld", "closeWorld", "-", "exit"}},
		{C::MM_EDIT, {"undo", "redo", "-", "toggleSettings"}},
		{C::MM_WINDOWS, {"addAssetBrowser", "toggleNodes", "addParameters", "toggleMaterials", "toggleProperties",
			"toggleConsole", "-", "addEditorViewport", "showEngineViewport", "-", "resetWindowsLayout"}},
		{C::MM_TOOLS, {"toggleAssembly", "toggleCleaner", "toggleContentProfiler", "toggleBatchRename",
			"toggleLightBaking", "toggleImpostorGrabber", "toggleRandomizer", "toggleVideoGrabber", "toggleTracker"}},
		{C::MM_HELP, {"openHelp", "toggleAbout"}},
	};
	for (const auto &e : expected)
		EXPECT_EQ(names(menu->findMenu(e.first)->actions()), e.second) << e.first.toStdString();
	menu->init(); // a second init adds nothing
	EXPECT_EQ(names(menu->findMenu(C::MM_HELP)->actions()), expected.at(C::MM_HELP));
	EXPECT_EQ(menu->actions().size(), 7);
}

TEST_F(MainMenuTest, EachWindowEntryEmitsItsWindowManagerRequestOnce)
{
	manager = std::make_unique<OrvantaEditor::WindowManager>();
	const struct
	{
		const char *entry;
		const char *text;
		const char *request;
	} rows[] = {
		{"toggleSettings", "Settings", "toggleSettings"},
		{"addAssetBrowser", "Asset Browser", "addAssetBrowser"},
		{"toggleNodes", "World Hierarchy", "toggleNodes"},
		{"addParameters", "Parameters", "addParameters"},
		{"toggleMaterials", "Materials", "toggleMaterials"},
		{"toggleProperties", "Properties", "toggleProperties"},
		{"toggleConsole", "Console", "toggleConsole"},
		{"addEditorViewport", "Editor Viewport", "addEditorViewport"},
		{"showEngineViewport", "Engine Viewport", "toggleEngineViewport"},
		{"resetWindowsLayout", "Reset Windows Layout", "resetWindowsLayout"},
		{"toggleAssembly", "Create Build", "toggleAssembly"},
		{"toggleCleaner", "Asset Cleaner", "toggleCleaner"},
		{"toggleContentProfiler", "Content Profiler", "toggleContentProfiler"},
		{"toggleBatchRename", "Batch Rename", "toggleBatchRename"},
		{"toggleLightBaking", "Light Baking", "toggleLightBaking"},
		{"toggleImpostorGrabber", "Impostor Creator", "toggleImpostorGrabber"},
		{"toggleRandomizer", "Randomizer", "toggleRandomizer"},
		{"toggleVideoGrabber", "Video Grabber", "toggleVideoGrabber"},
		{"toggleTracker", "Tracker", "toggleTracker"},
		{"openHelp", "Help", "openHelp"},
		{"toggleAbout", "About", "toggleAbout"},
	};
	for (const auto &row : rows)
	{
		SCOPED_TRACE(row.entry);
		QAction *action = menu->findAction(QString::fromLatin1(row.entry));
		ASSERT_NE(action, nullptr);
		EXPECT_EQ(action->text(), QString::fromLatin1(row.text));
		const std::map<QByteArray, int> emitted = emittedRequests(action);
		EXPECT_EQ(emitted, (std::map<QByteArray, int>{{row.request, 1}}));
	}
}

TEST_F(MainMenuTest, EntriesDoNothingWithoutAWindowManager)
{
	ASSERT_EQ(depr::gui.windowManager, nullptr);
	for (QAction *top : menu->actions())
	{
		for (QAction *action : top->menu()->actions())
		{
			if (action->objectName() != QLatin1String("exit"))
				action->trigger();
		}
	}
	SUCCEED();
}

TEST_F(MainMenuTest, RemoveItemTakesTheEntryOutOnce)
{
	QPointer<QAction> engineViewport = menu->findAction(QStringLiteral("showEngineViewport"));
	ASSERT_FALSE(engineViewport.isNull());
	EXPECT_TRUE(menu->removeItem(QStringLiteral("showEngineViewport")));
	EXPECT_EQ(menu->findAction(QStringLiteral("showEngineViewport")), nullptr);
	EXPECT_TRUE(engineViewport.isNull());
	EXPECT_FALSE(menu->findMenu(C::MM_WINDOWS)->actions().contains(engineViewport.data()));
	EXPECT_FALSE(menu->removeItem(QStringLiteral("showEngineViewport")));
	EXPECT_FALSE(menu->removeItem(QStringLiteral("noSuchEntry")));
	EXPECT_FALSE(menu->removeItem(QString()));
}

TEST_F(MainMenuTest, RemovingAnEntryMadeElsewhereLeavesItToItsOwner)
{
	QObject owner;
	auto *action = new QAction(QStringLiteral("Editor Plugin Manager"), &owner);
	action->setObjectName(QStringLiteral("pluginManager"));
	menu->findMenu(C::MM_WINDOWS)->addAction(action);
	QPointer<QAction> guard = action;
	EXPECT_TRUE(menu->removeItem(QStringLiteral("pluginManager")));
	EXPECT_FALSE(guard.isNull());
	EXPECT_FALSE(menu->findMenu(C::MM_WINDOWS)->actions().contains(action));
}

TEST_F(MainMenuTest, CreateMenuIsRefilledEachTimeItOpens)
{
	QMenu *create = menu->findMenu(C::MM_CREATE);
	int calls = 0;
	QObject::connect(menu, &MainMenu::fillNodeCreationMenu, [&](QMenu *target) {
		++calls;
		EXPECT_EQ(target, create);
		EXPECT_TRUE(target->actions().isEmpty());
		target->addAction(QStringLiteral("Node Dummy"));
	});
	emit create->aboutToShow();
	emit create->aboutToShow();
	EXPECT_EQ(calls, 2);
	EXPECT_EQ(create->actions().size(), 1);
}

TEST_F(MainMenuTest, InterfaceEnablesTheMenuAfterStartUpAndAddsEntries)
{
	MainMenuInterface menuInterface(menu, nullptr, menu);
	EXPECT_FALSE(menu->isEnabled());
	menuInterface.postInit();
	EXPECT_TRUE(menu->isEnabled());
	EXPECT_TRUE(menuInterface.isPostInitialized());

	QAction *added = menuInterface.addItem(C::MM_PACKAGES, QStringLiteral("Import Package"), QStringLiteral("importPackage"));
	ASSERT_NE(added, nullptr);
	EXPECT_EQ(names(menu->findMenu(C::MM_PACKAGES)->actions()), QStringList{"importPackage"});

	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	EXPECT_EQ(menuInterface.addItem(QStringLiteral("MM_NOTHING"), QStringLiteral("X"), QStringLiteral("x")), nullptr);
	EXPECT_EQ(menuInterface.addItem(C::MM_TOOLS, QStringLiteral("Again"), QStringLiteral("importPackage")), nullptr);
	EXPECT_EQ(menuInterface.addItem(C::MM_TOOLS, QStringLiteral("Nameless"), QString()), nullptr);
	EXPECT_EQ(errors.countStartingWith(QStringLiteral("MainMenuInterface: ")), 3);
	EXPECT_TRUE(menuInterface.removeItem(QStringLiteral("importPackage")));
	EXPECT_TRUE(menu->findMenu(C::MM_PACKAGES)->actions().isEmpty());
}

} // namespace

namespace
{

// A change with a name, as the node actions have.
class NamedAction : public OrvantaEditor::Action
{
public:
	explicit NamedAction(const QString &name) : name_(name) {}
	void apply() override {}
	void undo() override {}
	QString getName() const override { return name_; }

private:
	QString name_;
};

TEST(MainMenuUndo, UndoAndRedoFollowTheHistoryAndNameTheStep)
{
	OrvantaEditor::Undo history;
	QMainWindow window;
	auto *menu = new MainMenu(&window);
	menu->init();
	QAction *undo = menu->findAction(QStringLiteral("undo"));
	QAction *redo = menu->findAction(QStringLiteral("redo"));
	ASSERT_TRUE(undo && redo);
	EXPECT_EQ(undo->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
	EXPECT_EQ(redo->shortcuts(),
		(QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
	// Reached from the viewports and the hierarchy also when their docks float.
	EXPECT_EQ(undo->shortcutContext(), Qt::ApplicationShortcut);
	EXPECT_EQ(redo->shortcutContext(), Qt::ApplicationShortcut);

	struct Case
	{
		const char *name;
		std::function<void()> step;
		const char *undoText;
		const char *redoText;
	};
	const Case cases[] = {
		{"nothing done", [] {}, "Undo", "Redo"},
		{"a named step", [] { OrvantaEditor::Undo::apply(new NamedAction(QStringLiteral("Delete Nodes"))); },
			"Undo Delete Nodes", "Redo"},
		{"a second step", [] { OrvantaEditor::Undo::apply(new NamedAction(QStringLiteral("Move Nodes"))); },
			"Undo Move Nodes", "Redo"},
		{"undone", [] { OrvantaEditor::Undo::undo(); }, "Undo Delete Nodes", "Redo Move Nodes"},
		{"undone again", [] { OrvantaEditor::Undo::undo(); }, "Undo", "Redo Delete Nodes"},
		{"redone", [] { OrvantaEditor::Undo::redo(); }, "Undo Delete Nodes", "Redo Move Nodes"},
		{"forgotten", [] { OrvantaEditor::Undo::reset(); }, "Undo", "Redo"},
	};
	for (const Case &c : cases)
	{
		c.step();
		EXPECT_EQ(undo->text().toStdString(), c.undoText) << c.name;
		EXPECT_EQ(redo->text().toStdString(), c.redoText) << c.name;
		EXPECT_EQ(undo->isEnabled(), QString::fromLatin1(c.undoText) != QLatin1String("Undo")) << c.name;
		EXPECT_EQ(redo->isEnabled(), QString::fromLatin1(c.redoText) != QLatin1String("Redo")) << c.name;
	}

	// The shortcut reaches the history.
	OrvantaEditor::Undo::apply(new NamedAction(QStringLiteral("Create Nodes")));
	undo->trigger();
	EXPECT_FALSE(OrvantaEditor::Undo::canUndo());
	EXPECT_EQ(redo->text(), QStringLiteral("Redo Create Nodes"));
}

} // namespace
