#include "Presenter.h"
#include "PresenterMembers.h"

#include "tracker/Tracker.h"
#include "video_grabber/ProjectPreviewGrabber.h"
#include "video_grabber/VideoGrabberController.h"
#include "video_grabber/VideoGrabberState.h"

#include "AssetSignalRouting.h"
#include "DependenciesPresenterSettings.h"
#include "PhaseLog.h"
#include "platform/WindowsDefenderDisabler.h"
#include "settings/ControlsKeyboardImpl.h"
#include "settings/ControlsSettingsImpl.h"
#include "settings/PreviewSettingsImpl.h"
#include "splash/SplashWidget.h"

#include <Orvanta/Console.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/World.h>

#include <zedaraveri/AsyncEngineFileLoader.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/NodeParametersResetter.h>
#include <zedaraveri/PreviewManager.h>
#include <zedaraveri/ReflectedType.h>
#include <zedaraveri/RuntimeClipboard.h>
#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/UnderCursorCache.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetOperationCheckerCleanupDeletedLater.h>
#include <zedaraveri/as/AssetOperationCheckerLandscape.h>
#include <zedaraveri/as/AssetOperationCheckerProperty.h>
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
#include <zedaraveri/core/FileCacherFileSystemDefault.h>
#include <zedaraveri/core/Keyboard.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/curve_editor/Manager.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/nodes/Creators.h>
#include <zedaraveri/nodes/NodeIconProvider.h>
#include <zedaraveri/nodes/NodeIconStorage.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/settings/SettingManager.h>
#include <zedaraveri/settings/SettingsParameters.h>
#include <zedaraveri/sh/ShortcutManager.h>
#include <zedaraveri/tbb/Queue.h>
#include <zedaraveri/undo/Undo.h>

#include <QApplication>
#include <QGuiApplication>

namespace OrvantaEditor
{

void Presenter::init_auxiliary_systems(Orvanta::Vector<Orvanta::OGUID> &failed_validation)
{
	PhaseLog phase("Auxiliary Systems");
	if (SplashWidget *splash = splash_screen)
	{
		splash->setTitle(tr("Initializing auxiliary systems..."));
		splash->setDetails(QString());
		splash->paint_texts();
	}

	tbb::Queue *queue = tbb::Queue::instance();
	ReflectedType::init();

	file_loader_ = std::make_unique<AsyncEngineFileLoader>();
	preview_settings_ = std::make_unique<PreviewSettingsImpl>(editor_settings_->preview());
	preview_manager_ = std::make_unique<PreviewManager>(asset_manager_, preview_settings_.get());

	EditorSettings *settings = editor_settings_;
	file_cacher_ = std::make_unique<core::FileCacher>(std::make_unique<core::FileCacherFileSystemDefault>(queue),
		[settings] { return Orvanta::String(settings->editor()->getEditorCacheDir().toUtf8().toStdString()); });

	UnderCursorCache::create(app_);

	init_shortcuts();

	depr::g.runtimeClipboard = new RuntimeClipboard();
	depr::g.nodeReferenceControls = new NodeReferenceControls(editor_logic_, asset_manager_, file_cacher_.get(), nullptr);

	node_icon_storage_ = std::make_unique<nodes::NodeIconStorage>();
	node_icon_provider_ =
		std::make_unique<nodes::NodeIconProvider>(node_icon_storage_.get(), depr::g.nodeReferenceControls);
	creators_ = std::make_unique<Creators>(node_icon_provider_.get());

	auto *undo = new OrvantaEditor::Undo(this);
	connect(editor_logic_, &EditorLogic::onWorldShutdown, undo, [] { OrvantaEditor::Undo::reset(); });

	auto *selection = new OrvantaEditor::Selection(this);
	connect(editor_logic_, &EditorLogic::onWorldInit, selection, [] { OrvantaEditor::Selection::clear(); });
	connect(editor_logic_, &EditorLogic::onWorldShutdown, selection, [] { OrvantaEditor::Selection::clear(); });
	// By id: the node leaves the selection even when the engine has already freed it.
	connect(editor_logic_, &EditorLogic::onNodeRemoved, selection,
		[](int id) { OrvantaEditor::Selection::excludeRemovedNode(id); });

	const int thumbnail_size =
		OrvantaEditor::SettingManager::projectSettings("OrvantaEditor.Generic")->getInt("thumbnail_size", 240);
	depr::g.thumbnails = new Thumbnails();
	depr::g.thumbnails->init(editor_logic_, queue, asset_manager_, thumbnail_size, "../.thumbnails/");

	depr::g.runtimeModel = new as::RuntimeModel();
	depr::g.runtimeModel->init(asset_manager_);

	depr::g.csManager = new cs::Manager(asset_manager_, this);
	init_csharp(depr::g.csManager, asset_manager_, failed_validation);

	depr::g.worldControls = new WorldControls();
	depr::g.worldControls->init();
	depr::g.nodeControls = new NodeControls(node_icon_provider_.get());
	depr::g.nodeControls->init();
	depr::g.renderControls = new RenderControls();
	depr::g.renderControls->init();
	depr::g.editorShortcuts = new EditorShortcuts();
	depr::g.editorShortcuts->init();

	splines_controls_ = std::make_unique<SplinesControls>();
	splines_controls_->init();

	depr::g.objectMeshClusterControls = new ObjectMeshClusterControls();
	depr::g.frameThreadManager = new FrameThreadManager();

	video_grabber_state_ = new VideoGrabberState(main_window_);
	video_grabber_controller_ = std::make_unique<VideoGrabberController>(video_grabber_state_);
	video_grabber_controller_->init();
	// The tracker's own playback would fight the recording over the camera.
	if (Tracker *tracker = tracker_.get())
	{
		connect(video_grabber_controller_.get(), &VideoGrabberController::started, tracker,
			[tracker] { tracker->setTrackUpdateEnabled(false); });
		connect(video_grabber_controller_.get(), &VideoGrabberController::stopped, tracker,
			[tracker] { tracker->setTrackUpdateEnabled(true); });
	}
	project_preview_grabber_ = std::make_unique<ProjectPreviewGrabber>(this);

	checker_cleanup_deleted_later_ = std::make_unique<as::AssetOperationCheckerCleanupDeletedLater>();
	checker_landscape_ = std::make_unique<as::AssetOperationCheckerLandscape>();
	checker_property_ = std::make_unique<as::AssetOperationCheckerProperty>();
	asset_manager_->addOperationChecker(checker_cleanup_deleted_later_.get());
	asset_manager_->addOperationChecker(checker_landscape_.get());
	asset_manager_->addOperationChecker(checker_property_.get());

	curve_editor_manager_ = std::make_unique<CurveEditor::Manager>(editor_logic_);
	depr::gui.curveEditorManager = curve_editor_manager_.get();

	node_parameters_resetter_ = std::make_unique<NodeParametersResetter>();
	NodeParametersResetter *resetter = node_parameters_resetter_.get();
	connect(depr::g.worldControls, &WorldControls::aboutToSave, this, [resetter] { resetter->startBeforeWorldSaving(); });
	connect(depr::g.worldControls, &WorldControls::saved, this, [resetter](bool) { resetter->worldSaved(); });

	dependencies_settings_ = std::make_unique<apps_utils::DependenciesPresenterSettings>();
	dependencies_presenter_ =
		std::make_unique<as_deps::DependenciesPresenter>(asset_manager_, *dependencies_settings_, queue);

	windows_defender_disabler_ = std::make_unique<WindowsDefenderDisabler>(user_project_settings_.get());
}

void Presenter::init_shortcuts()
{
	auto *keyboard = new ControlsKeyboardImpl(core::Keyboard::get());
	auto *controls = new ControlsSettingsImpl(editor_settings_);
	sh::ShortcutManager *shortcuts = sh::createShortcutManager(keyboard, controls, this);
	depr::g.shortcutManager = shortcuts;
	shortcuts->init();
	app_->installEventFilter(shortcuts);
	shortcuts->setDefaultPresetPath(QStringLiteral("://presets/orvanta2.preset"));
	shortcuts->setPresetsDirPath(QStringLiteral("://presets/"));
	// Parsed beside the rest of the start; post-initialisation takes them.
	shortcuts->preloadPresets();
	Orvanta::Console::addCommand("editor_hotkey_list", "", [](int argc, const char **argv) {
		if (depr::g.shortcutManager)
			depr::g.shortcutManager->printShortcutList(argc, const_cast<char **>(argv));
	});
	shortcut_state_connection_ = connect(app_, &QGuiApplication::applicationStateChanged, this,
		[](Qt::ApplicationState state) {
			// No key stays held after switching away.
			if (state != Qt::ApplicationActive && depr::g.shortcutManager)
				depr::g.shortcutManager->clearState();
		});
}

} // namespace OrvantaEditor
