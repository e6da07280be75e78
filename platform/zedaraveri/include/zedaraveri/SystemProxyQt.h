#pragma once

#include <Orvanta/Engine.h>

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace Orvanta { class EngineWindow; }
class EngineViewportWindow;

// Answers the engine's window-system questions for the editor. Focus changes are counted so that
// the frame logic that sends them can be checked.
class SystemProxyQt : public QObject, public Orvanta::CustomSystemProxy
{
	Q_OBJECT

public:
	explicit SystemProxyQt(QObject *parent);
	~SystemProxyQt() override;

	// Called once the engine has started with this proxy.
	void engineInitialized();
	bool isEngineInitialized() const { return engineInitialized_; }

	void focusLost() override;
	void focusGained() override;
	bool isFocus() const override;
	// Waits on Qt's event dispatcher: input, timers and queued work that come meanwhile are handled
	// at once and the wait goes on until the time is up, so a paced editor answers the user as fast
	// as an unpaced one. Called again from inside the wait, it returns at once.
	void waitForEvents(long long timeout_us) override;
	// Ends the frame's wait once the events being handled are: a nested event loop asked to end
	// (a job's end, say) returns only after the frame it runs the engine in, and that frame would
	// otherwise wait out its time first. Does nothing outside a wait. GUI thread.
	static void endWait();
	// Off until the editor's loop runs: start-up's one frame does not turn the event loop.
	void setEventWaitEnabled(bool enabled) { waitEnabled_ = enabled; }
	bool isEventWaitEnabled() const { return waitEnabled_; }

	bool eventFilter(QObject *watched, QEvent *event) override;

	int focusLostCount() const { return focusLostCount_; }
	int focusGainedCount() const { return focusGainedCount_; }

	// The editor clears the flag around calls the proxy must not react to; it is only kept here,
	// as the proxy has no reaction of its own to window changes.
	void setGuardFlag(bool enabled) { guardFlag_ = enabled; }
	bool guardFlag() const { return guardFlag_; }

	// Shows the engine's own window when hidden and hides it when shown; the window starts hidden.
	// Without such a window (no engine runs with this proxy) it only says so.
	void toggleEngineViewportWindow();

	// The engine's own window: an EngineViewportWindow made on first request and closed with the
	// proxy; null without a widget application (a console program has no windows).
	Orvanta::EngineWindow *getMainWindow() override;

signals:
	void engineReady();

protected:
	// The engine's own window, null when it has none.
	virtual Orvanta::EngineWindow *engineViewportWindow() const;

private:
	QPointer<EngineViewportWindow> mainWindow_;
	bool guardFlag_ = true;
	bool engineWindowShown_ = false;
	bool engineInitialized_ = false;
	int focusLostCount_ = 0;
	int focusGainedCount_ = 0;
	QTimer wakeTimer_;
	bool waitEnabled_ = false;
	bool waiting_ = false;
	bool wakeTimerFired_ = false;
	int eventsHandled_ = 0;
	static bool endRequested_;
};
