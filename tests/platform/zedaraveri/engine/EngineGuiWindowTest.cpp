#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/engine/EngineGuiWindow.h>

#include <Orvanta/WidgetBox.h>
#include <Orvanta/WidgetButton.h>
#include <Orvanta/WidgetEditLine.h>

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// A button and a line over the whole window, as a tool's panel stands in it.
struct Panel
{
	explicit Panel(OrvantaEditor::EngineGuiWindow &window)
	{
		const Orvanta::Ptr<Orvanta::Gui> &gui = window.getGui();
		box = Orvanta::WidgetVBox::create(gui);
		button = Orvanta::WidgetButton::create(gui, "Press");
		line = Orvanta::WidgetEditLine::create(gui, "");
		box->addChild(button);
		box->addChild(line);
		gui->addChild(box, Orvanta::Widget::ALIGN_EXPAND);
	}
	QPoint centre(const Orvanta::Ptr<Orvanta::Widget> &widget) const
	{
		return QPoint(widget->getPositionX() + widget->getWidth() / 2, widget->getPositionY() + widget->getHeight() / 2);
	}
	Orvanta::Ptr<Orvanta::WidgetVBox> box;
	Orvanta::Ptr<Orvanta::WidgetButton> button;
	Orvanta::Ptr<Orvanta::WidgetEditLine> line;
};

TEST(EngineGuiWindow, TheGuiTakesTheWindowSizeAndPaintsItsWidgets)
{
	OrvantaEditor::EngineGuiWindow window;
	Panel panel(window);
	window.resize(300, 200);
	window.show();
	EXPECT_EQ(window.getGui()->getWidth(), 300);
	EXPECT_EQ(panel.box->getHeight(), 200);
	QImage image(window.size(), QImage::Format_ARGB32);
	image.fill(Qt::magenta);
	window.render(&image);
	// The button's face and frame differ from the window behind it.
	const QPoint inside = panel.centre(panel.button);
	const QRgb background = image.pixel(window.width() - 2, window.height() - 2);
	bool drawn = false;
	for (int x = panel.button->getPositionX(); x < panel.button->getPositionX() + panel.button->getWidth(); ++x)
		drawn = drawn || image.pixel(x, inside.y()) != background;
	EXPECT_TRUE(drawn);
	EXPECT_NE(image.pixel(inside), qRgb(255, 0, 255));
}

TEST(EngineGuiWindow, ClicksAndKeysReachTheWidgets)
{
	OrvantaEditor::EngineGuiWindow window;
	Panel panel(window);
	window.resize(300, 200);
	window.show();
	int clicks = 0;
	panel.button->setCallback(Orvanta::Widget::CALLBACK_CLICKED, [&] { ++clicks; });
	QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, panel.centre(panel.button));
	EXPECT_EQ(clicks, 1);
	QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, panel.centre(panel.button));
	EXPECT_EQ(clicks, 1);

	QString committed;
	panel.line->setCallback(Orvanta::Widget::CALLBACK_CHANGED, [&] { committed = panel.line->getText().get(); });
	QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, panel.centre(panel.line));
	QTest::keyClicks(&window, "2.5");
	QTest::keyClick(&window, Qt::Key_Return);
	EXPECT_EQ(committed, "2.5");
}

TEST(EngineGuiWindow, TheEditorLogicRunsTheUpdateOncePerIteration)
{
	struct Counting : OrvantaEditor::EngineGuiWindow
	{
		using EngineGuiWindow::EngineGuiWindow;
		void engineUpdate() override
		{
			++updates;
			EngineGuiWindow::engineUpdate();
		}
		int updates = 0;
	};
	EditorLogic logic(nullptr);
	{
		Counting window(nullptr, &logic);
		logic.update();
		logic.update();
		EXPECT_EQ(window.updates, 2);
	}
	// Gone with the window.
	logic.update();
}

} // namespace
