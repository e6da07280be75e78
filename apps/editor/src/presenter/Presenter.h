#pragma once

#include "EngineArguments.h"

#include <Orvanta/Vector.h>

#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/core/DisableCopyMove.h>
#include <zedaraveri/as_ui/AssetCreatorRegistry.h>

#include <QMetaObject>
#include <QPointer>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class QApplication;
class View;
class EditorSettings;
class EditorLogic;
class SystemProxyQt;
class SplashWidget;

namespace Orvanta
{
class Engine;
class OGUID;
} // namespace Orvanta

namespace core
{
class TimerInterface;
}
namespace engine
{
class EngineFileSystem;
}
namespace as
{
class AssetManager;
class ImportSystem;
} // namespace as
namespace prop
{
class PropertyNotifier;
}
namespace cs
{
class Manager;
}
class UserProjectSettings;
class AsyncEngineFileLoader;
class PreviewSettingsInterface;
class PreviewManager;
class Creators;
class SplinesControls;
class NodeParametersResetter;
namespace core
{
class FileCacher;
}
namespace nodes
{
class NodeIconStorage;
class NodeIconProvider;
} // namespace nodes
namespace as
{
class AssetOperationChecker;
}
namespace CurveEditor
{
class Manager;
}
namespace apps_utils
{
class DependenciesPresenterSettings;
}
namespace as_deps
{
class DependenciesPresenter;
class DependencyWindow;
} // namespace as_deps
namespace tbb
{
class ProgressiveJob;
}

class AboutWindow;
class CustomUiRegistry;
class HelpWindow;
class ImpostorGrabberWindow;
class LightBakingWidget;
class MainMenu;
class NodeViewFactory;
class ProjectPreviewGrabber;
class QToolButton;
class RandomizerWidget;
class Tracker;
class VideoGrabberController;
class VideoGrabberForm;
class VideoGrabberState;
namespace as
{
class Asset;
class DirIconStorage;
class Presenter;
} // namespace as
namespace build
{
class Presenter;
class UserOptions;
} // namespace build
namespace cleaner
{
class CleanerWindow;
}
namespace depr
{
class InspectorPrivate;
}
namespace LightBakingTool
{
class Watcher;
}
class PrecompileAllShadersWatcher;
class ShadersCompilationWatcher;
class ThumbnailsGenerationWatcher;
class ViewportsOverlays;
namespace mat
{
class Presenter;
}
namespace pkg
{
class PackagePresenter;
namespace addon
{
class Presenter;
}
} // namespace pkg
namespace plugins
{
class PluginPresenter;
}
namespace prof
{
class Window;
}
namespace prop
{
class Presenter;
}
namespace renamer
{
class Presenter;
}
namespace tools
{
class Presenter;
}
namespace vr
{
class VRPresenter;
}
namespace world
{
class IEngineLoop;
class IWorldSettings;
class NodeExtensions;
class Presenter;
} // namespace world

namespace OrvantaEditor
{

class AssetCreateMenuContext;
class MenuBase;
class ProjectLock;
class WindowsDefenderDisabler;
struct CreateAssetTargets;

// The editor's central object: boots the engine inside the process, runs the start-up phases,
// steps the engine from its loop timer and takes everything down again at shutdown. Split by
// concern: PresenterBoot.cpp, the phases (PresenterAssets.cpp, PresenterAuxiliary.cpp, PresenterGui*.cpp,
// PresenterPlugins.cpp), PresenterFrame.cpp, PresenterSlots.cpp, PresenterShutdown.cpp.
class Presenter : public QObject, DisableCopyMove
{
	Q_OBJECT

public:
	Presenter(QApplication *app, View *main_window, EditorSettings *editor_settings);
	~Presenter() override;

	// The whole start-up. Returns false when the engine could not be started or another editor has
	// the project open; the application then quits with a non-zero code.
	bool init(int argc, char **argv);

	bool closeRequest();
	void save_window_state();
	void shutdown();

	void update_title(bool with_world);
	bool is_engine_idle() const;

	Orvanta::Engine *engine() const { return engine_; }
	const ArgumentList &engine_arguments() const { return engine_arguments_; }
	core::TimerInterface *loop_timer() const { return loop_timer_.get(); }
	ConsoleWidget *console() const { return console_; }
	SystemProxyQt *system_proxy() const { return system_proxy_; }

	// Seams for the frame: whether the application is active and whether lighting is being baked.
	// They default to Qt's application state and the engine's baking state.
	void set_activity_queries(std::function<bool()> is_application_active, std::function<bool()> is_baking);
	// How a failed engine start is shown to the user (a critical message box by default).
	void set_error_reporter(std::function<void(const QString &title, const QString &text)> reporter);
	// Runs once per frame between the component updates and the engine iteration (tests and
	// tools that must observe the frame from the inside).
	void set_frame_observer(std::function<void()> observer);

	void engine_loop_iteration_from_timer();
	void main_loop();
	// `profiling`: the profiler's state, asked once by the frame.
	void main_loop(bool profiling);
	void claim_background_update();
	void disclaim_background_update();

	as::AssetManager *asset_manager() const { return asset_manager_; }
	UserProjectSettings *user_project_settings() const { return user_project_settings_.get(); }

	// The GUI phase's objects, for the tools and tests that reach them through the presenter.
	as::Presenter *asset_presenter() const { return asset_presenter_.get(); }
	world::Presenter *world_presenter() const { return world_presenter_.get(); }
	mat::Presenter *material_presenter() const { return material_presenter_.get(); }
	prop::Presenter *property_presenter() const { return property_presenter_.get(); }
	depr::InspectorPrivate *inspector() const { return inspector_.get(); }
	build::Presenter *build_presenter() const { return build_presenter_.get(); }
	plugins::PluginPresenter *plugin_presenter() const { return plugin_presenter_.get(); }
	pkg::addon::Presenter *addon_presenter() const { return addon_presenter_.get(); }
	Tracker *tracker() const { return tracker_.get(); }
	vr::VRPresenter *vr_presenter() const { return vr_presenter_.get(); }
	MainMenu *main_menu() const;
	cleaner::CleanerWindow *cleaner_window() const;
	prof::Window *profiler_window() const;
	HelpWindow *help_window() const;
	AboutWindow *about_window() const;
	renamer::Presenter *batch_renamer() const;
	QToolButton *precompile_button() const;
	const std::vector<AssetCreatorRegistry::Handle> &create_menu_extenders() const { return create_menu_extenders_; }

	// Opens the windows that list who uses the assets (mode 0), which world nodes use them (1) or
	// what they use (2).
	// Any int is a value of its own: a request with an unknown one is refused, not undefined.
	enum AssetDependenciesType : int
	{
		AssetsUsingThisOne = 0,
		NodesUsingThisOne = 1,
		AssetsUsed = 2,
	};
	void showReferences(AssetDependenciesType mode, const Orvanta::Vector<Orvanta::OGUID> &asset_or_rt_guids);
	// The dependency walks asked for whose windows have not opened yet (the job queue's shutdown stops them).
	const std::vector<std::weak_ptr<tbb::ProgressiveJob>> &reference_walks() const { return reference_walks_; }
	void replace_asset_links(const Orvanta::Vector<Orvanta::OGUID> &guids);
	bool rename_asset_handle(const as::Asset &asset, const QString &name, QWidget *parent);
	// Opens an asset (or an animation runtime) the way its type asks.
	void activate_asset(const Orvanta::OGUID &guid);
	// Opens the graph a material's base material was made from; false when it was not made from one.
	bool open_base_material_graph(const Orvanta::OGUID &guid);
	// A window playing the animation of the runtime; none for an animation that fails to load or
	// has no frames.
	void open_mesh_animation(const Orvanta::OGUID &runtime);
	// Handed to a package import, for "Close Editor Now": closes like the main window's close,
	// keeping the window state, unless the user keeps the unsaved world.
	void close_editor_after_package_import();
	// Seams for tests: how a package is opened for import (pkg::import_package_by_guid by default)
	// and how the application is asked to quit (QCoreApplication::quit by default).
	using PackageImporter = std::function<void(const Orvanta::OGUID &runtime, std::function<void()> closeEditor)>;
	void set_package_importer(PackageImporter importer);
	void set_quit_request(std::function<void()> quit);
	bool check_before_build(const build::UserOptions &options, QString &title, QString &text);
	// Offers to save the world, then starts a package export of the assets and files.
	pkg::PackagePresenter *ask_save_world(
		const Orvanta::Vector<Orvanta::OGUID> &guids, const Orvanta::Vector<QString> &files);
	// Keeps the build's start world, banner and icon out of the cleaner's unused assets.
	void register_build_tool_assets();

public slots:
	void applicationStateChanged(Qt::ApplicationState state);
	void show_csharp_build_notification(bool success);

	// Requests of the window manager and the main menu, in this order.
	void addParameters();
	void showParameters();
	void hideParameters();
	void addAssetBrowser();
	void toggleSettings();
	void toggleNodes();
	void toggleMaterials();
	void toggleProperties();
	void toggleConsole();
	void toggleImpostorGrabber();
	void toggleRandomizer();
	void toggleBatchRename();
	void toggleLightBaking();
	void toggleAbout();
	void toggleEngineViewport();
	void addEditorViewport();
	void showEditorViewport();
	void hideEditorViewport();
	void showTracker();
	void closeTracker();
	void toggleTracker();
	void toggleCleaner();
	void toggleQuillmark();
	void toggleVideoGrabber();
	void toggleContentProfiler();
	void openHelp();
	void resetWindowsLayout();

protected:
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	// False when another editor has the project open: that is said, and nothing else is started.
	// meanwhile runs on this thread while the lock is taken on another (its file is synced to disk).
	bool lock_project(int argc, char **argv, const std::function<void()> &meanwhile = {});
	// The splash with its texts, not shown yet.
	std::unique_ptr<SplashWidget> make_splash_screen(const QString &title) const;
	// Publishes the splash (built, or made here when null) and returns once it has been painted.
	void init_splash_screen(const QString &title, std::unique_ptr<SplashWidget> built = {});
	bool init_engine(int argc, char **argv);
	void boot_engine(int argc, char **argv, Orvanta::Vector<char *> &out);
	void log_version_banner();
	bool init_assets(Orvanta::Vector<Orvanta::OGUID> &failed_validation);
	void init_property_notifier();
	void init_material_editor();
	bool init_asset_manager(Orvanta::Vector<Orvanta::OGUID> &failed_validation);
	void init_csharp(cs::Manager *csharp, as::AssetManager *assets,
		const Orvanta::Vector<Orvanta::OGUID> &failed_validation);
	void init_auxiliary_systems(Orvanta::Vector<Orvanta::OGUID> &failed_validation);
	void init_shortcuts();
	void init_batch_rename();
	void init_gui();
	void init_gui_window_manager();
	void init_gui_asset_presenter();
	void init_gui_material_presenter();
	void init_gui_property_presenter();
	void init_gui_viewports();
	void init_gui_viewports_overlays();
	void init_gui_precompile_shaders();
	void init_gui_shaders_compilation_popups();
	void init_gui_thumbnails_popups();
	void init_gui_light_baking();
	void init_gui_light_baking_widget();
	void init_gui_render_debug_overlays();
	void init_gui_texture_density_overlays();
	void init_gui_tool_bar();
	void init_gui_cleaner();
	void init_gui_build_tool();
	void init_gui_editor_logic();
	void init_gui_asset_create_menu();
	void fill_create_material_menu(MenuBase *menu, AssetCreateMenuContext *context);
	void fill_create_code_menu(MenuBase *menu, AssetCreateMenuContext *context);
	void fill_create_landscape_menu(MenuBase *menu, AssetCreateMenuContext *context);
	void fill_create_world_menu(MenuBase *menu, AssetCreateMenuContext *context);
	CreateAssetTargets create_asset_targets() const;
	void init_plugins();
	void post_init();
	void restore_window_layout();
	void reopen_last_world();
	void fail_engine_start();
	void close_splash_screen();
	// Closes the splash at once, for a start-up that stops with a message.
	void close_splash_screen_now();

	void on_references_walk_done(const std::shared_ptr<tbb::ProgressiveJob> &job, AssetDependenciesType mode,
		const Orvanta::Vector<Orvanta::OGUID> &guids);
	void open_dependency_window(as_deps::DependencyWindow *window);
	// The rule for a GUID that is no asset of the table: an animation runtime opens its viewer.
	void activate_runtime(const Orvanta::OGUID &guid);

	void on_loading_screen_render();
	bool handle_tool_tip(QObject *watched, QEvent *event);
	bool is_application_active() const;
	bool is_baking() const;
	void update_components(bool profiling);
	bool is_world_dirty() const;
	void resume_after_released_updates();
	void start_loop_timer();

	void shutdown_gui();
	void shutdown_auxiliary_systems();
	// Takes a registered tool window out of the window manager and deletes it.
	static void remove_window(QWidget *window);

	QApplication *app_ = nullptr;
	View *main_window_ = nullptr;
	EditorSettings *editor_settings_ = nullptr;
	Orvanta::Engine *engine_ = nullptr;
	EditorLogic *editor_logic_ = nullptr;
	SystemProxyQt *system_proxy_ = nullptr;
	ArgumentList engine_arguments_;
	std::unique_ptr<core::TimerInterface> loop_timer_;
	// The walk that clears temporaries of interrupted saves; waited for before the engine stops.
	std::future<int> stale_temporaries_;
	int loop_iteration_depth_ = 0;
	// "auto_quit", read before every engine iteration without a look-up by name.
	const std::atomic<int> *auto_quit_ = nullptr;
	std::unique_ptr<engine::EngineFileSystem> engine_file_system_;
	std::unique_ptr<as::ImportSystem> import_system_;
	as::AssetManager *asset_manager_ = nullptr;
	prop::PropertyNotifier *property_notifier_ = nullptr;
	std::unique_ptr<as::AssetOperationChecker> checker_cleanup_deleted_later_;
	std::unique_ptr<as::AssetOperationChecker> checker_landscape_;
	std::unique_ptr<as::AssetOperationChecker> checker_property_;
	std::unique_ptr<AsyncEngineFileLoader> file_loader_;
	std::unique_ptr<Creators> creators_;
	std::unique_ptr<nodes::NodeIconProvider> node_icon_provider_;
	std::unique_ptr<nodes::NodeIconStorage> node_icon_storage_;
	std::unique_ptr<core::FileCacher> file_cacher_;
	std::unique_ptr<PreviewSettingsInterface> preview_settings_;
	std::unique_ptr<PreviewManager> preview_manager_;
	std::unique_ptr<NodeParametersResetter> node_parameters_resetter_;
	std::unique_ptr<WindowsDefenderDisabler> windows_defender_disabler_;
	std::unique_ptr<apps_utils::DependenciesPresenterSettings> dependencies_settings_;
	std::unique_ptr<as_deps::DependenciesPresenter> dependencies_presenter_;
	std::vector<std::weak_ptr<tbb::ProgressiveJob>> reference_walks_;
	std::unique_ptr<SplinesControls> splines_controls_;
	std::unique_ptr<CurveEditor::Manager> curve_editor_manager_;
	std::unique_ptr<UserProjectSettings> user_project_settings_;
	QPointer<ConsoleWidget> console_;
	std::unique_ptr<Tracker> tracker_;
	QPointer<VideoGrabberState> video_grabber_state_;
	std::unique_ptr<VideoGrabberController> video_grabber_controller_;
	std::unique_ptr<ProjectPreviewGrabber> project_preview_grabber_;

	// The GUI phase.
	std::unique_ptr<as::DirIconStorage> dir_icon_storage_;
	std::unique_ptr<as::Presenter> asset_presenter_;
	std::unique_ptr<CustomUiRegistry> custom_ui_registry_;
	std::unique_ptr<NodeViewFactory> node_view_factory_;
	std::unique_ptr<depr::InspectorPrivate> inspector_;
	std::unique_ptr<world::IEngineLoop> engine_loop_adapter_;
	std::unique_ptr<world::IWorldSettings> world_settings_adapter_;
	std::unique_ptr<world::Presenter> world_presenter_;
	std::unique_ptr<world::NodeExtensions> node_extensions_;
	std::unique_ptr<mat::Presenter> material_presenter_;
	std::unique_ptr<prop::Presenter> property_presenter_;
	std::unique_ptr<LightBakingTool::Watcher> light_baking_watcher_;
	std::unique_ptr<ViewportsOverlays> viewports_overlays_;
	QMetaObject::Connection light_meter_viewport_added_;
	QMetaObject::Connection texture_density_viewport_added_;
	std::unique_ptr<PrecompileAllShadersWatcher> precompile_watcher_;
	std::unique_ptr<ShadersCompilationWatcher> shaders_watcher_;
	std::unique_ptr<ThumbnailsGenerationWatcher> thumbnails_watcher_;
	std::unique_ptr<pkg::addon::Presenter> addon_presenter_;
	QPointer<MainMenu> main_menu_;
	QPointer<AboutWindow> about_window_;
	QPointer<RandomizerWidget> randomizer_;
	QPointer<renamer::Presenter> batch_renamer_;
	std::unique_ptr<tools::Presenter> tools_presenter_;
	QPointer<QToolButton> precompile_button_;
	QPointer<cleaner::CleanerWindow> cleaner_window_;
	QPointer<VideoGrabberForm> video_grabber_form_;
	QPointer<prof::Window> profiler_window_;
	std::unique_ptr<build::Presenter> build_presenter_;
	std::unique_ptr<vr::VRPresenter> vr_presenter_;
	std::vector<AssetCreatorRegistry::Handle> create_menu_extenders_;
	std::unique_ptr<plugins::PluginPresenter> plugin_presenter_;
	QPointer<HelpWindow> help_window_;
	QMetaObject::Connection application_state_connection_;
	QMetaObject::Connection loop_released_connection_;
	QMetaObject::Connection watcher_state_connection_;
	QMetaObject::Connection shortcut_state_connection_;
	bool background_update_claimed_ = false;
	bool loop_started_ = false;

	int loading_screen_subscription_ = 0;
	bool shut_down_ = false;
	std::unique_ptr<ProjectLock> project_lock_;
	// Another editor had the project: this one started nothing and must not touch it at shutdown.
	bool project_refused_ = false;
	std::function<bool()> is_application_active_;
	std::function<bool()> is_baking_;
	std::function<void(const QString &, const QString &)> report_error_;
	std::function<void()> frame_observer_;
	PackageImporter package_importer_;
	std::function<void()> quit_request_;
};

} // namespace OrvantaEditor
