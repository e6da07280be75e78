#pragma once

#include <Orvanta/Vector.h>

#include <QRectF>

namespace widgets
{

template <class Item>
class TreemapData;

// One rectangle in the unit square and one group index (from 0, dense) per item, in item order.
struct TreemapGroupResult
{
	Orvanta::Vector<QRectF> rects;
	Orvanta::Vector<int> groups;
};

// Lays the items of a treemap out in groups. Neither copyable nor movable; a treemap holds one and
// replaces it whole.
template <class Item>
class ITreemapGroupAlgo
{
public:
	ITreemapGroupAlgo() = default;
	ITreemapGroupAlgo(const ITreemapGroupAlgo &) = delete;
	ITreemapGroupAlgo &operator=(const ITreemapGroupAlgo &) = delete;
	virtual ~ITreemapGroupAlgo() = default;

	// Reads the data's items, partition algorithm and value function (which must be set).
	virtual TreemapGroupResult group(const TreemapData<Item> &data) = 0;
};

} // namespace widgets
