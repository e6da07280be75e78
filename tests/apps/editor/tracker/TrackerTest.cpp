#include "tracker/Tracker.h"

#include <Orvanta/Trace.h>

#include "TraceRecording.h"

#include <QMainWindow>

#include <gtest/gtest.h>

namespace
{

TEST(Tracker, RecordsItsLifeAndLetsGoOfItsWindowAtShutdown)
{
	QMainWindow mainWindow;
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	auto *tracker = new Tracker(&mainWindow);
	tracker->init(nullptr, nullptr);
	QPointer<QWidget> window = tracker->window();
	ASSERT_NE(window, nullptr);
	tracker->shutdown();
	EXPECT_EQ(window, nullptr);
	EXPECT_FALSE(tracker->isWindowVisible());
	// Nothing left to show; no crash.
	tracker->showWindow();
	tracker->hideWindow();
	delete tracker;
	EXPECT_EQ(takeTrace(),
		(std::vector<std::string>{"created Tracker", "init Tracker", "shutdown Tracker", "destroyed Tracker"}));
	Orvanta::Trace::setEnabled(false);
}

TEST(Tracker, WindowShowsAndHides)
{
	QMainWindow mainWindow;
	Tracker tracker(&mainWindow);
	EXPECT_FALSE(tracker.isWindowVisible());
	tracker.showWindow();
	EXPECT_TRUE(tracker.isWindowVisible());
	tracker.hideWindow();
	EXPECT_FALSE(tracker.isWindowVisible());
}

TEST(Tracker, UpdateSwitchAndViewport)
{
	QMainWindow mainWindow;
	Tracker tracker(&mainWindow);
	EXPECT_TRUE(tracker.isTrackUpdateEnabled());
	tracker.setTrackUpdateEnabled(false);
	EXPECT_FALSE(tracker.isTrackUpdateEnabled());
	auto *viewport = reinterpret_cast<ViewportWindowScene *>(&mainWindow);
	tracker.setViewport(viewport);
	EXPECT_EQ(tracker.viewport(), viewport);
	tracker.shutdown();
	EXPECT_EQ(tracker.viewport(), nullptr);
}

} // namespace
