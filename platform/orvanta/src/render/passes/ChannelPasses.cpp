#include "BuiltinPasses.h"
#include "PassSupport.h"

#include <Orvanta/Log.h>

#include <cstdint>
#include <cstring>

namespace Orvanta
{

namespace
{

// A channel of an 8-bit texel, with Image's values for one the format lacks.
inline uint8_t byteChannel(const uint8_t *texel, int channels, int channel)
{
	return channel < channels ? texel[channel] : channel == 3 ? 255 : 0;
}

bool isChannel(const Material &material, const char *state, int channel)
{
	if (channel >= 0 && channel < 4)
		return true;
	Log::error("Pass \"%s\": state \"%s\" is %d, not a channel (0 to 3).", material.getPath().get(), state, channel);
	return false;
}

void readChannel(const Material &material, const PassIO &io)
{
	const int channel = material.getState("channel");
	if (!isChannel(material, "channel", channel) || !PassSupport::hasInputs(material, io, 1)
		|| !PassSupport::hasOutputs(material, io, 1) || !PassSupport::sameSizeAsOutput(material, io, 1))
		return;
	const Image &in = io.inputs[0]->getImage();
	Image &out = io.outputs[0]->getImage();
	if (Texels::is8Bit(in.getFormat()) && Texels::is8Bit(out.getFormat()))
	{
		// Once per atlas cell at the supersampled size: bytes straight across.
		const int in_channels = Texels::channels8(in.getFormat());
		const int out_channels = Texels::channels8(out.getFormat());
		const size_t count = static_cast<size_t>(out.getWidth()) * static_cast<size_t>(out.getHeight());
		const uint8_t *src = in.getPixels();
		uint8_t *dst = out.getPixels();
		for (size_t i = 0; i < count; ++i)
		{
			const uint8_t value = byteChannel(src + i * static_cast<size_t>(in_channels), in_channels, channel);
			std::memset(dst + i * static_cast<size_t>(out_channels), value, static_cast<size_t>(out_channels));
		}
		return;
	}
	for (int y = 0; y < out.getHeight(); ++y)
		for (int x = 0; x < out.getWidth(); ++x)
		{
			const float value = Texels::read(in, x, y)[channel];
			Texels::write(out, x, y, Math::vec4(value, value, value, value));
		}
}

void writeChannel(const Material &material, const PassIO &io)
{
	const int in_channel = material.getState("in_channel");
	const int out_channel = material.getState("out_channel");
	if (!isChannel(material, "in_channel", in_channel) || !isChannel(material, "out_channel", out_channel)
		|| !PassSupport::hasInputs(material, io, 2) || !PassSupport::hasOutputs(material, io, 1)
		|| !PassSupport::sameSizeAsOutput(material, io, 2))
		return;
	const Image &base = io.inputs[0]->getImage();
	const Image &source = io.inputs[1]->getImage();
	Image &out = io.outputs[0]->getImage();
	// The copy of the base would overwrite a source that is the output itself.
	if (base.getFormat() == out.getFormat() && Texels::is8Bit(out.getFormat()) && Texels::is8Bit(source.getFormat())
		&& (&source != &out || &base == &out))
	{
		const int channels = Texels::channels8(out.getFormat());
		const int source_channels = Texels::channels8(source.getFormat());
		const size_t count = static_cast<size_t>(out.getWidth()) * static_cast<size_t>(out.getHeight());
		if (&base != &out)
			std::memcpy(out.getPixels(), base.getPixels(), count * static_cast<size_t>(channels));
		// A channel the output lacks takes nothing.
		if (out_channel >= channels)
			return;
		const uint8_t *src = source.getPixels();
		uint8_t *dst = out.getPixels();
		for (size_t i = 0; i < count; ++i)
			dst[i * static_cast<size_t>(channels) + static_cast<size_t>(out_channel)] =
				byteChannel(src + i * static_cast<size_t>(source_channels), source_channels, in_channel);
		return;
	}
	for (int y = 0; y < out.getHeight(); ++y)
		for (int x = 0; x < out.getWidth(); ++x)
		{
			Math::vec4 value = Texels::read(base, x, y);
			value[out_channel] = Texels::read(source, x, y)[in_channel];
			Texels::write(out, x, y, value);
		}
}

} // namespace

void addChannelPasses(Vector<Ptr<Material>> &passes)
{
	passes.append(Material::createPass("Editor::read_channel_post", readChannel));
	passes.append(Material::createPass("Editor::write_channel_post", writeChannel));
}

} // namespace Orvanta
