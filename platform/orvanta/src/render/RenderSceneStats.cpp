#include <Orvanta/RenderScene.h>

#include <Orvanta/Decal.h>
#include <Orvanta/Object.h>

#include <vector>

namespace Orvanta
{

// Linear in the items and the drawn nodes' surfaces: each node's items lie side by side, so no
// lookup of the world is needed.
void RenderScene::recordStats(const RenderStats &stats, long long frame)
{
	if (stats.getNumItems() != items_.size())
		return;
	std::vector<int> counts;
	for (const Drawn &drawn : drawn_)
	{
		if (drawn.kind == Drawn::PLAIN)
			continue;
		const Ptr<Node> node = drawn.node.lock();
		if (!node)
			continue;
		counts.assign(static_cast<size_t>(drawn.num_surfaces), 0);
		bool any = false;
		for (int i = drawn.first_item; i < drawn.first_item + drawn.num_items; ++i)
			for (int s = 0; s < drawn.num_surfaces; ++s)
				if (stats.getTriangles(i, s) > 0)
				{
					++counts[static_cast<size_t>(s)];
					any = true;
				}
		if (!any)
			continue;
		if (drawn.kind == Drawn::DECAL)
		{
			DecalMesh::Stats decal;
			decal.frame = frame;
			decal.draw_calls = 1;
			decal.draw_count_viewport = counts[0];
			static_cast<DecalMesh &>(*node).setStats(decal);
			continue;
		}
		auto &object = static_cast<Object &>(*node);
		for (int s = 0; s < drawn.num_surfaces; ++s)
		{
			if (counts[static_cast<size_t>(s)] == 0)
				continue;
			SurfaceStats surface;
			surface.frame = frame;
			surface.draw_calls = 1;
			surface.draw_count_viewport = counts[static_cast<size_t>(s)];
			object.setSurfaceStats(s, surface);
		}
	}
}

} // namespace Orvanta
