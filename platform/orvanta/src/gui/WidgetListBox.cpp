#include <Orvanta/WidgetListBox.h>

#include <algorithm>

namespace Orvanta
{

Ptr<WidgetListBox> WidgetListBox::create(const Ptr<Gui> &)
{
	return std::make_shared<WidgetListBox>();
}

int WidgetListBox::addItem(const char *text)
{
	items_.emplace_back(text);
	changed();
	return getNumItems() - 1;
}

void WidgetListBox::setItemText(int item, const char *text)
{
	if (item < 0 || item >= getNumItems())
		return;
	items_[static_cast<size_t>(item)] = String(text);
	changed();
}

void WidgetListBox::clear()
{
	items_.clear();
	current_ = -1;
	changed();
}

String WidgetListBox::getItemText(int item) const
{
	return item >= 0 && item < getNumItems() ? items_[static_cast<size_t>(item)] : String();
}

void WidgetListBox::setCurrentItem(int item)
{
	current_ = item >= 0 && item < getNumItems() ? item : -1;
	changed();
}

void WidgetListBox::click(int, int y)
{
	const int row = (y - getPositionY() - 2) / ROW_HEIGHT;
	if (y - getPositionY() < 2 || row >= getNumItems() || row == current_)
		return;
	setCurrentItem(row);
	runCallback(CALLBACK_CHANGED);
}

void WidgetListBox::measureContent(int &width, int &height) const
{
	// Long items are cut at the list's edge: a panel must not grow wider than its window with them.
	width = MIN_COLUMNS * CELL_WIDTH + 8;
	height = std::max(MIN_ROWS, getNumItems()) * ROW_HEIGHT + 4;
}

} // namespace Orvanta
