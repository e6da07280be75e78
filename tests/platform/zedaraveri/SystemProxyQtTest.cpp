#include "LogLines.h"

#include <zedaraveri/SystemProxyQt.h>

#include <Orvanta/WindowManager.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(SystemProxyQt, EngineInitializedSetsTheFlagAndSignals)
{
	SystemProxyQt proxy(nullptr);
	QSignalSpy ready(&proxy, &SystemProxyQt::engineReady);
	EXPECT_FALSE(proxy.isEngineInitialized());
	proxy.engineInitialized();
	EXPECT_TRUE(proxy.isEngineInitialized());
	EXPECT_EQ(ready.count(), 1);
}

TEST(SystemProxyQt, FocusChangesAreCountedThroughTheEngineInterface)
{
	SystemProxyQt proxy(nullptr);
	Orvanta::CustomSystemProxy *engineSide = &proxy;
	EXPECT_TRUE(engineSide->isFocus());

	engineSide->focusLost();
	EXPECT_FALSE(engineSide->isFocus());
	engineSide->focusLost();
	engineSide->focusGained();
	EXPECT_TRUE(engineSide->isFocus());

	EXPECT_EQ(proxy.focusLostCount(), 2);
	EXPECT_EQ(proxy.focusGainedCount(), 1);
}

TEST(SystemProxyQt, GuardFlagIsSetByDefaultAndKeepsWhatItIsGiven)
{
	SystemProxyQt proxy(nullptr);
	EXPECT_TRUE(proxy.guardFlag());
	proxy.setGuardFlag(false);
	EXPECT_FALSE(proxy.guardFlag());
	proxy.setGuardFlag(false);
	EXPECT_FALSE(proxy.guardFlag());
	proxy.setGuardFlag(true);
	EXPECT_TRUE(proxy.guardFlag());
}

TEST(SystemProxyQt, WaitHandlesQueuedWorkAndEndsAtItsTime)
{
	// Bounds are loose on the slow side: a loaded machine may stall any wait. A wait that wakes for
	// something it does not handle ends early by design, so a stray wake-up (another thread posting
	// to this one) is given two more tries before "ends at its time" counts as broken.
	struct Case
	{
		const char *what;
		long long timeout_us;
		bool queued_work; // a queued call and a timer that fire inside the wait
		long long min_ms;
		long long max_ms;
	};
	const Case cases[] = {
		{"nothing arrives", 40000, false, 35, 1500},
		{"queued work is done and the wait goes on", 40000, true, 35, 1500},
		{"no time left", 0, true, 0, 1000},
	};
	{
		SystemProxyQt proxy(nullptr); // as during start-up: the wait is not enabled yet
		QElapsedTimer clock;
		clock.start();
		proxy.waitForEvents(3000000);
		EXPECT_LT(clock.elapsed(), 1500);
	}
	for (const Case &c : cases)
	{
		long long spent = 0;
		int work_done = 0;
		for (int attempt = 0; attempt < 3; ++attempt)
		{
			// What earlier tests left queued would end the wait at once, as anything it may not handle does.
			QCoreApplication::processEvents();
			QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
			SystemProxyQt proxy(nullptr);
			proxy.setEventWaitEnabled(true);
			work_done = 0;
			if (c.queued_work)
			{
				QMetaObject::invokeMethod(&proxy, [&work_done] { ++work_done; }, Qt::QueuedConnection);
				QTimer::singleShot(5, &proxy, [&work_done] { ++work_done; });
			}
			QElapsedTimer clock;
			clock.start();
			proxy.waitForEvents(c.timeout_us);
			spent = clock.elapsed();
			if (spent >= c.min_ms)
				break;
		}
		EXPECT_GE(spent, c.min_ms) << c.what;
		EXPECT_LT(spent, c.max_ms) << c.what;
		if (c.queued_work && c.timeout_us > 0)
			EXPECT_EQ(work_done, 2) << c.what;
	}
}

// A nested event loop asked to end inside the frame's wait (a job's end) is not held for the rest
// of the frame's time.
TEST(SystemProxyQt, AWaitEndsWhenTheWorkItHandlesAsksItTo)
{
	QCoreApplication::processEvents();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	SystemProxyQt proxy(nullptr);
	proxy.setEventWaitEnabled(true);
	bool asked = false;
	QTimer::singleShot(5, &proxy, [&asked] {
		asked = true;
		SystemProxyQt::endWait();
	});
	QElapsedTimer clock;
	clock.start();
	proxy.waitForEvents(3000000);
	EXPECT_TRUE(asked);
	EXPECT_LT(clock.elapsed(), 1500);
}

TEST(SystemProxyQt, ToggleWithoutAnEngineWindowOnlySaysSo)
{
	ASSERT_EQ(Orvanta::WindowManager::getMainWindow(), nullptr);
	SystemProxyQt proxy(nullptr);
	LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	proxy.toggleEngineViewportWindow();
	proxy.setGuardFlag(false);
	proxy.toggleEngineViewportWindow();

	const QString line =
		QStringLiteral("Engine viewport window is not available: the engine runs without a window of its own.\n");
	EXPECT_EQ(messages.lines(), (QStringList{line, line}));
	EXPECT_TRUE(warnings.lines().isEmpty());
	EXPECT_TRUE(errors.lines().isEmpty());
	EXPECT_TRUE(proxy.isFocus());
}

// The engine's window as the engine would report it, recording what it was asked to do.
class RecordingWindow : public Orvanta::EngineWindow
{
public:
	void show() override { calls += "show "; }
	void hide() override { calls += "hide "; }
	std::string calls;
};

class ProxyWithEngineWindow : public SystemProxyQt
{
public:
	explicit ProxyWithEngineWindow(Orvanta::EngineWindow *window)
		: SystemProxyQt(nullptr)
		, window_(window)
	{
	}

protected:
	Orvanta::EngineWindow *engineViewportWindow() const override { return window_; }

private:
	Orvanta::EngineWindow *window_;
};

TEST(SystemProxyQt, ToggleShowsAHiddenEngineWindowAndHidesAShownOne)
{
	RecordingWindow window;
	ProxyWithEngineWindow proxy(&window);
	LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
	proxy.toggleEngineViewportWindow();
	EXPECT_EQ(window.calls, "show ");
	proxy.toggleEngineViewportWindow();
	proxy.toggleEngineViewportWindow();
	EXPECT_EQ(window.calls, "show hide show ");
	EXPECT_TRUE(messages.lines().isEmpty());
}

} // namespace
