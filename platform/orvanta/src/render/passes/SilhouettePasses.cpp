#include "BuiltinPasses.h"
#include "PassSupport.h"

#include <algorithm>

namespace Orvanta
{

namespace
{

void grabSilhouette(const Material &material, const PassIO &io)
{
	if (!PassSupport::hasOutputs(material, io, 1) || !PassSupport::hasGBuffer(material, io))
		return;
	const GBuffer &gbuffer = *io.gbuffer;
	Image &out = io.outputs[0]->getImage();
	const int width = out.getWidth();
	const int height = out.getHeight();
	const Math::vec4 covered(1.0f, 1.0f, 1.0f, 1.0f);
	const Math::vec4 empty;
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			Texels::write(out, x, y, gbuffer.coverage[PassSupport::gbufferIndex(gbuffer, x, y, width, height)] ? covered : empty);
}

void blendSilhouettes(const Material &material, const PassIO &io)
{
	if (!PassSupport::hasInputs(material, io, 2) || !PassSupport::hasOutputs(material, io, 1)
		|| !PassSupport::sameSizeAsOutput(material, io, 2))
		return;
	const Image &a = io.inputs[0]->getImage();
	const Image &b = io.inputs[1]->getImage();
	Image &out = io.outputs[0]->getImage();
	const int format = out.getFormat();
	if (Texels::is8Bit(format) && a.getFormat() == format && b.getFormat() == format)
	{
		// The silhouettes of every view go through here: the masks are combined byte by byte.
		const size_t bytes = static_cast<size_t>(out.getWidth()) * static_cast<size_t>(out.getHeight())
			* static_cast<size_t>(Texels::channels8(format));
		const uint8_t *pa = a.getPixels();
		const uint8_t *pb = b.getPixels();
		uint8_t *po = out.getPixels();
		for (size_t i = 0; i < bytes; ++i)
			po[i] = std::max(pa[i], pb[i]);
		return;
	}
	for (int y = 0; y < out.getHeight(); ++y)
		for (int x = 0; x < out.getWidth(); ++x)
		{
			const Math::vec4 va = Texels::read(a, x, y);
			const Math::vec4 vb = Texels::read(b, x, y);
			Texels::write(out, x, y,
				Math::vec4(std::max(va.x, vb.x), std::max(va.y, vb.y), std::max(va.z, vb.z), std::max(va.w, vb.w)));
		}
}

} // namespace

void addSilhouettePasses(Vector<Ptr<Material>> &passes)
{
	passes.append(Material::createPass("Editor::impostor_grab_silhouette", grabSilhouette));
	passes.append(Material::createPass("Editor::impostor_blend_silhouettes", blendSilhouettes));
}

} // namespace Orvanta
