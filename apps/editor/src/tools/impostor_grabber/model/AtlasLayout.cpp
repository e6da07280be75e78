#include "AtlasLayout.h"

#include "ImpostorHelpers.h"

#include <Orvanta/Texture.h>

namespace Impostors
{

AtlasLayout AtlasLayout::make(int resolution, int phi, int theta, float aspect)
{
	AtlasLayout layout;
	if (phi < 1 || theta < 1)
		return layout;
	const float ratio = static_cast<float>(theta) / static_cast<float>(phi) * aspect;
	fit_aspect(resolution, ratio, &layout.width, &layout.height);
	layout.cell_width = layout.width / phi;
	layout.cell_height = layout.height / theta;
	return layout;
}

bool AtlasLayout::fits(int supersampling) const
{
	if (cell_width < 1 || cell_height < 1 || supersampling < 1)
		return false;
	const long long limit = Orvanta::Texture::MAX_SIZE;
	return static_cast<long long>(cell_width) * supersampling <= limit
		&& static_cast<long long>(cell_height) * supersampling <= limit;
}

} // namespace Impostors
