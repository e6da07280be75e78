#pragma once

#include <Orvanta/Widget.h>

namespace Orvanta
{

// The root of a widget tree, as large as the window that shows it. Children sit at its corner with
// their own size, or fill it (ALIGN_EXPAND). It routes the host's mouse and keys: a press and a
// release on the same widget click it; keys go to the widget that took focus with a press.
class Gui : public Widget
{
public:
	static Ptr<Gui> create();
	const char *getTypeName() const override { return "Gui"; }

	// The window's size; the children are arranged again.
	void setSize(int width, int height);
	// Adds the child, gives it its size and arranges the Gui.
	void addChild(const Ptr<Widget> &child, int flags = 0);
	// Measures every widget again and places it in the Gui's size.
	void arrange() override;

	// True when a widget took the press; false leaves it to the host (no widget there, the Gui itself,
	// or one that does not take it). Moves go to the pressed widget while the button is held.
	bool mousePress(int x, int y);
	void mouseMove(int x, int y);
	void mouseRelease(int x, int y);
	void keyPress(int key, unsigned int unicode) override;
	Ptr<Widget> getFocus() const { return focus_.lock(); }
	void setFocus(const Ptr<Widget> &widget);

protected:
	void measure(int &width, int &height) const override;

private:
	int gui_width_ = 0;
	int gui_height_ = 0;
	std::weak_ptr<Widget> focus_;
	std::weak_ptr<Widget> pressed_;
};

} // namespace Orvanta
