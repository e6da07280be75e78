#include "JpegFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <vector>

namespace
{

struct Failure
{
	jpeg_error_mgr manager;
	jmp_buf back;
};

[[noreturn]] void leave(j_common_ptr info)
{
	std::longjmp(reinterpret_cast<Failure *>(info->err)->back, 1);
}

} // namespace

std::string encodedJpeg(const JpegKind &kind)
{
	const int components = kind.input == JCS_GRAYSCALE ? 1 : kind.input == JCS_CMYK ? 4 : 3;
	std::vector<JSAMPLE> pixels(static_cast<size_t>(kind.width) * kind.height * components);
	for (int y = 0; y < kind.height; ++y)
		for (int x = 0; x < kind.width; ++x)
			for (int c = 0; c < components; ++c)
				pixels[(static_cast<size_t>(y) * kind.width + x) * components + c] = static_cast<JSAMPLE>(
					128 + 90 * std::sin(x * 0.07 * (c + 1) + y * 0.05) + (x * 7 + y * 13 + c * 5) % 23);
	jpeg_compress_struct info = {};
	Failure failure;
	info.err = jpeg_std_error(&failure.manager);
	failure.manager.error_exit = leave;
	unsigned char *out = nullptr;
	unsigned long size = 0;
	if (setjmp(failure.back))
	{
		jpeg_destroy_compress(&info);
		ADD_FAILURE() << "libjpeg cannot write " << kind.name;
		return std::string();
	}
	jpeg_create_compress(&info);
	jpeg_mem_dest(&info, &out, &size);
	info.image_width = static_cast<JDIMENSION>(kind.width);
	info.image_height = static_cast<JDIMENSION>(kind.height);
	info.input_components = components;
	info.in_color_space = kind.input;
	jpeg_set_defaults(&info);
	jpeg_set_quality(&info, 90, TRUE);
	if (components == 3)
	{
		info.comp_info[0].h_samp_factor = kind.luma_h;
		info.comp_info[0].v_samp_factor = kind.luma_v;
	}
	info.restart_in_rows = kind.restart_rows;
	if (kind.progressive)
		jpeg_simple_progression(&info);
	jpeg_start_compress(&info, TRUE);
	while (info.next_scanline < info.image_height)
	{
		JSAMPROW row = &pixels[static_cast<size_t>(info.next_scanline) * kind.width * components];
		jpeg_write_scanlines(&info, &row, 1);
	}
	jpeg_finish_compress(&info);
	jpeg_destroy_compress(&info);
	std::string bytes(reinterpret_cast<const char *>(out), size);
	std::free(out);
	return bytes;
}

Orvanta::Image decodedAsAnyReader(const std::string &stream)
{
	jpeg_decompress_struct info = {};
	Failure failure;
	info.err = jpeg_std_error(&failure.manager);
	failure.manager.error_exit = leave;
	Orvanta::Image image;
	if (setjmp(failure.back))
	{
		jpeg_destroy_decompress(&info);
		ADD_FAILURE() << "libjpeg cannot read its own stream";
		return Orvanta::Image();
	}
	jpeg_create_decompress(&info);
	jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(stream.data()), stream.size());
	jpeg_read_header(&info, TRUE);
	info.out_color_space = JCS_EXT_RGBA;
	jpeg_start_decompress(&info);
	image.resize(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
	while (info.output_scanline < info.output_height)
	{
		JSAMPROW row = image.getPixels() + static_cast<size_t>(info.output_scanline) * image.getStride();
		jpeg_read_scanlines(&info, &row, 1);
	}
	jpeg_finish_decompress(&info);
	jpeg_destroy_decompress(&info);
	return image;
}
