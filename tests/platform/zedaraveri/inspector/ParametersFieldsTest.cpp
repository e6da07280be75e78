#include "InspectorWorld.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/inspector/FieldEdit.h>
#include <zedaraveri/inspector/InspectorPrivate.h>
#include <zedaraveri/inspector/NodeFields.h>
#include <zedaraveri/inspector/ParametersWindow.h>
#include <zedaraveri/nodes/TransformParts.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/undo/UndoPrivate.h>

#include <Orvanta/World.h>

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using depr::NodeFields;
using depr::ParametersWindow;
using OrvantaEditor::Selection;
using OrvantaEditor::Undo;

namespace
{

class ParametersFields : public InspectorWorld
{
protected:
	void SetUp() override
	{
		InspectorWorld::SetUp();
		window = inspector.add();
		window->resize(300, 400);
		window->show();
	}

	// Types into the field as a user does and presses Enter.
	void type(int field, const QString &text)
	{
		depr::FieldEdit *edit = window->field(field);
		edit->setFocus();
		edit->selectAll();
		QTest::keyClick(edit, Qt::Key_Backspace);
		QTest::keyClicks(edit, text);
		QTest::keyClick(edit, Qt::Key_Return);
	}
	static Orvanta::Math::dvec3 position(int id)
	{
		return Orvanta::World::getNodeByID(id)->getTransform().getTranslate();
	}

	EditorLogic logic{nullptr};
	Undo undo;
	Selection selection;
	as::AssetManager assets;
	depr::InspectorPrivate inspector{nullptr, &assets, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
	ParametersWindow *window = nullptr;
};

TEST_F(ParametersFields, TypedValuesApplyToEverySelectedNodeAsOneStepAndBadOnesAreRefused)
{
	struct Case
	{
		const char *name;
		Orvanta::Vector<int> selected;
		int field;
		const char *typed;
		int steps;           // undo steps the edit adds
		const char *error;   // the window's message; "" when accepted
		const char *rock;    // rock's name afterwards
		const char *lamp;
		double rockX, lampZ; // position parts afterwards
		const char *shown;   // the field's text afterwards
	};
	const Case cases[] = {
		{"move one node", {2}, NodeFields::POSITION_X, "7.5", 1, "", "rock", "lamp", 7.5, 0, "7.5"},
		{"spaces around a number", {2}, NodeFields::POSITION_X, " -2e1 ", 1, "", "rock", "lamp", -20, 0, "-20"},
		{"move two nodes: the other axes stay", {2, 3}, NodeFields::POSITION_Z, "4", 1, "", "rock", "lamp", 5, 4, "4"},
		{"rename one node", {2}, NodeFields::NAME, "boulder", 1, "", "boulder", "lamp", 5, 0, "boulder"},
		{"rename two nodes", {2, 3}, NodeFields::NAME, "stone", 1, "", "stone", "stone", 5, 0, "stone"},
		{"the same value adds no step", {2}, NodeFields::POSITION_X, "5", 0, "", "rock", "lamp", 5, 0, "5"},
		{"not a number", {2}, NodeFields::POSITION_X, "abc", 0, "\"abc\" is not a number.", "rock", "lamp", 5, 0, "5"},
		{"a number and more", {2}, NodeFields::POSITION_X, "3m", 0, "\"3m\" is not a number.", "rock", "lamp", 5, 0, "5"},
		{"not finite", {2, 3}, NodeFields::POSITION_Z, "inf", 0, "\"inf\" is not a number.", "rock", "lamp", 5, 0, "0"},
		{"not a number at all", {2}, NodeFields::SCALE_X, "nan", 0, "\"nan\" is not a number.", "rock", "lamp", 5, 0, "1"},
		{"too large", {2}, NodeFields::POSITION_X, "1e999", 0, "\"1e999\" is not a number.", "rock", "lamp", 5, 0, "5"},
		{"an empty number", {2}, NodeFields::POSITION_Y, "", 0, "\"\" is not a number.", "rock", "lamp", 5, 0, "0"},
		{"a zero scale", {2}, NodeFields::SCALE_Y, "0", 0, "A scale of 0 is not allowed.", "rock", "lamp", 5, 0, "1"},
		{"an empty name", {2}, NodeFields::NAME, "", 0, "A node needs a name.", "rock", "lamp", 5, 0, "rock"},
		{"a blank name", {2, 3}, NodeFields::NAME, "   ", 0, "A node needs a name.", "rock", "lamp", 5, 0, ""},
	};
	for (const Case &c : cases)
	{
		select(c.selected);
		const int steps = undo.getPrivate()->getNumUndoSteps();
		const QString before = window->field(c.field)->value();

		type(c.field, QString::fromUtf8(c.typed));

		EXPECT_EQ(undo.getPrivate()->getNumUndoSteps(), steps + c.steps) << c.name;
		EXPECT_EQ(window->error().toStdString(), c.error) << c.name;
		EXPECT_EQ(Orvanta::World::getNodeByID(2)->getName().str(), c.rock) << c.name;
		EXPECT_EQ(Orvanta::World::getNodeByID(3)->getName().str(), c.lamp) << c.name;
		EXPECT_EQ(position(2).x, c.rockX) << c.name;
		EXPECT_EQ(position(3).z, c.lampZ) << c.name;
		EXPECT_EQ(window->field(c.field)->value().toStdString(), c.shown) << c.name;
		EXPECT_EQ(position(2).y, 0.0) << c.name;
		// Back to the start for the next row; the fields follow the undo.
		if (c.steps)
		{
			ASSERT_TRUE(Undo::undo()) << c.name;
			EXPECT_EQ(window->field(c.field)->value(), before) << c.name;
		}
	}
}

TEST_F(ParametersFields, SeveralNodesShowTheValuesTheyShareAndRotationIsInDegrees)
{
	select({2, 3});
	EXPECT_EQ(window->field(NodeFields::POSITION_X)->value(), QString()) << "5 and 0 differ";
	EXPECT_EQ(window->field(NodeFields::POSITION_Y)->value(), QStringLiteral("0"));
	EXPECT_EQ(window->field(NodeFields::SCALE_Z)->value(), QStringLiteral("1"));
	EXPECT_EQ(window->field(NodeFields::NAME)->value(), QString());

	type(NodeFields::ROTATION_Z, QStringLiteral("90"));
	type(NodeFields::SCALE_Y, QStringLiteral("2"));
	EXPECT_EQ(undo.getPrivate()->getNumUndoSteps(), 2);
	for (int id : {2, 3})
	{
		const nodes::TransformParts parts = nodes::TransformParts::fromMatrix(Orvanta::World::getNodeByID(id)->getTransform());
		EXPECT_NEAR(parts.rotation.z, 90.0, 1e-9) << id;
		EXPECT_NEAR(parts.scale.y, 2.0, 1e-12) << id;
		EXPECT_NEAR(parts.scale.x, 1.0, 1e-12) << id;
		// A turned node's local Y axis, scaled by 2, points along -X.
		EXPECT_NEAR(Orvanta::World::getNodeByID(id)->getTransform()(0, 1), -2.0, 1e-12) << id;
	}
	EXPECT_EQ(position(2).x, 5.0) << "turning keeps the position";
	EXPECT_EQ(window->field(NodeFields::ROTATION_Z)->value(), QStringLiteral("90"));
}

TEST_F(ParametersFields, LongValuesAreElidedAndDoNotWidenTheWindow)
{
	select({2});
	const int width = window->sizeHint().width();
	const QString longName = QString(400, QLatin1Char('w'));
	type(NodeFields::NAME, longName);
	window->field(NodeFields::POSITION_X)->setFocus(); // the name field is left
	select({3});
	select({2});

	EXPECT_EQ(window->sizeHint().width(), width);
	EXPECT_LE(window->minimumSizeHint().width(), width);
	depr::FieldEdit *name = window->field(NodeFields::NAME);
	EXPECT_EQ(name->value(), longName);
	EXPECT_NE(name->text(), longName);
	EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
	EXPECT_EQ(name->toolTip(), longName);
	EXPECT_LE(name->width(), window->width());
}

} // namespace

namespace
{

using UnfinishedEdits = InspectorWorld;

TEST_F(UnfinishedEdits, ASaveTakesAlongWhatIsTypedButNotYetApplied)
{
	EditorLogic logic{nullptr};
	Undo undo;
	Selection selection;
	WorldControls controls;
	depr::g.worldControls = &controls;
	depr::InspectorPrivate inspector{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
	ParametersWindow *window = inspector.add();
	window->show();
	select({2, 3});
	depr::FieldEdit *y = window->field(NodeFields::POSITION_Y);
	y->setFocus();
	y->selectAll();
	QTest::keyClicks(y, QStringLiteral("9"));
	EXPECT_EQ(Orvanta::World::getNodeByID(2)->getTransform().getTranslate().y, 0.0) << "not applied while typing";

	controls.applyUnfinishedChangesAndGetDirtyState();
	depr::g.worldControls = nullptr;

	EXPECT_EQ(Orvanta::World::getNodeByID(2)->getTransform().getTranslate().y, 9.0);
	EXPECT_EQ(Orvanta::World::getNodeByID(3)->getTransform().getTranslate().y, 9.0);
	EXPECT_EQ(undo.getPrivate()->getNumUndoSteps(), 1);
	controls.applyUnfinishedChangesAndGetDirtyState();
	EXPECT_EQ(undo.getPrivate()->getNumUndoSteps(), 1) << "handed over once";
}

} // namespace

// A node moved before its step is made (a drag in a viewport) is shown as it moves.
TEST_F(ParametersFields, FieldsFollowANodeMovedBeforeItsStep)
{
	depr::g.editorLogic = &logic;
	depr::InspectorPrivate following{nullptr, &assets, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
	depr::g.editorLogic = nullptr;
	ParametersWindow *shown = following.add();
	select({2});
	Orvanta::World::getNodeByID(2)->setTransform(Orvanta::Math::dmat4::translation(Orvanta::Math::dvec3(7.5, 0, 0)));
	emit logic.onNodeUpdated(2);
	EXPECT_TRUE(QTest::qWaitFor(
		[&] { return shown->field(NodeFields::POSITION_X)->value() == QStringLiteral("7.5"); }, 5000));
	EXPECT_FALSE(Undo::canUndo());
}
