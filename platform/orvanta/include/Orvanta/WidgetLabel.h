#pragma once

#include <Orvanta/Widget.h>

namespace Orvanta
{

class Gui;

// One line of text.
class WidgetLabel : public Widget
{
public:
	static Ptr<WidgetLabel> create(const Ptr<Gui> &gui, const char *text = "");
	const char *getTypeName() const override { return "WidgetLabel"; }

	void setText(const char *text);
	const String &getText() const { return text_; }

protected:
	void measureContent(int &width, int &height) const override;

private:
	String text_;
};

} // namespace Orvanta
