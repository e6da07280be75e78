#pragma once

#include "content_profiler/surface/model/SurfaceItem.h"
#include "content_profiler/surface/model/SurfaceTreemapTraits.h"
#include "content_profiler/treemap/TreemapGroupAlgo.h"

#include <Orvanta/OGUID.h>

#include <QString>

#include <memory>
#include <utility>

namespace prof
{

// One group per surface of a mesh: (mesh GUID, surface index).
class GroupBySurface : public widgets::GroupByKey<SurfaceItem, std::pair<Orvanta::OGUID, int>>
{
public:
	std::pair<Orvanta::OGUID, int> key(const SurfaceItem &item) const override;
};

// One group per name prefix: the surface name up to its first "_" ("wall_a", "wall_b" and "wall"
// share "wall"; "_x" has the empty prefix).
class GroupByPrefix : public widgets::GroupByKey<SurfaceItem, QString>
{
public:
	QString key(const SurfaceItem &item) const override;
};

std::unique_ptr<widgets::ITreemapGroupAlgo<SurfaceItem>> createGroupBySurface();
std::unique_ptr<widgets::ITreemapGroupAlgo<SurfaceItem>> createGroupByPrefix();

} // namespace prof
