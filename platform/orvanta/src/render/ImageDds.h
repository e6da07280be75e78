#pragma once

#include "ImageFiles.h"

namespace Orvanta
{

// DirectDraw Surface files (DDS), uncompressed, 2D and 2D arrays. Block-compressed, cube-map and
// volume files are refused; of a mip chain only the first level is read.
namespace ImageDds
{

// DXGI formats the engine's pictures are written as.
enum Dxgi : uint32_t
{
	DXGI_R16G16B16A16_FLOAT = 10,
	DXGI_R10G10B10A2_UNORM = 24,
	DXGI_R8G8B8A8_UNORM = 28,
	DXGI_R32_FLOAT = 41,
	DXGI_R8G8_UNORM = 49,
	DXGI_R8_UNORM = 61,
};

bool readInfo(const uint8_t *data, size_t size, ImageFiles::Info &info, String &reason);
// The formats the writer writes, and legacy pixel formats given by bit masks of 8 to 32 bits a pixel
// (each channel at most 8 bits: RGB8, RGBA8 with an alpha mask, luminance as R8 and luminance with
// alpha as RG8, both grey), the legacy float codes 113 (RGBA16F) and 114 (R32F), and DXGI B8G8R8A8
// and B8G8R8X8. Several layers give a 2D array.
bool decode(const uint8_t *data, size_t size, Image &image, bool &grey, String &reason);

// The format a DDS file holds a picture of `format` in: each its own, except RGB16F as RGBA16F and,
// in a 2D array, RGB8 as RGBA8.
int storedFormat(int format, int layers);
// An uncompressed file of every layer, one mip level. A single R8 (luminance), RGB8 (24 bits, R8G8B8)
// or RGBA8 (32 bits, A8R8G8B8: blue first in memory) layer takes the legacy header with bit masks; R32F, RGB16F, RGBA16F, RGB10A2, RG8
// and every 2D array of several layers take the DX10 header (array size = layers).
bool encode(const Image &image, std::string &bytes, String &reason);

} // namespace ImageDds

} // namespace Orvanta
