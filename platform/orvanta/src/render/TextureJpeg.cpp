#include "TextureJpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace Orvanta
{

namespace TextureJpeg
{

namespace
{

// libjpeg's own tables and row buffers, which grow with the width only.
const size_t WORKING_ALLOWANCE = 1 << 20;

// A progressive stream may repeat scans without end, each one a pass over every block of the
// picture: far more than any encoder writes, and few enough to bound the time a hostile file costs.
const int MAX_SCANS = 1000;

struct Failure
{
	jpeg_error_mgr manager;
	jpeg_progress_mgr progress;
	jmp_buf back;
	char message[JMSG_LENGTH_MAX];
};

// libjpeg's default ends the process; a damaged runtime must only fail its own read.
[[noreturn]] void leave(j_common_ptr info)
{
	Failure *failure = reinterpret_cast<Failure *>(info->err);
	failure->manager.format_message(info, failure->message);
	std::longjmp(failure->back, 1);
}

// A warning means libjpeg made up data (a cut stream is filled with grey): refused like an error.
void onMessage(j_common_ptr info, int level)
{
	if (level < 0)
		leave(info);
}

void onProgress(j_common_ptr info)
{
	if (!info->is_decompressor || reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= MAX_SCANS)
		return;
	Failure *failure = reinterpret_cast<Failure *>(info->err);
	std::snprintf(failure->message, sizeof(failure->message), "the stream holds more than %d scans", MAX_SCANS);
	std::longjmp(failure->back, 1);
}

enum Outcome
{
	DECODED,
	DAMAGED,
	OTHER_KIND,
	OTHER_SIZE,
	TOO_LARGE,
};

// Only trivially destructible locals live here: longjmp skips destructors.
Outcome run(jpeg_decompress_struct &info, Failure &failure, const uint8_t *stream, size_t size, uint32_t width,
	uint32_t height, bool bottom_up, Image &image)
{
	if (setjmp(failure.back))
		return DAMAGED;
	jpeg_create_decompress(&info);
	info.progress = &failure.progress;
	// Bounds the coefficients a progressive stream keeps (up to 6 bytes a pixel without subsampling),
	// so a stream costs what its checked header promises, whatever its data say.
	info.mem->max_memory_to_use = static_cast<long>(static_cast<size_t>(width) * height * 8 + WORKING_ALLOWANCE);
	jpeg_mem_src(&info, stream, static_cast<unsigned long>(size));
	jpeg_read_header(&info, TRUE);
	if (info.image_width != width || info.image_height != height)
		return OTHER_SIZE;
	if ((info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_GRAYSCALE) || info.data_precision != 8)
		return OTHER_KIND;
	info.out_color_space = JCS_EXT_RGBA;
	info.dct_method = JDCT_ISLOW;
	info.do_fancy_upsampling = TRUE;
	jpeg_start_decompress(&info);
	if (info.output_width != width || info.output_height != height || info.output_components != 4)
		return OTHER_KIND;
	// A picture refused for its size has no rows to decode into; the rows are RGBA whatever the
	// picture held before.
	image = Image();
	if (!image.resize(static_cast<int>(width), static_cast<int>(height)))
		return TOO_LARGE;
	const size_t row = static_cast<size_t>(width) * 4;
	while (info.output_scanline < height)
	{
		const uint32_t y = bottom_up ? height - 1 - info.output_scanline : info.output_scanline;
		JSAMPROW target = image.getPixels() + y * row;
		jpeg_read_scanlines(&info, &target, 1);
	}
	jpeg_finish_decompress(&info);
	return DECODED;
}

// As run(), for the header only.
bool runHeader(jpeg_decompress_struct &info, Failure &failure, const uint8_t *stream, size_t size)
{
	if (setjmp(failure.back))
		return false;
	jpeg_create_decompress(&info);
	jpeg_mem_src(&info, stream, static_cast<unsigned long>(size));
	jpeg_read_header(&info, TRUE);
	return true;
}

void prepare(jpeg_decompress_struct &info, Failure &failure)
{
	failure.message[0] = '\0';
	info.err = jpeg_std_error(&failure.manager);
	failure.manager.error_exit = leave;
	failure.manager.emit_message = onMessage;
	failure.progress.progress_monitor = onProgress;
}

} // namespace

bool readSize(const uint8_t *stream, size_t size, uint32_t &width, uint32_t &height, String &reason)
{
	jpeg_decompress_struct info = {};
	Failure failure;
	prepare(info, failure);
	const bool read = runHeader(info, failure, stream, size);
	width = info.image_width;
	height = info.image_height;
	jpeg_destroy_decompress(&info);
	if (!read)
		reason = String::format("the JPEG stream is damaged (%s)", failure.message);
	return read;
}

bool decode(const uint8_t *stream, size_t size, uint32_t width, uint32_t height, bool bottom_up, Image &image,
	String &reason)
{
	jpeg_decompress_struct info = {};
	Failure failure;
	prepare(info, failure);
	const Outcome outcome = run(info, failure, stream, size, width, height, bottom_up, image);
	const uint32_t stream_width = info.image_width;
	const uint32_t stream_height = info.image_height;
	jpeg_destroy_decompress(&info);
	switch (outcome)
	{
	case DECODED: return true;
	case DAMAGED: reason = String::format("the JPEG stream is damaged (%s)", failure.message); break;
	case OTHER_KIND: reason = "the JPEG stream is neither 8-bit colour nor greyscale"; break;
	case OTHER_SIZE:
		reason = String::format("the JPEG stream holds a %ux%u picture where the header says %ux%u",
			stream_width, stream_height, width, height);
		break;
	case TOO_LARGE: reason = String::format("a %ux%u picture is too large", width, height); break;
	}
	image = Image();
	return false;
}

} // namespace TextureJpeg

} // namespace Orvanta
