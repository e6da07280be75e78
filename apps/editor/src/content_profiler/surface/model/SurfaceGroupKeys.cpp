#include "content_profiler/surface/model/SurfaceGroupKeys.h"

namespace prof
{

std::pair<Orvanta::OGUID, int> GroupBySurface::key(const SurfaceItem &item) const
{
	return {item.mesh_guid, item.surface};
}

QString GroupByPrefix::key(const SurfaceItem &item) const
{
	const int underscore = item.surface_name.indexOf(QLatin1Char('_'));
	return underscore < 0 ? item.surface_name : item.surface_name.left(underscore);
}

std::unique_ptr<widgets::ITreemapGroupAlgo<SurfaceItem>> createGroupBySurface()
{
	return std::make_unique<GroupBySurface>();
}

std::unique_ptr<widgets::ITreemapGroupAlgo<SurfaceItem>> createGroupByPrefix()
{
	return std::make_unique<GroupByPrefix>();
}

} // namespace prof
