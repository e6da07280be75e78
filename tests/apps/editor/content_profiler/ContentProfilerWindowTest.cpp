#include "content_profiler/Window.h"

#include <Orvanta/Trace.h>

#include "TraceRecording.h"

#include <QMainWindow>

#include <gtest/gtest.h>

namespace
{

TEST(ContentProfilerWindow, RecordsItsLifeInTheEditorsOrder)
{
	QMainWindow mainWindow;
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	auto *window = new prof::Window(nullptr, nullptr, &mainWindow);
	window->init(nullptr, nullptr);
	EXPECT_FALSE(window->isVisible());
	EXPECT_EQ(window->parentWidget(), &mainWindow);
	window->shutdown(nullptr);
	delete window;
	EXPECT_EQ(takeTrace(), (std::vector<std::string>{"created prof::Window", "init prof::Window",
							   "shutdown prof::Window", "destroyed prof::Window"}));
	Orvanta::Trace::setEnabled(false);
}

} // namespace
