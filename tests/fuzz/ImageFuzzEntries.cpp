#include "FuzzEntries.h"
#include "ScratchFile.h"

#include <Orvanta/Image.h>

namespace
{

// A picture file by the name the texture import and Image::load meet it under: read as stored (the
// import's way), then as RGBA8 (the renderer's and thumbnails' way). Accepted when both read it.
int read_picture(const uint8_t *data, size_t size, const char *extension)
{
	const ScratchFile file(data, size, extension);
	Orvanta::Image stored;
	const bool as_stored = stored.loadAsStored(file.path().c_str());
	Orvanta::Image rgba;
	const bool as_rgba = rgba.load(file.path().c_str());
	if (as_stored != as_rgba || !as_stored)
		return 0;
	// What the import asks of it next: the runtime's formats.
	for (int format : {Orvanta::Image::FORMAT_R32F, Orvanta::Image::FORMAT_RGB8})
	{
		Orvanta::Image converted = stored;
		if (!converted.convertToFormat(format))
			return 0;
	}
	return rgba.getWidth() == stored.getWidth() && rgba.getNumLayers() == stored.getNumLayers() ? 1 : 0;
}

} // namespace

int read_tga(const uint8_t *data, size_t size)
{
	return read_picture(data, size, ".tga");
}

int read_psd(const uint8_t *data, size_t size)
{
	return read_picture(data, size, ".psd");
}

int read_dds(const uint8_t *data, size_t size)
{
	return read_picture(data, size, ".dds");
}
