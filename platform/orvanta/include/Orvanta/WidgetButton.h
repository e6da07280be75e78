#pragma once

#include <Orvanta/Widget.h>

namespace Orvanta
{

class Gui;

// A push button: a click runs CALLBACK_CLICKED.
class WidgetButton : public Widget
{
public:
	static Ptr<WidgetButton> create(const Ptr<Gui> &gui, const char *text = "");
	const char *getTypeName() const override { return "WidgetButton"; }

	void setText(const char *text);
	const String &getText() const { return text_; }

	void click(int x, int y) override;

protected:
	void measureContent(int &width, int &height) const override;

private:
	String text_;
};

} // namespace Orvanta
