#include "Presenter.h"
#include "PresenterMembers.h"

#include "FrameDecision.h"
#include "LoadingScreenText.h"
#include "ProfilerMarker.h"
#include "splash/SplashWidget.h"

#include <Orvanta/BakeLighting.h>
#include <Orvanta/Console.h>
#include <Orvanta/Engine.h>
#include <Orvanta/LoadingScreen.h>
#include <Orvanta/Trace.h>

#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/SystemProxyQt.h>
#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/UnderCursorCache.h>
#include <zedaraveri/core/Timer.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/engine/LoopState.h>
#include <zedaraveri/materialgraph/MatGraphManager.h>
#include <zedaraveri/sh/ShortcutManager.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace OrvantaEditor
{

namespace
{

// Keeps the iteration depth right on every way out of a frame.
class DepthGuard
{
public:
	explicit DepthGuard(int &depth) : depth_(depth) { ++depth_; }
	~DepthGuard() { --depth_; }

private:
	int &depth_;
};

} // namespace

bool Presenter::is_application_active() const
{
	if (is_application_active_)
		return is_application_active_();
	return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

bool Presenter::is_baking() const
{
	return is_baking_ ? is_baking_() : Orvanta::BakeLighting::isBaking();
}

void Presenter::engine_loop_iteration_from_timer()
{
	// Asked once for the frame's markers: the frame is on the editor's hottest path.
	const bool profiling = Orvanta::Profiler::isInitialized();
	ProfilerMarker marker("OrvantaEditor::Presenter::engine_loop_iteration_from_timer", profiling);
	// A timer restarted while a frame waits out its time fires inside that wait: the frame under way
	// finishes first, or frames would run unpaced, one inside the other. A tool's own frames, run
	// from one of its slots, count the same.
	if (loop_iteration_depth_ > 0 || (engine_ && engine_->isIterating()))
		return;

	const int state = engine::LoopState::getState();
	const FrameDecision decision = decide_frame(is_application_active(), state, is_baking());
	if (decision.action == FrameAction::Skip)
	{
		// Nothing to do until updates are released: a 0 ms timer left running would keep a core busy.
		if (loop_timer_)
			loop_timer_->cancel();
		return;
	}

	DepthGuard depth(loop_iteration_depth_);
	if (decision.action == FrameAction::PauseInactive)
	{
		system_proxy_->focusLost();
		loop_timer_->cancel();
		return;
	}
	if (decision.focus_gained)
		system_proxy_->focusGained();

	update_components(profiling);
	if (frame_observer_)
		frame_observer_();
	main_loop(profiling);
}

// The impostor creator's frame threads and the shortcut manager's wheel turns rely on this order.
void Presenter::update_components(bool profiling)
{
	ProfilerMarker marker("Presenter::update_components", profiling);
	// Asked once: the frame is on the editor's hottest path.
	const bool tracing = Orvanta::Trace::isEnabled();
	auto step = [tracing](auto *component, const char *event) {
		if (!component)
			return;
		component->update();
		if (tracing)
			Orvanta::Trace::record(event);
	};
	step(UnderCursorCache::instance(), "updated UnderCursorCache");
	step(console_.data(), "updated ConsoleWidget");
	step(depr::g.frameThreadManager, "updated FrameThreadManager");
	step(depr::g.shortcutManager, "updated sh::ShortcutManager");
	step(depr::g.thumbnails, "updated Thumbnails");
	step(MaterialGraph::MatGraphManager::get(), "updated MaterialGraph::MatGraphManager");
}

void Presenter::main_loop()
{
	main_loop(Orvanta::Profiler::isInitialized());
}

void Presenter::main_loop(bool profiling)
{
	ProfilerMarker marker("Presenter::main_loop", profiling);
	if (auto_quit_ && auto_quit_->load(std::memory_order_relaxed) != 0)
	{
		qWarning("%s", qPrintable(tr("Please, don't modify \"auto_quit\" variable. Editor is responsible for "
									 "shutting down the Engine.")));
		Orvanta::Console::setInt("auto_quit", 0);
	}
	if (engine_)
		engine_->iterate();
}

// Start-up starts the timer as its last step; activation, claims and released updates only restart
// it after that, so no engine frame runs while the splash waits for the main window.
void Presenter::start_loop_timer()
{
	// A running timer is left alone: restarted from inside a frame it would fire again at once,
	// nested in the frame's wait.
	if (loop_timer_ && loop_started_ && !loop_timer_->isActive())
		loop_timer_->callEach(0);
}

// The frame cancels the timer while updates are stopped; it resumes when they are released and a
// frame would run again: in front, under a background claim, or while lighting is baked.
void Presenter::resume_after_released_updates()
{
	const FrameDecision decision = decide_frame(is_application_active(), engine::LoopState::getState(), is_baking());
	if (decision.action == FrameAction::Run)
		start_loop_timer();
}

// A claim can be taken while the main window first appears, before the loop runs: it is released
// all the same, or the engine would keep running in the background for good.
void Presenter::applicationStateChanged(Qt::ApplicationState state)
{
	if (state != Qt::ApplicationActive)
		return;
	if (background_update_claimed_)
	{
		background_update_claimed_ = false;
		engine::LoopState::disclaimUpdateInBackground();
		if (engine::LoopState::getState() != 1 && loop_timer_)
			loop_timer_->cancel();
	}
	start_loop_timer();
	if (system_proxy_ && system_proxy_->isFocus())
	{
		system_proxy_->focusLost();
		system_proxy_->focusGained();
	}
}

bool Presenter::eventFilter(QObject *watched, QEvent *event)
{
	// Every event of the application passes here, the frame's own timer included: the type is
	// looked at before anything that costs.
	switch (event->type())
	{
	case QEvent::ToolTip: return handle_tool_tip(watched, event);
	case QEvent::Enter:
	case QEvent::Leave:
	case QEvent::DragEnter:
	case QEvent::DragLeave: break;
	default: return false;
	}
	if (!loop_timer_ || is_application_active())
		return false;

	switch (event->type())
	{
	case QEvent::Enter:
	{
		QWidget *top = QApplication::topLevelAt(QCursor::pos());
		if (top && top->isWindow())
			claim_background_update();
		break;
	}
	case QEvent::Leave:
	{
		QWidget *top = QApplication::topLevelAt(QCursor::pos());
		if (!(top && top->isWindow()))
			disclaim_background_update();
		break;
	}
	case QEvent::DragEnter: claim_background_update(); break;
	case QEvent::DragLeave: disclaim_background_update(); break;
	default: break;
	}
	return false;
}

void Presenter::claim_background_update()
{
	if (background_update_claimed_)
		return;
	background_update_claimed_ = true;
	engine::LoopState::claimUpdateInBackground();
	start_loop_timer();
}

void Presenter::disclaim_background_update()
{
	if (!background_update_claimed_)
		return;
	background_update_claimed_ = false;
	engine::LoopState::disclaimUpdateInBackground();
	if (engine::LoopState::getState() != 1 && loop_timer_)
		loop_timer_->cancel();
}

bool Presenter::is_engine_idle() const
{
	return loop_iteration_depth_ == 0 && engine::LoopState::getState() == 0;
}

void Presenter::on_loading_screen_render()
{
	const SplashText text =
		loading_screen_splash_text(Orvanta::LoadingScreen::getMessage(), Orvanta::LoadingScreen::getProgress());
	if (SplashWidget *splash = splash_screen)
	{
		splash->setDetails(text.details);
		splash->setTitle(text.title);
		splash->paint_texts();
	}
}

} // namespace OrvantaEditor
