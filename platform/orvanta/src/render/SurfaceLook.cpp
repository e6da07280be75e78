#include "SurfaceLook.h"

#include <algorithm>
#include <cmath>

namespace Orvanta
{

uint32_t SurfaceLook::color(const RenderItem &item, int surface)
{
	if (item.colors.empty())
		return 0x9a9a9aff;
	return item.colors[std::min(surface, item.colors.size() - 1)];
}

const RenderItem::Mips *SurfaceLook::texture(const RenderItem &item, int surface)
{
	// Camera-facing quads make their own texture coordinates; a mesh needs its UVs.
	if (surface >= item.textures.size() || (!item.facing && item.mesh->getUVs().empty()))
		return nullptr;
	const RenderItem::Mips *mips = item.textures[surface].get();
	return mips && !mips->empty() && !mips->front().isEmpty() ? mips : nullptr;
}

int SurfaceLook::wrapTexel(float coordinate, int size)
{
	float f = coordinate - std::floor(coordinate);
	// Not finite (a degenerate corner): the first texel rather than an undefined cast.
	if (!(f >= 0.0f && f < 1.0f))
		f = 0.0f;
	return std::min(static_cast<int>(f * static_cast<float>(size)), size - 1);
}

size_t SurfaceLook::mipLevel(double uv_area, double screen_area, const RenderItem::Mips &mips)
{
	const double texel_area = uv_area * mips.front().getWidth() * mips.front().getHeight();
	if (!(screen_area > 0.0) || !(texel_area > screen_area))
		return 0;
	const double level = std::floor(0.5 * std::log2(texel_area / screen_area));
	return static_cast<size_t>(std::min<double>(level, static_cast<double>(mips.size() - 1)));
}

double SurfaceLook::distance(const Math::dvec3 &eye, const RenderItem &item)
{
	Math::dvec3 min;
	Math::dvec3 max;
	if (!Renderer::getWorldBounds(item, min, max))
		return 0.0;
	const Math::dvec3 offset = (min + max) * 0.5 - eye;
	return std::sqrt(dot(offset, offset));
}

bool SurfaceLook::shown(const RenderItem &item, int surface, double distance)
{
	const Vector<RenderItem::SurfaceVisibility> *list = item.visibility.get();
	if (!list || surface < 0 || surface >= list->size())
		return true;
	const RenderItem::SurfaceVisibility &visibility = (*list)[surface];
	// Written as negations so that a distance limit that is not a number limits nothing.
	return visibility.viewport_mask != 0 && !(distance < visibility.min_distance)
		&& !(distance > visibility.max_distance);
}

} // namespace Orvanta
