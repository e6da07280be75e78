#include "content_profiler/surface/model/SurfaceStatistics.h"

#include <Orvanta/HashMap.h>
#include <Orvanta/HashSet.h>
#include <Orvanta/OGUID.h>

namespace prof
{

SurfaceStatistics SurfaceStatistics::compute(const Orvanta::Vector<SurfaceItem> &items)
{
	// An empty mesh or material GUID is one key like any other: records of unknown meshes count as
	// one mesh.
	Orvanta::HashMap<Orvanta::OGUID, Orvanta::HashSet<int>> meshes;
	Orvanta::HashSet<int> nodes;
	Orvanta::HashSet<Orvanta::OGUID> materials;
	meshes.reserve(items.size());
	nodes.reserve(items.size());
	materials.reserve(items.size());
	for (const SurfaceItem &item : items)
	{
		meshes[item.mesh_guid].append(item.surface);
		nodes.append(item.node_id);
		materials.append(item.material_guid);
	}

	SurfaceStatistics statistics;
	for (const auto &mesh : meshes)
		statistics.surfaces += mesh.second.size();
	statistics.meshes = meshes.size();
	statistics.nodes = nodes.size();
	statistics.materials = materials.size();
	return statistics;
}

} // namespace prof
