#include <Orvanta/Gui.h>
#include <Orvanta/WidgetBox.h>
#include <Orvanta/WidgetButton.h>
#include <Orvanta/WidgetEditLine.h>
#include <Orvanta/WidgetHandles.h>
#include <Orvanta/WidgetLabel.h>
#include <Orvanta/WidgetListBox.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvanta;

namespace
{

struct Rect
{
	int x, y, w, h;
};

Rect rectOf(const Ptr<Widget> &widget)
{
	return Rect{widget->getPositionX(), widget->getPositionY(), widget->getWidth(), widget->getHeight()};
}

void expectRect(const Ptr<Widget> &widget, Rect expected)
{
	const Rect actual = rectOf(widget);
	EXPECT_EQ(actual.x, expected.x) << widget->getTypeName();
	EXPECT_EQ(actual.y, expected.y) << widget->getTypeName();
	EXPECT_EQ(actual.w, expected.w) << widget->getTypeName();
	EXPECT_EQ(actual.h, expected.h) << widget->getTypeName();
}

TEST(Gui, AnExpandedChildFillsTheGuiAndKeepsItsMinimumWhenTheGuiIsSmaller)
{
	Ptr<Gui> gui = Gui::create();
	gui->setSize(300, 200);
	Ptr<WidgetVBox> panel = WidgetVBox::create(gui);
	panel->setWidth(120);
	panel->setHeight(80);
	Ptr<WidgetLabel> corner = WidgetLabel::create(gui, "abc");
	gui->addChild(panel, Widget::ALIGN_EXPAND);
	gui->addChild(corner);
	expectRect(panel, {0, 0, 300, 200});
	expectRect(corner, {0, 0, 3 * Widget::CELL_WIDTH + 4, Widget::LINE_HEIGHT});

	gui->setSize(100, 50);
	expectRect(panel, {0, 0, 120, 80});
	// Arranged alone, a widget takes the size it asks for.
	panel->arrange();
	EXPECT_EQ(panel->getWidth(), 120);
	EXPECT_EQ(panel->getHeight(), 80);
}

TEST(Gui, BoxesStackTheirChildrenAndGiveTheRoomLeftToTheExpandingOne)
{
	Ptr<Gui> gui = Gui::create();
	Ptr<WidgetVBox> column = WidgetVBox::create(gui, 4);
	Ptr<WidgetButton> top = WidgetButton::create(gui, "Top");
	Ptr<WidgetListBox> list = WidgetListBox::create(gui);
	Ptr<WidgetHBox> line = WidgetHBox::create(gui, 2);
	Ptr<WidgetLabel> left = WidgetLabel::create(gui, "ab");
	Ptr<WidgetEditLine> edit = WidgetEditLine::create(gui);
	line->addChild(left);
	line->addChild(edit, Widget::ALIGN_EXPAND);
	column->addChild(top);
	column->addChild(list, Widget::ALIGN_EXPAND);
	column->addChild(line);
	gui->addChild(column, Widget::ALIGN_EXPAND);
	gui->setSize(400, 300);

	const int button_h = Widget::LINE_HEIGHT + 4;
	const int line_h = Widget::LINE_HEIGHT + 4 + 2 * 4; // the edit line plus the row's margins
	expectRect(column, {0, 0, 400, 300});
	expectRect(top, {4, 4, 392, button_h});
	expectRect(list, {4, 4 + button_h + 4, 392, 300 - 8 - button_h - line_h - 8});
	expectRect(line, {4, 300 - 4 - line_h, 392, line_h});
	expectRect(left, {8, 300 - line_h, 2 * Widget::CELL_WIDTH + 4, Widget::LINE_HEIGHT + 4});
	expectRect(edit, {8 + left->getWidth() + 2, 300 - line_h, 392 - 8 - left->getWidth() - 2, Widget::LINE_HEIGHT + 4});
}

TEST(Gui, APressAndReleaseOnOneButtonClickItOnce)
{
	Ptr<Gui> gui = Gui::create();
	gui->setSize(200, 100);
	Ptr<WidgetButton> button = WidgetButton::create(gui, "Go");
	Ptr<WidgetLabel> label = WidgetLabel::create(gui, "far away from the button");
	Ptr<WidgetVBox> column = WidgetVBox::create(gui);
	column->addChild(button);
	column->addChild(label);
	gui->addChild(column);
	int clicks = 0;
	button->setCallback(Widget::CALLBACK_CLICKED, [&] { ++clicks; });
	const int bx = button->getPositionX() + 2, by = button->getPositionY() + 2;
	const int lx = label->getPositionX() + 2, ly = label->getPositionY() + 2;

	struct Case
	{
		const char *name;
		int press_x, press_y, release_x, release_y;
		bool enabled;
		int clicks;
	};
	const Case cases[] = {
		{"press and release on it", bx, by, bx, by, true, 1},
		{"released elsewhere", bx, by, lx, ly, true, 0},
		{"pressed elsewhere", lx, ly, bx, by, true, 0},
		{"disabled", bx, by, bx, by, false, 0},
		{"outside the gui", 500, 500, 500, 500, true, 0},
	};
	for (const Case &c : cases)
	{
		clicks = 0;
		button->setEnabled(c.enabled);
		gui->mousePress(c.press_x, c.press_y);
		gui->mouseRelease(c.release_x, c.release_y);
		EXPECT_EQ(clicks, c.clicks) << c.name;
	}
}

// Handles over a view take only presses near a point: the rest goes on to the view under the Gui.
TEST(Gui, HandlesTakePressesNearTheirPointsAndReportTheDragToItsEnd)
{
	Ptr<Gui> gui = Gui::create();
	gui->setSize(200, 100);
	Ptr<WidgetHandles> handles = WidgetHandles::create(gui);
	gui->addChild(handles, Widget::ALIGN_EXPAND);
	handles->setHandles({{3, 50.0, 50.0}, {7, 58.0, 50.0}});
	std::vector<std::string> events;
	const auto record = [&](const char *what) {
		events.push_back(std::string(what) + " " + std::to_string(handles->getPressedHandle()) + " " +
			std::to_string(handles->getCursorX()) + "," + std::to_string(handles->getCursorY()));
	};
	handles->setCallback(Widget::CALLBACK_PRESSED, [&] { record("pressed"); });
	handles->setCallback(Widget::CALLBACK_CHANGED, [&] { record("moved"); });
	handles->setCallback(Widget::CALLBACK_RELEASED, [&] { record(handles->isCancelled() ? "cancelled" : "released"); });

	// Off every point, and on an empty Gui: not taken.
	EXPECT_FALSE(gui->mousePress(100, 20));
	gui->mouseMove(110, 20);
	gui->mouseRelease(110, 20);
	EXPECT_TRUE(events.empty());
	EXPECT_FALSE(Gui::create()->mousePress(5, 5));

	// The nearest point within the radius; moves report only real changes; the release may lie anywhere.
	EXPECT_TRUE(gui->mousePress(56, 51));
	gui->mouseMove(56, 51);
	gui->mouseMove(-40, 300);
	gui->mouseRelease(-41, 300);
	EXPECT_EQ(events, (std::vector<std::string>{"pressed 7 56,51", "moved 7 -40,300", "moved 7 -41,300",
						  "released -1 -41,300"}));

	// A cancelled press ignores the rest of its moves and its release.
	events.clear();
	EXPECT_TRUE(gui->mousePress(49, 49));
	handles->cancelPress();
	gui->mouseMove(20, 20);
	gui->mouseRelease(20, 20);
	EXPECT_EQ(events, (std::vector<std::string>{"pressed 3 49,49", "cancelled -1 49,49"}));

	// A disabled widget takes the press but reports nothing.
	events.clear();
	handles->setEnabled(false);
	gui->mousePress(50, 50);
	gui->mouseMove(60, 60);
	gui->mouseRelease(60, 60);
	EXPECT_TRUE(events.empty());
}

TEST(Gui, AListRowClickMakesItCurrentAndReportsOnlyAChange)
{
	Ptr<Gui> gui = Gui::create();
	gui->setSize(200, 200);
	Ptr<WidgetListBox> list = WidgetListBox::create(gui);
	list->addItem("zero");
	list->addItem("one");
	gui->addChild(list);
	int changes = 0;
	list->setCallback(Widget::CALLBACK_CHANGED, [&] { ++changes; });
	auto clickRow = [&](int row) {
		const int y = list->getPositionY() + 2 + row * WidgetListBox::ROW_HEIGHT + 5;
		gui->mousePress(5, y);
		gui->mouseRelease(5, y);
	};
	clickRow(1);
	EXPECT_EQ(list->getCurrentItem(), 1);
	EXPECT_EQ(changes, 1);
	clickRow(1);
	EXPECT_EQ(changes, 1);
	// Below the rows (the list shows room for four): nothing changes.
	clickRow(3);
	EXPECT_EQ(list->getCurrentItem(), 1);
	EXPECT_EQ(changes, 1);
	list->setCurrentItem(7);
	EXPECT_EQ(list->getCurrentItem(), -1);
}

TEST(Gui, LongListItemsDoNotWidenThePanel)
{
	Ptr<Gui> gui = Gui::create();
	Ptr<WidgetVBox> panel = WidgetVBox::create(gui);
	Ptr<WidgetListBox> list = WidgetListBox::create(gui);
	panel->addChild(list, Widget::ALIGN_EXPAND);
	gui->addChild(panel);
	gui->arrange();
	const int width = panel->getWidth();
	list->addItem("1.000 s: position (-26.27, -26.27, 21.49) and a good deal more");
	gui->arrange();
	EXPECT_EQ(panel->getWidth(), width);
}

TEST(Gui, AnEditLineTakesKeysWhileFocusedAndReportsOnEnterOrLeaving)
{
	Ptr<Gui> gui = Gui::create();
	gui->setSize(300, 100);
	Ptr<WidgetVBox> column = WidgetVBox::create(gui);
	Ptr<WidgetEditLine> edit = WidgetEditLine::create(gui, "1");
	Ptr<WidgetButton> other = WidgetButton::create(gui, "Other");
	column->addChild(edit);
	column->addChild(other);
	gui->addChild(column);
	std::vector<std::string> reported;
	edit->setCallback(Widget::CALLBACK_CHANGED, [&] { reported.push_back(edit->getText().str()); });
	auto press = [&](const Ptr<Widget> &w) {
		gui->mousePress(w->getPositionX() + 1, w->getPositionY() + 1);
		gui->mouseRelease(w->getPositionX() + 1, w->getPositionY() + 1);
	};

	// Keys before it has focus go nowhere.
	gui->keyPress(0, '9');
	EXPECT_EQ(edit->getText().str(), "1");
	press(edit);
	EXPECT_EQ(gui->getFocus(), edit);
	gui->keyPress(0, '2');
	gui->keyPress(0, 0x263a); // no glyph for it
	gui->keyPress(Widget::GUI_KEY_RETURN, '\r');
	EXPECT_EQ(reported, std::vector<std::string>{"12"});
	gui->keyPress(Widget::GUI_KEY_BACKSPACE, 8);
	gui->keyPress(Widget::GUI_KEY_BACKSPACE, 8);
	gui->keyPress(Widget::GUI_KEY_BACKSPACE, 8);
	gui->keyPress(0, '5');
	press(other);
	EXPECT_EQ(gui->getFocus(), nullptr);
	EXPECT_EQ(reported, (std::vector<std::string>{"12", "5"}));
	// Esc takes back the typing; leaving without typing reports nothing.
	press(edit);
	gui->keyPress(0, '7');
	gui->keyPress(Widget::GUI_KEY_ESC, 27);
	press(other);
	EXPECT_EQ(edit->getText().str(), "5");
	EXPECT_EQ(reported.size(), 2u);
}

TEST(Gui, WidgetsGoToScriptValuesAndBackOnlyAsWidgets)
{
	Ptr<Gui> gui = Gui::create();
	Ptr<WidgetButton> button = WidgetButton::create(gui, "B");
	const Variable value = toVariable(button);
	EXPECT_STREQ(value.getTypeName(), "WidgetButton");
	EXPECT_EQ(toWidget(value), button);
	EXPECT_EQ(toWidget<WidgetButton>(value), button);
	EXPECT_EQ(toWidget<Gui>(value), nullptr);
	EXPECT_EQ(toWidget<Gui>(toVariable(gui)), gui);
	EXPECT_TRUE(toVariable(nullptr).isEmpty());
	EXPECT_EQ(toWidget(Variable(3)), nullptr);
	EXPECT_EQ(toWidget(Variable("WidgetButton")), nullptr);
	EXPECT_EQ(toWidget(Variable::object(std::make_shared<int>(1), "Player")), nullptr);
}

TEST(Gui, AWidgetHasOneParentAndNeverContainsItsAncestor)
{
	Ptr<Gui> gui = Gui::create();
	Ptr<WidgetVBox> a = WidgetVBox::create(gui);
	Ptr<WidgetVBox> b = WidgetVBox::create(gui);
	Ptr<WidgetLabel> label = WidgetLabel::create(gui, "x");
	a->addChild(b);
	b->addChild(label);
	label->addChild(a); // would make a loop
	EXPECT_EQ(label->getNumChildren(), 0);
	a->addChild(label);
	EXPECT_EQ(b->getNumChildren(), 0);
	EXPECT_EQ(label->getParent(), a.get());
	a->removeAllChildren();
	EXPECT_EQ(label->getParent(), nullptr);
}

TEST(Gui, DeeplyNestedBoxesArrangeOnceAndAnUnchangedArrangeChangesNothing)
{
	// Each level used to place (and measure) its children twice: 40 levels would never finish.
	Ptr<Gui> gui = Gui::create();
	Ptr<WidgetVBox> outer = WidgetVBox::create(gui, 0);
	Ptr<Widget> inner = outer;
	for (int i = 0; i < 40; ++i)
	{
		Ptr<WidgetVBox> box = WidgetVBox::create(gui, 0);
		inner->addChild(box, Widget::ALIGN_EXPAND);
		inner = box;
	}
	Ptr<WidgetLabel> leaf = WidgetLabel::create(gui, "leaf");
	inner->addChild(leaf);
	gui->addChild(outer, Widget::ALIGN_EXPAND);
	gui->setSize(800, 600);
	expectRect(outer, {0, 0, 800, 600});
	expectRect(leaf, {41 * 4, 41 * 4, 800 - 2 * 41 * 4, Widget::LINE_HEIGHT});

	const long long revision = Widget::getRevision();
	gui->arrange();
	EXPECT_EQ(Widget::getRevision(), revision);
	gui->setSize(800, 601);
	EXPECT_GT(Widget::getRevision(), revision);
}

TEST(Gui, AHugeTextIsMeasuredAtACap)
{
	Ptr<Gui> gui = Gui::create();
	const std::string text(10000, 'x');
	Ptr<WidgetLabel> label = WidgetLabel::create(gui, text.c_str());
	label->arrange();
	EXPECT_EQ(label->getWidth(), 4096 * Widget::CELL_WIDTH + 4);
}

} // namespace
