#include <Orvanta/Renderer.h>

#include "FacingQuads.h"
#include "RowPool.h"
#include "SurfaceLook.h"
#include "TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

namespace Orvanta
{

namespace
{

using Math::dvec3;

const double DEG = 3.14159265358979323846 / 180.0;

// A triangle ready to fill: pixel coordinates and the inverse view depth at each corner, which is
// linear across the screen, so interpolating it keeps the depth test exact under perspective.
struct ScreenTriangle
{
	float x[3];
	float y[3];
	float inv_z[3];
	uint32_t color;
	// Pixel bounds on the screen, clipped to it.
	int min_x;
	int max_x;
	int min_y;
	int max_y;
	// Textured: the mip level sampled, u/z and v/z at each corner (linear on the screen, like 1/z),
	// and per channel the texel's factor and the amount added (light, tint and highlight folded in).
	const Image *texture = nullptr;
	float u_z[3];
	float v_z[3];
	float scale[3];
	float offset[3];
	// Texels of alpha 0 leave the pixel as it was (camera-facing quads' cut-outs).
	bool alpha_test = false;
};

// What a textured triangle is shaded with, fixed per triangle.
struct TextureShading
{
	const RenderItem::Mips *mips = nullptr;
	float scale[3];
	float offset[3];
	bool alpha_test = false;
};

// A corner on its way to the screen: view-space position and texture coordinates.
struct Corner
{
	dvec3 p;
	double u = 0.0;
	double v = 0.0;
};

uint32_t shade(uint32_t base, double intensity, bool highlighted, uint32_t highlight)
{
	double r = Image::red(base) * intensity;
	double g = Image::green(base) * intensity;
	double b = Image::blue(base) * intensity;
	if (highlighted)
	{
		r = 0.5 * r + 0.5 * Image::red(highlight);
		g = 0.5 * g + 0.5 * Image::green(highlight);
		b = 0.5 * b + 0.5 * Image::blue(highlight);
	}
	return Image::pack(static_cast<int>(std::lround(r)), static_cast<int>(std::lround(g)),
		static_cast<int>(std::lround(b)), 255);
}

class TriangleSetup
{
public:
	TriangleSetup(const Camera &camera, int width, int height, std::vector<ScreenTriangle> &out)
		: camera_(camera), width_(width), height_(height), out_(out)
	{
		focal_ = 0.5 * height / std::tan(0.5 * camera.fov * DEG);
	}

	// Clips the view-space triangle against the near plane (a triangle may become two) and projects it.
	// Returns how many pieces reached the picture.
	int add(const Corner view[3], uint32_t color, const TextureShading *texture)
	{
		Corner polygon[4];
		int count = 0;
		const double znear = camera_.znear;
		for (int i = 0; i < 3; ++i)
		{
			const Corner &a = view[i];
			const Corner &b = view[(i + 1) % 3];
			const bool a_in = a.p.z >= znear;
			const bool b_in = b.p.z >= znear;
			if (a_in)
				polygon[count++] = a;
			if (a_in != b_in)
			{
				const double t = (znear - a.p.z) / (b.p.z - a.p.z);
				Corner &cut = polygon[count++];
				cut.p = a.p + (b.p - a.p) * t;
				cut.u = a.u + (b.u - a.u) * t;
				cut.v = a.v + (b.v - a.v) * t;
			}
		}
		int emitted = 0;
		for (int i = 1; i + 1 < count; ++i)
			emitted += emit(polygon[0], polygon[i], polygon[i + 1], color, texture) ? 1 : 0;
		return emitted;
	}

private:
	bool emit(const Corner &a, const Corner &b, const Corner &c, uint32_t color, const TextureShading *texture)
	{
		ScreenTriangle t;
		const Corner *corners[3] = {&a, &b, &c};
		double min_y = std::numeric_limits<double>::max();
		double max_y = -min_y;
		double min_x = min_y;
		double max_x = max_y;
		for (int i = 0; i < 3; ++i)
		{
			const dvec3 &v = corners[i]->p;
			const double x = 0.5 * width_ + v.x / v.z * focal_;
			const double y = 0.5 * height_ - v.y / v.z * focal_;
			t.x[i] = static_cast<float>(x);
			t.y[i] = static_cast<float>(y);
			t.inv_z[i] = static_cast<float>(1.0 / v.z);
			min_y = std::min(min_y, y);
			max_y = std::max(max_y, y);
			min_x = std::min(min_x, x);
			max_x = std::max(max_x, x);
		}
		if (max_y < 0.0 || min_y > height_ || max_x < 0.0 || min_x > width_)
			return false;
		// Clipped before the cast: a corner just past the near plane projects far beyond any int.
		t.min_x = static_cast<int>(std::floor(std::max(0.0, min_x)));
		t.max_x = static_cast<int>(std::ceil(std::min<double>(width_ - 1, max_x)));
		t.min_y = static_cast<int>(std::floor(std::max(0.0, min_y)));
		t.max_y = static_cast<int>(std::ceil(std::min<double>(height_ - 1, max_y)));
		t.color = color;
		if (texture)
		{
			for (int i = 0; i < 3; ++i)
			{
				t.u_z[i] = static_cast<float>(corners[i]->u / corners[i]->p.z);
				t.v_z[i] = static_cast<float>(corners[i]->v / corners[i]->p.z);
				t.scale[i] = texture->scale[i];
				t.offset[i] = texture->offset[i];
			}
			t.alpha_test = texture->alpha_test;
			t.texture = &(*texture->mips)[mipLevel(a, b, c, t, *texture->mips)];
		}
		out_.push_back(t);
		return true;
	}

	static size_t mipLevel(const Corner &a, const Corner &b, const Corner &c, const ScreenTriangle &t,
		const RenderItem::Mips &mips)
	{
		const double uv_area = std::fabs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v));
		const double screen_area =
			std::fabs(double(t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - double(t.x[2] - t.x[0]) * (t.y[1] - t.y[0]));
		return SurfaceLook::mipLevel(uv_area, screen_area, mips);
	}

	const Camera &camera_;
	int width_;
	int height_;
	double focal_;
	std::vector<ScreenTriangle> &out_;
};

const uint8_t *texelAt(const Image &texture, float u, float v)
{
	return texture.getPixels() +
		(static_cast<size_t>(SurfaceLook::wrapTexel(v, texture.getHeight())) * static_cast<size_t>(texture.getWidth()) +
			static_cast<size_t>(SurfaceLook::wrapTexel(u, texture.getWidth()))) *
		static_cast<size_t>(texture.getNumChannels());
}

// A texture without an alpha channel is opaque.
bool transparent(const Image &texture, const uint8_t *texel)
{
	return texture.getNumChannels() == 4 && texel[3] == 0;
}

void writeTexel(const ScreenTriangle &t, const uint8_t *texel, uint8_t *out)
{
	const int channels = t.texture->getNumChannels();
	// Channels the texture lacks read as Image::Pixel reads them: 0.
	const float rgb[3] = {float(texel[0]), channels > 1 ? float(texel[1]) : 0.0f, channels > 2 ? float(texel[2]) : 0.0f};
	for (int i = 0; i < 3; ++i)
		out[i] = static_cast<uint8_t>(std::min(255.0f, rgb[i] * t.scale[i] + t.offset[i] + 0.5f));
	out[3] = 255;
}

// The background colour and an empty depth over rows [row_begin, row_end) of an RGBA8 image.
void clearRows(uint32_t background, int row_begin, int row_end, Image &image, std::vector<float> &depth)
{
	const size_t width = static_cast<size_t>(image.getWidth());
	const size_t first = static_cast<size_t>(row_begin) * width;
	const size_t last = static_cast<size_t>(row_end) * width;
	std::fill(depth.begin() + static_cast<std::ptrdiff_t>(first), depth.begin() + static_cast<std::ptrdiff_t>(last), 0.0f);
	const uint8_t rgba[4] = {static_cast<uint8_t>(Image::red(background)), static_cast<uint8_t>(Image::green(background)),
		static_cast<uint8_t>(Image::blue(background)), static_cast<uint8_t>(Image::alpha(background))};
	uint8_t *pixels = image.getPixels();
	for (size_t i = first; i < last; ++i)
		std::memcpy(pixels + i * 4, rgba, 4);
}

void fillRows(const std::vector<ScreenTriangle> &triangles, int row_begin, int row_end, Image &image,
	std::vector<float> &depth)
{
	const int width = image.getWidth();
	uint8_t *pixels = image.getPixels();
	for (const ScreenTriangle &t : triangles)
	{
		const uint8_t rgba[4] = {static_cast<uint8_t>(Image::red(t.color)), static_cast<uint8_t>(Image::green(t.color)),
			static_cast<uint8_t>(Image::blue(t.color)), 255};
		fillTriangleRows(t, row_begin, row_end, [&](int x, int y, float w0, float w1, float w2) {
			const float inv_z = w0 * t.inv_z[0] + w1 * t.inv_z[1] + w2 * t.inv_z[2];
			float &stored = depth[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
			if (inv_z <= stored)
				return;
			const uint8_t *texel = nullptr;
			if (t.texture)
			{
				const float z = 1.0f / inv_z;
				const float u = (w0 * t.u_z[0] + w1 * t.u_z[1] + w2 * t.u_z[2]) * z;
				const float v = (w0 * t.v_z[0] + w1 * t.v_z[1] + w2 * t.v_z[2]) * z;
				texel = texelAt(*t.texture, u, v);
				// Before the depth is kept: what lies behind a cut-out still shows through it.
				if (t.alpha_test && transparent(*t.texture, texel))
					return;
			}
			stored = inv_z;
			uint8_t *out = pixels + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
			if (texel)
				writeTexel(t, texel, out);
			else
				std::copy(rgba, rgba + 4, out);
		});
	}
}

// Flat shading: the triangle takes its corners' mean; values from another mesh are ignored.
double skyVisibility(const RenderItem &item, size_t a, size_t b, size_t c)
{
	const Vector<float> *sky = item.sky_visibility.get();
	if (!sky || sky->size() != item.mesh->getNumVertices())
		return 1.0;
	return ((*sky)[static_cast<int>(a)] + (*sky)[static_cast<int>(b)] + (*sky)[static_cast<int>(c)]) / 3.0;
}

uint32_t lightMeterColor(uint32_t base, double intensity, const RenderSettings &settings)
{
	const double luminance =
		(0.2126 * Image::red(base) + 0.7152 * Image::green(base) + 0.0722 * Image::blue(base)) / 255.0;
	const double reading = luminance * intensity * settings.light_meter_scale;
	return Renderer::rampColor(reading / std::max(settings.light_meter_max, 1e-9));
}

// corners carry the triangle's texture coordinates where has_uvs.
uint32_t texelDensityColor(const RenderItem &item, int surface, const dvec3 world[3], const Corner corners[3],
	bool has_uvs, int mode)
{
	if (!has_uvs || item.texel_scales.empty())
		return Renderer::NO_TEXEL_DENSITY_COLOR;
	const double scale = item.texel_scales[std::min(surface, item.texel_scales.size() - 1)];
	const dvec3 edges = cross(world[1] - world[0], world[2] - world[0]);
	const double world_area = 0.5 * std::sqrt(dot(edges, edges));
	if (scale <= 0.0 || !(world_area > 0.0))
		return Renderer::NO_TEXEL_DENSITY_COLOR;
	const Corner &a = corners[0];
	const Corner &b = corners[1];
	const Corner &c = corners[2];
	const double uv_area = 0.5 * std::fabs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v));
	return Renderer::rampColor(Renderer::texelDensityToRamp(std::sqrt(uv_area * scale / world_area), mode));
}

// The texel's factor and offset per channel that give what shade() gives for a flat colour.
TextureShading textureShading(const RenderItem::Mips *mips, uint32_t base, double intensity, bool highlighted,
	uint32_t highlight)
{
	TextureShading shading;
	shading.mips = mips;
	const int tint[3] = {Image::red(base), Image::green(base), Image::blue(base)};
	const int mark[3] = {Image::red(highlight), Image::green(highlight), Image::blue(highlight)};
	for (int i = 0; i < 3; ++i)
	{
		const double factor = tint[i] / 255.0 * intensity;
		shading.scale[i] = static_cast<float>(highlighted ? 0.5 * factor : factor);
		shading.offset[i] = static_cast<float>(highlighted ? 0.5 * mark[i] : 0.0);
	}
	return shading;
}

bool showsAnySurface(const Camera &camera, const RenderItem &item)
{
	if (!item.visibility)
		return true;
	const double distance = SurfaceLook::distance(camera.position, item);
	for (int s = 0; s < item.mesh->getNumSurfaces(); ++s)
		if (SurfaceLook::shown(item, s, distance))
			return true;
	return false;
}

// Lights, colours or textures an item's triangles and hands them to the setup, counting those that
// reach the picture.
class TriangleShader
{
public:
	TriangleShader(const Camera &camera, const RenderSettings &settings, TriangleSetup &setup, RenderStats *stats)
		: camera_(camera)
		, settings_(settings)
		, setup_(setup)
		, stats_(stats)
		, to_light_(normalize(settings.light_direction) * -1.0)
	{
	}

	// world: the corners in world space; corners: the same in view space, with their texture
	// coordinates where has_uvs.
	void add(int index, const RenderItem &item, int surface, const dvec3 world[3], const Corner corners[3], double sky,
		bool has_uvs, const RenderItem::Mips *texture, bool alpha_test)
	{
		const uint32_t base = SurfaceLook::color(item, surface);
		dvec3 normal = normalize(cross(world[1] - world[0], world[2] - world[0]));
		// Two-sided: light the side the camera sees.
		if (dot(normal, world[0] - camera_.position) > 0.0)
			normal = normal * -1.0;
		const double diffuse = std::max(0.0, dot(normal, to_light_));
		const double intensity = settings_.ambient * sky + (1.0 - settings_.ambient) * diffuse;
		uint32_t color = 0;
		TextureShading textured;
		const TextureShading *texture_shading = nullptr;
		if (settings_.debug_mode == Renderer::DEBUG_MODE_LIGHT_METER)
			color = lightMeterColor(base, intensity, settings_);
		else if (Renderer::getTexelDensityReference(settings_.debug_mode) > 0.0)
			color = texelDensityColor(item, surface, world, corners, has_uvs, settings_.debug_mode);
		else if (texture)
		{
			textured = textureShading(texture, base, intensity, item.highlighted, settings_.highlight);
			textured.alpha_test = alpha_test;
			texture_shading = &textured;
		}
		else
			color = shade(base, intensity, item.highlighted, settings_.highlight);
		if (setup_.add(corners, color, texture_shading) > 0 && stats_)
			stats_->addTriangle(index, surface);
	}

	// A grass or billboards item: its quads as this camera sees them, two triangles each, on surface 0.
	void addFacing(int index, const RenderItem &item, const RenderItem::Mips *texture)
	{
		item.facing->forEachQuad(FacingView::of(camera_), [&](const dvec3 quad[4], const double uvs[8]) {
			static const int TRIANGLES[2][3] = {{0, 1, 2}, {0, 2, 3}};
			for (const int *triangle : TRIANGLES)
			{
				dvec3 world[3];
				Corner corners[3];
				for (int k = 0; k < 3; ++k)
				{
					world[k] = quad[triangle[k]];
					corners[k].p = camera_.toView(world[k]);
					corners[k].u = uvs[triangle[k] * 2];
					corners[k].v = uvs[triangle[k] * 2 + 1];
				}
				add(index, item, 0, world, corners, 1.0, true, texture, true);
			}
		});
	}

private:
	const Camera &camera_;
	const RenderSettings &settings_;
	TriangleSetup &setup_;
	RenderStats *stats_;
	const dvec3 to_light_;
};

void renderRgba(const Camera &camera, const Vector<RenderItem> &items, Image &image, const RenderSettings &settings,
	RenderStats *stats);

} // namespace

void Renderer::render(const Camera &camera, const Vector<RenderItem> &items, Image &image, const RenderSettings &settings,
	RenderStats *stats)
{
	if (image.getFormat() == Image::FORMAT_RGBA8)
	{
		renderRgba(camera, items, image, settings, stats);
		return;
	}
	// The rasteriser writes four bytes a pixel; another format gets the picture converted.
	const int format = image.getFormat();
	Image rgba(image.getWidth(), image.getHeight());
	renderRgba(camera, items, rgba, settings, stats);
	rgba.convertToFormat(format);
	image = std::move(rgba);
}

namespace
{

void renderRgba(const Camera &camera, const Vector<RenderItem> &items, Image &image, const RenderSettings &settings,
	RenderStats *stats)
{
	if (stats)
	{
		stats->clear();
		for (const RenderItem &item : items)
			stats->addItem(item.mesh ? item.mesh->getNumSurfaces() : 0);
	}
	if (image.isEmpty())
		return;
	const int width = image.getWidth();
	const int height = image.getHeight();

	std::vector<ScreenTriangle> triangles;
	TriangleSetup setup(camera, width, height, triangles);
	TriangleShader shader(camera, settings, setup, stats);
	const bool debug_view = settings.debug_mode == Renderer::DEBUG_MODE_LIGHT_METER ||
		Renderer::getTexelDensityReference(settings.debug_mode) > 0.0;
	// Shared by the items, so a frame allocates them once.
	std::vector<dvec3> world;
	std::vector<dvec3> view;
	for (int index = 0; index < items.size(); ++index)
	{
		const RenderItem &item = items[index];
		if (!item.mesh)
			continue;
		const Mesh &mesh = *item.mesh;
		// Bounds only for items whose surfaces depend on the distance.
		const double distance = item.visibility ? SurfaceLook::distance(camera.position, item) : 0.0;
		if (item.facing)
		{
			if (SurfaceLook::shown(item, 0, distance))
				shader.addFacing(index, item, debug_view ? nullptr : SurfaceLook::texture(item, 0));
			continue;
		}
		world.resize(static_cast<size_t>(mesh.getNumVertices()));
		view.resize(world.size());
		for (int i = 0; i < mesh.getNumVertices(); ++i)
		{
			world[static_cast<size_t>(i)] = item.transform * mesh.getVertex(i);
			view[static_cast<size_t>(i)] = camera.toView(world[static_cast<size_t>(i)]);
		}
		const Vector<int> &indices = mesh.getIndices();
		const Vector<float> &uvs = mesh.getUVs();
		const bool has_uvs = !uvs.empty();
		for (int s = 0; s < mesh.getNumSurfaces(); ++s)
		{
			if (!SurfaceLook::shown(item, s, distance))
				continue;
			const Mesh::Surface &surface = mesh.getSurface(s);
			const RenderItem::Mips *texture = debug_view ? nullptr : SurfaceLook::texture(item, s);
			for (int i = surface.first; i + 3 <= surface.first + surface.count; i += 3)
			{
				const size_t abc[3] = {static_cast<size_t>(indices[i]), static_cast<size_t>(indices[i + 1]),
					static_cast<size_t>(indices[i + 2])};
				const dvec3 in_world[3] = {world[abc[0]], world[abc[1]], world[abc[2]]};
				Corner corners[3];
				for (int k = 0; k < 3; ++k)
				{
					corners[k].p = view[abc[k]];
					if (has_uvs)
					{
						corners[k].u = uvs[static_cast<int>(abc[k]) * 2];
						corners[k].v = uvs[static_cast<int>(abc[k]) * 2 + 1];
					}
				}
				shader.add(index, item, s, in_world, corners, skyVisibility(item, abc[0], abc[1], abc[2]), has_uvs,
					texture, false);
			}
		}
	}

	// A fresh depth buffer of a 3840 x 2160 picture is 33 MB of pages touched for the first time, which
	// cost far more than the rows drawn into it: a caller rendering one size again and again keeps it.
	std::vector<float> own_depth;
	std::vector<float> &depth = settings.depth ? *settings.depth : own_depth;
	depth.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
	// The clears are done by each band on its own rows, spread over the threads like the drawing.
	auto band = [&](int begin, int end) {
		clearRows(settings.background, begin, end, image, depth);
		fillRows(triangles, begin, end, image, depth);
	};
	int threads = settings.threads > 0 ? settings.threads : RowPool::instance().getNumThreads() + 1;
	threads = std::max(1, std::min(threads, height / 16 + 1));
	if (threads == 1)
	{
		band(0, height);
		return;
	}
	// Each band owns its rows, so no pixel or depth value is shared between threads.
	RowPool::instance().parallelFor(height, threads, band);
}

} // namespace

bool Renderer::isSurfaceVisible(const Camera &camera, const RenderItem &item, int surface)
{
	if (!item.mesh || surface < 0 || surface >= item.mesh->getNumSurfaces())
		return false;
	return SurfaceLook::shown(item, surface, item.visibility ? SurfaceLook::distance(camera.position, item) : 0.0);
}

uint32_t Renderer::rampColor(double t)
{
	if (t > 1.0)
		return Image::pack(255, 255, 255);
	t = std::isnan(t) ? 0.0 : std::max(0.0, t);
	// Four equal legs: blue -> cyan -> green -> yellow -> red.
	static const int stops[5][3] = {{0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
	const double position = t * 4.0;
	const int leg = std::min(3, static_cast<int>(position));
	const double f = position - leg;
	int rgb[3];
	for (int i = 0; i < 3; ++i)
		rgb[i] = static_cast<int>(std::lround(stops[leg][i] + (stops[leg + 1][i] - stops[leg][i]) * f));
	return Image::pack(rgb[0], rgb[1], rgb[2]);
}

double Renderer::getTexelDensityReference(int mode)
{
	if (mode == DEBUG_MODE_TEXEL_DENSITY)
		return 256.0;
	if (mode == DEBUG_MODE_TEXEL_DENSITY_CLOSE)
		return 1024.0;
	return 0.0;
}

double Renderer::texelDensityToRamp(double texels_per_unit, int mode)
{
	const double reference = getTexelDensityReference(mode);
	if (!(texels_per_unit > 0.0) || reference <= 0.0)
		return 0.0;
	// log2 of the ratio, -2 (a quarter) .. 2 (four times), onto 0 .. 1.
	return std::max(0.0, std::min(1.0, (std::log2(texels_per_unit / reference) + 2.0) / 4.0));
}

bool Renderer::getWorldBounds(const RenderItem &item, dvec3 &min, dvec3 &max)
{
	if (!item.mesh || item.mesh->getNumVertices() == 0)
		return false;
	const dvec3 &lo = item.mesh->getBoundMin();
	const dvec3 &hi = item.mesh->getBoundMax();
	for (int corner = 0; corner < 8; ++corner)
	{
		const dvec3 local((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
		const dvec3 p = item.transform * local;
		if (corner == 0)
			min = max = p;
		for (int axis = 0; axis < 3; ++axis)
		{
			min[axis] = std::min(min[axis], p[axis]);
			max[axis] = std::max(max[axis], p[axis]);
		}
	}
	return true;
}

bool Renderer::getWorldBounds(const Vector<RenderItem> &items, dvec3 &min, dvec3 &max)
{
	bool any = false;
	for (const RenderItem &item : items)
	{
		dvec3 lo;
		dvec3 hi;
		if (!getWorldBounds(item, lo, hi))
			continue;
		if (!any)
		{
			min = lo;
			max = hi;
			any = true;
		}
		for (int axis = 0; axis < 3; ++axis)
		{
			min[axis] = std::min(min[axis], lo[axis]);
			max[axis] = std::max(max[axis], hi[axis]);
		}
	}
	return any;
}

void Renderer::frameItems(Camera &camera, const Vector<RenderItem> &items)
{
	dvec3 min;
	dvec3 max;
	if (!getWorldBounds(items, min, max))
	{
		min = dvec3(-5.0, -5.0, 0.0);
		max = dvec3(5.0, 5.0, 1.0);
	}
	camera.frameBox(min, max);
}

bool Renderer::intersectBox(const dvec3 &origin, const dvec3 &direction, const dvec3 &min, const dvec3 &max,
	double &distance)
{
	double near_t = 0.0;
	double far_t = std::numeric_limits<double>::max();
	for (int axis = 0; axis < 3; ++axis)
	{
		if (direction[axis] == 0.0)
		{
			if (origin[axis] < min[axis] || origin[axis] > max[axis])
				return false;
			continue;
		}
		double t1 = (min[axis] - origin[axis]) / direction[axis];
		double t2 = (max[axis] - origin[axis]) / direction[axis];
		if (t1 > t2)
			std::swap(t1, t2);
		near_t = std::max(near_t, t1);
		far_t = std::min(far_t, t2);
		if (near_t > far_t)
			return false;
	}
	distance = near_t;
	return true;
}

int Renderer::pick(const Camera &camera, const Vector<RenderItem> &items, double x, double y, int width, int height,
	double *distance)
{
	dvec3 origin;
	dvec3 direction;
	camera.getRay(x, y, width, height, origin, direction);
	int best = -1;
	double best_distance = std::numeric_limits<double>::max();
	for (const RenderItem &item : items)
	{
		dvec3 min;
		dvec3 max;
		double hit = 0.0;
		if (!getWorldBounds(item, min, max) || !intersectBox(origin, direction, min, max, hit)
			|| !showsAnySurface(camera, item))
			continue;
		if (hit < best_distance)
		{
			best_distance = hit;
			best = item.id;
		}
	}
	if (distance && best != -1)
		*distance = best_distance;
	return best;
}

} // namespace Orvanta
