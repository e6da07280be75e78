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

namespace OrvantaEditor
{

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

public slots:
	void applicationStateChanged(Qt::ApplicationState state);

protected:
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	void init_splash_screen(const QString &title);
	bool init_engine(int argc, char **argv);
	void boot_engine(int argc, char **argv, Orvanta::Vector<char *> &out);
	void log_version_banner();
	void init_assets(Orvanta::Vector<Orvanta::OGUID> &failed_validation);
	void init_auxiliary_systems(Orvanta::Vector<Orvanta::OGUID> &failed_validation);
	void init_gui();
	void init_plugins();
	void post_init();
	void fail_engine_start();
	void close_splash_screen();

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
	QPointer<ConsoleWidget> console_;
	QMetaObject::Connection application_state_connection_;
	QMetaObject::Connection loop_released_connection_;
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
