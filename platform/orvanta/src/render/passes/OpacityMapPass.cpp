#include "BuiltinPasses.h"
#include "PassSupport.h"

#include <Orvanta/Log.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orvanta
{

namespace
{

// Input 0 is an atlas of phi x theta views; each texel of the output holds, for blending between a
// view and the next one round the node: R the view's own alpha, G the alpha of the same texel in the
// next column's view (the last column wraps to the first), B 0 and A the larger of the two. Texels
// past the last whole cell keep their own alpha in R and A.
void composeOpacityMap(const Material &material, const PassIO &io)
{
	if (!PassSupport::hasInputs(material, io, 1) || !PassSupport::hasOutputs(material, io, 1)
		|| !PassSupport::sameSizeAsOutput(material, io, 1))
		return;
	const Math::vec4 transform = material.getParameterFloat4("impostor_transform");
	const Image &atlas = io.inputs[0]->getImage();
	Image &out = io.outputs[0]->getImage();
	const int width = out.getWidth();
	const int height = out.getHeight();
	const int phi = std::isfinite(transform.x) && transform.x >= 1.0f && transform.x <= width ? static_cast<int>(transform.x) : 0;
	const int theta = std::isfinite(transform.y) && transform.y >= 1.0f && transform.y <= height ? static_cast<int>(transform.y) : 0;
	if (phi < 1 || theta < 1)
	{
		Log::error("Pass \"%s\": \"impostor_transform\" (%g, %g) is no grid of cells for a %d x %d atlas.",
			material.getPath().get(), transform.x, transform.y, width, height);
		return;
	}
	const int cell_width = width / phi;
	const int cell_height = height / theta;
	// Read before writing: the atlas may be the output itself.
	std::vector<float> alpha(static_cast<size_t>(width) * static_cast<size_t>(height));
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = Texels::coverageOf(atlas, x, y);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
		{
			const float own = alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
			float next = 0.0f;
			if (x < phi * cell_width && y < theta * cell_height)
			{
				const int column = x / cell_width;
				const int next_x = ((column + 1) % phi) * cell_width + x % cell_width;
				next = alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(next_x)];
			}
			Texels::write(out, x, y, Math::vec4(own, next, 0.0f, std::max(own, next)));
		}
}

} // namespace

void addOpacityMapPass(Vector<Ptr<Material>> &passes)
{
	passes.append(Material::createPass("Editor::impostor_compose_opacity_map", composeOpacityMap));
}

} // namespace Orvanta
