#include <Orvanta/WidgetEditLine.h>

namespace Orvanta
{

Ptr<WidgetEditLine> WidgetEditLine::create(const Ptr<Gui> &, const char *text)
{
	Ptr<WidgetEditLine> line = std::make_shared<WidgetEditLine>();
	line->setText(text);
	return line;
}

void WidgetEditLine::setText(const char *text)
{
	text_ = String(text);
	committed_ = text_;
	typed_ = false;
	changed();
}

void WidgetEditLine::keyPress(int key, unsigned int unicode)
{
	if (!isEnabled())
		return;
	if (key == GUI_KEY_RETURN)
	{
		commit();
		return;
	}
	if (key == GUI_KEY_ESC)
	{
		text_ = committed_;
		typed_ = false;
	}
	else if (key == GUI_KEY_BACKSPACE)
	{
		if (text_.empty())
			return;
		text_ = String(text_.get(), static_cast<size_t>(text_.size() - 1));
		typed_ = true;
	}
	// Printable ASCII only: the engine's text cell has no other glyphs.
	else if (unicode >= 32 && unicode < 127 && text_.size() < MAX_LENGTH)
	{
		text_ += static_cast<char>(unicode);
		typed_ = true;
	}
	else
		return;
	changed();
}

void WidgetEditLine::focusOut()
{
	if (typed_)
		commit();
}

void WidgetEditLine::commit()
{
	typed_ = false;
	committed_ = text_;
	runCallback(CALLBACK_CHANGED);
}

void WidgetEditLine::measureContent(int &width, int &height) const
{
	width = 10 * CELL_WIDTH + 8;
	height = LINE_HEIGHT + 4;
}

} // namespace Orvanta
