#include "FakeViewportSettings.h"
#include "LogLines.h"
#include "TempFolder.h"

#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <Orvanta/Object.h>
#include <Orvanta/Render.h>
#include <Orvanta/Visualizer.h>
#include <Orvanta/World.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace
{

QByteArray layoutOf(int scenes)
{
	QByteArray layout;
	for (int i = 0; i < scenes; ++i)
		layout += (i % 2 ? "0 Viewport " : "1 Viewport ") + QByteArray::number(i) + '\n';
	return layout;
}

TEST(ViewportManager, SavedLayoutOpensItsScenesWithTheirVisibility)
{
	QMainWindow window;
	auto *settings = new FakeViewportSettings;
	settings->layout = "1 Front\n0 Top\nnot a line\n1 Front\n1 \n1 Side\n";
	ViewportManager manager(settings, &window);
	manager.init();
	EXPECT_EQ(manager.getSceneNames(), QStringList({"Front", "Top", "Side"}));
	QStringList visible;
	for (ViewportWindowScene *scene : manager.getScenes(true))
		visible << scene->getName();
	EXPECT_EQ(visible, QStringList({"Front", "Side"}));
}

// A damaged layout can name any number of scenes; each would be a window of its own.
TEST(ViewportManager, LayoutNamingManyScenesOpensABoundedNumber)
{
	const struct
	{
		const char *name;
		int scenesInLayout;
		int opened;
		int warnings;
	} cases[] = {
		{"at the bound", 32, 32, 0},
		{"one past the bound", 33, 32, 1},
		{"thousands", 5000, 32, 1},
	};
	for (const auto &c : cases)
	{
		QMainWindow window;
		auto *settings = new FakeViewportSettings;
		settings->layout = layoutOf(c.scenesInLayout);
		const LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		ViewportManager manager(settings, &window);
		manager.init();
		EXPECT_EQ(manager.getSceneNames().size(), c.opened) << c.name;
		EXPECT_EQ(manager.getSceneNames().first(), "Viewport 0") << c.name;
		EXPECT_EQ(warnings.countStartingWith("ViewportManager: the saved layout names more than 32"), c.warnings)
			<< c.name;
	}
}

} // namespace

TEST(ViewportManager, DebugViewSwitchesTheScenesRenderDebugMode)
{
	QMainWindow window;
	auto *settings = new FakeViewportSettings;
	settings->layout = "1 Front\n";
	ViewportManager manager(settings, &window);
	manager.init();
	ViewportWindowScene *scene = manager.getScene("Front");
	ASSERT_TRUE(scene);

	QMenu menu;
	manager.fillContextMenu(&menu, scene);
	auto *debug = menu.findChild<QMenu *>("debug_view");
	ASSERT_TRUE(debug);
	const QList<QAction *> actions = debug->actions();
	ASSERT_EQ(actions.size(), 4);
	EXPECT_TRUE(actions[0]->isChecked());
	const int modes[] = {20, 36, 37, 0};
	const int pick[] = {1, 2, 3, 0};
	for (int i = 0; i < 4; ++i)
	{
		actions[pick[i]]->trigger();
		EXPECT_EQ(scene->getRenderDebugMode(), modes[i]);
	}

	QMenu without;
	manager.fillContextMenu(&without);
	EXPECT_FALSE(without.findChild<QMenu *>("debug_view"));
}

TEST(ViewportManager, RenderAllNowDrawsTheVisibleScenesAtOnce)
{
	TempFolder folder;
	const QString mesh = folder.write(QStringLiteral("floor.mesh"),
		R"({"vertices": [-5,-5,0, 5,-5,0, 5,5,0, -5,5,0], "indices": [0,1,2, 0,2,3]})");
	ASSERT_TRUE(Orvanta::World::load(folder.write(QStringLiteral("w.world"), R"({"nodes": []})").toUtf8().constData()));
	const auto floor =
		std::dynamic_pointer_cast<Orvanta::Object>(Orvanta::Node::create(Orvanta::Node::OBJECT_MESH_STATIC));
	floor->setMeshPath(mesh.toUtf8().constData());
	ASSERT_TRUE(Orvanta::World::addNode(floor, 1));

	QMainWindow window;
	auto *settings = new FakeViewportSettings;
	settings->layout = "1 Front\n0 Top\n";
	ViewportManager manager(settings, &window);
	manager.init();
	ViewportWindowScene *front = manager.getScene("Front");
	ViewportWindowScene *top = manager.getScene("Top");
	ASSERT_TRUE(front && top);
	front->resize(120, 90);
	const int front_before = front->getRenderCount();
	const int top_before = top->getRenderCount();

	manager.renderAllNow();
	EXPECT_EQ(front->getRenderCount(), front_before + 1);
	EXPECT_EQ(top->getRenderCount(), top_before) << "hidden scenes draw nothing";
	EXPECT_EQ(floor->getSurfaceStatFrame(0), 0) << "the floor was drawn in this frame";

	manager.pauseAllViewports();
	manager.renderAllNow();
	EXPECT_EQ(front->getRenderCount(), front_before + 1) << "paused";
	manager.startAllViewports();
	Orvanta::World::unload();
}

// An empty world shown in a visible "Front" and a hidden "Top".
class ViewportManagerFrames : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(
			Orvanta::World::load(folder.write(QStringLiteral("w.world"), R"({"nodes": []})").toUtf8().constData()));
		auto *settings = new FakeViewportSettings;
		settings->layout = "1 Front\n0 Top\n";
		manager = std::make_unique<ViewportManager>(settings, &window);
		manager->init();
		front = manager->getScene("Front");
		top = manager->getScene("Top");
		ASSERT_TRUE(front && top);
	}
	void TearDown() override { Orvanta::World::unload(); }

	TempFolder folder;
	QMainWindow window;
	std::unique_ptr<ViewportManager> manager;
	ViewportWindowScene *front = nullptr;
	ViewportWindowScene *top = nullptr;
};

// Frames a tool runs from inside a slot fire no queued render: the frame after video memory was
// cleared draws the visible scenes itself, so that what they show is back in video memory.
TEST_F(ViewportManagerFrames, TheFrameAfterVideoMemoryIsClearedDrawsTheVisibleScenes)
{
	manager->postUpdate();
	const int front_before = front->getRenderCount();
	const int top_before = top->getRenderCount();

	manager->postUpdate();
	EXPECT_EQ(front->getRenderCount(), front_before) << "nothing changed: no render";
	Orvanta::Render::memoryClear();
	manager->postUpdate();
	EXPECT_EQ(front->getRenderCount(), front_before + 1);
	EXPECT_EQ(top->getRenderCount(), top_before) << "hidden scenes draw nothing";
	manager->postUpdate();
	EXPECT_EQ(front->getRenderCount(), front_before + 1) << "once per clear";
}

// A tool's helpers over the picture (a track's path) change without the scene: the visible views
// draw them, once per change.
TEST_F(ViewportManagerFrames, AChangeOfTheToolsHelpersRedrawsTheVisibleScenesOnce)
{
	front->resize(120, 90);
	manager->postUpdate();
	QCoreApplication::processEvents();
	const int front_before = front->getRenderCount();
	const int top_before = top->getRenderCount();

	Orvanta::Visualizer::setLayer("helpers-test", {}, {Orvanta::Visualizer::Point{{0.0, 0.0, 0.0}, 5, 0xffffffffu}});
	manager->postUpdate();
	QElapsedTimer waited;
	waited.start();
	while (front->getRenderCount() == front_before && waited.elapsed() < 5000)
		QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
	EXPECT_EQ(front->getRenderCount(), front_before + 1);
	EXPECT_EQ(top->getRenderCount(), top_before) << "hidden scenes draw nothing";
	manager->postUpdate();
	QCoreApplication::processEvents();
	EXPECT_EQ(front->getRenderCount(), front_before + 1) << "once per change";
	Orvanta::Visualizer::clearLayer("helpers-test");
}
