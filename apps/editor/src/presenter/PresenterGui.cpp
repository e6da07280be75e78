#include "Presenter.h"
#include "PresenterMembers.h"

#include "DependenciesPresenterSettings.h"
#include "PhaseLog.h"
#include "about/AboutWindow.h"
#include "cleaner/ui/CleanerWindow.h"
#include "content_profiler/Window.h"
#include "settings/EngineLoopImpl.h"
#include "settings/WorldSettingsImpl.h"
#include "tools/impostor_grabber/ImpostorGrabberWindow.h"
#include "tools/randomizer/RandomizerWidget.h"
#include "tracker/Tracker.h"
#include "video_grabber/ui/VideoGrabberForm.h"

#include <packages/PackageImport.h>
#include <packages/PackagePresenter.h>
#include <packages/addon/Presenter.h>

#include <Orvanta/BakeLighting.h>
#include <Orvanta/Engine.h>

#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/View.h>
#include <zedaraveri/as_ui/DirIconStorage.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/controls/NodeReferenceControls.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/curve_editor/Manager.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/inspector/CustomUiRegistry.h>
#include <zedaraveri/inspector/InspectorPrivate.h>
#include <zedaraveri/inspector/NodeViewFactory.h>
#include <zedaraveri/lightbaking/LightBakingToolWatcher.h>
#include <zedaraveri/lightbaking/LightBakingWidget.h>
#include <zedaraveri/mainmenu/Constants.h>
#include <zedaraveri/mainmenu/MainMenu.h>
#include <zedaraveri/mainmenu/MainMenuInterface.h>
#include <zedaraveri/manipulators/EditorManipulators.h>
#include <zedaraveri/materialgraph/UIMatGraphManager.h>
#include <zedaraveri/nodes/Creators.h>
#include <zedaraveri/plugins/PluginPresenter.h>
#include <zedaraveri/settingswindow/SettingsWindow.h>
#include <zedaraveri/tbb/Queue.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/vr/VRPresenter.h>
#include <zedaraveri/world/NodeExtensions.h>
#include <zedaraveri/world/Presenter.h>
#include <zedaraveri/wm/WindowManager.h>

#include <QMenu>

namespace OrvantaEditor
{

// The third start-up phase: every window and presenter of the user interface, in a fixed order.
// Tool windows are registered with the window manager here but stay hidden; the layout is
// restored after the first frame.
void Presenter::init_gui()
{
	PhaseLog phase("GUI Components");

	if (console_)
		console_->restoreHistory(editor_settings_);
	init_gui_window_manager();

	dir_icon_storage_ = std::make_unique<as::DirIconStorage>();
	init_gui_asset_presenter();

	custom_ui_registry_ = std::make_unique<CustomUiRegistry>();
	EditorSettings *settings = editor_settings_;
	node_view_factory_ = std::make_unique<NodeViewFactory>(custom_ui_registry_.get(), editor_logic_,
		[settings] { return settings->editor()->getShowAdvancedParameters(); }, node_icon_provider_.get(),
		depr::g.nodeReferenceControls);
	inspector_ = std::make_unique<depr::InspectorPrivate>(depr::g.csManager, asset_manager_, asset_presenter_.get(),
		editor_settings_, depr::g.shortcutManager, user_project_settings_.get(), file_loader_.get(),
		node_view_factory_.get(), node_icon_provider_.get(), preview_manager_.get());

	engine_loop_adapter_ = std::make_unique<EngineLoopImpl>(*this);
	world_settings_adapter_ = std::make_unique<WorldSettingsImpl>(user_project_settings_.get(), editor_settings_);
	world_presenter_ = std::make_unique<world::Presenter>(*world_settings_adapter_, main_window_,
		tbb::Queue::instance(), *engine_loop_adapter_, editor_logic_, asset_manager_, node_icon_provider_.get(),
		depr::g.shortcutManager, nullptr);
	Creators *creators = creators_.get();
	connect(world_presenter_.get(), &world::Presenter::fillNodeCreationMenu, this,
		[creators](QMenu *menu, bool as_child) { creators->createMenu(menu, as_child); });
	depr::gui.worldPresenter = world_presenter_.get();

	node_extensions_ = std::make_unique<world::NodeExtensions>(editor_logic_);
	node_extensions_->init();

	init_gui_material_presenter();
	init_gui_property_presenter();

	if (console_)
	{
		console_->setWindowTitle(tr("Console"));
		console_->setObjectName(QStringLiteral("console_w"));
		OrvantaEditor::WindowManager::add(console_, OrvantaEditor::WindowManager::BottomArea);
	}

	if (tracker_)
		tracker_->init(asset_manager_, editor_logic_);

	init_gui_viewports();
	init_gui_viewports_overlays();
	custom_ui_registry_->initFactory(editor_logic_, splines_controls_.get(), depr::gui.viewportManager,
		node_icon_provider_.get());
	init_gui_precompile_shaders();
	init_gui_shaders_compilation_popups();
	init_gui_thumbnails_popups();
	init_gui_light_baking();
	init_gui_render_debug_overlays();
	init_gui_texture_density_overlays();

	auto *manipulators = new manipulators::EditorManipulators(main_window_);
	depr::g.editorManipulators = manipulators;
	manipulators->initComponent();

	addon_presenter_ = std::make_unique<pkg::addon::Presenter>(
		asset_manager_, depr::g.thumbnails, main_window_, console_, editor_settings_);
	// The plug-in presenter comes with the plug-in phase: it is looked up when the request arrives.
	connect(addon_presenter_.get(), &pkg::addon::Presenter::showPlugin, this, [this] {
		if (plugin_presenter_)
			plugin_presenter_->showPluginsDialog();
	});

	main_menu_ = new MainMenu(main_window_);
	connect(main_menu_, &MainMenu::fillNodeCreationMenu, this,
		[creators](QMenu *menu) { creators->createMenu(menu, false); });
	main_menu_->init();
	main_window_->setMenuBar(main_menu_);
	depr::gui.mainMenuInterface = new MainMenuInterface(main_menu_, user_project_settings_.get(), main_menu_);

	// The packages menu comes from the main menu's own set-up; without it the three actions have no place.
	if (QMenu *packages = main_menu_->findMenu(QString::fromLatin1(OrvantaEditor::Constants::MM_PACKAGES)))
	{
		connect(packages->addAction(tr("Import Package")), &QAction::triggered, this,
			[this] { pkg::import_packages(main_window_, asset_presenter_.get()); });
		connect(packages->addAction(tr("Export Package")), &QAction::triggered, this, [this] {
			pkg::create_package_presenter(asset_manager_, depr::g.thumbnails, dependencies_presenter_.get(),
				main_window_, {}, {});
		});
		connect(packages->addAction(tr("Trovehall Package History")), &QAction::triggered, this, [this] {
			if (addon_presenter_)
				addon_presenter_->show_window();
		});
	}

	about_window_ = new AboutWindow(main_window_);

	auto *settings_window = new SettingsWindow(asset_manager_, asset_presenter_.get(), user_project_settings_.get(),
		main_window_);
	settings_window->setObjectName(QStringLiteral("settings_window"));
	depr::gui.settingsWindow = settings_window;
	OrvantaEditor::WindowManager::add(settings_window, OrvantaEditor::WindowManager::ToolArea);
	settings_window->init(depr::g.shortcutManager, editor_settings_, dependencies_settings_.get(), depr::g.worldControls,
		editor_logic_, file_loader_.get(), preview_manager_.get());

	if (CurveEditor::Manager *curves = curve_editor_manager_.get())
	{
		curves->init(depr::g.shortcutManager);
		connect(editor_logic_, &EditorLogic::onNodeRemoved, curves, &CurveEditor::Manager::removedNode);
		connect(editor_logic_, &EditorLogic::onMaterialRemoved, curves, &CurveEditor::Manager::removedMaterial);
		connect(editor_logic_, &EditorLogic::onPropertyRemoved, curves, &CurveEditor::Manager::removedProperty);
	}

	auto *impostors = new ImpostorGrabberWindow(main_window_);
	depr::gui.impostorWindow = impostors;
	impostors->restore_form(editor_settings_);
	OrvantaEditor::WindowManager::add(impostors, OrvantaEditor::WindowManager::ToolArea);

	randomizer_ = new RandomizerWidget(main_window_);
	OrvantaEditor::WindowManager::add(randomizer_, OrvantaEditor::WindowManager::ToolArea);

	init_batch_rename();
	init_gui_light_baking_widget();
	init_gui_tool_bar();
	init_gui_cleaner();

	video_grabber_form_ =
		new VideoGrabberForm(video_grabber_state_, asset_manager_, depr::gui.viewportManager, main_window_);
	OrvantaEditor::WindowManager::add(video_grabber_form_, OrvantaEditor::WindowManager::ToolArea);
	video_grabber_form_->init();

	profiler_window_ = new prof::Window(asset_manager_, depr::g.thumbnails, main_window_);
	profiler_window_->init(this, editor_settings_);
	OrvantaEditor::WindowManager::add(profiler_window_, OrvantaEditor::WindowManager::ToolArea);

	init_gui_build_tool();
	init_gui_editor_logic();
	init_gui_asset_create_menu();

	if (vr::VRPresenter::isVRInitialized())
		vr_presenter_ = std::make_unique<vr::VRPresenter>(editor_logic_);

	// The VR presenter is looked up on each call: the hook outlives any one of them.
	MaterialEditor::UIMatGraphManager::get()->init([this](bool pause) {
		ViewportManager *viewports = depr::gui.viewportManager;
		if (pause)
		{
			if (viewports)
				viewports->pauseAllViewports();
			if (vr_presenter_)
				vr_presenter_->pauseRender();
		}
		else
		{
			if (viewports)
				viewports->startAllViewports();
			if (vr_presenter_)
				vr_presenter_->startRender();
		}
	});

	if (depr::g.csManager && depr::g.csManager->initialized())
		main_menu_->removeItem(QStringLiteral("showEngineViewport"));
}

} // namespace OrvantaEditor
