#include "LogLines.h"
#include "TempFolder.h"

#include <zedaraveri/SystemProxyQt.h>
#include <zedaraveri/viewport/EngineViewportWindow.h>

#include <Orvanta/Console.h>
#include <Orvanta/Engine.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/WindowManager.h>
#include <Orvanta/World.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace
{

// A 10 x 10 floor in an otherwise empty world.
class EngineViewportWindowTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const QString mesh = folder.write(QStringLiteral("data/floor.mesh"),
			R"({"vertices": [-5,-5,0, 5,-5,0, 5,5,0, -5,5,0], "indices": [0,1,2, 0,2,3]})");
		world = folder.write(QStringLiteral("data/floor.world"),
			QStringLiteral(R"({"nodes": [{"id": 1, "name": "floor", "type": "mesh", "mesh": "%1"}]})")
				.arg(mesh)
				.toUtf8());
	}
	void TearDown() override
	{
		Orvanta::World::unload();
		Orvanta::Engine::shutdown();
	}

	void loadWorld() { ASSERT_TRUE(Orvanta::World::load(world.toUtf8().constData())); }

	// Pixels of the window's picture that are not the renderer's background.
	static int drawnPixels(const QImage &image)
	{
		const QColor background = QColor::fromRgba(qRgba(0x30, 0x34, 0x3a, 0xff));
		int drawn = 0;
		for (int y = 0; y < image.height(); ++y)
			for (int x = 0; x < image.width(); ++x)
				drawn += image.pixelColor(x, y) != background;
		return drawn;
	}

	TempFolder folder;
	QString world;
};

} // namespace

TEST_F(EngineViewportWindowTest, DrawsTheOpenWorldOnlyWhileShown)
{
	loadWorld();
	EngineViewportWindow window;
	window.resize(160, 120);
	EXPECT_TRUE(window.isWindow());
	EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose)) << "it never keeps the editor running";
	window.renderFrame();
	EXPECT_EQ(window.getRenderCount(), 0) << "hidden: nothing drawn";

	QSignalSpy rendered(&window, &EngineViewportWindow::rendered);
	Orvanta::EngineWindow &engineSide = window;
	engineSide.show();
	ASSERT_TRUE(window.isVisible());
	ASSERT_GE(rendered.count(), 1);
	int width = 0;
	int height = 0;
	engineSide.getRenderSize(width, height);
	EXPECT_EQ(window.getImage().width(), width);
	EXPECT_EQ(window.getImage().height(), height);
	EXPECT_GT(drawnPixels(window.getImage()), width * height / 10) << "the floor fills part of the framed view";

	engineSide.hide();
	EXPECT_FALSE(window.isVisible());
	EXPECT_TRUE(window.getImage().isNull()) << "a hidden window keeps no picture";
	const int count = window.getRenderCount();
	window.renderFrame();
	EXPECT_EQ(window.getRenderCount(), count);
}

TEST_F(EngineViewportWindowTest, TheProxyGivesTheEngineItsWindowWhichTheToggleShowsAndHides)
{
	std::string binary = "/opt/project/bin/OrvantaEditor";
	std::string option = "-data_path";
	std::string data = folder.file(QStringLiteral("data")).toStdString();
	char *argv[] = {&binary[0], &option[0], &data[0], nullptr};
	SystemProxyQt proxy(nullptr);
	Orvanta::Engine *engine =
		Orvanta::Engine_internal_init(1, &proxy, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3, argv);
	ASSERT_NE(engine, nullptr) << Orvanta::Engine::getInitError();
	loadWorld();

	Orvanta::EngineWindow *engineWindow = Orvanta::WindowManager::getMainWindow();
	ASSERT_NE(engineWindow, nullptr);
	EXPECT_EQ(engineWindow, proxy.getMainWindow()) << "one window for the proxy's life";
	QPointer<EngineViewportWindow> window = dynamic_cast<EngineViewportWindow *>(engineWindow);
	ASSERT_TRUE(window);
	EXPECT_FALSE(window->isVisible()) << "it starts hidden";

	LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
	proxy.toggleEngineViewportWindow();
	EXPECT_TRUE(window->isVisible());
	EXPECT_TRUE(messages.lines().isEmpty()) << "no \"not available\" line";

	// The engine's frames draw it again.
	const int drawn = window->getRenderCount();
	QTRY_VERIFY_WITH_TIMEOUT((engine->iterate(), window->getRenderCount() > drawn), 5000);

	proxy.toggleEngineViewportWindow();
	EXPECT_FALSE(window->isVisible());
	proxy.toggleEngineViewportWindow();
	EXPECT_TRUE(window->isVisible());

	// Closed by the user: the next toggle shows it again rather than hiding a hidden window.
	window->close();
	ASSERT_FALSE(window->isVisible());
	proxy.toggleEngineViewportWindow();
	EXPECT_TRUE(window->isVisible());

	Orvanta::World::unload();
	Orvanta::Engine::shutdown();
	EXPECT_TRUE(window) << "the proxy keeps it after the engine";
}

TEST(EngineViewportWindowLifetime, TheWindowGoesWithItsProxy)
{
	QPointer<EngineViewportWindow> window;
	{
		SystemProxyQt proxy(nullptr);
		window = dynamic_cast<EngineViewportWindow *>(proxy.getMainWindow());
		ASSERT_TRUE(window);
		window->show();
	}
	EXPECT_FALSE(window) << "closed with the editor";
}
