#include "PassSupport.h"

#include <Orvanta/Log.h>

namespace Orvanta
{

namespace
{

bool hasTextures(const Material &material, const Vector<Ptr<Texture>> &textures, int count, const char *what)
{
	for (int i = 0; i < count; ++i)
	{
		if (i >= textures.size() || !textures[i] || textures[i]->isEmpty())
		{
			Log::error("Pass \"%s\": %s %d is missing or empty (needs %d).", material.getPath().get(), what, i, count);
			return false;
		}
	}
	return true;
}

} // namespace

bool PassSupport::hasInputs(const Material &material, const PassIO &io, int count)
{
	return hasTextures(material, io.inputs, count, "input");
}

bool PassSupport::hasOutputs(const Material &material, const PassIO &io, int count)
{
	return hasTextures(material, io.outputs, count, "output");
}

bool PassSupport::hasGBuffer(const Material &material, const PassIO &io)
{
	const GBuffer *g = io.gbuffer;
	const size_t count = g ? static_cast<size_t>(g->width) * static_cast<size_t>(g->height) : 0;
	if (!g || count == 0 || g->coverage.size() != count)
	{
		Log::error("Pass \"%s\": no G-buffer of a render in progress.", material.getPath().get());
		return false;
	}
	return true;
}

bool PassSupport::sameSizeAsOutput(const Material &material, const PassIO &io, int inputs)
{
	const Ptr<Texture> &output = io.outputs[0];
	for (int i = 0; i < inputs; ++i)
	{
		const Ptr<Texture> &input = io.inputs[i];
		if (input->getWidth() != output->getWidth() || input->getHeight() != output->getHeight())
		{
			Log::error("Pass \"%s\": input %d is %d x %d, output 0 %d x %d.", material.getPath().get(), i,
				input->getWidth(), input->getHeight(), output->getWidth(), output->getHeight());
			return false;
		}
	}
	return true;
}

} // namespace Orvanta
