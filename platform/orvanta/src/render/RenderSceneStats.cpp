#include <Orvanta/RenderScene.h>

#include <Orvanta/Decal.h>
#include <Orvanta/Object.h>
#include <Orvanta/TextureRegistry.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace Orvanta
{

// A drawn surface's material needs every texture it binds in video memory; surfaces past the
// material list draw with the last material, as their colour does. The paths are gathered for the
// whole frame (repeats skipped) and handed to the registry at once.
void RenderScene::markTexturesDrawn(const Drawn &drawn, const std::vector<int> &counts,
	std::unordered_set<std::string> &seen, std::vector<String> &textures)
{
	if (drawn.materials.empty())
		return;
	const Material *last = nullptr;
	for (size_t s = 0; s < counts.size(); ++s)
	{
		if (counts[s] == 0)
			continue;
		const Ptr<Material> &material = drawn.materials[std::min(s, drawn.materials.size() - 1)];
		if (!material || material.get() == last)
			continue;
		last = material.get();
		if (const Ptr<const MaterialShading> &shading = material->getShading())
			for (const String &texture : shading->textures)
				if (!texture.empty() && seen.insert(std::string(texture.get())).second)
					textures.push_back(texture);
	}
}

// Linear in the items and the drawn nodes' surfaces: each node's items lie side by side, so no
// lookup of the world is needed.
void RenderScene::recordStats(const RenderStats &stats, long long frame)
{
	if (stats.getNumItems() != items_.size())
		return;
	std::vector<int> counts;
	std::unordered_set<std::string> seen;
	std::vector<String> textures;
	for (const Drawn &drawn : drawn_)
	{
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
		markTexturesDrawn(drawn, counts, seen, textures);
		if (drawn.kind == Drawn::PLAIN)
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
	TextureRegistry::setDrawn(textures);
}

} // namespace Orvanta
