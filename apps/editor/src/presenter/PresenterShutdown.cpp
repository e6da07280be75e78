#include "Presenter.h"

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

bool Presenter::closeRequest()
{
	return true;
}

void Presenter::save_window_state()
{
	if (editor_settings_ && main_window_)
		editor_settings_->windows()->setGeometry(main_window_->saveGeometry());
}

// Takes everything down in a fixed order: windows before services, the asset side before the
// engine, the engine before the editor logic and the proxy it was started with. Every step tests
// its member, because a quit can arrive while start-up is still under way or after it failed.
void Presenter::shutdown()
{
	if (shut_down_)
		return;
	shut_down_ = true;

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
	{
		QObject::disconnect(plugins, nullptr, this, nullptr);
		plugins->unloadPlugins();
	}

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
}

void Presenter::shutdown_gui()
{
	if (MaterialEditor::UIMatGraphManager *ui_graphs = MaterialEditor::UIMatGraphManager::get())
	{
		ui_graphs->shutdown();
		MaterialEditor::UIMatGraphManager::destroySingleton();
	}
	if (console_)
	{
		console_->shutdown(editor_settings_);
		delete console_;
		console_ = nullptr;
	}
}

void Presenter::shutdown_auxiliary_systems()
{
	if (depr::g.thumbnails)
		depr::g.thumbnails->shutdown();
	if (tbb::Queue *queue = tbb::Queue::instance())
		queue->shutdown();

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

	if (depr::g.csManager)
		depr::g.csManager->shutdown();
	delete depr::g.csManager;
	depr::g.csManager = nullptr;
	if (depr::g.runtimeModel)
		depr::g.runtimeModel->shutdown();
	delete depr::g.runtimeModel;
	depr::g.runtimeModel = nullptr;

	delete depr::g.nodeReferenceControls;
	depr::g.nodeReferenceControls = nullptr;
	delete depr::g.objectMeshClusterControls;
	depr::g.objectMeshClusterControls = nullptr;
	if (splines_controls_)
		splines_controls_->shutdown();
	splines_controls_.reset();
	if (depr::g.nodeControls)
		depr::g.nodeControls->shutdown();
	delete depr::g.nodeControls;
	depr::g.nodeControls = nullptr;
	delete depr::g.renderControls;
	depr::g.renderControls = nullptr;
	delete depr::g.editorShortcuts;
	depr::g.editorShortcuts = nullptr;
	delete depr::g.worldControls;
	depr::g.worldControls = nullptr;
	delete depr::g.thumbnails;
	depr::g.thumbnails = nullptr;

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

	if (depr::g.frameThreadManager)
		depr::g.frameThreadManager->shutdown();
	delete depr::g.frameThreadManager;
	depr::g.frameThreadManager = nullptr;

	preview_manager_.reset();
	preview_settings_.reset();
	file_loader_.reset();
	delete depr::g.runtimeClipboard;
	depr::g.runtimeClipboard = nullptr;
	windows_defender_disabler_.reset();

	ReflectedType::shutdown();
}

} // namespace OrvantaEditor
