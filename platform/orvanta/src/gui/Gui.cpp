#include <Orvanta/Gui.h>

#include <algorithm>

namespace Orvanta
{

Ptr<Gui> Gui::create()
{
	return std::make_shared<Gui>();
}

void Gui::setSize(int width, int height)
{
	gui_width_ = std::max(0, width);
	gui_height_ = std::max(0, height);
	arrange();
}

void Gui::addChild(const Ptr<Widget> &child, int flags)
{
	Widget::addChild(child, flags);
	arrange();
}

void Gui::arrange()
{
	place(0, 0, gui_width_, gui_height_);
}

void Gui::measure(int &width, int &height) const
{
	width = gui_width_;
	height = gui_height_;
}

bool Gui::mousePress(int x, int y)
{
	Ptr<Widget> target = getWidgetAt(x, y);
	if (target && !target->takesPress(x, y))
		target.reset();
	pressed_ = target;
	setFocus(target && target->isFocusable() ? target : Ptr<Widget>());
	if (target && target->isEnabled())
		target->press(x, y);
	return target && target.get() != this;
}

void Gui::mouseMove(int x, int y)
{
	const Ptr<Widget> pressed = pressed_.lock();
	if (pressed && pressed->isEnabled())
		pressed->drag(x, y);
}

void Gui::mouseRelease(int x, int y)
{
	const Ptr<Widget> pressed = pressed_.lock();
	pressed_.reset();
	if (!pressed || !pressed->isEnabled())
		return;
	pressed->release(x, y);
	if (getWidgetAt(x, y) == pressed)
		pressed->click(x, y);
}

void Gui::keyPress(int key, unsigned int unicode)
{
	if (const Ptr<Widget> focus = focus_.lock())
		focus->keyPress(key, unicode);
}

void Gui::setFocus(const Ptr<Widget> &widget)
{
	const Ptr<Widget> old = focus_.lock();
	if (old == widget)
		return;
	focus_ = widget;
	if (old)
		old->focusOut();
	changed();
}

} // namespace Orvanta
