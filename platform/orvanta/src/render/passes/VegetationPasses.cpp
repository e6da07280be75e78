#include "BuiltinPasses.h"
#include "PassSupport.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orvanta
{

namespace
{

// Inputs: the lit colour with the light along the camera's +X, -X, +Y and -Y axes. The difference of
// each opposite pair's luminance is the normal's slope on that axis; z makes it unit length.
void composeVegetationNormal(const Material &material, const PassIO &io)
{
	if (!PassSupport::hasInputs(material, io, 4) || !PassSupport::hasOutputs(material, io, 1)
		|| !PassSupport::sameSizeAsOutput(material, io, 4))
		return;
	const Image *lit[4];
	for (int i = 0; i < 4; ++i)
		lit[i] = &io.inputs[i]->getImage();
	Image &out = io.outputs[0]->getImage();
	for (int y = 0; y < out.getHeight(); ++y)
		for (int x = 0; x < out.getWidth(); ++x)
		{
			Math::vec4 l[4];
			float coverage = 0.0f;
			for (int i = 0; i < 4; ++i)
			{
				l[i] = Texels::read(*lit[i], x, y);
				coverage = std::max(coverage, l[i].w);
			}
			if (coverage <= 0.0f)
			{
				Texels::write(out, x, y, Math::vec4());
				continue;
			}
			float nx = PassSupport::luminance(l[0]) - PassSupport::luminance(l[1]);
			float ny = PassSupport::luminance(l[2]) - PassSupport::luminance(l[3]);
			const float slope = nx * nx + ny * ny;
			// Slopes past the unit circle (lights brighter than 1) lie in the picture plane.
			if (slope > 1.0f)
			{
				const float k = 1.0f / std::sqrt(slope);
				nx *= k;
				ny *= k;
			}
			const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
			Texels::write(out, x, y, Math::vec4(nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, nz * 0.5f + 0.5f, coverage));
		}
}

// The lit input's luminance as grey, averaged over each texel's 3 x 3 neighbours inside the picture;
// the alpha is the input's own.
void softenTranslucence(const Material &material, const PassIO &io)
{
	if (!PassSupport::hasInputs(material, io, 1) || !PassSupport::hasOutputs(material, io, 1)
		|| !PassSupport::sameSizeAsOutput(material, io, 1))
		return;
	const Image &in = io.inputs[0]->getImage();
	Image &out = io.outputs[0]->getImage();
	const int width = out.getWidth();
	const int height = out.getHeight();
	std::vector<float> luma(static_cast<size_t>(width) * static_cast<size_t>(height));
	std::vector<float> alpha(luma.size());
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
		{
			const Math::vec4 v = Texels::read(in, x, y);
			const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
			luma[i] = PassSupport::luminance(v);
			alpha[i] = v.w;
		}
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
		{
			float sum = 0.0f;
			int count = 0;
			for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny)
				for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx)
				{
					sum += luma[static_cast<size_t>(ny) * static_cast<size_t>(width) + static_cast<size_t>(nx)];
					++count;
				}
			const float value = sum / static_cast<float>(count);
			Texels::write(out, x, y, Math::vec4(value, value, value, alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]));
		}
}

} // namespace

void addVegetationPasses(Vector<Ptr<Material>> &passes)
{
	passes.append(Material::createPass("Editor::impostor_compose_veg_normal_post", composeVegetationNormal));
	passes.append(Material::createPass("Editor::impostor_soften_translucence_post", softenTranslucence));
}

} // namespace Orvanta
