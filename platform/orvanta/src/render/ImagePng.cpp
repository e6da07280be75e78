#include "ImagePng.h"

#include <csetjmp>
#include <cstring>

#include <png.h>

namespace Orvanta
{

namespace ImagePng
{

namespace
{

const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t bigEndian(const uint8_t *p)
{
	return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

struct Source
{
	const uint8_t *data;
	size_t size;
	size_t offset;
	char message[256];
};

void readBytes(png_structp png, png_bytep target, png_size_t length)
{
	Source *source = static_cast<Source *>(png_get_io_ptr(png));
	if (length > source->size - source->offset)
		png_error(png, "the file ends before the picture does");
	std::memcpy(target, source->data + source->offset, length);
	source->offset += length;
}

// libpng's default ends in abort() or prints to stderr; a damaged file must only fail its own read.
[[noreturn]] void leave(png_structp png, png_const_charp message)
{
	Source *source = static_cast<Source *>(png_get_error_ptr(png));
	std::strncpy(source->message, message ? message : "", sizeof(source->message) - 1);
	source->message[sizeof(source->message) - 1] = '\0';
	png_longjmp(png, 1);
}

// Warnings are about ancillary chunks or surplus data: the pixels read are the file's own.
void ignore(png_structp, png_const_charp) {}

enum Outcome
{
	DECODED,
	DAMAGED,
	OTHER_LAYOUT,
	TOO_LARGE,
};

// Only trivially destructible locals live here: longjmp skips destructors. Every allocation libpng
// makes belongs to `png`, freed by the caller whichever way this returns.
Outcome run(png_structp png, png_infop info, Image &image)
{
	if (setjmp(png_jmpbuf(png)))
		return DAMAGED;
	png_read_info(png, info);
	const png_uint_32 width = png_get_image_width(png, info);
	const png_uint_32 height = png_get_image_height(png, info);
	const int color_type = png_get_color_type(png, info);
	const int bit_depth = png_get_bit_depth(png, info);
	if (color_type == PNG_COLOR_TYPE_PALETTE)
		png_set_palette_to_rgb(png);
	if (color_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8)
		png_set_expand_gray_1_2_4_to_8(png);
	if (png_get_valid(png, info, PNG_INFO_tRNS))
		png_set_tRNS_to_alpha(png);
	if (bit_depth == 16)
		png_set_scale_16(png);
	if (color_type == PNG_COLOR_TYPE_GRAY || color_type == PNG_COLOR_TYPE_GRAY_ALPHA)
		png_set_gray_to_rgb(png);
	if (!(color_type & PNG_COLOR_MASK_ALPHA))
		png_set_filler(png, 0xff, PNG_FILLER_AFTER);
	const int passes = png_set_interlace_handling(png);
	png_read_update_info(png, info);
	if (png_get_rowbytes(png, info) != size_t(width) * 4)
		return OTHER_LAYOUT;
	image = Image(); // the rows are RGBA whatever the picture held before
	if (!image.resize(static_cast<int>(width), static_cast<int>(height)))
		return TOO_LARGE;
	// Row by row into the picture itself: an interlaced file needs no second buffer.
	const size_t row = size_t(width) * 4;
	for (int pass = 0; pass < passes; ++pass)
		for (png_uint_32 y = 0; y < height; ++y)
			png_read_row(png, image.getPixels() + y * row, nullptr);
	return DECODED;
}

} // namespace

bool isPng(const uint8_t *data, size_t size)
{
	return size >= sizeof(SIGNATURE) && std::memcmp(data, SIGNATURE, sizeof(SIGNATURE)) == 0;
}

bool readSize(const uint8_t *data, size_t size, uint32_t &width, uint32_t &height, String &reason)
{
	// Signature, then IHDR: length 13, name, width, height (big-endian), ...
	if (!isPng(data, size) || size < 24 || bigEndian(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0)
	{
		reason = "the PNG file has no picture header";
		return false;
	}
	width = bigEndian(data + 16);
	height = bigEndian(data + 20);
	return true;
}

bool decode(const uint8_t *data, size_t size, Image &image, String &reason)
{
	Source source = {data, size, 0, {}};
	png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, leave, ignore);
	png_infop info = png ? png_create_info_struct(png) : nullptr;
	Outcome outcome = DAMAGED;
	if (info)
	{
		png_set_read_fn(png, &source, readBytes);
		outcome = run(png, info, image);
	}
	else
	{
		std::strcpy(source.message, "no memory for the reader");
	}
	const png_uint_32 width = info ? png_get_image_width(png, info) : 0;
	const png_uint_32 height = info ? png_get_image_height(png, info) : 0;
	png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
	switch (outcome)
	{
	case DECODED: return true;
	case DAMAGED: reason = String::format("the PNG file is damaged (%s)", source.message); break;
	case OTHER_LAYOUT: reason = "the PNG file's pixels do not convert to 8-bit RGBA"; break;
	case TOO_LARGE: reason = String::format("a %ux%u picture is too large", width, height); break;
	}
	image = Image();
	return false;
}

} // namespace ImagePng

} // namespace Orvanta
