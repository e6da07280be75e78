#pragma once

#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Variable.h>

#include <functional>
#include <memory>
#include <vector>

namespace Orvanta
{

// A node of the engine's retained user interface: a box with a size asked for, an arranged place
// and size in its Gui's coordinates (pixels, y down), children and callbacks. The engine draws
// nothing itself: a host window paints the tree and hands it the mouse and keys (Gui). Text is
// measured at a fixed cell so layouts are the same everywhere.
// Engine's thread (the editor's GUI thread) only.
class Widget : public std::enable_shared_from_this<Widget>
{
public:
	enum CALLBACK_INDEX
	{
		CALLBACK_CLICKED = 0,
		// A value the user changed: a list's current item, a line's text on Enter or when it loses focus.
		// A dragged widget: each move while the button is held.
		CALLBACK_CHANGED,
		// A drag's start and end (WidgetHandles).
		CALLBACK_PRESSED,
		CALLBACK_RELEASED,
		NUM_CALLBACKS,
	};
	// addChild flags. ALIGN_EXPAND: in a Gui the child fills the Gui; in a box it takes the room left.
	enum
	{
		ALIGN_EXPAND = 32,
	};
	// Keys a host hands over (other keys come as their character).
	enum
	{
		GUI_KEY_BACKSPACE = 8,
		GUI_KEY_RETURN = 13,
		GUI_KEY_ESC = 27,
	};
	static constexpr int CELL_WIDTH = 8;
	static constexpr int LINE_HEIGHT = 20;

	using Callback = std::function<void()>;

	Widget() = default;
	Widget(const Widget &) = delete;
	Widget &operator=(const Widget &) = delete;
	virtual ~Widget();

	// The class name, as a script value carries it ("WidgetButton").
	virtual const char *getTypeName() const = 0;

	// The size asked for; 0 leaves it to the content. The arranged size is never below the content's.
	void setWidth(int width);
	void setHeight(int height);
	int getWidth() const { return width_; }
	int getHeight() const { return height_; }
	int getPositionX() const { return x_; }
	int getPositionY() const { return y_; }

	// Gives the widget the size its content and children ask for and places the children in it.
	virtual void arrange();

	void addChild(const Ptr<Widget> &child, int flags = 0);
	void removeChild(const Ptr<Widget> &child);
	void removeAllChildren();
	int getNumChildren() const { return static_cast<int>(children_.size()); }
	Ptr<Widget> getChild(int index) const;
	int getChildFlags(int index) const;
	Widget *getParent() const { return parent_; }

	void setEnabled(bool enabled);
	bool isEnabled() const { return enabled_; }

	void setCallback(int callback, Callback function);
	// Runs the callback of an enabled widget; false when there is none.
	bool runCallback(int callback);

	// The deepest widget at a point of the Gui; null outside.
	Ptr<Widget> getWidgetAt(int x, int y);

	// Input from the Gui: a click inside the widget (Gui coordinates), a key while it has focus.
	virtual void click(int x, int y);
	// Whether a press at that point is the widget's; when not, the Gui leaves it to its host (the view
	// under an overlay). Then, while the button is held, the press, each move and the release.
	virtual bool takesPress(int x, int y) const;
	virtual void press(int x, int y);
	virtual void drag(int x, int y);
	virtual void release(int x, int y);
	virtual bool isFocusable() const { return false; }
	virtual void keyPress(int key, unsigned int unicode);
	virtual void focusOut() {}

	// Counts every change a painter must show (text, items, layout) of any widget.
	static long long getRevision();

protected:
	// The size of the widget with its children, at least the size asked for.
	virtual void measure(int &width, int &height) const;
	// The widget's own content (text, rows), without children.
	virtual void measureContent(int &width, int &height) const;
	// The room the children take as placeChildren lays them out (default: stacked at the corner).
	virtual void measureChildren(int &width, int &height) const;
	// Takes the place and size given and places the children in it.
	void place(int x, int y, int width, int height);
	// Places the children in the widget's arranged rectangle; each child is placed once.
	virtual void placeChildren();
	// The width of a line of text; a huge text is measured at a cap, so sizes stay far from overflow.
	static int textWidth(const String &text);
	void measureChild(int index, int &width, int &height) const;
	void placeChild(int index, int x, int y, int width, int height);
	static void changed();

private:
	struct Child
	{
		Ptr<Widget> widget;
		int flags = 0;
	};

	std::vector<Child> children_;
	Widget *parent_ = nullptr;
	int x_ = 0;
	int y_ = 0;
	int width_ = 0;
	int height_ = 0;
	int asked_width_ = 0;
	int asked_height_ = 0;
	bool enabled_ = true;
	Callback callbacks_[NUM_CALLBACKS];
};

// Widgets go to scripts as values of their class name, held as Widget.
Variable toVariable(const Ptr<Widget> &widget);
// The widget a value holds; null for any other value.
Ptr<Widget> toWidget(const Variable &value);
template <class T>
Ptr<T> toWidget(const Variable &value)
{
	return std::dynamic_pointer_cast<T>(toWidget(value));
}

} // namespace Orvanta
