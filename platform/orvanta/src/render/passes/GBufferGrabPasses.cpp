#include "BuiltinPasses.h"
#include "PassSupport.h"
#include "../RowPool.h"

#include <Orvanta/Log.h>

namespace Orvanta
{

namespace
{

const int NUM_GRAB_MODES = 9;
const int GRAB_MODE_SHADING = 4;
const int GRAB_MODE_DEPTH = 8;

Math::vec4 grey(float value)
{
	return Math::vec4(value, value, value, 1.0f);
}

// What grab mode writes for a covered G-buffer entry; every mode writes 0 where nothing is covered.
Math::vec4 grabbed(const GBuffer &g, size_t i, int mode, float plane_distance)
{
	using PassSupport::planeAt;
	const Math::vec4 albedo = planeAt(g.albedo, i);
	switch (mode)
	{
	case 0: return Math::vec4(albedo.x, albedo.y, albedo.z, 1.0f);
	case 1:
	{
		const float ssao = planeAt(g.ssao, i);
		return Math::vec4(albedo.x * ssao, albedo.y * ssao, albedo.z * ssao, 1.0f);
	}
	case 2:
	{
		const Math::vec4 n = planeAt(g.normal, i);
		return Math::vec4(n.x * 0.5f + 0.5f, n.y * 0.5f + 0.5f, n.z * 0.5f + 0.5f, 1.0f);
	}
	case 3:
	{
		const Math::vec4 lit = planeAt(g.lit, i);
		return Math::vec4(lit.x, lit.y, lit.z, 1.0f);
	}
	// Four parameters fill all four channels: coverage comes from a separate grab in mode 0.
	case GRAB_MODE_SHADING: return planeAt(g.shading, i);
	case 5: return grey(planeAt(g.baked_ao, i));
	case 6: return grey(planeAt(g.ssao, i));
	case 7: return grey(planeAt(g.translucence, i));
	case GRAB_MODE_DEPTH: return Math::vec4(planeAt(g.depth, i) - plane_distance, 0.0f, 0.0f, 1.0f);
	default: return Math::vec4();
	}
}

void grabInto(const Material &material, const PassIO &io, int mode, float plane_distance)
{
	if (!PassSupport::hasOutputs(material, io, 1) || !PassSupport::hasGBuffer(material, io))
		return;
	const GBuffer &gbuffer = *io.gbuffer;
	Image &out = io.outputs[0]->getImage();
	const int width = out.getWidth();
	const int height = out.getHeight();
	// A grab covers a whole supersampled view (millions of texels) within one frame of the editor:
	// the rows go in bands over the renderer's threads, each texel written by its own band only.
	RowPool::instance().parallelFor(height, 0, [&](int begin, int end) {
		for (int y = begin; y < end; ++y)
			for (int x = 0; x < width; ++x)
			{
				const size_t i = PassSupport::gbufferIndex(gbuffer, x, y, width, height);
				Texels::write(out, x, y, gbuffer.coverage[i] ? grabbed(gbuffer, i, mode, plane_distance) : Math::vec4());
			}
	});
}

void grabGBuffer(const Material &material, const PassIO &io)
{
	const int mode = material.getState("grab_mode");
	if (mode < 0 || mode >= NUM_GRAB_MODES)
	{
		Log::error("Pass \"%s\": unknown grab mode %d (0 to %d).", material.getPath().get(), mode, NUM_GRAB_MODES - 1);
		return;
	}
	grabInto(material, io, mode, material.getParameterFloat("impostor_plane_distance"));
}

void grabLighting(const Material &material, const PassIO &io)
{
	grabInto(material, io, 3, 0.0f);
}

} // namespace

void addGBufferGrabPasses(Vector<Ptr<Material>> &passes)
{
	passes.append(Material::createPass("Editor::impostor_grab_gbuffer_post", grabGBuffer));
	passes.append(Material::createPass("Editor::impostor_grab_lighting_post", grabLighting));
}

} // namespace Orvanta
