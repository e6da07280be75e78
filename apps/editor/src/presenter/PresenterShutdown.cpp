#include "Presenter.h"
#include "PresenterMembers.h"

#include "about/AboutWindow.h"
#include "build_tool/Presenter.h"
#include "cleaner/ui/CleanerWindow.h"
#include "content_profiler/Window.h"
#include "help/HelpWindow.h"
#include "tools/impostor_grabber/ImpostorGrabberWindow.h"
#include "tools/randomizer/RandomizerWidget.h"
#include "tracker/Tracker.h"
#include "video_grabber/ProjectPreviewGrabber.h"
#include "video_grabber/VideoGrabberController.h"
#include "video_grabber/ui/VideoGrabberForm.h"
#include "video_grabber/VideoGrabberState.h"

#include <packages/addon/Presenter.h>

#include <zedaraveri/as_ui/DirIconStorage.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/inspector/CustomUiRegistry.h>
#include <zedaraveri/inspector/InspectorPrivate.h>
#include <zedaraveri/inspector/NodeViewFactory.h>
#include <zedaraveri/lightbaking/LightBakingToolWatcher.h>
#include <zedaraveri/mainmenu/MainMenuInterface.h>
#include <zedaraveri/manipulators/EditorManipulators.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/plugins/PluginPresenter.h>
#include <zedaraveri/prop/Presenter.h>
#include <zedaraveri/renamer/Presenter.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/settingswindow/SettingsWindow.h>
#include <zedaraveri/tools/Presenter.h>
#include <zedaraveri/tools/ToolBarManager.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/vr/VRPresenter.h>
#include <zedaraveri/wm/WindowManager.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>
#include <zedaraveri/world/NodeExtensions.h>
#include <zedaraveri/world/Presenter.h>
#include "settings/EngineLoopImpl.h"
#include "settings/WorldSettingsImpl.h"

#include "DependenciesPresenterSettings.h"
#include "SettingsStartup.h"
#include "platform/WindowsDefenderDisabler.h"
#include "settings/PreviewSettingsImpl.h"

#include <Orvanta/Console.h>
#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>

#include <zedaraveri/AsyncEngineFileLoader.h>
#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/NodeParametersResetter.h>
#include <zedaraveri/PreviewManager.h>
#include <zedaraveri/ReflectedType.h>
#include <zedaraveri/RuntimeClipboard.h>
#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/UnderCursorCache.h>
#include <zedaraveri/as/AssetOperationChecker.h>
#include <zedaraveri/as/RuntimeModel.h>
#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/controls/EditorShortcuts.h>
#include <zedaraveri/controls/NodeControls.h>
#include <zedaraveri/controls/NodeReferenceControls.h>
#include <zedaraveri/controls/ObjectMeshClusterControls.h>
#include <zedaraveri/controls/RenderControls.h>
#include <zedaraveri/controls/SplinesControls.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/core/FileCacher.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/curve_editor/Manager.h>
#include <zedaraveri/nodes/Creators.h>
#include <zedaraveri/nodes/NodeIconProvider.h>
#include <zedaraveri/nodes/NodeIconStorage.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/sh/ShortcutManager.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/undo/UndoPrivate.h>

#include <QApplication>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/PluginManager.h>
#include <zedaraveri/SystemProxyQt.h>
#include <zedaraveri/View.h>
#include <zedaraveri/WindowsSection.h>
#include <zedaraveri/core/Timer.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/ImportSystem.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/engine/EngineFileSystem.h>
#include <zedaraveri/materialgraph/MatGraphManager.h>
#include <zedaraveri/materialgraph/UIMatGraphManager.h>
#include <zedaraveri/prop/PropertyNotifier.h>
#include <zedaraveri/settings/UserProjectSettings.h>
#include <zedaraveri/tbb/Queue.h>

namespace OrvantaEditor
{

namespace
{

// A registry slot the presenter filled: the object goes and the slot reads empty.
template<typename T>
void delete_and_clear(T *&slot)
{
	delete slot;
	slot = nullptr;
}

// The same for the services that have a shutdown step of their own first.
template<typename T>
void shut_down_and_clear(T *&slot)
{
	if (slot)
		slot->shutdown();
	delete_and_clear(slot);
}

} // namespace

bool Presenter::closeRequest()
{
	if (NodeControls *nodes = depr::g.nodeControls)
		if (nodes->isPlacingNodes())
			nodes->finishPlaceNodes();
	// Unsaved material graph edits would go with their windows.
	if (!MaterialEditor::UIMatGraphManager::get()->askToCloseWindows())
		return false;
	// Asks about unsaved world changes; false keeps the editor open.
	return !depr::g.worldControls || WorldControls::checkSave(depr::g.worldControls, true);
}

void Presenter::save_window_state()
{
	if (ViewportManager *viewports = depr::gui.viewportManager)
		viewports->resetFullscreenScene();
	if (asset_presenter_)
		asset_presenter_->saveViewState();
	if (editor_settings_ && main_window_)
	{
		if (wm::WindowManagerPrivate *wm = depr::gui.windowManager)
			editor_settings_->windows()->setLayout(wm->saveState());
		editor_settings_->windows()->setGeometry(main_window_->saveGeometry());
	}
	if (MaterialEditor::UIMatGraphManager *ui_graphs = MaterialEditor::UIMatGraphManager::get())
		ui_graphs->saveWindows(user_project_settings_.get());
}

// Takes everything down in a fixed order: windows before services, the asset side before the
// engine, the engine before the editor logic and the proxy it was started with. Every step tests
// its member, because a quit can arrive while start-up is still under way or after it failed.
void Presenter::shutdown()
{
	if (shut_down_)
		return;
	shut_down_ = true;
	if (stale_temporaries_.valid())
		stale_temporaries_.wait();
	// The other editor's project, settings and cache folder are its own.
	if (project_refused_)
		return;

	remove_user_cache_dir(editor_settings_);

	if (user_project_settings_)
	{
		// The world open now is reopened at the next start.
		const Orvanta::OGUID world =
			depr::g.worldControls ? depr::g.worldControls->getWorldAssetGUID() : Orvanta::OGUID::empty();
		const QString text = world.isEmpty() ? QString() : QString::fromLatin1(Orvanta::FileSystem::guidToPath(world).get());
		ConfigEntry(user_project_settings_->editor()->lastWorld()).set(text);
	}

	QObject::disconnect(application_state_connection_);
	QObject::disconnect(loop_released_connection_);
	QObject::disconnect(watcher_state_connection_);
	if (loop_timer_)
	{
		loop_timer_->cancel();
		loop_timer_.reset();
	}

	OrvantaEditor::Undo::reset();
	OrvantaEditor::Selection::clear();
	if (depr::g.undoPrivate)
		depr::g.undoPrivate->shutdown();

	if (auto *plugins = OrvantaEditor::PluginManager::instance())
		QObject::disconnect(plugins, nullptr, this, nullptr);
	plugin_presenter_.reset();
	if (auto *plugins = OrvantaEditor::PluginManager::instance())
		plugins->unloadPlugins();

	// Jobs still running would reach windows and services that are about to go: stop them first.
	if (tbb::Queue *queue = tbb::Queue::instance())
		queue->shutdown();

	shutdown_gui();
	shutdown_auxiliary_systems();

	if (MaterialGraph::MatGraphManager *graphs = MaterialGraph::MatGraphManager::get())
	{
		graphs->shutdown();
		MaterialGraph::MatGraphManager::destroySingleton();
	}
	delete property_notifier_;
	property_notifier_ = nullptr;
	depr::g.propertyNotifier = nullptr;
	if (asset_manager_)
		shutdown_migration();
	if (user_project_settings_)
	{
		user_project_settings_->shutdown(editor_settings_);
		user_project_settings_.reset();
	}
	if (asset_manager_)
	{
		asset_manager_->deactivateFileSystemWatcher();
		asset_manager_->shutdown();
		as::destroyAssetManager(asset_manager_);
		asset_manager_ = nullptr;
		depr::g.assetManager = nullptr;
	}
	if (engine::EngineFileSystem::instance() == engine_file_system_.get())
		engine::EngineFileSystem::setInstance(nullptr);
	engine_file_system_.reset();
	import_system_.reset();
	if (depr::g.editorSettings)
	{
		shutdown_settings();
		depr::g.editorSettings = nullptr;
	}

	if (engine_)
	{
		if (editor_logic_)
			engine_->removeEditorLogic(editor_logic_);
		Orvanta::Engine::shutdown();
		engine_ = nullptr;
	}
	depr::g.editorLogic = nullptr;
	delete editor_logic_;
	editor_logic_ = nullptr;
	delete system_proxy_;
	system_proxy_ = nullptr;
	// Last, once everything this editor writes into the project is written.
	project_lock_.reset();
}

void Presenter::remove_window(QWidget *window)
{
	if (!window)
		return;
	OrvantaEditor::WindowManager::remove(window);
	delete window;
}

// Windows and presenters, newest first on the whole: what a window uses outlives it.
void Presenter::shutdown_gui()
{
	OrvantaEditor::Selection::clear();
	if (MaterialEditor::UIMatGraphManager *ui_graphs = MaterialEditor::UIMatGraphManager::get())
	{
		ui_graphs->shutdown();
		MaterialEditor::UIMatGraphManager::destroySingleton();
	}
	vr_presenter_.reset();

	for (const AssetCreatorRegistry::Handle &handle : create_menu_extenders_)
		AssetCreatorRegistry::removeAssetCreateMenuExtender(handle);
	create_menu_extenders_.clear();

	addon_presenter_.reset();
	build_presenter_.reset();

	if (profiler_window_)
		profiler_window_->shutdown(editor_settings_);
	remove_window(profiler_window_);
	remove_window(video_grabber_form_);
	remove_window(cleaner_window_);
	remove_window(depr::gui.lightBakingWidget);
	depr::gui.lightBakingWidget = nullptr;
	remove_window(randomizer_);

	if (batch_renamer_)
	{
		if (user_project_settings_)
			user_project_settings_->editor()->batchRenameParams().set(batch_renamer_->saveParams());
		for (QObject *sender : std::initializer_list<QObject *>{world_presenter_.get(), material_presenter_.get(),
				 property_presenter_.get(), asset_presenter_.get()})
			if (sender)
				QObject::disconnect(sender, SIGNAL(batchRenameRequest()), this, nullptr);
		delete batch_renamer_;
	}

	if (ImpostorGrabberWindow *impostors = depr::gui.impostorWindow)
	{
		impostors->save_form(editor_settings_);
		remove_window(impostors);
		depr::gui.impostorWindow = nullptr;
	}

	if (tools_presenter_)
		tools_presenter_->shutdown();
	tools_presenter_.reset();
	tools::ToolBarManager::destroy();

	if (SettingsWindow *settings = depr::gui.settingsWindow)
	{
		settings->shutdown(editor_settings_);
		remove_window(settings);
		depr::gui.settingsWindow = nullptr;
	}

	delete about_window_;
	delete_and_clear(depr::gui.mainMenuInterface);
	QObject::disconnect(light_meter_viewport_added_);
	QObject::disconnect(texture_density_viewport_added_);
	light_baking_watcher_.reset();
	// Before the precompilation ends: its end would lay shader popups over the closing viewports.
	shaders_watcher_.reset();
	// A precompilation still running at the end would keep its background-update claim.
	if (precompile_watcher_)
		precompile_watcher_->setActive(false);
	precompile_watcher_.reset();
	thumbnails_watcher_.reset();
	viewports_overlays_.reset();

	if (depr::gui.viewportManager)
	{
		depr::gui.viewportManager->shutdown();
		destroyViewportManager();
		depr::gui.viewportManager = nullptr;
	}

	if (tracker_)
		tracker_->shutdown();
	tracker_.reset();

	inspector_.reset();
	if (property_presenter_)
		property_presenter_->shutdown();
	property_presenter_.reset();
	material_presenter_.reset();
	depr::gui.worldPresenter = nullptr;
	world_presenter_.reset();
	node_extensions_.reset();
	if (asset_presenter_)
		asset_presenter_->shutdown(user_project_settings_.get());
	depr::g.assetPresenter = nullptr;
	asset_presenter_.reset();

	node_view_factory_.reset();
	custom_ui_registry_.reset();
	world_settings_adapter_.reset();
	engine_loop_adapter_.reset();
	dir_icon_storage_.reset();
	delete help_window_;

	if (console_)
	{
		console_->shutdown(editor_settings_);
		remove_window(console_);
		console_ = nullptr;
	}
	delete OrvantaEditor::WindowManager::instance();
}

void Presenter::shutdown_auxiliary_systems()
{
	// The job queue stopped before the windows went (shutdown()); the thumbnails' own work goes now.
	if (depr::g.thumbnails)
		depr::g.thumbnails->shutdown();

	dependencies_presenter_.reset();
	dependencies_settings_.reset();
	node_parameters_resetter_.reset();

	for (auto *checker : {&checker_cleanup_deleted_later_, &checker_landscape_, &checker_property_})
	{
		if (*checker && asset_manager_)
			asset_manager_->removeOperationChecker(checker->get());
		checker->reset();
	}

	curve_editor_manager_.reset();
	depr::gui.curveEditorManager = nullptr;

	shut_down_and_clear(depr::g.csManager);
	shut_down_and_clear(depr::g.runtimeModel);
	shut_down_and_clear(depr::g.editorManipulators);

	delete_and_clear(depr::g.nodeReferenceControls);
	delete_and_clear(depr::g.objectMeshClusterControls);
	if (splines_controls_)
		splines_controls_->shutdown();
	splines_controls_.reset();
	shut_down_and_clear(depr::g.nodeControls);
	delete_and_clear(depr::g.renderControls);
	delete_and_clear(depr::g.editorShortcuts);
	delete_and_clear(depr::g.worldControls);
	delete_and_clear(depr::g.thumbnails);

	delete OrvantaEditor::Selection::instance();
	creators_.reset();
	file_cacher_.reset();

	QObject::disconnect(shortcut_state_connection_);
	if (sh::ShortcutManager *shortcuts = depr::g.shortcutManager)
	{
		Orvanta::Console::removeCommand("editor_hotkey_list");
		shortcuts->shutdown();
		app_->removeEventFilter(shortcuts);
		sh::destroyShortcutManager();
		depr::g.shortcutManager = nullptr;
	}

	UnderCursorCache::destroy();
	node_icon_provider_.reset();
	node_icon_storage_.reset();

	if (video_grabber_controller_)
		video_grabber_controller_->shutdown();
	video_grabber_controller_.reset();
	delete video_grabber_state_;

	shut_down_and_clear(depr::g.frameThreadManager);

	preview_manager_.reset();
	preview_settings_.reset();
	file_loader_.reset();
	delete_and_clear(depr::g.runtimeClipboard);
	windows_defender_disabler_.reset();
	project_preview_grabber_.reset();

	ReflectedType::shutdown();
}

} // namespace OrvantaEditor
