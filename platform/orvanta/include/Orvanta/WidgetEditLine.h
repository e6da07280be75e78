#pragma once

#include <Orvanta/Widget.h>

namespace Orvanta
{

class Gui;

// A line of text the user types into while it has focus. Enter, or losing focus after typing,
// runs CALLBACK_CHANGED; Esc brings back the text it had before the typing.
class WidgetEditLine : public Widget
{
public:
	// Characters a line keeps at most; more typing is ignored.
	static constexpr int MAX_LENGTH = 256;

	static Ptr<WidgetEditLine> create(const Ptr<Gui> &gui, const char *text = "");
	const char *getTypeName() const override { return "WidgetEditLine"; }

	// Runs no callback.
	void setText(const char *text);
	const String &getText() const { return text_; }

	bool isFocusable() const override { return isEnabled(); }
	void keyPress(int key, unsigned int unicode) override;
	void focusOut() override;

protected:
	void measureContent(int &width, int &height) const override;

private:
	void commit();

	String text_;
	String committed_;
	bool typed_ = false;
};

} // namespace Orvanta
