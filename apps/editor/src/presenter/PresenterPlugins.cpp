#include "Presenter.h"
#include "PresenterMembers.h"

#include "DefenderFolders.h"
#include "PhaseLog.h"
#include "PostInitSteps.h"
#include "help/HelpWindow.h"
#include "platform/WindowsDefenderDisabler.h"

#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/FileSystemMount.h>
#include <Orvanta/World.h>

#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/PluginManager.h>
#include <zedaraveri/View.h>
#include <zedaraveri/WindowsSection.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/mainmenu/Constants.h>
#include <zedaraveri/mainmenu/MainMenu.h>
#include <zedaraveri/mainmenu/MainMenuInterface.h>
#include <zedaraveri/materialgraph/MatGraphManager.h>
#include <zedaraveri/materialgraph/UIMatGraphManager.h>
#include <zedaraveri/plugins/DefaultPluginsDir.h>
#include <zedaraveri/plugins/PluginPresenter.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/settings/UserProjectSettings.h>
#include <zedaraveri/sh/ShortcutManager.h>
#include <zedaraveri/tools/Presenter.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/undo/UndoPrivate.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>
#include <zedaraveri/wm/Workspace.h>

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QtDebug>

namespace OrvantaEditor
{

void Presenter::init_plugins()
{
	PhaseLog phase("Plugins");

	OrvantaEditor::PluginManager *plugins = OrvantaEditor::PluginManager::instance();
	if (plugins)
	{
		plugins->loadPluginSpecs({core::getDefaultPluginsDir()});
		plugins->loadPlugins();
	}
	plugin_presenter_ = std::make_unique<plugins::PluginPresenter>(main_window_);

	// Undo steps and the selection may point into a plug-in's code: both go before it is unloaded,
	// whether or not the menu entry below finds its place.
	if (plugins)
		connect(plugins, &OrvantaEditor::PluginManager::aboutToBeUnloadedPlugin, this, [] {
			OrvantaEditor::Undo::reset();
			OrvantaEditor::Selection::clear();
		});

	QMenu *menu = main_menu_ ? main_menu_->findMenu(QString::fromLatin1(OrvantaEditor::Constants::MM_WINDOWS)) : nullptr;
	ZV_SOFT_ASSERT(menu, return);
	QAction *action = new QAction(tr("Editor Plugin Manager"), this);
	menu->addAction(action);
	connect(action, &QAction::triggered, this, [this] {
		if (plugin_presenter_)
			plugin_presenter_->showPluginsDialog();
	});
}

void Presenter::post_init()
{
	if (ViewportManager *viewports = depr::gui.viewportManager)
		viewports->postInit();
	restore_window_layout();
	if (MainMenuInterface *menu = depr::gui.mainMenuInterface)
		menu->postInit();
	reopen_last_world();
	check_terrain_cache_folder(editor_settings_->editor());

	help_window_ = new HelpWindow(editor_settings_, main_window_);
	if (HelpWindow *help = help_window_)
	{
		help->setOpenRequest([] {
			if (wm::WindowManagerPrivate *wm = depr::gui.windowManager)
				emit wm->openHelp();
		});
		help->showAtStartup();
	}

	if (depr::g.csManager)
		depr::g.csManager->postInit();
	if (tools_presenter_)
		tools_presenter_->postInit();
	if (MaterialGraph::MatGraphManager *graphs = MaterialGraph::MatGraphManager::get())
		graphs->postInit();
	MaterialEditor::UIMatGraphManager::get()->restoreWindows(user_project_settings_.get());

	if (wm::WindowManagerPrivate *wm = depr::gui.windowManager)
		wm->setApplicationInitialized();
	if (depr::g.undoPrivate)
		depr::g.undoPrivate->init();
	if (depr::g.shortcutManager)
		depr::g.shortcutManager->loadPresets();

	if (windows_defender_disabler_)
	{
		QStringList mounts;
		for (const Orvanta::Ptr<Orvanta::FileSystemMount> &mount : Orvanta::FileSystem::getMounts())
			mounts.append(QString::fromUtf8(mount->getDataPath().get()));
		windows_defender_disabler_->check(depr::gui.windowManager,
			defender_folders(QString::fromUtf8(Orvanta::Engine::getProjectPath().get()),
				QString::fromUtf8(Orvanta::Engine::getDataPath().get()), mounts));
	}
	// The advisor only looks at start-up.
	windows_defender_disabler_.reset();
}

void Presenter::restore_window_layout()
{
	WindowsSection *windows = editor_settings_->windows();
	const QByteArray geometry = windows->getGeometry();
	if (geometry.isEmpty() || !main_window_->restoreGeometry(geometry))
		main_window_->restoreGeometry(workspace::getDefaultMainWindowGeometry());
	// Saved on a larger screen, or grown by a window since fixed: it opens within this one.
	workspace::keepOnScreen(main_window_);

	wm::WindowManagerPrivate *wm = depr::gui.windowManager;
	if (!wm)
		return;
	const QVariant layout = windows->getLayout();
	// A saved layout that cannot be applied is logged and replaced by the default one inside restoreState.
	wm->restoreState(layout.isValid() ? layout : workspace::getDefaultMainWindowLayout());
}

void Presenter::reopen_last_world()
{
	EditorSection *editor = editor_settings_->editor();
	const bool requested = editor->getReopenWorld();
	if (requested)
	{
		// A one-shot request: cleared on disk before the world opens, so a world that crashes the
		// editor while opening is not opened again at every start.
		editor->setReopenWorld(false);
		editor_settings_->sync();
	}
	const QString text =
		user_project_settings_ ? user_project_settings_->editor()->lastWorld().getString() : QString();
	as::AssetManager *assets = asset_manager_;
	const Orvanta::OGUID guid = world_to_reopen(requested, text, Orvanta::World::isLoaded(),
		[assets](const Orvanta::OGUID &g) { return assets ? assets->assetType(g) : -1; });
	if (!guid.isEmpty() && depr::g.worldControls)
		depr::g.worldControls->openWorld(guid);
}

bool Presenter::handle_tool_tip(QObject *watched, QEvent *event)
{
	if (!editor_settings_ || !editor_settings_->editor()->getShowTooltips())
		return true;

	QString text;
	if (auto *action = qobject_cast<QAction *>(watched))
	{
		text = action->toolTip();
		if (text.isEmpty())
			for (QWidget *widget : action->associatedWidgets())
				if (!widget->toolTip().isEmpty())
				{
					text = widget->toolTip();
					break;
				}
	}
	else if (auto *widget = qobject_cast<QWidget *>(watched))
		text = widget->toolTip();

	sh::ShortcutManager *shortcuts = depr::g.shortcutManager;
	if (!shortcuts || text.isEmpty())
		return false;
	int count = 0;
	const QString replaced = shortcuts->replaceShortcutPlaceholders(text, count);
	if (count == 0)
		return false;
	QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), replaced);
	return true;
}

} // namespace OrvantaEditor
