#pragma once

#include <Orvanta/Camera.h>
#include <Orvanta/Image.h>
#include <Orvanta/Math.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/RenderStats.h>
#include <Orvanta/RenderTarget.h>
#include <Orvanta/Vector.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace Orvanta
{

// The engine's own description of camera-facing quads (grass, billboards).
class FacingQuads;

// One mesh to draw: its world transform, a base colour per surface (0xRRGGBBAA; surfaces past the
// list use the last colour, or grey when the list is empty) and the node it stands for.
struct RenderItem
{
	// An albedo texture: level 0 the picture (row 0 at v = 0), each next level half the size.
	using Mips = std::vector<Image>;

	// Where a surface is drawn: while the distance from the camera to the item's world bounds centre
	// lies between the two distances (bounds included), and only with a viewport mask other than 0.
	struct SurfaceVisibility
	{
		float min_distance = 0.0f;
		float max_distance = std::numeric_limits<float>::infinity();
		unsigned int viewport_mask = 0xffffffffu;
	};

	Ptr<const Mesh> mesh;
	Math::dmat4 transform;
	Vector<uint32_t> colors;
	// Per surface, like colors: where the mesh has UVs, the surface's colour times the texel of this
	// texture (UVs repeat) before the light; null, empty or past the list: the colour alone.
	Vector<Ptr<const Mips>> textures;
	int id = -1;
	// Which copy of its node this is (the instances of a cluster, clutter or spline cluster count
	// from 0); 0 for a node drawn once.
	int instance = 0;
	bool highlighted = false;
	// The baked sky light, one value from 0 to 1 per mesh vertex (BakeLighting); null: open sky.
	Ptr<const Vector<float>> sky_visibility;
	// Per surface, like colors: the albedo texture's texels per unit of UV area (its pixels times
	// the material's UV scales); 0 for a surface without a texture.
	Vector<double> texel_scales;
	// Per surface; null or past the list: drawn at every distance. Shared by a node's instances.
	Ptr<const Vector<SurfaceVisibility>> visibility;
	// Grass and billboards: quads made for each view and drawn as surface 0, showing the atlas cell of
	// textures[0] the view sees (texels of alpha 0 left out), in place of the mesh's triangles; the
	// mesh then holds only their bounds.
	Ptr<const FacingQuads> facing;
};

struct RenderSettings
{
	uint32_t background = 0x30343aff;
	// The direction the light travels, in world space (need not be unit length).
	Math::dvec3 light_direction = Math::dvec3(-0.4, -0.3, -1.0);
	// Share of the base colour that faces turned away from the light keep.
	double ambient = 0.25;
	// Highlighted items are blended half way to this colour.
	uint32_t highlight = 0xffa028ff;
	// Rows are split over this many threads; 0 picks one per hardware thread.
	int threads = 0;
	// One of Renderer's DEBUG_MODE_ values; any other shows the shaded picture.
	int debug_mode = 0;
	// The light meter's reading at the top of its ramp, and its reading for a white surface lit
	// straight on by the light (the meter's scale: the renderer's light is 0 to 1).
	double light_meter_max = 1000.0;
	double light_meter_scale = 10000.0;
	// The depth buffer to draw with, resized to the picture (null: one of the render's own). A caller
	// that renders large pictures one after another keeps one; no two renders may share it at once.
	std::vector<float> *depth = nullptr;
};

// The engine's CPU renderer: triangles with a depth buffer and Lambert shading from one directional
// light, flat per triangle; textures are sampled perspective-correct, nearest texel of the mip level
// that fits the triangle's size on the screen. Needs no GPU; each call is independent, so several may run at once.
class Renderer
{
public:
	// The light each surface sends to the camera (the luminance of its shaded colour, on the light
	// meter's scale) from blue at 0 to red at the meter's maximum; white above it.
	static constexpr int DEBUG_MODE_LIGHT_METER = 20;
	// Texels of the albedo texture per world unit on each triangle (from its UV and world areas),
	// against a reference: blue at a quarter of it or less, green at it, red at four times or more;
	// grey without a texture or UVs. 36 measures against 256 texels per unit (surfaces seen from a
	// walking distance), 37 against 1024 (surfaces seen up close).
	static constexpr int DEBUG_MODE_TEXEL_DENSITY = 36;
	static constexpr int DEBUG_MODE_TEXEL_DENSITY_CLOSE = 37;
	static constexpr uint32_t NO_TEXEL_DENSITY_COLOR = 0x808080ff;

	// The ramp of the debug modes: t from 0 (blue) over cyan, green and yellow to 1 (red); above 1
	// white, below 0 blue.
	static uint32_t rampColor(double t);
	// The texels per world unit a texel-density mode shows as green; 0 for another mode.
	static double getTexelDensityReference(int mode);
	// Where a density lies on that mode's ramp (0 to 1).
	static double texelDensityToRamp(double texels_per_unit, int mode);

	// Draws the items into the image at its current size and format (nothing when it is empty).
	// stats, when given, gets what each item's surfaces put on the picture.
	static void render(const Camera &camera, const Vector<RenderItem> &items, Image &image,
		const RenderSettings &settings = RenderSettings(), RenderStats *stats = nullptr);

	// The target the passes of a render in progress draw through: it carries that render's G-buffer
	// while a Viewport fires its events, and none outside them.
	static Ptr<RenderTarget> getPostRenderTarget();

	// Whether the item draws that surface seen from the camera (its SurfaceVisibility).
	static bool isSurfaceVisible(const Camera &camera, const RenderItem &item, int surface);

	// The id of the nearest item whose world bounds the ray through pixel (x, y) of a width x height
	// picture hits, among items that draw a surface from this camera; -1 when none. distance gets
	// the hit distance along the ray.
	static int pick(const Camera &camera, const Vector<RenderItem> &items, double x, double y, int width,
		int height, double *distance = nullptr);

	// The item's mesh bounds taken to world space (the box around the eight moved corners).
	static bool getWorldBounds(const RenderItem &item, Math::dvec3 &min, Math::dvec3 &max);
	// The box around every item's world bounds; false when no item has any.
	static bool getWorldBounds(const Vector<RenderItem> &items, Math::dvec3 &min, Math::dvec3 &max);
	// Puts the camera where it sees every item (Camera::frameBox); without items it frames a small
	// patch of ground at the origin. The editor's view of a freshly loaded world, and the player's.
	static void frameItems(Camera &camera, const Vector<RenderItem> &items);
	// The distance along a ray to an axis-aligned box; false when it misses or lies behind.
	static bool intersectBox(const Math::dvec3 &origin, const Math::dvec3 &direction, const Math::dvec3 &min,
		const Math::dvec3 &max, double &distance);
};

} // namespace Orvanta
