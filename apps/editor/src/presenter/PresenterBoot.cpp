#include "Presenter.h"
#include "PresenterMembers.h"

#include "tracker/Tracker.h"

#include "PhaseLog.h"
#include "about/MakerNotice.h"
#include "WindowTitle.h"
#include "splash/SplashWidget.h"

#include <BuildInfo.h>

#include <Orvanta/Console.h>
#include <Orvanta/Editor.h>
#include <Orvanta/Engine.h>
#include <Orvanta/LoadingScreen.h>
#include <Orvanta/Log.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Render.h>
#include <Orvanta/Time.h>
#include <Orvanta/Visualizer.h>
#include <Orvanta/WindowManager.h>
#include <Orvanta/World.h>

#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/SystemProxyQt.h>
#include <zedaraveri/View.h>
#include <zedaraveri/core/Timer.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/engine/EditorData.h>
#include <zedaraveri/engine/LoopState.h>
#include <zedaraveri/sh/ActionBinding.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

namespace OrvantaEditor
{

bool Presenter::init(int argc, char **argv)
{
	const long long t0 = Orvanta::Time::get();

	{
		// Building the splash (its picture, its fonts) overlaps the lock, whose file is synced to disk;
		// the splash shows only once the project is known to be this editor's.
		const QString title = main_window_->windowTitle();
		std::unique_ptr<SplashWidget> splash;
		if (!lock_project(argc, argv, [this, &title, &splash] { splash = make_splash_screen(title); }))
			return false;
		init_splash_screen(title, std::move(splash));
	}
	if (!init_engine(argc, argv))
	{
		fail_engine_start();
		return false;
	}
	log_version_banner();

	{
		Orvanta::Vector<Orvanta::OGUID> failed_validation;
		if (!init_assets(failed_validation))
			return false;
		init_auxiliary_systems(failed_validation);
	}
	init_gui();
	// File > Exit follows the presets' "quit" binding; the presets themselves load in post-initialisation.
	if (main_menu_)
		sh::bindActionToControl(main_menu_->findChild<QAction *>(QStringLiteral("exit")), depr::g.shortcutManager,
			QStringLiteral("quit"));
	init_plugins();

	loop_timer_ = std::make_unique<core::Timer>(std::function<void()>(), nullptr);
	loop_timer_->setCallback([this] { engine_loop_iteration_from_timer(); });
	application_state_connection_ =
		connect(app_, &QGuiApplication::applicationStateChanged, this, &Presenter::applicationStateChanged);
	loop_released_connection_ = connect(engine::LoopState::getSignals(), &engine::LoopStateSignals::updateReleased, this,
		&Presenter::resume_after_released_updates);

	main_loop();
	post_init();
	main_window_->show();
	close_splash_screen();
	loop_started_ = true;
	system_proxy_->setEventWaitEnabled(true);
	start_loop_timer();

	Orvanta::Log::message("OrvantaEditor initialization: %dms\n\n",
		static_cast<int>((Orvanta::Time::get() - t0) / 1000));
	return true;
}

std::unique_ptr<SplashWidget> Presenter::make_splash_screen(const QString &title) const
{
	auto splash = std::make_unique<SplashWidget>();
	splash->setWindowTitle(title);
	splash->setVersion(tr("Version %1").arg(QString::fromLatin1(build_info::sdk_version)));
	splash->setNotice(maker_notice());
	return splash;
}

void Presenter::init_splash_screen(const QString &title, std::unique_ptr<SplashWidget> built)
{
	if (!built)
		built = make_splash_screen(title);
	SplashWidget *splash = built.release();
	splash_screen = splash;
	splash->show_and_wait_for_paint();
}

void Presenter::close_splash_screen()
{
	SplashWidget *splash = splash_screen;
	if (!splash)
		return;
	// Cleared first: nothing may write through the pointer once the splash is on its way out.
	splash_screen = nullptr;
	splash->wait_for_exposure(main_window_);
	splash->deleteLater();
}

void Presenter::close_splash_screen_now()
{
	if (SplashWidget *splash = splash_screen)
	{
		splash_screen = nullptr;
		splash->close();
		splash->deleteLater();
	}
}

bool Presenter::init_engine(int argc, char **argv)
{
	if (splash_screen)
	{
		splash_screen->setTitle(tr("Initializing engine..."));
		splash_screen->setDetails(QString());
		splash_screen->paint_texts();
	}

	delete system_proxy_;
	system_proxy_ = new SystemProxyQt(nullptr);

	loading_screen_subscription_ =
		Orvanta::LoadingScreen::getEventRenderBegin().connect([this] { on_loading_screen_render(); });

	Orvanta::Vector<char *> engine_argv;
	engine_argv.reserve(128);
	boot_engine(argc, argv, engine_argv);

	engine_ = Orvanta::Engine_internal_init(1, system_proxy_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
		engine_argv.size(), engine_argv.get());
	Orvanta::LoadingScreen::getEventRenderBegin().disconnect(loading_screen_subscription_);
	loading_screen_subscription_ = 0;
	if (!engine_)
		return false;
	system_proxy_->engineInitialized();
	auto_quit_ = &Orvanta::Console::getIntRef("auto_quit");

	editor_logic_ = new EditorLogic(app_);
	depr::g.editorLogic = editor_logic_;
	engine_->addEditorLogic(editor_logic_);
	tracker_ = std::make_unique<Tracker>(main_window_);

	// A project without the script runs the editor's own; the assets phase lays it into the project.
	const QString data = QString::fromUtf8(Orvanta::Engine::getDataPath().get());
	const QByteArray script = engine::EditorData::scriptPath(engine::EditorData::sourceFolder(), data).toUtf8();
	Orvanta::Editor::load(script.constData());
	for (const char *command : {"editor_quit", "editor_load", "editor_reload", "quit"})
		Orvanta::Console::removeCommand(command);

	console_ = new ConsoleWidget(main_window_);

	Orvanta::Console::setInt("show_visualizer", 1);
	Orvanta::Console::setInt("visualizer_fix_flicker", 1);
	Orvanta::Visualizer::setSize(96);
	Orvanta::Visualizer::setTextureName("editor2/gui/nodes_icons_big.png");
	Orvanta::World::setAutoReloadNodeReferences(1);

	// "configs/default.boot" is written by the asset phase, once the project is known to start.

	if (Orvanta::EngineWindow *window = Orvanta::WindowManager::getMainWindow())
		window->hide();
	return true;
}

void Presenter::boot_engine(int argc, char **argv, Orvanta::Vector<char *> &out)
{
	engine_arguments_ = make_engine_arguments(argc, argv, editor_engine_argument_settings());
	correct_unsupported_engine_options(engine_arguments_);
	resolve_system_script(engine_arguments_, engine::EditorData::sourceFolder(),
		QString::fromUtf8(Orvanta::Engine::getBinaryPath().get()));

	// The strings stay owned by the presenter for the life of the engine.
	for (Orvanta::String &argument : engine_arguments_)
		out.append(&argument[0]);
}

void Presenter::log_version_banner()
{
	Orvanta::Log::message("---- OrvantaEditor ----\n");
	Orvanta::Log::message("Version: %s %s-%s %s (%s SDK)\n", build_info::app_version, build_info::branch,
		build_info::revision, build_info::build_date, build_info::sdk_version);
	Orvanta::Log::message("Binary: %s %s\n\n", build_info::platform, build_info::compiler);
}

void Presenter::fail_engine_start()
{
	const QString reason = QString::fromUtf8(Orvanta::Engine::getInitError());
	const QString log_path = QString::fromUtf8(Orvanta::Log::getPath());
	Orvanta::Log::error("OrvantaEditor: the engine could not be started: %s\n", qPrintable(reason));

	close_splash_screen_now();
	report_error_(tr("Engine Start Failed"),
		tr("The engine could not be started:\n%1\n\nSee the log for details:\n%2")
			.arg(reason, log_path.isEmpty() ? QStringLiteral("editor_log.txt") : log_path));
}

void Presenter::update_title(bool with_world)
{
	WindowTitleState state;
	state.with_world = with_world;
	state.world_loaded = Orvanta::World::isLoaded();
	state.world_path = QString::fromUtf8(Orvanta::World::getPath().get());
	state.world_dirty = is_world_dirty();
	state.render_api = Orvanta::Render::getAPI();
	main_window_->setWindowTitle(make_window_title(state));
}

void Presenter::set_activity_queries(std::function<bool()> is_application_active, std::function<bool()> is_baking)
{
	is_application_active_ = std::move(is_application_active);
	is_baking_ = std::move(is_baking);
}

void Presenter::set_error_reporter(std::function<void(const QString &, const QString &)> reporter)
{
	report_error_ = std::move(reporter);
}

void Presenter::set_frame_observer(std::function<void()> observer)
{
	frame_observer_ = std::move(observer);
}

} // namespace OrvantaEditor
