#include <Orvanta/RenderStats.h>

#include <algorithm>

namespace Orvanta
{

void RenderStats::clear()
{
	first_.assign(1, 0);
	counts_.clear();
}

int RenderStats::addItem(int num_surfaces)
{
	counts_.resize(counts_.size() + static_cast<size_t>(std::max(num_surfaces, 0)), 0);
	first_.push_back(static_cast<int>(counts_.size()));
	return getNumItems() - 1;
}

int RenderStats::getNumSurfaces(int item) const
{
	if (item < 0 || item >= getNumItems())
		return 0;
	return first_[static_cast<size_t>(item) + 1] - first_[static_cast<size_t>(item)];
}

int RenderStats::getTriangles(int item, int surface) const
{
	if (surface < 0 || surface >= getNumSurfaces(item))
		return 0;
	return counts_[static_cast<size_t>(first_[static_cast<size_t>(item)] + surface)];
}

} // namespace Orvanta
