#include "ImagePng.h"

#include "ImageCoding.h"

#include <csetjmp>
#include <cstring>
#include <new>
#include <string>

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
// makes belongs to `png`, freed by the caller whichever way this returns. `stored` keeps the file's
// channels (grey, grey and alpha, RGB, RGBA) instead of making every pixel RGBA.
Outcome run(png_structp png, png_infop info, bool stored, Image &image, bool &grey)
{
	if (setjmp(png_jmpbuf(png)))
		return DAMAGED;
	png_read_info(png, info);
	const png_uint_32 width = png_get_image_width(png, info);
	const png_uint_32 height = png_get_image_height(png, info);
	const int color_type = png_get_color_type(png, info);
	const int bit_depth = png_get_bit_depth(png, info);
	grey = !(color_type & PNG_COLOR_MASK_COLOR);
	if (color_type == PNG_COLOR_TYPE_PALETTE)
		png_set_palette_to_rgb(png);
	if (color_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8)
		png_set_expand_gray_1_2_4_to_8(png);
	if (png_get_valid(png, info, PNG_INFO_tRNS))
		png_set_tRNS_to_alpha(png);
	if (bit_depth == 16)
		png_set_scale_16(png);
	if (!stored && (color_type == PNG_COLOR_TYPE_GRAY || color_type == PNG_COLOR_TYPE_GRAY_ALPHA))
		png_set_gray_to_rgb(png);
	if (!stored && !(color_type & PNG_COLOR_MASK_ALPHA))
		png_set_filler(png, 0xff, PNG_FILLER_AFTER);
	const int passes = png_set_interlace_handling(png);
	png_read_update_info(png, info);
	const int channels = stored ? png_get_channels(png, info) : 4;
	if (channels < 1 || channels > 4 || png_get_rowbytes(png, info) != size_t(width) * size_t(channels))
		return OTHER_LAYOUT;
	image = Image(); // the rows are in the new format whatever the picture held before
	if (!image.create2D(static_cast<int>(width), static_cast<int>(height), channels - 1))
		return TOO_LARGE;
	// Row by row into the picture itself: an interlaced file needs no second buffer.
	const size_t row = size_t(width) * size_t(channels);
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

namespace
{

bool decodeWith(const uint8_t *data, size_t size, bool stored, Image &image, bool &grey, String &reason)
{
	Source source = {data, size, 0, {}};
	png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, leave, ignore);
	png_infop info = png ? png_create_info_struct(png) : nullptr;
	Outcome outcome = DAMAGED;
	if (info)
	{
		png_set_read_fn(png, &source, readBytes);
		outcome = run(png, info, stored, image, grey);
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

struct Sink
{
	std::string *bytes;
	char message[256];
};

void writeBytes(png_structp png, png_bytep data, png_size_t length)
{
	Sink *sink = static_cast<Sink *>(png_get_io_ptr(png));
	try
	{
		sink->bytes->append(reinterpret_cast<const char *>(data), length);
	}
	catch (const std::bad_alloc &)
	{
		png_error(png, "no memory for the file");
	}
}

void flushNothing(png_structp) {}

[[noreturn]] void leaveWriter(png_structp png, png_const_charp message)
{
	Sink *sink = static_cast<Sink *>(png_get_error_ptr(png));
	std::strncpy(sink->message, message ? message : "", sizeof(sink->message) - 1);
	sink->message[sizeof(sink->message) - 1] = '\0';
	png_longjmp(png, 1);
}

// As run(): only trivially destructible locals, libpng's allocations freed by the caller.
bool runWriter(png_structp png, png_infop info, const Image &image)
{
	if (setjmp(png_jmpbuf(png)))
		return false;
	static const int COLOR_TYPES[4] = {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
		PNG_COLOR_TYPE_RGB_ALPHA};
	png_set_IHDR(png, info, static_cast<png_uint_32>(image.getWidth()), static_cast<png_uint_32>(image.getHeight()), 8,
		COLOR_TYPES[image.getNumChannels() - 1], PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
		PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	const size_t row = static_cast<size_t>(image.getStride());
	for (int y = 0; y < image.getHeight(); ++y)
		png_write_row(png, image.getPixels() + static_cast<size_t>(y) * row);
	png_write_end(png, info);
	return true;
}

} // namespace

bool decode(const uint8_t *data, size_t size, Image &image, String &reason)
{
	bool grey = false;
	return decodeWith(data, size, false, image, grey, reason);
}

bool decodeAsStored(const uint8_t *data, size_t size, Image &image, bool &grey, String &reason)
{
	return decodeWith(data, size, true, image, grey, reason);
}

int storedFormat(int format)
{
	return ImageCoding::stored8Bit(format, true);
}

bool encode(const Image &image, std::string &bytes, String &reason)
{
	if (!ImageCoding::writable(image, nullptr, 0, reason))
		return false;
	const int format = storedFormat(image.getFormat());
	Image scratch;
	const Image *source = ImageCoding::converted(image, format, false, scratch, reason);
	if (!source)
		return false;
	bytes.clear();
	Sink sink = {&bytes, {}};
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, leaveWriter, ignore);
	png_infop info = png ? png_create_info_struct(png) : nullptr;
	bool written = false;
	if (info)
	{
		png_set_write_fn(png, &sink, writeBytes, flushNothing);
		written = runWriter(png, info, *source);
	}
	else
	{
		std::strcpy(sink.message, "no memory for the writer");
	}
	png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
	if (!written)
		reason = String::format("the PNG writer failed (%s)", sink.message);
	return written;
}

} // namespace ImagePng

} // namespace Orvanta
