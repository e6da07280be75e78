#include "FloorScene.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/manipulators/EditorManipulators.h>
#include <zedaraveri/manipulators/Gizmo.h>
#include <zedaraveri/nodes/RemoveNodesAction.h>
#include <zedaraveri/nodes/SetNodeTransformAction.h>
#include <zedaraveri/nodes/TransformParts.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/viewport/ViewportControls.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <Orvanta/Node.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/World.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

using Orvanta::Math::dvec3;
using Mode = manipulators::EditorManipulators::Mode;

// The floor and the dummy at the origin, selected, seen from 20 m to the south: world X runs to the
// right of the 200 x 150 view, Z up, and the dummy sits at its centre.
class ViewportManipulators : public FloorScene
{
protected:
	void SetUp() override
	{
		FloorScene::SetUp();
		look(dvec3(0, -20, 0), dvec3(0, 0, 0));
		OrvantaEditor::Selection::setSelector(OrvantaEditor::SelectorNodes::createObjectsSelector({spot()}));
		depr::g.editorManipulators = &manipulators;
		depr::g.editorLogic = &logic;
	}
	void TearDown() override
	{
		depr::g.editorManipulators = nullptr;
		depr::g.editorLogic = nullptr;
		FloorScene::TearDown();
	}

	static Orvanta::Ptr<Orvanta::Node> spot() { return Orvanta::World::getNodeByID(2); }
	static dvec3 spotPosition() { return spot()->getWorldTransform().getTranslate(); }

	void look(const dvec3 &from, const dvec3 &at)
	{
		Orvanta::Camera camera = scene->getCamera();
		camera.position = from;
		camera.lookAt(at);
		scene->setCamera(camera);
	}
	// Where the cursor's ray meets the plane y = 0, the dummy's plane in the view from the south.
	double worldXAt(const QPoint &pixel) const
	{
		dvec3 origin;
		dvec3 direction;
		scene->getCamera().getRay(pixel.x(), pixel.y(), scene->width(), scene->height(), origin, direction);
		return (origin + direction * (-origin.y / direction.y)).x;
	}
	void mouse(QEvent::Type type, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
	{
		const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
		QMouseEvent event(type, pos, scene->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
			Qt::NoModifier);
		QCoreApplication::sendEvent(scene.get(), &event);
	}
	void press(const QPoint &pos) { mouse(QEvent::MouseButtonPress, pos); }
	void move(const QPoint &pos) { mouse(QEvent::MouseMove, pos); }
	void release(const QPoint &pos) { mouse(QEvent::MouseButtonRelease, pos); }

	EditorLogic logic{nullptr};
	manipulators::EditorManipulators manipulators{nullptr};
};

// The X handle runs from the view's centre (100, 75) to the right.
const QPoint ON_X_HANDLE(150, 75);

TEST_F(ViewportManipulators, DraggingTheXHandleMovesTheNodeByTheDraggedDistanceAsOneUndoStep)
{
	press(ON_X_HANDLE);
	ASSERT_TRUE(scene->isManipulating());
	move(QPoint(165, 80));
	EXPECT_GT(spotPosition().x, 0.0) << "the node follows during the drag";
	EXPECT_FALSE(OrvantaEditor::Undo::canUndo()) << "no step before the release";
	release(QPoint(180, 90));
	EXPECT_FALSE(scene->isManipulating());

	const double dragged = worldXAt(QPoint(180, 90)) - worldXAt(ON_X_HANDLE);
	EXPECT_NEAR(spotPosition().x, dragged, 1e-9);
	EXPECT_NEAR(spotPosition().y, 0.0, 1e-9);
	EXPECT_NEAR(spotPosition().z, 0.0, 1e-9) << "only along the handle's axis";
	EXPECT_EQ(OrvantaEditor::Undo::getUndoName(), QStringLiteral("Transform Nodes"));
	EXPECT_FALSE(OrvantaEditor::Selection::isEmpty()) << "a drag does not select";

	ASSERT_TRUE(OrvantaEditor::Undo::undo());
	EXPECT_EQ(spotPosition(), dvec3());
	EXPECT_FALSE(OrvantaEditor::Undo::canUndo()) << "the drag was a single step";
}

TEST_F(ViewportManipulators, EscapeDuringADragPutsTheNodeBack)
{
	press(ON_X_HANDLE);
	move(QPoint(190, 75));
	ASSERT_NE(spotPosition(), dvec3());
	QTest::keyClick(scene.get(), Qt::Key_Escape);
	EXPECT_EQ(spotPosition(), dvec3());
	move(QPoint(20, 75));
	release(QPoint(20, 75));
	EXPECT_EQ(spotPosition(), dvec3()) << "the rest of the drag moves nothing";
	EXPECT_FALSE(OrvantaEditor::Undo::canUndo());
}

TEST_F(ViewportManipulators, APressBesideTheHandlesSelectsInsteadOfDragging)
{
	press(QPoint(20, 20));
	EXPECT_FALSE(scene->isManipulating());
	release(QPoint(20, 20));
	EXPECT_EQ(spotPosition(), dvec3());
	EXPECT_TRUE(OrvantaEditor::Selection::isEmpty()) << "a click on nothing clears the selection";
}

// Whatever happens in the middle of a drag, the history and the world agree afterwards: undoing
// every step leaves the dummy where it started.
TEST_F(ViewportManipulators, ADragInterruptedOrLeavingTheViewEndsInOneConsistentStep)
{
	const struct
	{
		const char *name;
		std::function<void()> during;
		QPoint releaseAt;
		std::function<void()> check;
	} cases[] = {
		{"the cursor leaves the viewport",
			[this] {
				move(QPoint(5000, 75));
				move(QPoint(180, -4000));
				move(QPoint(-300, 9000));
			},
			QPoint(-300, 9000),
			[] {
				EXPECT_TRUE(std::isfinite(spotPosition().x));
				EXPECT_EQ(OrvantaEditor::Undo::getUndoName(), QStringLiteral("Transform Nodes"));
			}},
		{"an undo",
			[] { EXPECT_TRUE(OrvantaEditor::Undo::undo()); },
			QPoint(190, 75),
			[] {
				EXPECT_EQ(spotPosition(), dvec3()) << "the undone step's value, not the drag's";
				EXPECT_FALSE(OrvantaEditor::Undo::canUndo());
				ASSERT_TRUE(OrvantaEditor::Undo::redo());
				EXPECT_EQ(spotPosition(), dvec3(0, 0, 3)) << "the redone step, not moved by the drag";
			}},
		{"the node deleted",
			[] { EXPECT_TRUE(OrvantaEditor::RemoveNodesAction::removeSelected()); },
			QPoint(190, 75),
			[] {
				EXPECT_EQ(spot(), nullptr);
				ASSERT_TRUE(OrvantaEditor::Undo::undo());
				ASSERT_NE(spot(), nullptr);
				EXPECT_EQ(spotPosition(), dvec3(0, 0, 3)) << "it comes back where it was before the drag";
			}},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		OrvantaEditor::Undo::reset();
		OrvantaEditor::Selection::setSelector(OrvantaEditor::SelectorNodes::createObjectsSelector({spot()}));
		// A step before the drag, so that an undo in the middle has something to take back.
		OrvantaEditor::Undo::apply(new OrvantaEditor::SetNodeTransformAction(
			{{2, Orvanta::Math::dmat4::translation(dvec3(0, 0, 3))}}));
		look(dvec3(0, -20, 3), dvec3(0, 0, 3));
		press(ON_X_HANDLE);
		ASSERT_TRUE(scene->isManipulating());
		move(QPoint(170, 75));
		c.during();
		release(c.releaseAt);
		c.check();
		while (OrvantaEditor::Undo::undo())
		{
		}
		ASSERT_NE(spot(), nullptr);
		EXPECT_EQ(spotPosition(), dvec3());
	}
}

TEST_F(ViewportManipulators, AWorldReplacedDuringADragIsLeftAlone)
{
	press(ON_X_HANDLE);
	ASSERT_TRUE(scene->isManipulating());
	move(QPoint(170, 75));
	// No step yet, so the history has nothing to forget when the world goes.
	const QString other = folder.write(QStringLiteral("other.world"),
		R"({"nodes": [{"id": 2, "name": "other", "type": "dummy", "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 1,2,3,1]}]})");
	ASSERT_TRUE(Orvanta::World::load(other.toUtf8().constData()));
	EXPECT_FALSE(scene->isManipulating());
	release(QPoint(190, 75));
	EXPECT_EQ(spotPosition(), dvec3(1, 2, 3)) << "the new world's node with the same ID keeps its place";
	EXPECT_FALSE(OrvantaEditor::Undo::canUndo());
}

TEST_F(ViewportManipulators, RotateAndScaleHandlesTurnAndStretchTheNode)
{
	const struct
	{
		const char *name;
		Mode mode;
		dvec3 from;
		// From the pivot on the screen.
		QPoint pressAt;
		QPoint releaseAt;
		std::function<void(const nodes::TransformParts &)> check;
	} cases[] = {
		// Seen from above, the Z ring is a circle of the handle's length around the pivot: from 45 to 135
		// degrees on it.
		{"a quarter turn counter-clockwise about Z", Mode::MODE_ROTATE, dvec3(0, -1e-4, 20), QPoint(64, -64),
			QPoint(-64, -64),
			[](const nodes::TransformParts &parts) {
				EXPECT_NEAR(parts.rotation.z, 90.0, 0.5);
				EXPECT_NEAR(parts.rotation.x, 0.0, 1e-6);
				EXPECT_EQ(parts.position, dvec3()) << "it turns about its own place";
			}},
		// Half a handle's length more along X is half as long again.
		{"stretched along X", Mode::MODE_SCALE, dvec3(0, -20, 0), QPoint(50, 0), QPoint(95, 0),
			[](const nodes::TransformParts &parts) {
				EXPECT_NEAR(parts.scale.x, 1.5, 1e-6);
				EXPECT_NEAR(parts.scale.y, 1.0, 1e-9);
				EXPECT_NEAR(parts.scale.z, 1.0, 1e-9);
			}},
		{"squashed past zero", Mode::MODE_SCALE, dvec3(0, -20, 0), QPoint(50, 0), QPoint(-500, 0),
			[](const nodes::TransformParts &parts) { EXPECT_NEAR(parts.scale.x, 0.01, 1e-9) << "never flat"; }},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		spot()->setTransform(Orvanta::Math::dmat4());
		manipulators.setMode(c.mode);
		look(c.from, dvec3());
		manipulators::Gizmo gizmo;
		ASSERT_TRUE(scene->getSelectionGizmo(&gizmo));
		const QPoint center = gizmo.getCenter().toPoint();
		press(center + c.pressAt);
		ASSERT_TRUE(scene->isManipulating());
		move(center + c.releaseAt);
		release(center + c.releaseAt);
		c.check(nodes::TransformParts::fromMatrix(spot()->getTransform()));
	}
}

TEST_F(ViewportManipulators, FocusFramesTheSelectionAndFocusAllTheWorld)
{
	spot()->setTransform(Orvanta::Math::dmat4::translation(dvec3(500, 40, 2)));
	look(dvec3(-12, -12, 8), dvec3());
	QTest::keyClick(scene.get(), Qt::Key_F);
	double x = 0.0;
	double y = 0.0;
	ASSERT_TRUE(scene->getCamera().project(spotPosition(), scene->width(), scene->height(), x, y));
	EXPECT_NEAR(x, 100.0, 1e-6);
	EXPECT_NEAR(y, 75.0, 1e-6);
	const dvec3 offset = scene->getCamera().position - spotPosition();
	EXPECT_LT(std::sqrt(Orvanta::Math::dot(offset, offset)), 5.0) << "close enough to fill the view";

	QTest::keyClick(scene.get(), Qt::Key_F, Qt::ShiftModifier);
	ASSERT_TRUE(scene->getCamera().project(dvec3(), scene->width(), scene->height(), x, y));
	EXPECT_NEAR(x, 100.0, 1.0) << "the floor, the only thing drawn, in the middle";

	OrvantaEditor::Selection::clear();
	const dvec3 before = scene->getCamera().position;
	QTest::keyClick(scene.get(), Qt::Key_F);
	EXPECT_EQ(scene->getCamera().position, before) << "nothing to frame";
}

// The default preset binds W, E and R both to moves of the camera and to the manipulators: the
// camera moves while the look button (right) is held, the mode changes otherwise.
TEST_F(ViewportManipulators, KeysSwitchTheModeOrMoveTheCameraWhileLooking)
{
	QTest::keyClick(scene.get(), Qt::Key_E);
	EXPECT_EQ(manipulators.mode(), Mode::MODE_ROTATE);
	QTest::keyClick(scene.get(), Qt::Key_R);
	EXPECT_EQ(manipulators.mode(), Mode::MODE_SCALE);
	const dvec3 start = scene->getCamera().position;
	EXPECT_EQ(start, dvec3(0, -20, 0));

	QSignalSpy menu(scene.get(), &ViewportWindowScene::contextMenuRequested);
	mouse(QEvent::MouseButtonPress, QPoint(20, 20), Qt::RightButton);
	QTest::keyClick(scene.get(), Qt::Key_W);
	EXPECT_EQ(manipulators.mode(), Mode::MODE_SCALE);
	const double step = scene->getCamera().position.y - start.y;
	EXPECT_NEAR(step, scene->getCameraSpeed() * 0.1, 1e-9) << "a tenth of a second forward";
	QTest::keyClick(scene.get(), Qt::Key_W, Qt::ShiftModifier);
	EXPECT_NEAR(scene->getCamera().position.y - start.y, step * 5.0, 1e-9) << "four times as far when fast";

	// The wheel with the button held speeds the camera up instead of moving it.
	const double speed = scene->getCameraSpeed();
	const dvec3 before = scene->getCamera().position;
	QWheelEvent wheel(QPointF(20, 20), QPointF(scene->mapToGlobal(QPoint(20, 20))), QPoint(), QPoint(0, 120), Qt::RightButton,
		Qt::NoModifier, Qt::NoScrollPhase, false);
	QCoreApplication::sendEvent(scene.get(), &wheel);
	EXPECT_NEAR(scene->getCameraSpeed(), speed * 1.5, 1e-9);
	EXPECT_EQ(scene->getCamera().position, before);
	mouse(QEvent::MouseButtonRelease, QPoint(20, 20), Qt::RightButton);
	EXPECT_EQ(menu.count(), 0) << "the button was held for the camera, not for the menu";

	QTest::keyClick(scene.get(), Qt::Key_W);
	EXPECT_EQ(manipulators.mode(), Mode::MODE_TRANSLATE);
}

TEST_F(ViewportManipulators, TheCameraSpeedStartsFromTheSizeOfTheScene)
{
	scene->setCameraSpeed(10.0f);
	scene->fitCameraSpeed();
	EXPECT_NEAR(scene->getCameraSpeed(), std::sqrt(200.0) * 0.5, 1e-4) << "half the floor's diagonal a second";

	Orvanta::RenderScene empty;
	ViewportWindowScene nothing(QStringLiteral("Empty"), &empty);
	nothing.setCameraSpeed(10.0f);
	nothing.fitCameraSpeed();
	EXPECT_EQ(nothing.getCameraSpeed(), 10.0) << "no items: the speed stays";
}

// Another preset's keys are followed: here focus is Z and the move keys, the arrows, need no look
// button.
TEST(ViewportControls, KeysFollowThePresetsBindings)
{
	const ViewportControls preset([](const char *control) {
		const QByteArray name(control);
		sh::Binding binding;
		if (name == "camera_focus_selection")
			binding.key = Qt::Key_Z;
		else if (name == "camera_move_forward")
			binding.key = Qt::Key_Up;
		else if (name == "gizmo_translate")
			binding.key = Qt::Key_W;
		return binding;
	});
	const ViewportControls defaults;
	const struct
	{
		const char *name;
		const ViewportControls &controls;
		int key;
		Qt::KeyboardModifiers modifiers;
		bool looking;
		ViewportControls::Control expected;
	} cases[] = {
		{"preset focus", preset, Qt::Key_Z, Qt::NoModifier, false, ViewportControls::FOCUS_SELECTION},
		{"preset F is nothing", preset, Qt::Key_F, Qt::NoModifier, false, ViewportControls::NONE},
		{"preset arrow moves without looking", preset, Qt::Key_Up, Qt::NoModifier, false,
			ViewportControls::MOVE_FORWARD},
		{"default W", defaults, Qt::Key_W, Qt::NoModifier, false, ViewportControls::GIZMO_TRANSLATE},
		{"default W looking", defaults, Qt::Key_W, Qt::NoModifier, true, ViewportControls::MOVE_FORWARD},
		{"default Shift+W looking, fast", defaults, Qt::Key_W, Qt::ShiftModifier, true,
			ViewportControls::MOVE_FORWARD},
		{"default S without looking", defaults, Qt::Key_S, Qt::NoModifier, false, ViewportControls::NONE},
		{"default Shift+F", defaults, Qt::Key_F, Qt::ShiftModifier, false, ViewportControls::FOCUS_ALL},
		{"default Ctrl+F", defaults, Qt::Key_F, Qt::ControlModifier, false, ViewportControls::NONE},
	};
	for (const auto &c : cases)
		EXPECT_EQ(c.controls.keyControl(c.key, c.modifiers, c.looking), c.expected) << c.name;
	EXPECT_EQ(preset.lookButton(), Qt::NoButton);
	EXPECT_EQ(defaults.wheelControl(-120, Qt::RightButton, Qt::NoModifier), ViewportControls::SPEED_DOWN);
	EXPECT_EQ(defaults.wheelControl(120, Qt::NoButton, Qt::NoModifier), ViewportControls::NONE);
}

} // namespace
