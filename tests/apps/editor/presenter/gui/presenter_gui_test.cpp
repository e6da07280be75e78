#include "PresenterFixture.h"

#include "about/AboutWindow.h"
#include "build_tool/Presenter.h"
#include "build_tool/ui/Window.h"
#include "cleaner/ui/CleanerWindow.h"
#include "content_profiler/Window.h"
#include "help/HelpWindow.h"
#include "presenter/DefenderFolders.h"
#include "presenter/PostInitSteps.h"
#include "tools/impostor_grabber/ImpostorGrabberWindow.h"
#include "tracker/Tracker.h"

#include <packages/addon/Presenter.h>

#include <Orvanta/Log.h>
#include <Orvanta/WindowManager.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/NotifyWidget.h>
#include <zedaraveri/EditorSection.h>
#include <zedaraveri/PluginManager.h>
#include <zedaraveri/SystemProxyQt.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/mainmenu/Constants.h>
#include <zedaraveri/mainmenu/MainMenu.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/materialgraph/UIMatGraphManager.h>
#include <zedaraveri/plugins/PluginPresenter.h>
#include <zedaraveri/prop/Presenter.h>
#include <zedaraveri/renamer/Presenter.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/settingswindow/SettingsWindow.h>
#include <zedaraveri/sh/ShortcutManager.h>
#include "tools/impostor_grabber/ImpostorGrabberWindow.h"
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/undo/FunctionAction.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/wm/WindowManager.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>
#include <zedaraveri/world/Presenter.h>

#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/World.h>

#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QMenu>
#include <QToolTip>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace
{

using Presenter = OrvantaEditor::Presenter;
using WM = OrvantaEditor::WindowManager;

const char kWorldGuid[] = "00000001000000020000000300000004000000aa";

Orvanta::OGUID guid_of(const char *text)
{
	Orvanta::OGUID guid;
	guid.setString(text);
	return guid;
}

class PresenterGuiTest : public PresenterFixture
{
protected:
	void SetUp() override
	{
		PresenterFixture::SetUp();
		// A world and a material with fixed GUIDs, so start-up settings can name them.
		write_empty_world(kWorldGuid);
	}

	void run_logic_update() { depr::g.editorLogic->update(); }

	// A second start on the same project and Editor.ini, as after quitting the editor.
	bool restart()
	{
		settings = std::make_unique<EditorSettings>(folder.file(QStringLiteral("config/Editor.ini")));
		window = std::make_unique<View>(nullptr);
		presenter = std::make_unique<Presenter>(qApp, window.get(), settings.get());
		return start();
	}
};

TEST_F(PresenterGuiTest, RegistersEveryWindowWithItsAreaAndFillsThePackagesMenu)
{
	ASSERT_TRUE(start());
	wm::WindowManagerPrivate *wm = depr::gui.windowManager;
	ASSERT_NE(wm, nullptr);
	EXPECT_EQ(window->centralWidget(), wm);

	EXPECT_EQ(wm->areaType(presenter->console()), WM::BottomArea);
	const std::pair<const char *, QWidget *> tool_windows[] = {
		{"settings", static_cast<QWidget *>(depr::gui.settingsWindow)},
		{"impostors", static_cast<QWidget *>(depr::gui.impostorWindow)},
		{"light baking", depr::gui.lightBakingWidget},
		{"cleaner", presenter->cleaner_window()},
		{"build", presenter->build_presenter()->window()},
	};
	for (const auto &row : tool_windows)
	{
		ASSERT_NE(row.second, nullptr) << row.first;
		EXPECT_EQ(wm->areaType(row.second), WM::ToolArea) << row.first;
		EXPECT_FALSE(WM::isVisible(row.second)) << row.first << " waits to be asked for";
	}

	QMenu *packages = presenter->main_menu()->findMenu(QString::fromLatin1(OrvantaEditor::Constants::MM_PACKAGES));
	ASSERT_NE(packages, nullptr);
	QStringList texts;
	for (QAction *action : packages->actions())
		texts.append(action->text());
	ASSERT_GE(texts.size(), 3);
	EXPECT_EQ(texts.mid(texts.size() - 3),
		(QStringList{"Import Package", "Export Package", "Trovehall Package History"}));

	// Without C# support the engine viewport entry stays.
	EXPECT_NE(presenter->main_menu()->findAction(QStringLiteral("showEngineViewport")), nullptr);
	EXPECT_EQ(presenter->create_menu_extenders().size(), 4u);
	EXPECT_EQ(window->menuBar(), presenter->main_menu());

	const int gui = line_index("---- OrvantaEditor GUI Components ----");
	const int gui_done = line_index("OrvantaEditor GUI Components initialization:", gui);
	const int plugins = line_index("---- OrvantaEditor Plugins ----", gui_done);
	EXPECT_NE(gui, -1);
	EXPECT_NE(gui_done, -1);
	EXPECT_NE(plugins, -1);
}

TEST_F(PresenterGuiTest, ToggleSlotsShowAndHideTheirWindow)
{
	ASSERT_TRUE(start());
	struct Row
	{
		const char *name;
		void (Presenter::*slot)();
		std::function<bool()> visible;
	};
	Presenter *p = presenter.get();
	auto by_wm = [](QWidget *w) { return [w] { return WM::isVisible(w); }; };
	const Row rows[] = {
		{"settings", &Presenter::toggleSettings, by_wm(static_cast<QWidget *>(depr::gui.settingsWindow))},
		{"nodes", &Presenter::toggleNodes, [p] { return p->world_presenter()->isWindowVisible(); }},
		{"materials", &Presenter::toggleMaterials, [p] { return p->material_presenter()->isWindowVisible(); }},
		{"properties", &Presenter::toggleProperties, [p] { return p->property_presenter()->isWindowVisible(); }},
		{"console", &Presenter::toggleConsole, by_wm(presenter->console())},
		{"impostors", &Presenter::toggleImpostorGrabber, by_wm(static_cast<QWidget *>(depr::gui.impostorWindow))},
		{"batch rename", &Presenter::toggleBatchRename, [p] { return p->batch_renamer()->isBatchRenamerVisible(); }},
		{"light baking", &Presenter::toggleLightBaking, by_wm(depr::gui.lightBakingWidget)},
		{"about", &Presenter::toggleAbout, [p] { return p->about_window()->isVisible(); }},
		{"tracker", &Presenter::toggleTracker, [p] { return p->tracker()->isWindowVisible(); }},
		{"cleaner", &Presenter::toggleCleaner, by_wm(presenter->cleaner_window())},
	};
	for (const Row &row : rows)
	{
		const bool before = row.visible();
		(p->*row.slot)();
		EXPECT_NE(row.visible(), before) << row.name;
		(p->*row.slot)();
		EXPECT_EQ(row.visible(), before) << row.name;
	}
	p->toggleQuillmark(); // has nothing to do
}

TEST_F(PresenterGuiTest, EditorViewportSlotsClearTheProxyGuardOnlyDuringTheCall)
{
	ASSERT_TRUE(start());
	ViewportManager *viewports = depr::gui.viewportManager;
	ASSERT_NE(viewports, nullptr);
	bool guard_during_call = true;
	QObject::connect(viewports, &ViewportManager::viewportCreated, viewports,
		[&] { guard_during_call = presenter->system_proxy()->guardFlag(); });
	const int scenes = viewports->getSceneNames().size();
	presenter->addEditorViewport();
	EXPECT_EQ(viewports->getSceneNames().size(), scenes + 1);
	EXPECT_FALSE(guard_during_call);
	EXPECT_TRUE(presenter->system_proxy()->guardFlag());

	// The engine's own window: hidden at start-up, shown and hidden by the menu's slot.
	Orvanta::EngineWindow *engine_window = Orvanta::WindowManager::getMainWindow();
	ASSERT_NE(engine_window, nullptr);
	auto *window = dynamic_cast<QWidget *>(engine_window);
	ASSERT_NE(window, nullptr);
	EXPECT_FALSE(window->isVisible());
	presenter->toggleEngineViewport();
	EXPECT_TRUE(window->isVisible());
	EXPECT_TRUE(presenter->system_proxy()->guardFlag());
	presenter->toggleEngineViewport();
	EXPECT_FALSE(window->isVisible());
}

TEST_F(PresenterGuiTest, OpenHelpShowsTheWindowAndIgnoresAClosedOne)
{
	HelpWindow(settings.get(), nullptr).setShowAtStartup(false);
	ASSERT_TRUE(start());
	HelpWindow *help = presenter->help_window();
	ASSERT_NE(help, nullptr);
	EXPECT_FALSE(help->isVisible()) << "not shown at start-up when switched off";
	presenter->openHelp();
	EXPECT_TRUE(help->isVisible());
	delete help;
	presenter->openHelp(); // nothing left to show
	EXPECT_EQ(presenter->help_window(), nullptr);
}

TEST_F(PresenterGuiTest, PrecompileButtonFollowsTheOptionWithoutWritingItBack)
{
	ASSERT_TRUE(start());
	QToolButton *button = presenter->precompile_button();
	ASSERT_NE(button, nullptr);
	EditorSection *editor = settings->editor();
	EXPECT_EQ(button->isChecked(), editor->getForcePrecompilation());

	QSignalSpy toggled(button, &QToolButton::toggled);
	editor->setForcePrecompilation(!button->isChecked());
	run_logic_update();
	EXPECT_EQ(button->isChecked(), editor->getForcePrecompilation());
	EXPECT_EQ(toggled.count(), 0);

	button->toggle();
	EXPECT_EQ(editor->getForcePrecompilation(), button->isChecked());
}

TEST_F(PresenterGuiTest, PluginUnloadClearsUndoAndSelectionAndTheHistoryOpensThePluginDialog)
{
	OrvantaEditor::PluginManager plugins(nullptr);
	ASSERT_TRUE(start());

	OrvantaEditor::Undo::begin();
	OrvantaEditor::Undo::apply(new OrvantaEditor::FunctionAction([] {}, [] {}, false));
	ASSERT_TRUE(OrvantaEditor::Undo::commit());
	ASSERT_TRUE(OrvantaEditor::Undo::canUndo());
	OrvantaEditor::Selection::setSelector(
		OrvantaEditor::SelectorGUIDs::createMaterialsSelector({Orvanta::OGUID(1, 2, 3, 4, 5)}));
	ASSERT_FALSE(OrvantaEditor::Selection::isEmpty());

	emit plugins.aboutToBeUnloadedPlugin(QStringLiteral("libgone.so"));
	EXPECT_FALSE(OrvantaEditor::Undo::canUndo());
	EXPECT_TRUE(OrvantaEditor::Selection::isEmpty());

	emit presenter->addon_presenter()->showPlugin();
	ASSERT_NE(presenter->plugin_presenter()->dialog(), nullptr);
	EXPECT_TRUE(presenter->plugin_presenter()->dialog()->isVisible());
	presenter->plugin_presenter()->dialog()->hide();
}

TEST_F(PresenterGuiTest, TheTrackerFollowsTheHoveredViewportAndHoldsOffRectanglesAndViewportKeys)
{
	ASSERT_TRUE(start());
	ViewportManager *viewports = depr::gui.viewportManager;
	Tracker *tracker = presenter->tracker();
	const QVector<ViewportWindowScene *> scenes = viewports->getScenes(true);
	ASSERT_FALSE(scenes.isEmpty());
	ViewportWindowScene *scene = scenes.first();

	emit viewports->lastHoveredChanged(scene);
	EXPECT_EQ(tracker->viewport(), scene);

	emit tracker->manipulatorPressed();
	EXPECT_FALSE(viewports->isRectangleEnabled());
	emit tracker->manipulatorReleased();
	EXPECT_TRUE(viewports->isRectangleEnabled());

	viewports->setInputActive(scene);
	ASSERT_TRUE(scene->isInputActive());
	QFocusEvent focus(QEvent::FocusIn);
	QCoreApplication::sendEvent(tracker, &focus);
	EXPECT_FALSE(scene->isInputActive());
}

TEST_F(PresenterGuiTest, MaterialGraphPauseHookPausesTheViewports)
{
	ASSERT_TRUE(start());
	ViewportManager *viewports = depr::gui.viewportManager;
	auto *graphs = MaterialEditor::UIMatGraphManager::get();
	graphs->setRenderingPaused(true);
	EXPECT_TRUE(viewports->isPaused());
	graphs->setRenderingPaused(false);
	EXPECT_FALSE(viewports->isPaused());
}

TEST_F(PresenterGuiTest, BuildToolAssetsAreKeptOutOfTheCleanersUnusedList)
{
	ASSERT_TRUE(start());
	build::Presenter *build = presenter->build_presenter();
	cleaner::CleanerWindow *cleaner = presenter->cleaner_window();
	as::AssetManager *assets = presenter->asset_manager();
	const Orvanta::OGUID world = assets->asset(QStringLiteral("worlds/empty.world")).guid();
	ASSERT_FALSE(world.isEmpty());
	const Orvanta::OGUID unknown(9, 9, 9, 9, 9);

	struct Row
	{
		const char *name;
		Orvanta::OGUID world, banner, icon;
		Orvanta::Vector<Orvanta::OGUID> used;
	};
	const Row rows[] = {
		{"asset GUID as is", world, {}, {}, {world}},
		{"unknown GUID unchanged", {}, unknown, {}, {unknown}},
		{"nothing chosen", {}, {}, {}, {}},
	};
	build::Window *build_window = build->window();
	for (const Row &row : rows)
	{
		emit build_window->startWorldChanged(row.world);
		emit build_window->bannerChanged(row.banner);
		emit build_window->appIconChanged(row.icon);
		for (const Orvanta::OGUID &guid : {world, unknown})
			EXPECT_EQ(cleaner->isUsedExternally(guid), row.used.contains(guid)) << row.name;
	}

	// A build without C# support never marks the C# build dirty.
	emit build->buildFinished(true);
	EXPECT_FALSE(depr::g.csManager->isBuildDirty());
}

TEST_F(PresenterGuiTest, LayoutAndLastWorldSurviveARestart)
{
	ASSERT_TRUE(start());
	// First start: the default layout, console open.
	EXPECT_TRUE(WM::isVisible(presenter->console()));
	presenter->toggleConsole();
	ASSERT_FALSE(WM::isVisible(presenter->console()));
	const Orvanta::OGUID world = guid_of(kWorldGuid);
	ASSERT_TRUE(depr::g.worldControls->openWorld(world));
	settings->editor()->setReopenWorld(true);
	presenter->save_window_state();
	stop();

	ASSERT_TRUE(restart());
	EXPECT_FALSE(WM::isVisible(presenter->console()));
	EXPECT_EQ(depr::g.worldControls->getWorldAssetGUID(), world);
	EXPECT_FALSE(settings->editor()->getReopenWorld()) << "the request is a one-shot";
}

// A tool window exists from start-up but builds its widgets when first shown; one that the restored
// layout shows is built as the editor starts.
TEST_F(PresenterGuiTest, ToolWindowsAreBuiltWhenFirstShown)
{
	const auto built = [](QWidget *tool) { return !tool->findChildren<QWidget *>().isEmpty(); };
	ASSERT_TRUE(start());
	const std::pair<const char *, QWidget *> tools[] = {
		{"cleaner", presenter->cleaner_window()},
		{"profiler", presenter->profiler_window()},
		{"build", presenter->build_presenter()->window()},
		{"impostors", depr::gui.impostorWindow},
		{"about", presenter->about_window()},
	};
	for (const auto &tool : tools)
	{
		ASSERT_NE(tool.second, nullptr) << tool.first;
		EXPECT_FALSE(built(tool.second)) << tool.first;
	}
	presenter->toggleCleaner();
	ASSERT_TRUE(WM::isVisible(presenter->cleaner_window()));
	EXPECT_TRUE(built(presenter->cleaner_window()));
	EXPECT_TRUE(presenter->cleaner_window()->tabs()->isVisible());
	EXPECT_FALSE(built(presenter->profiler_window()));
	presenter->save_window_state();
	stop();

	ASSERT_TRUE(restart());
	ASSERT_TRUE(WM::isVisible(presenter->cleaner_window()));
	EXPECT_TRUE(built(presenter->cleaner_window()));
	EXPECT_TRUE(presenter->cleaner_window()->tabs()->isVisible());
	EXPECT_FALSE(built(presenter->profiler_window()));
	EXPECT_FALSE(built(presenter->build_presenter()->window()));
}

TEST_F(PresenterGuiTest, ResetLayoutLeavesOneAssetBrowserAndOneViewport)
{
	ASSERT_TRUE(start());
	presenter->addAssetBrowser();
	presenter->addAssetBrowser();
	presenter->addEditorViewport();
	ASSERT_GE(presenter->asset_presenter()->browsers().size(), 3);
	presenter->resetWindowsLayout();
	EXPECT_EQ(presenter->asset_presenter()->browsers().size(), 1);
	EXPECT_EQ(depr::gui.viewportManager->getScenes(true).size(), 1);
}

TEST_F(PresenterGuiTest, ToolTipsFollowTheSwitchAndShowShortcuts)
{
	ASSERT_TRUE(start());
	sh::ShortcutManager *shortcuts = depr::g.shortcutManager;
	ASSERT_NE(shortcuts, nullptr);
	ASSERT_FALSE(shortcuts->getControlNames().isEmpty());
	const QString control = shortcuts->getControlNames().first();

	QWidget plain(window.get());
	plain.setToolTip(QStringLiteral("Plain words"));
	QWidget with_shortcut(window.get());
	with_shortcut.setToolTip(QStringLiteral("Save ({{%1}})").arg(control));
	QWidget silent(window.get());

	auto hover = [](QObject *target) {
		QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), QPoint(10, 10));
		qApp->notify(target, &event);
	};
	// In this order: a tip, once shown, only goes away on a timer, so the rows that expect none
	// come first.
	struct Row
	{
		const char *name;
		bool tips_on;
		QObject *target;
		QString expected; // empty: no tip
	};
	const Row rows[] = {
		{"no text at all", true, &silent, QString()},
		{"switched off", false, &with_shortcut, QString()},
		{"no placeholder is left to Qt", true, &plain, QStringLiteral("Plain words")},
		{"placeholder replaced", true, &with_shortcut,
			QStringLiteral("Save (%1)").arg(shortcuts->getShortcutText(control))},
	};
	for (const Row &row : rows)
	{
		settings->editor()->setShowTooltips(row.tips_on);
		hover(row.target);
		if (row.expected.isEmpty())
			EXPECT_FALSE(QToolTip::isVisible()) << row.name;
		else
			EXPECT_EQ(QToolTip::text(), row.expected) << row.name;
	}
	QToolTip::hideText();
}

TEST_F(PresenterGuiTest, AMissingWindowsMenuStillUnhooksPluginsSafely)
{
	OrvantaEditor::PluginManager plugins(nullptr);
	// The windows menu goes away between the GUI phase and the plug-in phase.
	const int listener = Orvanta::Log::addListener([this](Orvanta::Log::Level, const char *text) {
		if (std::string(text).find("GUI Components initialization") == std::string::npos)
			return;
		delete presenter->main_menu()->findMenu(QString::fromLatin1(OrvantaEditor::Constants::MM_WINDOWS));
	});
	ASSERT_TRUE(start());
	Orvanta::Log::removeListener(listener);
	EXPECT_NE(line_index("SOFT ASSERT: \"menu\""), -1);

	OrvantaEditor::Selection::setSelector(
		OrvantaEditor::SelectorGUIDs::createMaterialsSelector({Orvanta::OGUID(1, 2, 3, 4, 5)}));
	emit plugins.aboutToBeUnloadedPlugin(QStringLiteral("libgone.so"));
	EXPECT_TRUE(OrvantaEditor::Selection::isEmpty());
}

TEST(PostInitSteps, WorldToReopen)
{
	const Orvanta::OGUID world = guid_of(kWorldGuid);
	const QString world_text = QStringLiteral("guid://") + kWorldGuid;
	const QString material_text = QStringLiteral("guid://00000001000000020000000300000004000000bb");
	auto type_of = [world](const Orvanta::OGUID &guid) { return guid == world ? 18 : 4; };
	struct Row
	{
		bool requested;
		QString text;
		bool loaded;
		bool opens;
	};
	const Row rows[] = {
		{false, world_text, false, false},
		{true, QString(), false, false},
		{true, QStringLiteral("not a guid"), false, false},
		{true, material_text, false, false},
		{true, world_text, true, false},
		{true, world_text, false, true},
	};
	for (const Row &row : rows)
	{
		const Orvanta::OGUID got = OrvantaEditor::world_to_reopen(row.requested, row.text, row.loaded, type_of);
		EXPECT_EQ(got, row.opens ? world : Orvanta::OGUID()) << qPrintable(row.text) << row.requested << row.loaded;
	}
}

TEST(PostInitSteps, TerrainCacheFallsBackToTheDefaultFolder)
{
	TempFolder folder;
	qputenv("XDG_CACHE_HOME", folder.file(QStringLiteral("cache")).toUtf8());
	EditorSettings settings(folder.file(QStringLiteral("Editor.ini")));
	EditorSection *editor = settings.editor();
	const QString blocked = folder.write(QStringLiteral("blocker"), "a file, not a folder") + QStringLiteral("/terrain/");

	editor->setUserTerrainCacheDir(folder.file(QStringLiteral("terrain/")));
	OrvantaEditor::check_terrain_cache_folder(editor);
	EXPECT_EQ(editor->getEditorTerrainCacheDir(), folder.file(QStringLiteral("terrain/")));

	editor->setUserTerrainCacheDir(blocked);
	OrvantaEditor::check_terrain_cache_folder(editor);
	EXPECT_EQ(editor->getEditorTerrainCacheDir(), EditorSection::getDefaultCacheDirectory());

	// Neither folder can be written: the setting stays as it was.
	qputenv("XDG_CACHE_HOME", (folder.file(QStringLiteral("blocker")) + QStringLiteral("/cache")).toUtf8());
	editor->setUserTerrainCacheDir(blocked);
	OrvantaEditor::check_terrain_cache_folder(editor);
	EXPECT_EQ(editor->getEditorTerrainCacheDir(), blocked);
}

TEST(PostInitSteps, DefenderFoldersSkipADataFolderInsideTheProject)
{
	EXPECT_EQ(OrvantaEditor::defender_folders("/p/game/", "/p/game/data/", {"/m/one/", "/m/two/"}),
		(QStringList{"/p/game/", "/m/one/", "/m/two/"}));
	EXPECT_EQ(OrvantaEditor::defender_folders("/p/game/", "/d/data/", {}), (QStringList{"/p/game/", "/d/data/"}));
}

} // namespace

namespace
{

TEST_F(PresenterGuiTest, BatchRenameOfSelectedNodesIsOneUndoStep)
{
	const char orchard_guid[] = "00000001000000020000000300000004000000ab";
	folder.write(QStringLiteral("project/data/worlds/orchard.world"), R"({"format": 1, "nodes": [
		{"id": 1, "name": "apple", "type": "dummy", "children": [2]},
		{"id": 2, "name": "pear", "type": "dummy"},
		{"id": 3, "name": "plum", "type": "dummy"},
		{"id": 4, "name": "fence", "type": "dummy"}]})");
	folder.write(QStringLiteral("project/data/worlds/orchard.world.meta"),
		QStringLiteral(R"({"format": 1, "version": "3.4.0.2", "guid": "%1", "type": 18, "type_name": "World",
			"import": {}, "custom": {}, "runtimes": []})")
			.arg(orchard_guid)
			.toUtf8());
	ASSERT_TRUE(start());
	ASSERT_TRUE(depr::g.worldControls->openWorld(guid_of(orchard_guid)));
	OrvantaEditor::Selection::setSelector(OrvantaEditor::SelectorNodes::createObjectsSelector(
		{Orvanta::World::getNodeByID(3), Orvanta::World::getNodeByID(1), Orvanta::World::getNodeByID(2)}));

	// Through the window, as the user does it: nodes, a prefix, Rename.
	renamer::Presenter *renamer = presenter->batch_renamer();
	renamer->showBatchRenamer();
	QWidget *window = renamer->window();
	ASSERT_NE(window, nullptr);
	auto *kind = window->findChild<QComboBox *>(QStringLiteral("kind"));
	ASSERT_NE(kind, nullptr);
	kind->setCurrentIndex(kind->findData(int(OrvantaEditor::SELECTOR_TYPE_NODES)));
	window->findChild<QLineEdit *>(QStringLiteral("prefix"))->setText(QStringLiteral("old_"));
	QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("rename")), Qt::LeftButton);

	EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("status"))->text(), QString());
	const std::pair<int, const char *> renamed[] = {{1, "old_apple"}, {2, "old_pear"}, {3, "old_plum"}, {4, "fence"}};
	for (const auto &row : renamed)
		EXPECT_EQ(Orvanta::World::getNodeByID(row.first)->getName().str(), row.second);
	EXPECT_EQ(presenter->world_presenter()->itemForNode(2)->text(0), QStringLiteral("old_pear"));
	EXPECT_TRUE(depr::g.worldControls->isWorldDirty());
	EXPECT_EQ(OrvantaEditor::Undo::getUndoName(), QStringLiteral("Rename Nodes"));

	ASSERT_TRUE(OrvantaEditor::Undo::undo());
	EXPECT_FALSE(OrvantaEditor::Undo::canUndo()) << "the three renames were one step";
	const std::pair<int, const char *> back[] = {{1, "apple"}, {2, "pear"}, {3, "plum"}};
	for (const auto &row : back)
		EXPECT_EQ(Orvanta::World::getNodeByID(row.first)->getName().str(), row.second);
	renamer->hideBatchRenamer();
}

} // namespace

namespace
{

TEST_F(PresenterGuiTest, CreateMenuMakesASelectedNodeInTheOpenWorldAndIsOffWithoutOne)
{
	ASSERT_TRUE(start());
	QMenu *create = presenter->main_menu()->findMenu(QString::fromLatin1(OrvantaEditor::Constants::MM_CREATE));
	ASSERT_NE(create, nullptr);
	auto entries = [create] {
		emit create->aboutToShow();
		QStringList texts;
		for (QAction *action : create->actions())
			texts.append(action->text() + (action->isEnabled() ? "" : " (off)"));
		return texts;
	};
	EXPECT_EQ(entries(), (QStringList{"Dummy (off)", "Static Mesh (off)"}));

	ASSERT_TRUE(depr::g.worldControls->openWorld(guid_of(kWorldGuid)));
	EXPECT_EQ(entries(), (QStringList{"Dummy", "Static Mesh"}));
	create->actions().first()->trigger();

	ASSERT_EQ(Orvanta::World::getNumNodes(), 1);
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes;
	Orvanta::World::getNodes(nodes);
	EXPECT_EQ(nodes[0]->getName().str(), "Dummy");
	ASSERT_NE(OrvantaEditor::Selection::getSelectorNodes(), nullptr);
	EXPECT_EQ(OrvantaEditor::Selection::getSelectorNodes()->getIDs(), Orvanta::Vector<int>{nodes[0]->getID()});
	ASSERT_NE(presenter->world_presenter()->itemForNode(nodes[0]->getID()), nullptr);
	EXPECT_TRUE(presenter->world_presenter()->itemForNode(nodes[0]->getID())->isSelected());
	EXPECT_TRUE(depr::g.worldControls->isWorldDirty());
	EXPECT_EQ(presenter->main_menu()->findAction(QStringLiteral("undo"))->text(), QStringLiteral("Undo Create Nodes"));
}

// The editor's own wiring of the C# notice: over the window manager, its click opens the console.
TEST_F(PresenterGuiTest, ACSharpResultIsNoticedOverTheWindowManagerAndItsClickOpensTheConsole)
{
	ASSERT_TRUE(start());
	wm::WindowManagerPrivate *manager = depr::gui.windowManager;
	ASSERT_NE(manager, nullptr);
	WM::hide(presenter->console());
	ASSERT_FALSE(WM::isVisible(presenter->console()));

	presenter->show_csharp_build_notification(false);
	const QList<NotifyWidget *> notices = manager->findChildren<NotifyWidget *>();
	ASSERT_EQ(notices.size(), 1);
	QPointer<NotifyWidget> notice = notices[0];
	EXPECT_EQ(notice->type(), NotifyWidget::TYPE_ERROR);
	emit notice->clicked();
	EXPECT_TRUE(WM::isVisible(presenter->console()));
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_FALSE(notice);
}

// The build window's start asks the editor's pre-build questions: a refusal starts no build.
TEST_F(PresenterGuiTest, TheBuildWindowAsksThePreBuildQuestions)
{
	ASSERT_TRUE(start());
	build::Presenter *build = presenter->build_presenter();
	ASSERT_NE(build, nullptr);
	emit build->window()->projectNameChanged(QStringLiteral("Meadow"));
	build->set_output_path(folder.file(QStringLiteral("builds")));
	build->set_release_main_path(folder.write(QStringLiteral("app/Meadow_x64"), "x"));
	folder.write(QStringLiteral("builds/Meadow/old.txt"), "x");

	QStringList asked;
	Dialogs::Functions replacement;
	replacement.message = [&asked](const Dialogs::Message &message) {
		asked.append(message.title);
		return int(QMessageBox::No);
	};
	Dialogs::Override answers(replacement);
	QSignalSpy finished(build, &build::Presenter::buildFinished);
	build->make_build();
	EXPECT_EQ(asked, QStringList{"Warning"});
	EXPECT_EQ(finished.count(), 0);
	EXPECT_TRUE(folder.exists(QStringLiteral("builds/Meadow/old.txt")));
}

} // namespace

