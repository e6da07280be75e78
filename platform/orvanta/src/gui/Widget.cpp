#include <Orvanta/Widget.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace Orvanta
{

namespace
{

std::atomic<long long> revision{0};

// Widgets go to scripts by a handle to their base class, whatever class made them, so that any
// reader may take the base back out of the value.
bool isWidgetTypeName(const char *name)
{
	return std::strcmp(name, "Gui") == 0 || std::strncmp(name, "Widget", 6) == 0;
}

} // namespace

Widget::~Widget()
{
	for (Child &child : children_)
		child.widget->parent_ = nullptr;
}

long long Widget::getRevision()
{
	return revision.load();
}

void Widget::changed()
{
	++revision;
}

void Widget::setWidth(int width)
{
	asked_width_ = std::max(0, width);
	changed();
}

void Widget::setHeight(int height)
{
	asked_height_ = std::max(0, height);
	changed();
}

void Widget::arrange()
{
	int width = 0, height = 0;
	measure(width, height);
	place(x_, y_, width, height);
}

void Widget::addChild(const Ptr<Widget> &child, int flags)
{
	// A widget has one parent, and none of its own ancestors as a child.
	if (!child || child.get() == this)
		return;
	for (Widget *ancestor = parent_; ancestor; ancestor = ancestor->parent_)
		if (ancestor == child.get())
			return;
	if (child->parent_)
		child->parent_->removeChild(child);
	children_.push_back(Child{child, flags});
	child->parent_ = this;
	changed();
}

void Widget::removeChild(const Ptr<Widget> &child)
{
	auto it = std::find_if(children_.begin(), children_.end(), [&](const Child &c) { return c.widget == child; });
	if (it == children_.end())
		return;
	child->parent_ = nullptr;
	children_.erase(it);
	changed();
}

void Widget::removeAllChildren()
{
	for (Child &child : children_)
		child.widget->parent_ = nullptr;
	children_.clear();
	changed();
}

Ptr<Widget> Widget::getChild(int index) const
{
	return index >= 0 && index < getNumChildren() ? children_[static_cast<size_t>(index)].widget : Ptr<Widget>();
}

int Widget::getChildFlags(int index) const
{
	return index >= 0 && index < getNumChildren() ? children_[static_cast<size_t>(index)].flags : 0;
}

void Widget::setEnabled(bool enabled)
{
	enabled_ = enabled;
	changed();
}

void Widget::setCallback(int callback, Callback function)
{
	if (callback >= 0 && callback < NUM_CALLBACKS)
		callbacks_[callback] = std::move(function);
}

bool Widget::runCallback(int callback)
{
	if (callback < 0 || callback >= NUM_CALLBACKS || !enabled_ || !callbacks_[callback])
		return false;
	// A copy: the callback may replace itself or drop the last handle to this widget.
	const Callback function = callbacks_[callback];
	const Ptr<Widget> keep = shared_from_this();
	function();
	return true;
}

Ptr<Widget> Widget::getWidgetAt(int x, int y)
{
	if (x < x_ || y < y_ || x >= x_ + width_ || y >= y_ + height_)
		return Ptr<Widget>();
	// The last child is drawn last, so it is the one on top.
	for (auto it = children_.rbegin(); it != children_.rend(); ++it)
		if (Ptr<Widget> hit = it->widget->getWidgetAt(x, y))
			return hit;
	return shared_from_this();
}

void Widget::click(int, int)
{
}

bool Widget::takesPress(int, int) const
{
	return true;
}

void Widget::press(int, int)
{
}

void Widget::drag(int, int)
{
}

void Widget::release(int, int)
{
}

void Widget::keyPress(int, unsigned int)
{
}

void Widget::measure(int &width, int &height) const
{
	measureContent(width, height);
	int children_width = 0, children_height = 0;
	measureChildren(children_width, children_height);
	width = std::max({width, children_width, asked_width_});
	height = std::max({height, children_height, asked_height_});
}

void Widget::measureChildren(int &width, int &height) const
{
	width = 0;
	height = 0;
	for (int i = 0; i < getNumChildren(); ++i)
	{
		int w = 0, h = 0;
		measureChild(i, w, h);
		width = std::max(width, w);
		height = std::max(height, h);
	}
}

void Widget::measureContent(int &width, int &height) const
{
	width = 0;
	height = 0;
}

void Widget::place(int x, int y, int width, int height)
{
	// Only a move counts as a change: arranging an unchanged tree must not make every painter repaint.
	if (x != x_ || y != y_ || width != width_ || height != height_)
	{
		x_ = x;
		y_ = y;
		width_ = width;
		height_ = height;
		changed();
	}
	placeChildren();
}

void Widget::placeChildren()
{
	for (int i = 0; i < getNumChildren(); ++i)
	{
		int w = 0, h = 0;
		measureChild(i, w, h);
		if (getChildFlags(i) & ALIGN_EXPAND)
			placeChild(i, x_, y_, std::max(w, width_), std::max(h, height_));
		else
			placeChild(i, x_, y_, w, h);
	}
}

int Widget::textWidth(const String &text)
{
	const int max_cells = 4096;
	return std::min(text.size(), max_cells) * CELL_WIDTH;
}

void Widget::measureChild(int index, int &width, int &height) const
{
	children_[static_cast<size_t>(index)].widget->measure(width, height);
}

void Widget::placeChild(int index, int x, int y, int width, int height)
{
	children_[static_cast<size_t>(index)].widget->place(x, y, width, height);
}

Variable toVariable(const Ptr<Widget> &widget)
{
	if (!widget)
		return Variable();
	return Variable::object(std::static_pointer_cast<void>(widget), widget->getTypeName());
}

Ptr<Widget> toWidget(const Variable &value)
{
	if (value.getType() != Variable::TYPE_OBJECT || !isWidgetTypeName(value.getTypeName()))
		return Ptr<Widget>();
	return value.getObject<Widget>();
}

} // namespace Orvanta
