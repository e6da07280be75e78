#include <Orvanta/WidgetLabel.h>

namespace Orvanta
{

Ptr<WidgetLabel> WidgetLabel::create(const Ptr<Gui> &, const char *text)
{
	Ptr<WidgetLabel> label = std::make_shared<WidgetLabel>();
	label->setText(text);
	return label;
}

void WidgetLabel::setText(const char *text)
{
	text_ = String(text);
	changed();
}

void WidgetLabel::measureContent(int &width, int &height) const
{
	width = textWidth(text_) + 4;
	height = LINE_HEIGHT;
}

} // namespace Orvanta
