#include "FakeViewportSettings.h"
#include "FloorScene.h"
#include "TempFolder.h"

#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <Orvanta/Editor.h>
#include <Orvanta/Gui.h>
#include <Orvanta/Image.h>
#include <Orvanta/Object.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/Visualizer.h>
#include <Orvanta/WidgetHandles.h>
#include <Orvanta/World.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

using ViewportScene = FloorScene;

TEST_F(ViewportScene, ANewNodeGoesOnTheSurfaceInViewOrAFewMetresAhead)
{
	struct Case
	{
		const char *name;
		Orvanta::Math::dvec3 from;
		Orvanta::Math::dvec3 at;
		Orvanta::Math::dvec3 expected;
	};
	// Views at 45 degrees: five metres ahead is this far along each of the two axes.
	const double ahead = 5.0 * std::sqrt(0.5);
	const Case cases[] = {
		{"the floor under the view's centre", {0, -13, 10}, {0, -3, 0}, {0, -3, 0}},
		{"nothing in view", {0, 0, 10}, {10, 0, 20}, {ahead, 0, 10 + ahead}},
		{"the floor too far away", {0, -603, 600}, {0, -3, 0}, {0, -603 + ahead, 600 - ahead}},
	};
	for (const Case &c : cases)
	{
		Orvanta::Camera camera = scene->getCamera();
		camera.position = c.from;
		camera.lookAt(c.at);
		scene->setCamera(camera);
		const Orvanta::Math::dvec3 point = scene->getPointInFront();
		EXPECT_NEAR(point.x, c.expected.x, 1e-6) << c.name;
		EXPECT_NEAR(point.y, c.expected.y, 1e-6) << c.name;
		EXPECT_NEAR(point.z, c.expected.z, 1e-6) << c.name;
	}
}

TEST_F(ViewportScene, DeleteKeyRemovesTheSelectedNodesAndARightClickAsksForTheMenu)
{
	OrvantaEditor::Selection::setSelector(
		OrvantaEditor::SelectorNodes::createObjectsSelector({Orvanta::World::getNodeByID(2)}));
	QTest::keyClick(scene.get(), Qt::Key_Delete);
	EXPECT_EQ(Orvanta::World::getNodeByID(2), nullptr);
	EXPECT_TRUE(OrvantaEditor::Undo::canUndo());

	QSignalSpy menu(scene.get(), &ViewportWindowScene::contextMenuRequested);
	QTest::mouseClick(scene.get(), Qt::RightButton, Qt::NoModifier, QPoint(20, 30));
	ASSERT_EQ(menu.count(), 1);
	EXPECT_EQ(menu[0][0].toPoint(), QPoint(20, 30));
}

// The menu's Delete is offered exactly when the Delete key would remove something: not for a
// selection whose node has left the world meanwhile.
TEST_F(ViewportScene, MenuOffersDeleteOnlyWhileASelectedNodeIsInTheWorld)
{
	QMainWindow window;
	ViewportManager manager(new FakeViewportSettings, &window);
	const struct
	{
		const char *name;
		std::function<void()> select;
		bool offered;
	} cases[] = {
		{"nothing selected", [] { OrvantaEditor::Selection::clear(); }, false},
		{"a node",
			[] {
				OrvantaEditor::Selection::setSelector(
					OrvantaEditor::SelectorNodes::createObjectsSelector({Orvanta::World::getNodeByID(2)}));
			},
			true},
		{"a node removed since", [] { Orvanta::World::removeNode(2); }, false},
	};
	for (const auto &c : cases)
	{
		c.select();
		QMenu menu;
		manager.fillContextMenu(&menu);
		QAction *remove = menu.findChild<QAction *>(QStringLiteral("delete_nodes"));
		ASSERT_NE(remove, nullptr) << c.name;
		EXPECT_EQ(remove->isEnabled(), c.offered) << c.name;
	}
}

// The content of a reference is not saved: a click on it selects the reference in the world.
TEST_F(ViewportScene, AClickOnAReferencesContentSelectsTheReference)
{
	const QString pile = folder.write(QStringLiteral("pile.node"),
		QStringLiteral(R"({"nodes": [{"id": 1, "name": "slab", "type": "mesh", "mesh": "%1"}]})")
			.arg(folder.file(QStringLiteral("floor.mesh")))
			.toUtf8());
	const QString world = folder.write(QStringLiteral("pile.world"),
		QStringLiteral(R"({"nodes": [{"id": 4, "name": "pile", "type": "reference", "reference": "%1"}]})")
			.arg(pile)
			.toUtf8());
	ASSERT_TRUE(Orvanta::World::load(world.toUtf8().constData()));
	render.update();
	ASSERT_EQ(render.getItems().size(), 1);

	QSignalSpy activated(scene.get(), &ViewportWindowScene::selectionActivated);
	QTest::mouseClick(scene.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 75));
	EXPECT_EQ(activated.count(), 1);
	ASSERT_NE(OrvantaEditor::Selection::getSelectorNodes(), nullptr);
	EXPECT_EQ(OrvantaEditor::Selection::getSelectorNodes()->getIDs(), (Orvanta::Vector<int>{4}));
}

// A tool's handle over the view (the tracker's keys) takes its press, moves and release; the floor
// under it is not selected. A press beside it selects as before.
TEST_F(ViewportScene, AToolsHandleOverTheViewTakesItsDragAndTheRestSelects)
{
	Orvanta::Ptr<Orvanta::WidgetHandles> handles = Orvanta::WidgetHandles::create(scene->getGui());
	scene->getGui()->addChild(handles, Orvanta::Widget::ALIGN_EXPAND);
	handles->setHandles({{0, 100.0, 75.0}});
	QStringList events;
	handles->setCallback(Orvanta::Widget::CALLBACK_PRESSED, [&] { events << "pressed"; });
	handles->setCallback(Orvanta::Widget::CALLBACK_CHANGED, [&] {
		events << QStringLiteral("moved %1,%2").arg(handles->getCursorX()).arg(handles->getCursorY());
	});
	handles->setCallback(Orvanta::Widget::CALLBACK_RELEASED, [&] { events << "released"; });

	QTest::mousePress(scene.get(), Qt::LeftButton, Qt::NoModifier, QPoint(101, 75));
	// Far outside the view: the drag goes on.
	QMouseEvent move(QEvent::MouseMove, QPointF(-30, 400), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
	QCoreApplication::sendEvent(scene.get(), &move);
	QTest::mouseRelease(scene.get(), Qt::LeftButton, Qt::NoModifier, QPoint(-30, 400));
	EXPECT_EQ(events, (QStringList{"pressed", "moved -30,400", "released"}));
	EXPECT_EQ(OrvantaEditor::Selection::getSelectorNodes(), nullptr);

	events.clear();
	QTest::mouseClick(scene.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
	EXPECT_TRUE(events.isEmpty());
	ASSERT_NE(OrvantaEditor::Selection::getSelectorNodes(), nullptr);
	EXPECT_EQ(OrvantaEditor::Selection::getSelectorNodes()->getIDs(), (Orvanta::Vector<int>{1}));
}

// The tools' helpers are drawn over the rendered picture.
TEST_F(ViewportScene, TheToolsHelpersAreDrawnOverThePicture)
{
	const Orvanta::Math::dvec3 at(0.0, 0.0, 0.0);
	double x = 0.0, y = 0.0;
	ASSERT_TRUE(scene->getCamera().project(at, scene->width(), scene->height(), x, y));
	Orvanta::Visualizer::setLayer("test", {}, {Orvanta::Visualizer::Point{at, 9, 0xff00ffffu}});
	scene->renderNow();
	Orvanta::Visualizer::clearLayer("test");
	EXPECT_EQ(scene->getImage().pixelColor(static_cast<int>(x), static_cast<int>(y)), QColor(255, 0, 255));
	scene->renderNow();
	EXPECT_NE(scene->getImage().pixelColor(static_cast<int>(x), static_cast<int>(y)), QColor(255, 0, 255));
}

// Tools render "the editor camera" through the engine's editor player, which follows every move.
TEST_F(ViewportScene, TheEditorPlayerFollowsTheCameraAsItMoves)
{
	Orvanta::Camera camera = scene->getCamera();
	camera.position = Orvanta::Math::dvec3(3.0, -7.0, 4.0);
	camera.lookAt(Orvanta::Math::dvec3(0.0, 0.0, 0.0));
	camera.fov = 40.0;
	scene->setCamera(camera);
	Orvanta::Ptr<Orvanta::Camera> seen = Orvanta::Editor::getPlayer()->getCamera();
	EXPECT_NEAR(seen->position.x, 3.0, 1e-9);
	EXPECT_NEAR(seen->position.y, -7.0, 1e-9);
	EXPECT_NEAR(seen->position.z, 4.0, 1e-9);
	EXPECT_NEAR(seen->yaw, camera.yaw, 1e-9);
	EXPECT_NEAR(seen->pitch, camera.pitch, 1e-9);
	EXPECT_DOUBLE_EQ(seen->fov, 40.0);

	// The move keys move the camera while the look button is held.
	QTest::mousePress(scene.get(), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
	QTest::keyClick(scene.get(), Qt::Key_W);
	QTest::mouseRelease(scene.get(), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
	seen = Orvanta::Editor::getPlayer()->getCamera();
	EXPECT_NEAR(seen->position.x, scene->getCamera().position.x, 1e-9);
	EXPECT_NEAR(seen->position.y, scene->getCamera().position.y, 1e-9);
	EXPECT_GT(seen->position.y, -7.0 + 0.5) << "the key moved the camera";
}

} // namespace

TEST_F(ViewportScene, DebugModesChangeThePictureAndTheLightMeterMaximumRedrawsIt)
{
	scene->getCamera().position = Orvanta::Math::dvec3(0.01, 0, 10);
	scene->getCamera().lookAt(Orvanta::Math::dvec3());
	auto centre = [this] {
		scene->renderNow();
		const QColor pixel = scene->getImage().pixelColor(scene->getImage().width() / 2, scene->getImage().height() / 2);
		return Orvanta::Image::pack(pixel.red(), pixel.green(), pixel.blue());
	};
	const uint32_t shaded = centre();
	QSignalSpy rendered(scene.get(), &ViewportWindowScene::rendered);

	scene->setRenderDebugMode(Orvanta::Renderer::DEBUG_MODE_LIGHT_METER);
	scene->setLightMeterMaxIntensity(100000.0f);
	const uint32_t dim = centre();
	EXPECT_NE(dim, shaded);
	EXPECT_EQ(Orvanta::Image::red(dim), 0) << "far below the maximum: the ramp's blue end";
	scene->setLightMeterMaxIntensity(1.0f);
	EXPECT_TRUE(rendered.wait(5000)) << "a new maximum in the light-meter mode redraws";
	EXPECT_EQ(centre(), Orvanta::Image::pack(255, 255, 255)) << "over the maximum";

	// The floor has no texture: grey in the density modes.
	scene->setRenderDebugMode(Orvanta::Renderer::DEBUG_MODE_TEXEL_DENSITY_CLOSE);
	EXPECT_EQ(centre(), Orvanta::Renderer::NO_TEXEL_DENSITY_COLOR);
	scene->setRenderDebugMode(5);
	EXPECT_EQ(centre(), shaded) << "other modes draw the normal picture";
}

TEST_F(ViewportScene, EachRenderRecordsWhatItDrewInTheNodesStatistics)
{
	// A box in view and one behind the camera, each drawn through its own node object.
	auto addBox = [this](int id, const Orvanta::Math::dvec3 &at) {
		const auto box =
			std::dynamic_pointer_cast<Orvanta::Object>(Orvanta::Node::create(Orvanta::Node::OBJECT_MESH_STATIC));
		box->setMeshPath(folder.file(QStringLiteral("floor.mesh")).toUtf8().constData());
		box->setTransform(Orvanta::Math::dmat4::translation(at));
		EXPECT_TRUE(Orvanta::World::addNode(box, id));
		return box;
	};
	const auto seen = addBox(10, Orvanta::Math::dvec3());
	const auto behind = addBox(11, scene->getCamera().position - scene->getCamera().getForward() * 20.0);
	render.update();
	scene->renderNow();
	EXPECT_EQ(seen->getSurfaceStatFrame(0), 0) << "the frame of an engine not running";
	EXPECT_EQ(seen->getSurfaceStatDrawCalls(0), 1);
	EXPECT_EQ(seen->getSurfaceStatDrawCountViewport(0), 1);
	EXPECT_EQ(behind->getSurfaceStatFrame(0), -1);
	EXPECT_NE(seen->getMeshRender(), nullptr) << "drawn once: the renderer's copy is made";
}
