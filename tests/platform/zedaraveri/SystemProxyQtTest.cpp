#include "LogLines.h"

#include <zedaraveri/SystemProxyQt.h>

#include <Orvanta/WindowManager.h>

#include <QSignalSpy>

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
