#include <zedaraveri/SystemProxyQt.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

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

} // namespace
