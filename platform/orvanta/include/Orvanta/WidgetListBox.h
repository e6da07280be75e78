#pragma once

#include <Orvanta/Widget.h>

#include <vector>

namespace Orvanta
{

class Gui;

// Rows of text, one of them current (or none). A click on a row makes it current and runs
// CALLBACK_CHANGED when that changed the current row.
class WidgetListBox : public Widget
{
public:
	static constexpr int ROW_HEIGHT = LINE_HEIGHT;
	// The height shown for a list with fewer rows.
	static constexpr int MIN_ROWS = 4;
	// The width asked for, in characters, however long the items: longer ones are cut at the edge.
	static constexpr int MIN_COLUMNS = 12;

	static Ptr<WidgetListBox> create(const Ptr<Gui> &gui);
	const char *getTypeName() const override { return "WidgetListBox"; }

	int addItem(const char *text);
	void setItemText(int item, const char *text);
	void clear();
	int getNumItems() const { return static_cast<int>(items_.size()); }
	String getItemText(int item) const;

	// -1 for none; an index out of range sets none. Runs no callback.
	void setCurrentItem(int item);
	int getCurrentItem() const { return current_; }

	void click(int x, int y) override;

protected:
	void measureContent(int &width, int &height) const override;

private:
	std::vector<String> items_;
	int current_ = -1;
};

} // namespace Orvanta
