#include "ImpostorHelpers.h"

#include <Orvanta/Log.h>
#include <Orvanta/Materials.h>

#include <cmath>

namespace Impostors
{

void fit_aspect(int size, float aspect, int *width, int *height)
{
	int w = size;
	int h = size;
	if (aspect < 1.0f)
		h = static_cast<int>(static_cast<float>(size) * aspect);
	else if (aspect > 1.0f)
		w = static_cast<int>((1.0f / aspect) * static_cast<float>(size));
	if (width)
		*width = w;
	if (height)
		*height = h;
}

Orvanta::Ptr<Orvanta::Material> find_material(const char *name)
{
	Orvanta::Ptr<Orvanta::Material> material = Orvanta::Materials::findManualMaterial(name);
	if (!material)
		Orvanta::Log::error("Material \"%s\" was not found.\n", name);
	return material;
}

Orvanta::Math::mat4 make_ortho_projection(float distance, float half_width)
{
	const float min_denominator = 1e-6f;
	float width = 2.0f * half_width;
	if (std::fabs(width) < min_denominator)
		width = std::signbit(width) ? -min_denominator : min_denominator;
	float depth = 2.0f * distance - 0.01f;
	if (depth < min_denominator)
		depth = min_denominator;
	Orvanta::Math::mat4 m;
	m(0, 0) = 2.0f / width;
	m(1, 1) = 2.0f / width;
	m(2, 2) = -2.0f / depth;
	m(2, 3) = -(2.0f * distance + 0.01f) / depth;
	return m;
}

} // namespace Impostors
