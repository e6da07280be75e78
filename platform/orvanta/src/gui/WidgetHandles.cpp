#include <Orvanta/WidgetHandles.h>

namespace Orvanta
{

Ptr<WidgetHandles> WidgetHandles::create(const Ptr<Gui> &)
{
	return std::make_shared<WidgetHandles>();
}

int WidgetHandles::getHandleAt(int x, int y) const
{
	int nearest = -1;
	double nearest_squared = PICK_RADIUS * PICK_RADIUS;
	for (const Handle &handle : handles_)
	{
		const double dx = handle.x - x;
		const double dy = handle.y - y;
		const double squared = dx * dx + dy * dy;
		if (squared <= nearest_squared)
		{
			nearest = handle.id;
			nearest_squared = squared;
		}
	}
	return nearest;
}

bool WidgetHandles::takesPress(int x, int y) const
{
	return getHandleAt(x, y) >= 0;
}

void WidgetHandles::press(int x, int y)
{
	pressed_ = getHandleAt(x, y);
	if (pressed_ < 0)
		return;
	cursor_x_ = x;
	cursor_y_ = y;
	cancelled_ = false;
	runCallback(CALLBACK_PRESSED);
}

void WidgetHandles::drag(int x, int y)
{
	if (pressed_ < 0 || (x == cursor_x_ && y == cursor_y_))
		return;
	cursor_x_ = x;
	cursor_y_ = y;
	runCallback(CALLBACK_CHANGED);
}

void WidgetHandles::release(int x, int y)
{
	if (pressed_ < 0)
		return;
	drag(x, y);
	end(false);
}

void WidgetHandles::cancelPress()
{
	if (pressed_ >= 0)
		end(true);
}

void WidgetHandles::end(bool cancelled)
{
	cancelled_ = cancelled;
	// Cleared first: the callback may start another drag or cancel this one again.
	pressed_ = -1;
	runCallback(CALLBACK_RELEASED);
}

} // namespace Orvanta
