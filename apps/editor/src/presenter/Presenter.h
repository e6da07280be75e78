#pragma once

#include "EngineArguments.h"

#include <Orvanta/Vector.h>

#include <zedaraveri/ConsoleWidget.h>

#include <QMetaObject>
#include <QPointer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QApplication;
class View;
class EditorSettings;
class EditorLogic;
class SystemProxyQt;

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
}

namespace OrvantaEditor
{

class WindowsDefenderDisabler;

// The editor's central object: boots the engine inside the process, runs the start-up phases,
// steps the engine from its loop timer and takes everything down again at shutdown. Split by
// concern: PresenterBoot.cpp, PresenterPhases.cpp, PresenterFrame.cpp, PresenterShutdown.cpp.
class Presenter : public QObject
{
	Q_OBJECT

public:
	Presenter(QApplication *app, View *main_window, EditorSettings *editor_settings);
	~Presenter() override;
	Presenter(const Presenter &) = delete;
	Presenter &operator=(const Presenter &) = delete;

	// The whole start-up. Returns false when the engine could not be started; the application
	// then quits with a non-zero code.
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
	void claim_background_update();
	void disclaim_background_update();

	as::AssetManager *asset_manager() const { return asset_manager_; }
	UserProjectSettings *user_project_settings() const { return user_project_settings_.get(); }

public slots:
	void applicationStateChanged(Qt::ApplicationState state);
	void show_csharp_build_notification(bool success);

protected:
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	void init_splash_screen(const QString &title);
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
	void init_gui();
	void init_plugins();
	void post_init();
	void fail_engine_start();
	void close_splash_screen();
	// Closes the splash at once, for a start-up that stops with a message.
	void close_splash_screen_now();

	void on_loading_screen_render();
	bool handle_tool_tip(QObject *watched, QEvent *event);
	bool is_application_active() const;
	bool is_world_dirty() const;
	void resume_after_released_updates();
	void start_loop_timer();

	void shutdown_gui();
	void shutdown_auxiliary_systems();

	QApplication *app_ = nullptr;
	View *main_window_ = nullptr;
	EditorSettings *editor_settings_ = nullptr;
	Orvanta::Engine *engine_ = nullptr;
	EditorLogic *editor_logic_ = nullptr;
	SystemProxyQt *system_proxy_ = nullptr;
	ArgumentList engine_arguments_;
	std::unique_ptr<core::TimerInterface> loop_timer_;
	int loop_iteration_depth_ = 0;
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
	std::unique_ptr<SplinesControls> splines_controls_;
	std::unique_ptr<CurveEditor::Manager> curve_editor_manager_;
	std::unique_ptr<UserProjectSettings> user_project_settings_;
	QPointer<ConsoleWidget> console_;
	QMetaObject::Connection application_state_connection_;
	QMetaObject::Connection loop_released_connection_;
	QMetaObject::Connection watcher_state_connection_;
	QMetaObject::Connection shortcut_state_connection_;
	bool background_update_claimed_ = false;
	bool loop_started_ = false;

	int loading_screen_subscription_ = 0;
	bool shut_down_ = false;
	std::function<bool()> is_application_active_;
	std::function<bool()> is_baking_;
	std::function<void(const QString &, const QString &)> report_error_;
	std::function<void()> frame_observer_;
};

} // namespace OrvantaEditor
