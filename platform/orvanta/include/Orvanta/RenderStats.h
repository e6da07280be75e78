#pragma once

#include <cstddef>
#include <vector>

namespace Orvanta
{

// What one render drew, for statistics: per item (in the order the renderer was given them) and
// per surface of its mesh, the triangles that reached the picture (inside the view after clipping).
// A surface the item hides counts none.
class RenderStats
{
public:
	void clear();
	// Appends an item with that many surfaces (none below 0), every count 0; returns its index.
	int addItem(int num_surfaces);
	void addTriangle(int item, int surface) { ++counts_[static_cast<std::size_t>(first_[static_cast<std::size_t>(item)] + surface)]; }

	int getNumItems() const { return static_cast<int>(first_.size()) - 1; }
	// 0 for an item out of range.
	int getNumSurfaces(int item) const;
	// 0 for an item or surface out of range.
	int getTriangles(int item, int surface) const;

private:
	// Where each item's counts start in counts_, and the end after the last item.
	std::vector<int> first_{0};
	std::vector<int> counts_;
};

} // namespace Orvanta
