#pragma once

#include "content_profiler/surface/model/SurfaceItem.h"

#include <Orvanta/HashMap.h>
#include <Orvanta/Vector.h>

#include <functional>

namespace prof
{

// Every record key -> the key of the record whose rectangle stands for it.
using RepresentativeMap = Orvanta::HashMap<SurfaceKey, SurfaceKey, SurfaceKeyHash>;
// Every representative key -> the keys it stands for, itself included.
using MembersMap = Orvanta::HashMap<SurfaceKey, Orvanta::Vector<SurfaceKey>, SurfaceKeyHash>;

// The records a treemap draws and how they stand for the profiler's records.
struct SurfaceCollapse
{
	Orvanta::Vector<SurfaceItem> drawn;
	RepresentativeMap representative_of;
	MembersMap members_of;
};

// Every record drawn for itself, in list order.
SurfaceCollapse collapse_plain(const Orvanta::Vector<SurfaceItem> &records);

// One rectangle for each run of records of the same surface of the same mesh with the same value
// (typically several nodes showing one mesh), sized by one record's value, not their sum. The drawn
// records come sorted by (value, mesh GUID bytes, surface); NaN values sort lowest and equal to each
// other. Without a value function every value counts as equal.
SurfaceCollapse collapse_same(const Orvanta::Vector<SurfaceItem> &records,
	const std::function<double(const SurfaceItem &)> &value);

// The representatives of the keys, each once, in first-seen order; a key unknown to the map stands
// for (-1, -1).
Orvanta::Vector<SurfaceKey> to_representatives(const RepresentativeMap &map, const Orvanta::Vector<SurfaceKey> &keys);
// The members of each key in turn; an unknown key adds nothing.
Orvanta::Vector<SurfaceKey> to_members(const MembersMap &map, const Orvanta::Vector<SurfaceKey> &keys);

} // namespace prof
