#include <Orvanta/WidgetBox.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Orvanta
{

namespace
{

const int margin = 4;

} // namespace

Ptr<WidgetVBox> WidgetVBox::create(const Ptr<Gui> &, int space)
{
	return std::make_shared<WidgetVBox>(space);
}

Ptr<WidgetHBox> WidgetHBox::create(const Ptr<Gui> &, int space)
{
	return std::make_shared<WidgetHBox>(space);
}

void WidgetBox::measureChildren(int &width, int &height) const
{
	int along = 0, across = 0;
	for (int i = 0; i < getNumChildren(); ++i)
	{
		int w = 0, h = 0;
		measureChild(i, w, h);
		along += (vertical_ ? h : w) + (i > 0 ? space_ : 0);
		across = std::max(across, vertical_ ? w : h);
	}
	width = (vertical_ ? across : along) + 2 * margin;
	height = (vertical_ ? along : across) + 2 * margin;
}

void WidgetBox::placeChildren()
{
	const int x = getPositionX(), y = getPositionY(), width = getWidth(), height = getHeight();
	const int count = getNumChildren();
	// Each child measured once: a measure walks the child's whole subtree.
	std::vector<std::pair<int, int>> sizes(static_cast<size_t>(count));
	int natural = 0, expanding = 0;
	for (int i = 0; i < count; ++i)
	{
		int &w = sizes[static_cast<size_t>(i)].first, &h = sizes[static_cast<size_t>(i)].second;
		measureChild(i, w, h);
		natural += (vertical_ ? h : w) + (i > 0 ? space_ : 0);
		if (getChildFlags(i) & ALIGN_EXPAND)
			++expanding;
	}
	const int room = (vertical_ ? height : width) - 2 * margin;
	const int spare = std::max(0, room - natural);
	int at = (vertical_ ? y : x) + margin;
	int given = 0;
	int expanding_left = expanding;
	for (int i = 0; i < count; ++i)
	{
		const int w = sizes[static_cast<size_t>(i)].first, h = sizes[static_cast<size_t>(i)].second;
		int length = vertical_ ? h : w;
		if (getChildFlags(i) & ALIGN_EXPAND)
		{
			// The last expanding child takes what division leaves over.
			const int share = --expanding_left == 0 ? spare - given : spare / expanding;
			length += share;
			given += share;
		}
		if (vertical_)
			placeChild(i, x + margin, at, std::max(w, width - 2 * margin), length);
		else
			placeChild(i, at, y + margin, length, std::max(h, height - 2 * margin));
		at += length + space_;
	}
}

} // namespace Orvanta
