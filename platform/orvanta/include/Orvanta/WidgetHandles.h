#pragma once

#include <Orvanta/Vector.h>
#include <Orvanta/Widget.h>

namespace Orvanta
{

class Gui;

// Points over a view that the user drags with the mouse, such as the keys of a path. It draws
// nothing: the owner shows the points and tells where they lie, in the Gui's pixels. A press within
// PICK_RADIUS of a point takes the nearest one (CALLBACK_PRESSED); each move while the button is held
// reports the cursor (CALLBACK_CHANGED); the release, or cancelPress, ends the drag
// (CALLBACK_RELEASED). A press anywhere else is left to the view under it.
class WidgetHandles : public Widget
{
public:
	struct Handle
	{
		int id = -1;
		double x = 0.0;
		double y = 0.0;
	};
	static constexpr double PICK_RADIUS = 8.0;

	static Ptr<WidgetHandles> create(const Ptr<Gui> &gui);
	const char *getTypeName() const override { return "WidgetHandles"; }

	void setHandles(const Vector<Handle> &handles) { handles_ = handles; }
	const Vector<Handle> &getHandles() const { return handles_; }
	// The id of the handle under the point; -1 for none.
	int getHandleAt(int x, int y) const;

	// The id of the handle being dragged (-1 for none) and where the cursor is.
	int getPressedHandle() const { return pressed_; }
	int getCursorX() const { return cursor_x_; }
	int getCursorY() const { return cursor_y_; }
	// Whether the drag that ended last was cancelled rather than released.
	bool isCancelled() const { return cancelled_; }
	// Ends a drag without a release (the view went, the dragged point is gone); the later moves and
	// release of that press are ignored.
	void cancelPress();

	bool takesPress(int x, int y) const override;
	void press(int x, int y) override;
	void drag(int x, int y) override;
	void release(int x, int y) override;

private:
	void end(bool cancelled);

	Vector<Handle> handles_;
	int pressed_ = -1;
	int cursor_x_ = 0;
	int cursor_y_ = 0;
	bool cancelled_ = false;
};

} // namespace Orvanta
