#include "content_profiler/Window.h"

#include "content_profiler/surface/ui/SurfaceProfiler.h"
#include "content_profiler/texture/ui/Window.h"

#include "FakeViewportSettings.h"

#include <zedaraveri/CheckBox.h>
#include <zedaraveri/ComboBox.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/settings/TextureProfilerSection.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <Orvanta/Trace.h>

#include "TempFolder.h"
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

TEST(ContentProfilerWindow, HoldsTheSurfacesAndTexturesPagesAsAToolWindow)
{
	QMainWindow mainWindow;
	prof::Window window(nullptr, nullptr, &mainWindow);
	EXPECT_EQ(window.windowTitle(), "Content Profiler");
	EXPECT_EQ(window.objectName(), "ContentProfiler");
	EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));
	EXPECT_EQ(window.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
	EXPECT_EQ(window.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
	window.show();
	ASSERT_EQ(window.tabs()->count(), 2);
	EXPECT_TRUE(window.tabs()->isVisible());
	EXPECT_EQ(window.tabs()->tabText(0), "Surfaces");
	EXPECT_EQ(window.tabs()->widget(0), window.surfaces());
	EXPECT_EQ(window.surfaces()->location_combo()->currentText(), "From Viewport");
	EXPECT_EQ(window.tabs()->tabText(1), "Textures");
	EXPECT_EQ(window.tabs()->widget(1), window.textures());
}

// Without stored settings the texture page lists video memory with the core textures shown; a
// stored location other than the two there are is ignored.
TEST(ContentProfilerWindow, RestoresTheTexturePagesStoredLocationAndCoreDisplay)
{
	TempFolder folder;
	struct Case
	{
		const char *name;
		QVariant location;
		QVariant displayCore;
		int expectedLocation;
		bool expectedDisplayCore;
	};
	const Case cases[] = {
		{"nothing stored", {}, {}, 0, true},
		{"viewport, core hidden", 1, false, 1, false},
		{"location 5", 5, true, 0, true},
		{"location -1", -1, false, 0, false},
		{"location not a number", "far", {}, 0, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		EditorSettings settings(folder.file(QStringLiteral("%1.ini").arg(c.name)));
		ConfigEntry location = settings.textureProfiler()->location();
		ConfigEntry displayCore = settings.textureProfiler()->displayCore();
		if (c.location.isValid())
			location.set(c.location);
		if (c.displayCore.isValid())
			displayCore.set(c.displayCore);
		prof::Window window(nullptr, nullptr, nullptr);
		window.init(nullptr, &settings);
		window.show();
		EXPECT_EQ(window.textures()->location(), c.expectedLocation);
		EXPECT_EQ(window.textures()->location_combo()->currentIndex(), c.expectedLocation);
		EXPECT_EQ(window.textures()->display_core(), c.expectedDisplayCore);
		EXPECT_EQ(window.textures()->display_core_box()->isChecked(), c.expectedDisplayCore);
	}
}

// What shutdown stores, the next start restores; unreadable geometry changes nothing.
TEST(ContentProfilerWindow, ARestartKeepsTheTexturePagesSettings)
{
	TempFolder folder;
	const QString path = folder.file(QStringLiteral("Editor.ini"));
	QByteArray geometry;
	{
		EditorSettings settings(path);
		prof::Window window(nullptr, nullptr, nullptr);
		window.init(nullptr, &settings);
		window.show();
		window.textures()->location_combo()->setCurrentIndex(1);
		window.textures()->display_core_box()->setChecked(false);
		window.textures()->setGeometry(12, 34, 567, 321);
		geometry = window.textures()->saveGeometry();
		window.shutdown(&settings);
		ASSERT_TRUE(settings.sync());
	}
	{
		EditorSettings settings(path);
		EXPECT_EQ(settings.textureProfiler()->geometry().getBytes(), geometry);
		prof::Window window(nullptr, nullptr, nullptr);
		window.init(nullptr, &settings);
		window.show();
		EXPECT_EQ(window.textures()->location(), 1);
		EXPECT_FALSE(window.textures()->display_core());
		EXPECT_EQ(window.textures()->geometry(), QRect(12, 34, 567, 321));

		ConfigEntry stored = settings.textureProfiler()->geometry();
		stored.set(QByteArray("not a geometry"));
		prof::Window other(nullptr, nullptr, nullptr);
		other.show();
		const QRect before = other.textures()->geometry();
		other.init(nullptr, &settings);
		EXPECT_EQ(other.textures()->geometry(), before);
	}
}

// The pages are built when the window first shows, and take the settings init read then; a window
// never shown leaves the stored settings as they were.
TEST(ContentProfilerWindow, BuildsItsPagesWhenFirstShown)
{
	TempFolder folder;
	const QString path = folder.file(QStringLiteral("Editor.ini"));
	{
		EditorSettings settings(path);
		ConfigEntry location = settings.textureProfiler()->location();
		location.set(1);
		ConfigEntry displayCore = settings.textureProfiler()->displayCore();
		displayCore.set(false);
		ASSERT_TRUE(settings.sync());
	}
	EditorSettings settings(path);
	QMainWindow mainWindow;
	prof::Window window(nullptr, nullptr, &mainWindow);
	window.init(nullptr, &settings);
	EXPECT_EQ(window.findChild<QTabWidget *>(), nullptr);
	window.shutdown(&settings);
	EXPECT_EQ(settings.textureProfiler()->location().getInt(0), 1);
	EXPECT_FALSE(settings.textureProfiler()->displayCore().getBool(true));
	EXPECT_FALSE(settings.textureProfiler()->geometry().exists());

	window.show();
	QTabWidget *tabs = window.findChild<QTabWidget *>();
	ASSERT_NE(tabs, nullptr);
	EXPECT_EQ(tabs, window.tabs());
	EXPECT_TRUE(tabs->isVisible());
	EXPECT_EQ(window.textures()->location(), 1);
	EXPECT_FALSE(window.textures()->display_core_box()->isChecked());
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
	window.show();
	window.surfaces()->refresh_button()->click();
	EXPECT_EQ(front->getRenderCount(), frontRenders + 1);
	EXPECT_EQ(top->getRenderCount(), topRenders) << "a hidden viewport shows nothing";

	window.surfaces()->location_combo()->setCurrentIndex(1);
	window.surfaces()->refresh_button()->click();
	EXPECT_EQ(front->getRenderCount(), frontRenders + 1) << "the world's list needs no render";
	destroyViewportManager();
}

} // namespace
