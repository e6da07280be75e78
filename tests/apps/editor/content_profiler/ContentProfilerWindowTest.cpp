#include "content_profiler/Window.h"

#include "content_profiler/surface/ui/SurfaceProfiler.h"

#include "FakeViewportSettings.h"

#include <zedaraveri/ComboBox.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <Orvanta/Trace.h>

#include "TraceRecording.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>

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

TEST(ContentProfilerWindow, HoldsTheSurfacesPageAsAToolWindow)
{
	QMainWindow mainWindow;
	prof::Window window(nullptr, nullptr, &mainWindow);
	EXPECT_EQ(window.windowTitle(), "Content Profiler");
	EXPECT_EQ(window.objectName(), "ContentProfiler");
	EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));
	EXPECT_EQ(window.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
	EXPECT_EQ(window.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
	ASSERT_EQ(window.tabs()->count(), 1);
	EXPECT_EQ(window.tabs()->tabText(0), "Surfaces");
	EXPECT_EQ(window.tabs()->widget(0), window.surfaces());
	EXPECT_EQ(window.surfaces()->location_combo()->currentText(), "From Viewport");
}

// "From Viewport" lists what the viewports drew in the current frame: the refresh has them draw.
TEST(ContentProfilerWindow, RefreshFromTheViewportRendersTheVisibleSceneViewports)
{
	QMainWindow mainWindow;
	auto *settings = new FakeViewportSettings;
	settings->layout = "1 Front\n0 Top\n";
	ViewportManager *viewports = createViewportManager(settings, nullptr, &mainWindow);
	viewports->init();
	ViewportWindowScene *front = viewports->getScene("Front");
	ViewportWindowScene *top = viewports->getScene("Top");
	ASSERT_TRUE(front && top);
	const int frontRenders = front->getRenderCount();
	const int topRenders = top->getRenderCount();

	prof::Window window(nullptr, nullptr, &mainWindow);
	window.init(nullptr, nullptr);
	window.surfaces()->refresh_button()->click();
	EXPECT_EQ(front->getRenderCount(), frontRenders + 1);
	EXPECT_EQ(top->getRenderCount(), topRenders) << "a hidden viewport shows nothing";

	window.surfaces()->location_combo()->setCurrentIndex(1);
	window.surfaces()->refresh_button()->click();
	EXPECT_EQ(front->getRenderCount(), frontRenders + 1) << "the world's list needs no render";
	destroyViewportManager();
}

} // namespace
