#include <Orvanta/WidgetButton.h>

namespace Orvanta
{

Ptr<WidgetButton> WidgetButton::create(const Ptr<Gui> &, const char *text)
{
	Ptr<WidgetButton> button = std::make_shared<WidgetButton>();
	button->setText(text);
	return button;
}

void WidgetButton::setText(const char *text)
{
	text_ = String(text);
	changed();
}

void WidgetButton::click(int, int)
{
	runCallback(CALLBACK_CLICKED);
}

void WidgetButton::measureContent(int &width, int &height) const
{
	width = textWidth(text_) + 24;
	height = LINE_HEIGHT + 4;
}

} // namespace Orvanta
