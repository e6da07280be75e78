#include "TextureJpeg.h"

#include "ImageCoding.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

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

// How the pixels come out: RGBA8 always, or the stream's own channels (R8 for greyscale, RGB8).
enum class Output
{
	RGBA,
	STORED,
};

// Only trivially destructible locals live here: longjmp skips destructors.
Outcome run(jpeg_decompress_struct &info, Failure &failure, const uint8_t *stream, size_t size, uint32_t width,
	uint32_t height, bool bottom_up, Output output, Image &image)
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
	const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
	const int format = output == Output::RGBA ? Image::FORMAT_RGBA8 : grey ? Image::FORMAT_R8 : Image::FORMAT_RGB8;
	const int channels = Image::getNumChannels(format);
	info.out_color_space = output == Output::RGBA ? JCS_EXT_RGBA : grey ? JCS_GRAYSCALE : JCS_RGB;
	info.dct_method = JDCT_ISLOW;
	info.do_fancy_upsampling = TRUE;
	jpeg_start_decompress(&info);
	if (info.output_width != width || info.output_height != height || info.output_components != channels)
		return OTHER_KIND;
	// A picture refused for its size has no rows to decode into; the rows are in the output's format
	// whatever the picture held before.
	image = Image();
	if (!image.create2D(static_cast<int>(width), static_cast<int>(height), format))
		return TOO_LARGE;
	const size_t row = static_cast<size_t>(width) * static_cast<size_t>(channels);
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

namespace
{

// Both decoders.
bool decodeAs(const uint8_t *stream, size_t size, uint32_t width, uint32_t height, bool bottom_up, Output output,
	Image &image, String &reason)
{
	jpeg_decompress_struct info = {};
	Failure failure;
	prepare(info, failure);
	const Outcome outcome = run(info, failure, stream, size, width, height, bottom_up, output, image);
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

} // namespace

bool decode(const uint8_t *stream, size_t size, uint32_t width, uint32_t height, bool bottom_up, Image &image,
	String &reason)
{
	return decodeAs(stream, size, width, height, bottom_up, Output::RGBA, image, reason);
}

bool decodeAsStored(const uint8_t *stream, size_t size, Image &image, String &reason)
{
	uint32_t width = 0;
	uint32_t height = 0;
	return readSize(stream, size, width, height, reason)
		&& decodeAs(stream, size, width, height, false, Output::STORED, image, reason);
}

namespace
{

struct Encoder
{
	jpeg_error_mgr manager;
	jmp_buf back;
	char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void leaveEncoder(j_common_ptr info)
{
	Encoder *encoder = reinterpret_cast<Encoder *>(info->err);
	encoder->manager.format_message(info, encoder->message);
	std::longjmp(encoder->back, 1);
}

void ignoreMessage(j_common_ptr, int) {}

// Only trivially destructible locals live here: longjmp skips destructors. `output` and its size are
// libjpeg's buffer, which the caller frees.
bool runEncoder(jpeg_compress_struct &info, Encoder &encoder, const Image &image, unsigned char **output,
	unsigned long *output_size)
{
	if (setjmp(encoder.back))
		return false;
	jpeg_create_compress(&info);
	jpeg_mem_dest(&info, output, output_size);
	const bool grey = image.getFormat() == Image::FORMAT_R8;
	info.image_width = static_cast<JDIMENSION>(image.getWidth());
	info.image_height = static_cast<JDIMENSION>(image.getHeight());
	info.input_components = grey ? 1 : 3;
	info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
	jpeg_set_defaults(&info);
	jpeg_set_quality(&info, QUALITY, TRUE);
	// Full-resolution colour (4:4:4): an atlas's cells meet at hard colour edges.
	for (int c = 0; c < info.num_components; ++c)
	{
		info.comp_info[c].h_samp_factor = 1;
		info.comp_info[c].v_samp_factor = 1;
	}
	info.dct_method = JDCT_ISLOW;
	jpeg_start_compress(&info, TRUE);
	const size_t row = static_cast<size_t>(image.getStride());
	while (info.next_scanline < info.image_height)
	{
		JSAMPROW line = const_cast<JSAMPROW>(image.getPixels() + info.next_scanline * row);
		jpeg_write_scanlines(&info, &line, 1);
	}
	jpeg_finish_compress(&info);
	return true;
}

} // namespace

bool encode(const Image &image, std::string &bytes, String &reason)
{
	if (!ImageCoding::writable(image, "JPEG", 65500, reason))
		return false;
	// Greyscale for one channel, else RGB: alpha is dropped, floats are clamped to 0..1.
	const int format = Image::getNumChannels(image.getFormat()) == 1 ? Image::FORMAT_R8 : Image::FORMAT_RGB8;
	Image scratch;
	const Image *source = ImageCoding::converted(image, format, false, scratch, reason);
	if (!source)
		return false;
	jpeg_compress_struct info = {};
	Encoder encoder;
	encoder.message[0] = '\0';
	info.err = jpeg_std_error(&encoder.manager);
	encoder.manager.error_exit = leaveEncoder;
	encoder.manager.emit_message = ignoreMessage;
	unsigned char *output = nullptr;
	unsigned long output_size = 0;
	const bool encoded = runEncoder(info, encoder, *source, &output, &output_size);
	jpeg_destroy_compress(&info);
	if (encoded && output)
		bytes.assign(reinterpret_cast<const char *>(output), output_size);
	std::free(output);
	if (!encoded)
		reason = String::format("the JPEG encoder failed (%s)", encoder.message);
	return encoded;
}

} // namespace TextureJpeg

} // namespace Orvanta
