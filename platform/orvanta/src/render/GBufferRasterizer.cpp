#include "GBufferRasterizer.h"

#include "FacingQuads.h"
#include "RowPool.h"
#include "ScreenOcclusion.h"
#include "SurfaceLook.h"
#include "Texels.h"
#include "TriangleFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Orvanta
{

namespace
{

using Math::dvec3;

// A corner in clip space with what is interpolated across the triangle.
struct ClipVertex
{
	double c[4];
	double depth;
	double u;
	double v;
	double sky;
};

ClipVertex lerp(const ClipVertex &a, const ClipVertex &b, double t)
{
	ClipVertex r;
	for (int i = 0; i < 4; ++i)
		r.c[i] = a.c[i] + (b.c[i] - a.c[i]) * t;
	r.depth = a.depth + (b.depth - a.depth) * t;
	r.u = a.u + (b.u - a.u) * t;
	r.v = a.v + (b.v - a.v) * t;
	r.sky = a.sky + (b.sky - a.sky) * t;
	return r;
}

// Clip planes as distances that are not negative inside: near, far, w kept positive and a guard band
// around the picture, so no corner reaches the screen divided by a w near zero.
constexpr int NUM_PLANES = 7;
constexpr double GUARD = 2.0;
constexpr double MIN_W = 1e-9;

double planeDistance(const ClipVertex &v, int plane)
{
	switch (plane)
	{
	case 0: return v.c[2] + v.c[3];
	case 1: return v.c[3] - v.c[2];
	case 2: return v.c[3] - MIN_W;
	case 3: return GUARD * v.c[3] - v.c[0];
	case 4: return GUARD * v.c[3] + v.c[0];
	case 5: return GUARD * v.c[3] - v.c[1];
	default: return GUARD * v.c[3] + v.c[1];
	}
}

// Each plane adds at most one corner.
using Polygon = std::array<ClipVertex, 3 + NUM_PLANES>;

int clipPolygon(Polygon &polygon, int count)
{
	Polygon out;
	for (int plane = 0; plane < NUM_PLANES && count > 0; ++plane)
	{
		int kept = 0;
		for (int i = 0; i < count; ++i)
		{
			const ClipVertex &a = polygon[static_cast<size_t>(i)];
			const ClipVertex &b = polygon[static_cast<size_t>((i + 1) % count)];
			const double da = planeDistance(a, plane);
			const double db = planeDistance(b, plane);
			if (da >= 0.0)
				out[static_cast<size_t>(kept++)] = a;
			if ((da >= 0.0) != (db >= 0.0))
				out[static_cast<size_t>(kept++)] = lerp(a, b, da / (da - db));
		}
		polygon = out;
		count = kept;
	}
	return count;
}

dvec3 transformDirection(const Math::dmat4 &m, const dvec3 &d)
{
	return dvec3(m(0, 0) * d.x + m(0, 1) * d.y + m(0, 2) * d.z, m(1, 0) * d.x + m(1, 1) * d.y + m(1, 2) * d.z,
		m(2, 0) * d.x + m(2, 1) * d.y + m(2, 2) * d.z);
}

bool isOrthographic(const Math::mat4 &p)
{
	return p(3, 0) == 0.0f && p(3, 1) == 0.0f && p(3, 2) == 0.0f;
}

Math::vec4 unpackColor(uint32_t rgba)
{
	const float k = 1.0f / 255.0f;
	return Math::vec4(Image::red(rgba) * k, Image::green(rgba) * k, Image::blue(rgba) * k, Image::alpha(rgba) * k);
}

// The baked sky light at a corner; 1 (open sky) without values for this mesh.
double skyAt(const RenderItem &item, int vertex)
{
	const Vector<float> *sky = item.sky_visibility.get();
	if (!sky || sky->size() != item.mesh->getNumVertices())
		return 1.0;
	return (*sky)[vertex];
}

int bandsFor(int rows)
{
	// A few bands per thread even out triangles that crowd into part of the picture.
	return std::min(rows, (RowPool::instance().getNumThreads() + 1) * 4);
}

} // namespace

// Turns the items' triangles into screen triangles, in item order.
class GBufferRasterizer::Setup
{
public:
	Setup(const Math::dmat4 &modelview, const Math::mat4 &projection, const Lighting &lighting, int width, int height,
		std::vector<Triangle> &out)
		: modelview_(modelview)
		, projection_(projection)
		, width_(width)
		, height_(height)
		, orthographic_(isOrthographic(projection))
		, facing_view_(FacingView::of(modelview, orthographic_))
		, out_(out)
	{
		eye_ = Math::inverse(modelview).getTranslate();
		for (const Light &light : lighting.lights)
		{
			ViewLight view;
			view.to_light = Math::normalize(transformDirection(modelview, light.direction * -1.0));
			view.color = light.color;
			lights_.push_back(view);
		}
	}

	void add(const RenderItem &item)
	{
		if (!item.mesh)
			return;
		const double distance = item.visibility ? SurfaceLook::distance(eye_, item) : 0.0;
		if (item.facing)
		{
			if (SurfaceLook::shown(item, 0, distance))
				addFacing(item);
			return;
		}
		const Mesh &mesh = *item.mesh;
		const Math::dmat4 to_view = modelview_ * item.transform;
		view_.resize(static_cast<size_t>(mesh.getNumVertices()));
		clip_.resize(view_.size());
		for (int i = 0; i < mesh.getNumVertices(); ++i)
		{
			const dvec3 p = to_view * mesh.getVertex(i);
			view_[static_cast<size_t>(i)] = p;
			clip_[static_cast<size_t>(i)] = clipOf(p, skyAt(item, i));
		}
		const Vector<int> &indices = mesh.getIndices();
		const Vector<float> &uvs = mesh.getUVs();
		for (int s = 0; s < mesh.getNumSurfaces(); ++s)
		{
			if (!SurfaceLook::shown(item, s, distance))
				continue;
			const Mesh::Surface &surface = mesh.getSurface(s);
			const Math::vec4 color = unpackColor(SurfaceLook::color(item, s));
			const RenderItem::Mips *texture = SurfaceLook::texture(item, s);
			for (int i = surface.first; i + 3 <= surface.first + surface.count; i += 3)
			{
				const int corners[3] = {indices[i], indices[i + 1], indices[i + 2]};
				Polygon polygon;
				dvec3 view[3];
				for (int k = 0; k < 3; ++k)
				{
					ClipVertex &v = polygon[static_cast<size_t>(k)];
					v = clip_[static_cast<size_t>(corners[k])];
					view[k] = view_[static_cast<size_t>(corners[k])];
					if (texture)
					{
						v.u = uvs[corners[k] * 2];
						v.v = uvs[corners[k] * 2 + 1];
					}
				}
				addTriangle(polygon, view, color, texture);
			}
		}
	}

private:
	struct ViewLight
	{
		dvec3 to_light;
		Math::vec4 color;
	};

	ClipVertex clipOf(const dvec3 &p, double sky) const
	{
		ClipVertex c;
		for (int row = 0; row < 4; ++row)
			c.c[row] =
				projection_(row, 0) * p.x + projection_(row, 1) * p.y + projection_(row, 2) * p.z + projection_(row, 3);
		c.depth = -p.z;
		c.sky = sky;
		c.u = c.v = 0.0;
		return c;
	}

	// polygon holds the triangle's three corners in clip space, view their view-space positions.
	void addTriangle(Polygon &polygon, const dvec3 view[3], const Math::vec4 &color, const RenderItem::Mips *texture)
	{
		Math::vec4 normal;
		if (!faceNormal(view, normal))
			return;
		float diffuse[3] = {0.0f, 0.0f, 0.0f};
		for (const ViewLight &light : lights_)
		{
			const float lambert = static_cast<float>(
				std::max(0.0, normal.x * light.to_light.x + normal.y * light.to_light.y + normal.z * light.to_light.z));
			diffuse[0] += light.color.x * lambert;
			diffuse[1] += light.color.y * lambert;
			diffuse[2] += light.color.z * lambert;
		}
		const int count = clipPolygon(polygon, 3);
		for (int k = 1; k + 1 < count; ++k)
			emit(polygon[0], polygon[static_cast<size_t>(k)], polygon[static_cast<size_t>(k + 1)], normal, color, diffuse,
				texture);
	}

	// A grass or billboards item: its quads as this view sees them, two triangles each, on surface 0.
	void addFacing(const RenderItem &item)
	{
		const Math::vec4 color = unpackColor(SurfaceLook::color(item, 0));
		const RenderItem::Mips *texture = SurfaceLook::texture(item, 0);
		item.facing->forEachQuad(facing_view_, [&](const dvec3 quad[4], const double uvs[8]) {
			static const int TRIANGLES[2][3] = {{0, 1, 2}, {0, 2, 3}};
			for (const int *triangle : TRIANGLES)
			{
				Polygon polygon;
				dvec3 view[3];
				for (int k = 0; k < 3; ++k)
				{
					view[k] = modelview_ * quad[triangle[k]];
					ClipVertex &v = polygon[static_cast<size_t>(k)];
					v = clipOf(view[k], 1.0);
					v.u = uvs[triangle[k] * 2];
					v.v = uvs[triangle[k] * 2 + 1];
				}
				addTriangle(polygon, view, color, texture);
			}
		});
	}

	// The triangle's unit normal in view space, turned towards the camera; false for no area.
	bool faceNormal(const dvec3 view[3], Math::vec4 &normal) const
	{
		const dvec3 &a = view[0];
		const dvec3 &b = view[1];
		const dvec3 &c = view[2];
		dvec3 n = cross(b - a, c - a);
		const double length = std::sqrt(dot(n, n));
		if (!(length > 0.0))
			return false;
		n = n * (1.0 / length);
		// Orthographic views look along -Z everywhere; a perspective one from its origin.
		const dvec3 to_eye = orthographic_ ? dvec3(0.0, 0.0, 1.0) : (a + b + c) * (-1.0 / 3.0);
		if (dot(n, to_eye) < 0.0)
			n = n * -1.0;
		normal = Math::vec4(static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z), 0.0f);
		return true;
	}

	void emit(const ClipVertex &a, const ClipVertex &b, const ClipVertex &c, const Math::vec4 &normal,
		const Math::vec4 &color, const float diffuse[3], const RenderItem::Mips *texture)
	{
		Triangle t;
		const ClipVertex *corners[3] = {&a, &b, &c};
		double min_x = std::numeric_limits<double>::max();
		double min_y = min_x;
		double max_x = -min_x;
		double max_y = -min_x;
		for (int i = 0; i < 3; ++i)
		{
			const ClipVertex &v = *corners[i];
			const double inv_w = 1.0 / v.c[3];
			const double x = (v.c[0] * inv_w * 0.5 + 0.5) * width_;
			const double y = (0.5 - v.c[1] * inv_w * 0.5) * height_;
			t.x[i] = static_cast<float>(x);
			t.y[i] = static_cast<float>(y);
			t.z[i] = static_cast<float>(v.c[2] * inv_w);
			t.inv_w[i] = static_cast<float>(inv_w);
			t.depth_w[i] = static_cast<float>(v.depth * inv_w);
			t.u_w[i] = static_cast<float>(v.u * inv_w);
			t.v_w[i] = static_cast<float>(v.v * inv_w);
			t.sky_w[i] = static_cast<float>(v.sky * inv_w);
			min_x = std::min(min_x, x);
			max_x = std::max(max_x, x);
			min_y = std::min(min_y, y);
			max_y = std::max(max_y, y);
		}
		if (max_x < 0.0 || min_x > width_ || max_y < 0.0 || min_y > height_)
			return;
		t.min_x = static_cast<int>(std::floor(std::max(0.0, min_x)));
		t.max_x = static_cast<int>(std::ceil(std::min<double>(width_ - 1, max_x)));
		t.min_y = static_cast<int>(std::floor(std::max(0.0, min_y)));
		t.max_y = static_cast<int>(std::ceil(std::min<double>(height_ - 1, max_y)));
		t.normal = normal;
		t.color = color;
		std::copy(diffuse, diffuse + 3, t.diffuse);
		t.texture = nullptr;
		if (texture)
		{
			const double uv_area = std::fabs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v));
			const double screen_area = std::fabs(
				double(t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - double(t.x[2] - t.x[0]) * (t.y[1] - t.y[0]));
			t.texture = &(*texture)[SurfaceLook::mipLevel(uv_area, screen_area, *texture)];
		}
		out_.push_back(t);
	}

	const Math::dmat4 &modelview_;
	const Math::mat4 &projection_;
	int width_;
	int height_;
	bool orthographic_;
	FacingView facing_view_;
	dvec3 eye_;
	std::vector<ViewLight> lights_;
	std::vector<Triangle> &out_;
	// Per vertex of the item being added; kept to allocate once per render.
	std::vector<dvec3> view_;
	std::vector<ClipVertex> clip_;
};

void GBufferRasterizer::render(const Vector<RenderItem> &items, const Math::dmat4 &modelview,
	const Math::mat4 &projection, const Lighting &lighting, int width, int height, GBuffer &gbuffer)
{
	triangles_.clear();
	width = std::max(width, 0);
	height = std::max(height, 0);
	// The same size is cleared by the bands, row by row, rather than by one thread here.
	const bool resized = gbuffer.width != width || gbuffer.height != height;
	if (resized)
		gbuffer.resize(width, height);
	if (width == 0 || height == 0)
		return;
	const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
	// Allocated exactly, as the planes are, so a smaller size gives the memory back.
	if (ndc_depth_.size() != count)
	{
		ndc_depth_ = std::vector<float>();
		ndc_depth_.resize(count);
	}

	Setup setup(modelview, projection, lighting, width, height, triangles_);
	for (const RenderItem &item : items)
		setup.add(item);

	RowPool &pool = RowPool::instance();
	pool.parallelFor(height, bandsFor(height), [&](int begin, int end) {
		clearRows(begin, end, !resized, gbuffer);
		fillRows(begin, end, lighting, gbuffer);
	});
	// The occlusion reads neighbours' depths across bands: a second pass once every row is filled.
	const ScreenOcclusion occlusion(projection, lighting.ssao_intensity, gbuffer);
	const int block = occlusion.getBlockSize();
	const int block_rows = (height + block - 1) / block;
	pool.parallelFor(block_rows, bandsFor(block_rows),
		[&](int begin, int end) { occlusion.fill(begin * block, std::min(height, end * block), gbuffer); });
}

void GBufferRasterizer::clearRows(int begin, int end, bool planes, GBuffer &g)
{
	const size_t first = g.index(0, begin);
	const size_t last = g.index(0, end);
	std::fill(ndc_depth_.begin() + first, ndc_depth_.begin() + last, std::numeric_limits<float>::infinity());
	if (planes)
		g.clear(first, last);
}

void GBufferRasterizer::fillRows(int begin, int end, const Lighting &lighting, GBuffer &g)
{
	const int width = g.width;
	const Math::vec4 shading = defaultShading();
	for (const Triangle &t : triangles_)
		fillTriangleRows(t, begin, end, [&](int x, int y, float w0, float w1, float w2) {
			const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
			const float z = w0 * t.z[0] + w1 * t.z[1] + w2 * t.z[2];
			if (!(z < ndc_depth_[i]))
				return;
			const float inv_w = 1.0f / (w0 * t.inv_w[0] + w1 * t.inv_w[1] + w2 * t.inv_w[2]);
			Math::vec4 albedo = t.color;
			if (t.texture)
			{
				const Image &texture = *t.texture;
				const float u = (w0 * t.u_w[0] + w1 * t.u_w[1] + w2 * t.u_w[2]) * inv_w;
				const float v = (w0 * t.v_w[0] + w1 * t.v_w[1] + w2 * t.v_w[2]) * inv_w;
				const Math::vec4 texel = Texels::read(texture, SurfaceLook::wrapTexel(u, texture.getWidth()),
					SurfaceLook::wrapTexel(v, texture.getHeight()));
				if (texel.w < 0.5f)
					return;
				albedo = Math::vec4(albedo.x * texel.x, albedo.y * texel.y, albedo.z * texel.z, albedo.w * texel.w);
			}
			ndc_depth_[i] = z;
			const float sky = (w0 * t.sky_w[0] + w1 * t.sky_w[1] + w2 * t.sky_w[2]) * inv_w;
			g.coverage[i] = 1;
			g.depth[i] = (w0 * t.depth_w[0] + w1 * t.depth_w[1] + w2 * t.depth_w[2]) * inv_w;
			g.normal[i] = t.normal;
			g.albedo[i] = albedo;
			g.shading[i] = shading;
			g.baked_ao[i] = sky;
			g.translucence[i] = 0.0f;
			if (lighting.fill_lit)
			{
				const Math::vec4 &ambient = lighting.ambient;
				g.lit[i] = Math::vec4(albedo.x * (t.diffuse[0] + ambient.x * sky),
					albedo.y * (t.diffuse[1] + ambient.y * sky), albedo.z * (t.diffuse[2] + ambient.z * sky), 1.0f);
			}
		});
}

} // namespace Orvanta
