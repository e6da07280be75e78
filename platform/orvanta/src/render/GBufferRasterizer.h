#pragma once

#include <Orvanta/GBuffer.h>
#include <Orvanta/Math.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/Vector.h>

#include <vector>

namespace Orvanta
{

// Fills a G-buffer with render items seen through a modelview and a projection (any 4x4: perspective
// or orthographic), clipped at the near and far planes, depth-tested, both sides of every triangle
// drawn and normals flat per triangle. Textured surfaces are alpha-tested: a texel below 0.5 alpha is
// not drawn. Rows are filled in bands on the renderer's RowPool; keeps its scratch memory between
// renders. One render at a time per instance.
class GBufferRasterizer
{
public:
	struct Light
	{
		// The direction the light travels, in world space (need not be unit length).
		Math::dvec3 direction;
		// Red, green and blue; alpha unused.
		Math::vec4 color;
	};
	struct Lighting
	{
		// Whether the lit plane is filled at all.
		bool fill_lit = true;
		Vector<Light> lights;
		// Added times the albedo and the baked sky light: the environment's mean colour.
		Math::vec4 ambient;
		// How strongly the depth plane's occlusion darkens the SSAO plane (0 leaves it all 1).
		float ssao_intensity = 1.0f;
	};

	// Sizes the G-buffer to width x height (planes at zero) and draws the items into it. Nothing is
	// drawn for a size below 1.
	void render(const Vector<RenderItem> &items, const Math::dmat4 &modelview, const Math::mat4 &projection,
		const Lighting &lighting, int width, int height, GBuffer &gbuffer);

	// Triangles of the last render that reached the picture (after clipping).
	int getNumTriangles() const { return static_cast<int>(triangles_.size()); }

	// Shading parameters the engine's materials give every surface: metalness, roughness, specular,
	// microfiber.
	static Math::vec4 defaultShading() { return Math::vec4(0.0f, 1.0f, 0.5f, 0.0f); }

private:
	// A triangle on the screen: pixel corners with their device depth, and the attributes divided by
	// the clip w (linear across the screen, so interpolating them stays right under perspective).
	struct Triangle
	{
		float x[3];
		float y[3];
		float z[3];
		float inv_w[3];
		float depth_w[3];
		float u_w[3];
		float v_w[3];
		float sky_w[3];
		int min_x;
		int max_x;
		int min_y;
		int max_y;
		Math::vec4 normal;
		Math::vec4 color;
		// The lights' sum on this triangle (red, green, blue), before the albedo.
		float diffuse[3];
		// The mip level sampled; null for a flat colour.
		const Image *texture;
	};
	class Setup;

	// Resets the rows' depth test and, with planes, zeroes the rows of every G-buffer plane.
	void clearRows(int begin, int end, bool planes, GBuffer &gbuffer);
	void fillRows(int begin, int end, const Lighting &lighting, GBuffer &gbuffer);

	std::vector<Triangle> triangles_;
	// Normalised device depth per pixel, for the depth test.
	std::vector<float> ndc_depth_;
};

} // namespace Orvanta
