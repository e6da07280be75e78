#pragma once

#include <Orvanta/Widget.h>

namespace Orvanta
{

class Gui;

// Children one below the other (WidgetVBox) or side by side (WidgetHBox), as wide (or as high) as
// the box, with a gap between them and a margin around them. A child added with ALIGN_EXPAND takes
// the room the others leave.
class WidgetBox : public Widget
{
public:
	int getSpace() const { return space_; }

protected:
	WidgetBox(bool vertical, int space) : vertical_(vertical), space_(space) {}
	void measureChildren(int &width, int &height) const override;
	void placeChildren() override;

private:
	bool vertical_;
	int space_;
};

class WidgetVBox : public WidgetBox
{
public:
	static Ptr<WidgetVBox> create(const Ptr<Gui> &gui, int space = 4);
	const char *getTypeName() const override { return "WidgetVBox"; }
	explicit WidgetVBox(int space) : WidgetBox(true, space) {}
};

class WidgetHBox : public WidgetBox
{
public:
	static Ptr<WidgetHBox> create(const Ptr<Gui> &gui, int space = 4);
	const char *getTypeName() const override { return "WidgetHBox"; }
	explicit WidgetHBox(int space) : WidgetBox(false, space) {}
};

} // namespace Orvanta
