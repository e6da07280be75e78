#include "FolderListing.h"
#include "TempFolder.h"

#include <Orvanta/Image.h>
#include <Orvanta/TextureFile.h>

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>

using Orvanta::Image;
using Orvanta::String;

namespace
{

const int R8 = Image::FORMAT_R8;
const int RG8 = Image::FORMAT_RG8;
const int RGB8 = Image::FORMAT_RGB8;
const int RGBA8 = Image::FORMAT_RGBA8;
const int R32F = Image::FORMAT_R32F;
const int RGB16F = Image::FORMAT_RGB16F;
const int RGBA16F = Image::FORMAT_RGBA16F;
const int RGB10A2 = Image::FORMAT_RGB10A2;

const int FORMATS[] = {R8, RG8, RGB8, RGBA8, R32F, RGB16F, RGBA16F, RGB10A2};

std::string nameOf(int format)
{
	return Image::getFormatName(format);
}

std::string readFile(const std::string &path)
{
	QFile file(QString::fromStdString(path));
	if (!file.open(QIODevice::ReadOnly))
		return std::string();
	return file.readAll().toStdString();
}

// Smooth shading (what a JPEG keeps well), varying alpha, and for the float formats values past 1
// that only they hold.
Image picture(int format, int width, int height, int layers = 1)
{
	Image image;
	EXPECT_TRUE(layers == 1 ? image.create2D(width, height, format) : image.create2DArray(width, height, layers, format));
	for (int layer = 0; layer < layers; ++layer)
		for (int y = 0; y < height; ++y)
			for (int x = 0; x < width; ++x)
			{
				Image::PixelF p;
				p.r = float(x) / float(width - 1) * (Image::isFloatFormat(format) ? 3.5f : 1.0f);
				p.g = float(y) / float(height - 1);
				p.b = 0.25f + 0.5f * float(layer) / float(std::max(1, layers - 1)) + 0.01f * float(x % 3);
				p.a = 1.0f - 0.6f * float(x + y) / float(width + height);
				image.set2DF(x, y, p, layer);
			}
	return image;
}

std::string savedBytes(const Image &image, const char *extension, TempFolder &folder)
{
	const std::string path = folder.file(QStringLiteral("picture.") + QLatin1String(extension)).toStdString();
	String error;
	EXPECT_TRUE(image.save(path.c_str(), &error)) << extension << ": " << error.get();
	return readFile(path);
}

struct Kind
{
	const char *extension;
	// The format each of FORMATS comes back in.
	int stored[8];
	bool lossy;
};

// docs/FORMATS.md, "Pictures": what each file kind holds each format in.
const Kind KINDS[] = {
	{"png", {R8, RG8, RGB8, RGBA8, R8, RGB8, RGBA8, RGBA8}, false},
	{"jpg", {R8, RGB8, RGB8, RGB8, R8, RGB8, RGB8, RGB8}, true},
	{"tif", {R8, RG8, RGB8, RGBA8, R32F, RGB8, RGBA8, RGBA8}, false},
	{"tga", {R8, RGB8, RGB8, RGBA8, R8, RGB8, RGBA8, RGBA8}, false},
	{"psd", {R8, RGB8, RGB8, RGBA8, R8, RGB8, RGBA8, RGBA8}, false},
	{"dds", {R8, RG8, RGB8, RGBA8, R32F, RGBA16F, RGBA16F, RGB10A2}, false},
	{"exr", {RGBA16F, RGBA16F, RGBA16F, RGBA16F, RGBA16F, RGBA16F, RGBA16F, RGBA16F}, false},
	{"texture", {R8, RG8, RGB8, RGBA8, R32F, RGB16F, RGBA16F, RGB10A2}, false},
};

// The largest difference of any byte, for the 8-bit formats a lossy file gives back.
int largestDifference(const Image &a, const Image &b)
{
	int largest = 0;
	for (size_t i = 0; i < a.getLayerSize(); ++i)
		largest = std::max(largest, std::abs(int(a.getPixels()[i]) - int(b.getPixels()[i])));
	return largest;
}

} // namespace

// Every format written as every file kind reads back at its size, in the format the kind holds it
// in, with the pixels the conversion to that format gives (a JPEG within a tolerance).
TEST(ImageWriters, EveryFormatRoundTripsThroughEveryFileKind)
{
	TempFolder folder;
	for (const Kind &kind : KINDS)
		for (size_t f = 0; f < sizeof(FORMATS) / sizeof(FORMATS[0]); ++f)
		{
			const int format = FORMATS[f];
			SCOPED_TRACE(nameOf(format) + " as " + kind.extension);
			const Image original = picture(format, 19, 13);
			const std::string path = folder.file(QStringLiteral("round.") + QLatin1String(kind.extension)).toStdString();
			String error;
			ASSERT_TRUE(original.save(path.c_str(), &error)) << error.get();
			Image back;
			bool grey = true;
			ASSERT_TRUE(back.loadAsStored(path.c_str(), &error, &grey)) << error.get();
			ASSERT_EQ(back.getWidth(), 19);
			ASSERT_EQ(back.getHeight(), 13);
			ASSERT_EQ(back.getNumLayers(), 1);
			ASSERT_EQ(back.getFormat(), kind.stored[f]);
			Image expected = original;
			ASSERT_TRUE(expected.convertToFormat(kind.stored[f]));
			if (kind.lossy)
				EXPECT_LE(largestDifference(back, expected), 8);
			else
				EXPECT_EQ(std::memcmp(back.getPixels(), expected.getPixels(), expected.getLayerSize()), 0);
			// Only picture files of grey pixels say so; a texture's R8 is data.
			const bool grey_file = back.getFormat() == R8 || (back.getFormat() == RG8 && kind.extension != std::string("dds"));
			EXPECT_EQ(grey, grey_file && kind.extension != std::string("texture"));
		}
}

TEST(ImageWriters, ArraysKeepTheirLayersInTexturesAndDdsFiles)
{
	TempFolder folder;
	for (int format : FORMATS)
		for (const char *extension : {"texture", "dds"})
		{
			SCOPED_TRACE(nameOf(format) + " as " + extension);
			const Image original = picture(format, 6, 5, 4);
			const std::string path = folder.file(QStringLiteral("layers.") + QLatin1String(extension)).toStdString();
			String error;
			ASSERT_TRUE(original.save(path.c_str(), &error)) << error.get();
			Image back;
			ASSERT_TRUE(back.loadAsStored(path.c_str(), &error)) << error.get();
			ASSERT_EQ(back.getNumLayers(), 4);
			EXPECT_TRUE(back.isArray());
			Image expected = original;
			ASSERT_TRUE(expected.convertToFormat(back.getFormat()));
			const int stored = extension == std::string("texture") ? format
				: format == RGB16F                                 ? RGBA16F
				: format == RGB8                                   ? RGBA8
																   : format;
			EXPECT_EQ(back.getFormat(), stored);
			EXPECT_EQ(std::memcmp(back.getPixels(), expected.getPixels(), expected.getLayerSize() * 4), 0);
			// As RGBA8, every layer is kept.
			Image rgba;
			ASSERT_TRUE(rgba.load(path.c_str(), &error)) << error.get();
			EXPECT_EQ(rgba.getFormat(), RGBA8);
			EXPECT_EQ(rgba.getNumLayers(), 4);
		}
	// A kind without layers takes the first.
	const Image layered = picture(RGBA8, 6, 5, 3);
	const std::string path = folder.file(QStringLiteral("first.png")).toStdString();
	ASSERT_TRUE(layered.save(path.c_str()));
	Image back;
	ASSERT_TRUE(back.loadAsStored(path.c_str()));
	EXPECT_EQ(back.getNumLayers(), 1);
	EXPECT_EQ(std::memcmp(back.getPixels(), layered.getPixels(0), layered.getLayerSize()), 0);
}

TEST(ImageWriters, TheExtensionPicksTheKindWhateverItsCase)
{
	TempFolder folder;
	const Image image = picture(RGBA8, 4, 4);
	struct Row
	{
		const char *name;
		std::string start;
	};
	const Row rows[] = {
		{"A.PNG", "\x89PNG"},
		{"b.Jpeg", "\xff\xd8\xff"},
		{"c.JPG", "\xff\xd8\xff"},
		{"d.TIFF", "II*"},
		{"e.Tif", "II*"},
		{"f.PSD", "8BPS"},
		{"g.DdS", "DDS "},
		{"h.EXR", "\x76\x2f\x31\x01"},
		{"i.Texture", "OTEX"},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		const std::string path = folder.file(QLatin1String(row.name)).toStdString();
		String error;
		ASSERT_TRUE(image.save(path.c_str(), &error)) << error.get();
		EXPECT_EQ(readFile(path).substr(0, row.start.size()), row.start);
	}
	const std::string tga = savedBytes(image, "TGA", folder);
	EXPECT_EQ(tga.substr(tga.size() - 18), std::string("TRUEVISION-XFILE.\0", 18)) << "the TGA 2.0 footer";
}

TEST(ImageWriters, HeadersNameWhatTheyHold)
{
	TempFolder folder;
	const auto le32 = [](const std::string &b, size_t at) {
		return uint32_t(uint8_t(b[at])) | (uint32_t(uint8_t(b[at + 1])) << 8) | (uint32_t(uint8_t(b[at + 2])) << 16)
			| (uint32_t(uint8_t(b[at + 3])) << 24);
	};
	// DDS: the legacy header's pixel format (flags, bits, masks), or "DX10" and the DXGI format.
	struct Dds
	{
		int format;
		int layers;
		uint32_t flags;
		uint32_t bits;
		uint32_t red_mask;
		uint32_t dxgi; // 0: the legacy header
	};
	const Dds dds[] = {
		{R8, 1, 0x20000, 8, 0xff, 0},
		{RGB8, 1, 0x40, 24, 0xff0000, 0},
		{RGBA8, 1, 0x41, 32, 0xff0000, 0},
		{RG8, 1, 0x4, 0, 0, 49},
		{R32F, 1, 0x4, 0, 0, 41},
		{RGB16F, 1, 0x4, 0, 0, 10},
		{RGBA16F, 1, 0x4, 0, 0, 10},
		{RGB10A2, 1, 0x4, 0, 0, 24},
		{R8, 3, 0x4, 0, 0, 61},
		{RGB8, 3, 0x4, 0, 0, 28},
		{RGBA8, 2, 0x4, 0, 0, 28},
	};
	for (const Dds &row : dds)
	{
		SCOPED_TRACE(nameOf(row.format) + " x " + std::to_string(row.layers));
		const std::string bytes = savedBytes(picture(row.format, 3, 2, row.layers), "dds", folder);
		ASSERT_GE(bytes.size(), 128u);
		EXPECT_EQ(le32(bytes, 4), 124u);
		EXPECT_EQ(le32(bytes, 12), 2u);
		EXPECT_EQ(le32(bytes, 16), 3u);
		EXPECT_EQ(le32(bytes, 80), row.flags);
		if (row.dxgi == 0)
		{
			EXPECT_EQ(le32(bytes, 88), row.bits);
			EXPECT_EQ(le32(bytes, 92), row.red_mask);
			EXPECT_EQ(bytes.size(), 128u + 6u * row.bits / 8);
		}
		else
		{
			EXPECT_EQ(bytes.substr(84, 4), "DX10");
			EXPECT_EQ(le32(bytes, 128), row.dxgi);
			EXPECT_EQ(le32(bytes, 132), 3u) << "a 2D texture";
			EXPECT_EQ(le32(bytes, 140), uint32_t(row.layers));
		}
	}
	// TGA: image type, bits a pixel, descriptor (alpha bits, top-left origin); BGR(A) order.
	struct Tga
	{
		int format;
		uint8_t type, depth, descriptor;
	};
	for (const Tga &row : {Tga{R8, 3, 8, 0x20}, Tga{RGB8, 2, 24, 0x20}, Tga{RGBA8, 2, 32, 0x28}, Tga{R32F, 3, 8, 0x20},
			 Tga{RGBA16F, 2, 32, 0x28}})
	{
		SCOPED_TRACE(nameOf(row.format));
		Image image(2, 1, row.format);
		image.set2DF(0, 0, Image::PixelF{1.0f, 0.5f, 0.0f, 1.0f});
		const std::string bytes = savedBytes(image, "tga", folder);
		EXPECT_EQ(uint8_t(bytes[2]), row.type);
		EXPECT_EQ(uint8_t(bytes[16]), row.depth);
		EXPECT_EQ(uint8_t(bytes[17]), row.descriptor);
		if (row.depth >= 24)
			EXPECT_EQ(bytes.substr(18, 3), std::string("\x00\x80\xff", 3)) << "blue, green, red";
	}
	// PSD: channels and colour mode; one layer (a negative count when the composite has alpha), then
	// the raw composite planes.
	for (const auto &row : {std::make_tuple(R8, 1, 1), std::make_tuple(RG8, 3, 3), std::make_tuple(RGBA8, 4, 3),
			 std::make_tuple(RGB16F, 3, 3)})
	{
		SCOPED_TRACE(nameOf(std::get<0>(row)));
		const Image image = picture(std::get<0>(row), 3, 2);
		const std::string bytes = savedBytes(image, "psd", folder);
		const int channels = std::get<1>(row);
		EXPECT_EQ(uint8_t(bytes[13]), channels);
		EXPECT_EQ(uint8_t(bytes[25]), std::get<2>(row));
		EXPECT_EQ(uint8_t(bytes[23]), 8);
		EXPECT_EQ(bytes.substr(42, 2), channels == 4 ? std::string("\xff\xff", 2) : std::string("\0\1", 2));
		Image stored = image;
		ASSERT_TRUE(stored.convertToFormat(channels == 1 ? R8 : channels == 3 ? RGB8 : RGBA8));
		const std::string composite = bytes.substr(bytes.size() - 6u * uint32_t(channels));
		for (int c = 0; c < channels; ++c)
			for (int i = 0; i < 6; ++i)
				EXPECT_EQ(uint8_t(composite[size_t(c * 6 + i)]), stored.getPixels()[i * channels + c]);
		EXPECT_EQ(bytes.substr(bytes.size() - 6u * uint32_t(channels) - 2, 2), std::string("\0\0", 2)) << "raw";
	}
	// .texture: the pixel format field and the layer count.
	for (int format : FORMATS)
	{
		const std::string bytes = savedBytes(picture(format, 3, 2, 2), "texture", folder);
		EXPECT_EQ(le32(bytes, 16), Orvanta::TextureFile::codeOf(format)) << nameOf(format);
		EXPECT_EQ(le32(bytes, 28), format == RGBA8 ? 0u : Orvanta::TextureFile::codeOf(format)) << nameOf(format);
		EXPECT_EQ(le32(bytes, 32), 2u);
	}
}

// Files of kinds the engine does not write but users hand in: RLE and bottom-up TGA files, 16-bit
// TGA pixels, RLE PSD data, DDS files of other masks, TIFF files of other layouts.
TEST(ImageWriters, ReadersTakeTheLayoutsUsersHandIn)
{
	struct Row
	{
		const char *name;
		std::string bytes;
		int format;
		int width, height;
		std::vector<uint32_t> pixels; // row by row, as getPixel gives them
		bool grey;
	};
	std::string tga_header(18, '\0');
	const auto tga = [](uint8_t type, uint8_t width, uint8_t height, uint8_t depth, uint8_t descriptor,
						 const std::string &data) {
		std::string bytes(18, '\0');
		bytes[2] = char(type);
		bytes[12] = char(width);
		bytes[14] = char(height);
		bytes[16] = char(depth);
		bytes[17] = char(descriptor);
		return bytes + data;
	};
	const auto psdRle = [](const std::vector<std::string> &rows, uint8_t width, uint8_t channels, uint8_t mode) {
		std::string bytes = "8BPS";
		bytes += std::string("\0\1", 2) + std::string(6, '\0') + std::string(1, '\0') + char(channels);
		bytes += std::string("\0\0\0", 3) + char(rows.size() / channels) + std::string("\0\0\0", 3) + char(width);
		bytes += std::string("\0\x08\0", 3) + char(mode);
		bytes += std::string(12, '\0') + std::string("\0\1", 2);
		for (const std::string &row : rows)
			bytes += std::string(1, '\0') + char(row.size());
		for (const std::string &row : rows)
			bytes += row;
		return bytes;
	};
	const auto dds = [](uint32_t flags, uint32_t bits, std::vector<uint32_t> masks, const std::string &data) {
		std::string bytes = "DDS ";
		std::string header(124, '\0');
		const auto put = [&header](size_t at, uint32_t value) {
			for (int i = 0; i < 4; ++i)
				header[at - 4 + size_t(i)] = char((value >> (8 * i)) & 0xff);
		};
		put(4, 124);
		put(8, 0x100f);
		put(12, 1); // height
		put(16, 2); // width
		put(76, 32);
		put(80, flags);
		put(88, bits);
		for (size_t c = 0; c < masks.size(); ++c)
			put(92 + 4 * c, masks[c]);
		put(108, 0x1000);
		return bytes + header + data;
	};
	const Row rows[] = {
		// A run of three, a run of two, one raw pixel; the first file row is the bottom one.
		{"TGA, RLE 24-bit, bottom-up", tga(10, 3, 2, 24, 0x00, std::string("\x82\x01\x02\x03\x81\x04\x05\x06\x00\x07\x08\x09", 12)),
			RGB8, 3, 2, {Image::pack(6, 5, 4), Image::pack(6, 5, 4), Image::pack(9, 8, 7), Image::pack(3, 2, 1),
				Image::pack(3, 2, 1), Image::pack(3, 2, 1)}, false},
		{"TGA, RLE greyscale, right to left", tga(11, 2, 2, 8, 0x30, std::string("\x01\x0a\x14\x81\x1e", 5)), R8, 2, 2,
			{Image::pack(20, 0, 0), Image::pack(10, 0, 0), Image::pack(30, 0, 0), Image::pack(30, 0, 0)}, true},
		{"TGA, 16-bit with an alpha bit", tga(2, 2, 1, 16, 0x21, std::string("\x1f\x80\xe0\x03", 4)), RGBA8, 2, 1,
			{Image::pack(0, 0, 255, 255), Image::pack(0, 255, 0, 0)}, false},
		{"TGA, grey and alpha", tga(3, 1, 1, 16, 0x28, std::string("\x40\x80", 2)), RG8, 1, 1, {Image::pack(64, 128, 0)},
			true},
		{"PSD, RLE greyscale", psdRle({std::string("\xfd\x07", 2), std::string("\x01\x01\x02\xff\x03", 5)}, 4, 1, 1), R8,
			4, 2, {Image::pack(7, 0, 0), Image::pack(7, 0, 0), Image::pack(7, 0, 0), Image::pack(7, 0, 0),
				Image::pack(1, 0, 0), Image::pack(2, 0, 0), Image::pack(3, 0, 0), Image::pack(3, 0, 0)}, true},
		{"PSD, RLE RGB", psdRle({std::string("\x00\x0a", 2), std::string("\x00\x14", 2), std::string("\x00\x1e", 2)}, 1, 3, 3),
			RGB8, 1, 1, {Image::pack(10, 20, 30)}, false},
		{"DDS, A8R8G8B8", dds(0x41, 32, {0xff0000, 0xff00, 0xff, 0xff000000u}, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)),
			RGBA8, 2, 1, {Image::pack(3, 2, 1, 4), Image::pack(7, 6, 5, 8)}, false},
		{"DDS, X8R8G8B8", dds(0x40, 32, {0xff0000, 0xff00, 0xff, 0}, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)),
			RGB8, 2, 1, {Image::pack(3, 2, 1), Image::pack(7, 6, 5)}, false},
		{"DDS, R5G6B5", dds(0x40, 16, {0xf800, 0x7e0, 0x1f, 0}, std::string("\x00\xf8\x1f\x00", 4)), RGB8, 2, 1,
			{Image::pack(255, 0, 0), Image::pack(0, 0, 255)}, false},
		{"DDS, luminance and alpha", dds(0x20001, 16, {0xff, 0, 0, 0xff00}, std::string("\x10\x20\x30\x40", 4)), RG8, 2, 1,
			{Image::pack(16, 32, 0), Image::pack(48, 64, 0)}, true},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		const char *name = std::string(row.name).substr(0, 3) == "TGA" ? "file.tga" : "file";
		Image image;
		String error;
		bool grey = false;
		ASSERT_TRUE(image.loadAsStoredFromMemory(row.bytes.data(), row.bytes.size(), name, &error, &grey)) << error.get();
		EXPECT_EQ(image.getFormat(), row.format);
		ASSERT_EQ(image.getWidth(), row.width);
		ASSERT_EQ(image.getHeight(), row.height);
		EXPECT_EQ(grey, row.grey);
		for (int y = 0; y < row.height; ++y)
			for (int x = 0; x < row.width; ++x)
				EXPECT_EQ(image.getPixel(x, y), row.pixels[size_t(y * row.width + x)]) << x << ", " << y;
	}
}

TEST(ImageWriters, TiffFilesOfOtherLayoutsReadThroughLibtiff)
{
	TempFolder folder;
	struct Row
	{
		const char *name;
		uint16_t samples, bits, photometric, compression;
		int format;
	};
	const Row rows[] = {
		{"8-bit RGB, LZW", 3, 8, PHOTOMETRIC_RGB, COMPRESSION_LZW, RGB8},
		{"8-bit grey, deflate", 1, 8, PHOTOMETRIC_MINISBLACK, COMPRESSION_ADOBE_DEFLATE, R8},
		{"8-bit grey, white is zero", 1, 8, PHOTOMETRIC_MINISWHITE, COMPRESSION_NONE, R8},
		{"16-bit RGB", 3, 16, PHOTOMETRIC_RGB, COMPRESSION_NONE, RGBA8},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		const std::string path = folder.file(QStringLiteral("other.tif")).toStdString();
		TIFF *tiff = TIFFOpen(path.c_str(), "w");
		ASSERT_TRUE(tiff);
		TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 3u);
		TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 2u);
		TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, row.samples);
		TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, row.bits);
		TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, row.photometric);
		TIFFSetField(tiff, TIFFTAG_COMPRESSION, row.compression);
		TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
		TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 1u);
		// Sample value 40 x (x + 1) + y in the first channel, in the sample's bits.
		for (uint32_t y = 0; y < 2; ++y)
		{
			std::vector<uint8_t> line(3u * row.samples * row.bits / 8, 0);
			for (uint32_t x = 0; x < 3; ++x)
			{
				const uint32_t value = 40 * (x + 1) + y;
				if (row.bits == 8)
					line[x * row.samples] = uint8_t(value);
				else
				{
					const uint16_t wide = uint16_t(value * 257);
					std::memcpy(&line[x * row.samples * 2], &wide, 2);
				}
			}
			ASSERT_EQ(TIFFWriteScanline(tiff, line.data(), y, 0), 1);
		}
		TIFFClose(tiff);
		Image image;
		String error;
		ASSERT_TRUE(image.loadAsStored(path.c_str(), &error)) << error.get();
		EXPECT_EQ(image.getFormat(), row.format);
		ASSERT_EQ(image.getWidth(), 3);
		for (int y = 0; y < 2; ++y)
			for (int x = 0; x < 3; ++x)
			{
				const int value = 40 * (x + 1) + y;
				EXPECT_EQ(image.get2D(x, y).r, row.photometric == PHOTOMETRIC_MINISWHITE ? 255 - value : value);
			}
	}
}

// A picture file loads as RGBA8 for the renderer and thumbnails whatever it stores.
TEST(ImageWriters, LoadGivesRgbaPicturesOfEveryKind)
{
	TempFolder folder;
	struct Row
	{
		int format;
		const char *extension;
		uint32_t expected; // pixel (0, 0) of a picture of PixelF(0.4, 0.6, 0.8, 0.2)
	};
	const Row rows[] = {
		{R8, "tga", Image::pack(102, 102, 102)},
		{R8, "psd", Image::pack(102, 102, 102)},
		{R8, "tif", Image::pack(102, 102, 102)},
		{R8, "dds", Image::pack(102, 102, 102)},
		{R8, "texture", Image::pack(102, 0, 0)},
		{RGBA8, "psd", Image::pack(102, 153, 204, 51)},
		{RGBA8, "tga", Image::pack(102, 153, 204, 51)},
		{R32F, "dds", Image::pack(102, 0, 0)},
		{R32F, "tif", Image::pack(102, 0, 0)},
		{RGBA16F, "exr", Image::pack(102, 153, 204, 51)},
		{RGB10A2, "dds", Image::pack(102, 153, 204, 85)},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(nameOf(row.format) + " as " + row.extension);
		Image image(2, 2, row.format);
		image.set2DF(0, 0, Image::PixelF{0.4f, 0.6f, 0.8f, 0.2f});
		const std::string path = folder.file(QStringLiteral("load.") + QLatin1String(row.extension)).toStdString();
		ASSERT_TRUE(image.save(path.c_str()));
		Image loaded;
		String error;
		ASSERT_TRUE(loaded.load(path.c_str(), &error)) << error.get();
		EXPECT_EQ(loaded.getFormat(), RGBA8);
		EXPECT_EQ(loaded.getPixel(0, 0), row.expected);
		const std::string bytes = readFile(path);
		Image from_memory;
		ASSERT_TRUE(from_memory.loadFromMemory(bytes.data(), bytes.size(), path.c_str(), &error)) << error.get();
		EXPECT_EQ(from_memory.getPixel(0, 0), row.expected);
	}
}

TEST(ImageWriters, SavesThatCannotBeMadeSayWhy)
{
	TempFolder folder;
	const Image image = picture(RGBA8, 4, 4);
	struct Row
	{
		const char *name;
		const Image *image;
		const char *reason;
	};
	const Image empty;
	const Image huge_tga = picture(R8, 70000, 1);
	const Row rows[] = {
		{"picture.bmp", &image, "no picture file kind has the extension of \"picture.bmp\""},
		{"no_extension", &image, "no picture file kind has the extension"},
		{".png", &image, "no picture file kind has the extension"},
		{"empty.png", &empty, "the picture is empty"},
		{"wide.tga", &huge_tga, "a TGA file holds at most 65535 pixels a side, not 70000x1"},
		{"wide.psd", &huge_tga, "a PSD file holds at most 30000 pixels a side"},
		{"wide.jpg", &huge_tga, "a JPEG file holds at most 65500 pixels a side"},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		const std::string path = folder.file(QLatin1String(row.name)).toStdString();
		String error;
		EXPECT_FALSE(row.image->save(path.c_str(), &error));
		const std::string prefix = "Can't save image \"" + path + "\": ";
		EXPECT_EQ(error.str().substr(0, prefix.size()), prefix) << error.get();
		EXPECT_NE(error.str().find(row.reason), std::string::npos) << error.get();
	}
	EXPECT_TRUE(listing(folder.path()).isEmpty()) << "nothing is written";
	EXPECT_FALSE(image.save(nullptr));
}

// A save writes beside and renames: one that fails (an unwritable folder, a full disk) leaves the
// older file byte for byte and no temporary behind.
TEST(ImageWriters, AFailedSaveLeavesTheOlderFileAsItWas)
{
	TempFolder folder;
	const std::string old_bytes = "the older picture, byte for byte";
	const Image image = picture(RGBA8, 64, 64);
	for (const char *extension : {"png", "jpg", "tif", "tga", "psd", "dds", "exr", "texture"})
	{
		SCOPED_TRACE(extension);
		const QString sub = QStringLiteral("out_") + QLatin1String(extension);
		const std::string path = folder.write(sub + QStringLiteral("/atlas.") + QLatin1String(extension),
			QByteArray::fromStdString(old_bytes)).toStdString();
		const std::string dir = folder.file(sub).toStdString();
		const QStringList before = listing(folder.file(sub));

		// The folder cannot be written (root writes anywhere: the save runs as nobody then, where the
		// system lets root become nobody).
		String error;
		ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
		const bool root = ::geteuid() == 0;
		const bool as_nobody = root && ::seteuid(65534) == 0;
		if (!root || as_nobody)
		{
			const bool saved = image.save(path.c_str(), &error);
			if (as_nobody)
				ASSERT_EQ(::seteuid(0), 0);
			EXPECT_FALSE(saved);
			EXPECT_NE(error.str().find("Permission denied"), std::string::npos) << error.get();
			EXPECT_EQ(readFile(path), old_bytes);
			EXPECT_EQ(listing(folder.file(sub)), before);
		}
		ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);

		// The disk is full: the system refuses the bytes past a limit.
		void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
		rlimit limit;
		ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
		rlimit small = limit;
		small.rlim_cur = 64;
		ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
		const bool saved_full = image.save(path.c_str(), &error);
		ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
		std::signal(SIGXFSZ, previous);
		EXPECT_FALSE(saved_full);
		EXPECT_NE(error.str().find("File too large"), std::string::npos) << error.get();
		EXPECT_EQ(readFile(path), old_bytes);
		EXPECT_EQ(listing(folder.file(sub)), before);

		// Then the save goes through, over the old file, keeping its permissions.
		ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
		ASSERT_TRUE(image.save(path.c_str(), &error)) << error.get();
		EXPECT_NE(readFile(path), old_bytes);
		struct stat info;
		ASSERT_EQ(::stat(path.c_str(), &info), 0);
		EXPECT_EQ(info.st_mode & 0777, 0600u);
		EXPECT_EQ(listing(folder.file(sub)).size(), 1) << "no temporary is left";
	}
}

namespace
{

struct Damage
{
	const char *what;
	std::function<void(std::string &)> damage;
	const char *reason;
};

void put32(std::string &bytes, size_t at, uint32_t value, bool big_endian = false)
{
	for (int i = 0; i < 4; ++i)
		bytes[at + size_t(i)] = char((value >> (8 * (big_endian ? 3 - i : i))) & 0xff);
}

void put16(std::string &bytes, size_t at, uint32_t value, bool big_endian = false)
{
	bytes[at + (big_endian ? 1 : 0)] = char(value & 0xff);
	bytes[at + (big_endian ? 0 : 1)] = char((value >> 8) & 0xff);
}

void expectRefused(const std::string &good, const char *name, const Damage &row)
{
	SCOPED_TRACE(row.what);
	std::string bytes = good;
	row.damage(bytes);
	Image image(2, 2);
	String error;
	EXPECT_FALSE(image.loadAsStoredFromMemory(bytes.data(), bytes.size(), name, &error));
	EXPECT_TRUE(image.isEmpty());
	EXPECT_EQ(image.getFormat(), RGBA8);
	const std::string prefix = std::string("Can't read image \"") + name + "\": ";
	EXPECT_EQ(error.str().substr(0, prefix.size()), prefix) << error.get();
	EXPECT_NE(error.str().find(row.reason), std::string::npos) << error.get();
	Image rgba;
	EXPECT_FALSE(rgba.loadFromMemory(bytes.data(), bytes.size(), name));
}

// Cut anywhere before `keep` bytes from the end, each file is refused; every byte flipped ends
// cleanly either way.
void expectEveryCutRefused(const std::string &good, const char *name, size_t trailer = 0)
{
	for (size_t size = 0; size + trailer < good.size(); ++size)
	{
		Image image;
		ASSERT_FALSE(image.loadAsStoredFromMemory(good.data(), size, name)) << name << " cut to " << size;
	}
	for (size_t i = 0; i < good.size(); ++i)
	{
		std::string bytes = good;
		bytes[i] = char(bytes[i] ^ 0xff);
		Image image;
		image.loadAsStoredFromMemory(bytes.data(), bytes.size(), name); // a result either way, never a crash
	}
}

} // namespace

TEST(ImageWriters, DamagedTgaFilesAreRefused)
{
	TempFolder folder;
	const std::string good = savedBytes(picture(RGBA8, 5, 4), "tga", folder);
	const Damage rows[] = {
		{"cut inside the header", [](std::string &b) { b.resize(10); }, "the TGA header is cut short"},
		{"cut inside the pixels", [](std::string &b) { b.resize(60); }, "the TGA file ends before its pixels do"},
		{"colour-mapped", [](std::string &b) { b[2] = 1; }, "colour-mapped TGA files are not read"},
		{"an unknown type", [](std::string &b) { b[2] = 5; }, "TGA image type 5 is not read"},
		{"an unknown colour map type", [](std::string &b) { b[1] = 7; }, "unknown TGA colour map type 7"},
		{"no width", [](std::string &b) { put16(b, 12, 0); }, "the TGA picture has no pixels"},
		{"24-bit greyscale", [](std::string &b) { b[2] = 3; b[16] = 24; }, "a greyscale TGA file of 24 bits"},
		{"17 bits a pixel", [](std::string &b) { b[16] = 17; }, "a true-colour TGA file of 17 bits"},
		{"an identifier past the end", [](std::string &b) { b[0] = char(255); }, "the TGA file ends before its pixels start"},
		{"a colour map past the end", [](std::string &b) { b[1] = 1; put16(b, 5, 60000); b[7] = 32; },
			"the TGA file ends before its pixels start"},
		{"claims 65535 x 65535", [](std::string &b) { put16(b, 12, 65535); put16(b, 14, 65535); },
			"the TGA file ends before its pixels do"},
		{"RLE claims 65535 x 65535", [](std::string &b) { b[2] = 10; put16(b, 12, 65535); put16(b, 14, 65535); },
			"the TGA file ends before its pixels do"},
		{"RLE packet past the picture", [](std::string &b) { b[2] = 10; b[18] = char(0xff); },
			"a run-length packet runs past the picture's end (pixel 0)"},
		{"RLE data cut", [](std::string &b) { b[2] = 10; b.resize(18 + 1 + 4 * 3); b[18] = 0x05; },
			"the TGA file ends before its pixels do"},
	};
	for (const Damage &row : rows)
		expectRefused(good, "damaged.tga", row);
	// The footer's 26 bytes are not needed to read the pixels.
	expectEveryCutRefused(good, "damaged.tga", 26);
}

TEST(ImageWriters, DamagedPsdFilesAreRefused)
{
	TempFolder folder;
	const std::string good = savedBytes(picture(RGB8, 5, 4), "psd", folder);
	// The composite picture's compression field follows the layer section.
	const size_t at = 38 + ((size_t(uint8_t(good[34])) << 24) | (size_t(uint8_t(good[35])) << 16)
							   | (size_t(uint8_t(good[36])) << 8) | size_t(uint8_t(good[37])));
	ASSERT_EQ(good.size(), at + 2 + 60);
	const Damage rows[] = {
		{"cut inside the header", [](std::string &b) { b.resize(20); }, "the PSD header is cut short"},
		{"another signature", [](std::string &b) { b[0] = 'x'; }, "not a texture file, PNG or JPEG image"},
		{"a large document", [](std::string &b) { put16(b, 4, 2, true); }, "large Photoshop documents (PSB) are not read"},
		{"an unknown version", [](std::string &b) { put16(b, 4, 3, true); }, "unknown PSD version 3"},
		{"16 bits a channel", [](std::string &b) { put16(b, 22, 16, true); }, "a PSD file of 16 bits a channel is not read"},
		{"CMYK", [](std::string &b) { put16(b, 24, 4, true); }, "a PSD file of colour mode 4 with 3 channels is not read"},
		{"RGB of two channels", [](std::string &b) { put16(b, 12, 2, true); }, "colour mode 3 with 2 channels"},
		{"no width", [](std::string &b) { put32(b, 18, 0, true); }, "a 0x4 PSD picture is out of range"},
		{"too wide", [](std::string &b) { put32(b, 18, 30001, true); }, "a 30001x4 PSD picture is out of range"},
		{"colour-mode data past the end", [](std::string &b) { put32(b, 26, 1000, true); },
			"the PSD file ends inside its colour-mode data"},
		{"resources past the end", [](std::string &b) { put32(b, 30, 0xffffffffu, true); },
			"the PSD file ends inside its image resources"},
		{"layers past the end", [](std::string &b) { put32(b, 34, uint32_t(b.size()) - 37, true); },
			"the PSD file ends inside its layer and mask information"},
		{"ZIP compression", [at](std::string &b) { put16(b, at, 2, true); }, "PSD compression 2 is not read"},
		{"cut inside the pixels", [](std::string &b) { b.resize(b.size() - 1); }, "the PSD file ends before its pixels do"},
		{"claims 30000 x 30000", [](std::string &b) { put32(b, 14, 30000, true); put32(b, 18, 30000, true); },
			"the PSD file ends before its pixels do"},
		{"RLE counts past the end", [at](std::string &b) { put16(b, at, 1, true); put16(b, at + 2, 0xffff, true); },
			"the PSD file ends before its pixels do"},
		{"RLE rows that do not unpack",
			[at](std::string &b) {
				put16(b, at, 1, true);
				for (size_t row = 0; row < 12; ++row)
				{
					put16(b, at + 2 + 2 * row, 2, true);
					b.replace(at + 26 + 2 * row, 2, std::string("\0\1", 2)); // one byte where five are needed
				}
			},
			"row 0 of channel 0 does not unpack to 5 pixels"},
	};
	for (const Damage &row : rows)
		expectRefused(good, "damaged.psd", row);
	expectEveryCutRefused(good, "damaged.psd");
}

TEST(ImageWriters, DamagedDdsFilesAreRefused)
{
	TempFolder folder;
	const std::string legacy = savedBytes(picture(RGBA8, 5, 4), "dds", folder);
	const std::string dx10 = savedBytes(picture(R32F, 5, 4, 3), "dds", folder);
	const Damage legacy_rows[] = {
		{"cut inside the header", [](std::string &b) { b.resize(100); }, "the DDS header is cut short"},
		{"a header of another size", [](std::string &b) { put32(b, 4, 100); }, "a DDS header of 100 bytes is not read"},
		{"no width", [](std::string &b) { put32(b, 16, 0); }, "the DDS picture has no pixels"},
		{"DXT1", [](std::string &b) { put32(b, 80, 0x4); b.replace(84, 4, "DXT1"); },
			"DDS files of four-character code \"DXT1\" are not read"},
		{"a cube map", [](std::string &b) { put32(b, 112, 0xfe00); }, "DDS cube maps are not read"},
		{"a volume", [](std::string &b) { put32(b, 112, 0x200000); }, "DDS volume textures are not read"},
		{"40 mip levels", [](std::string &b) { put32(b, 28, 40); }, "40 mip levels are more than a DDS picture holds"},
		{"mip levels the file lacks", [](std::string &b) { put32(b, 28, 3); }, "the DDS file ends before its pixels do"},
		{"a mask of scattered bits", [](std::string &b) { put32(b, 92, 0x0f0f); }, "the DDS bit mask 00000f0f is not read"},
		{"a mask past the pixel", [](std::string &b) { put32(b, 88, 16); }, "the DDS bit mask 00ff0000 is not read"},
		{"12 bits a pixel", [](std::string &b) { put32(b, 88, 12); }, "a DDS pixel of 12 bits is not read"},
		{"neither RGB nor luminance", [](std::string &b) { put32(b, 80, 0x2); }, "a DDS pixel format of flags 00000002"},
		{"cut inside the pixels", [](std::string &b) { b.resize(b.size() - 1); }, "the DDS file ends before its pixels do"},
		{"claims 32768 x 32768", [](std::string &b) { put32(b, 12, 32768); put32(b, 16, 32768); },
			"the DDS file ends before its pixels do"},
	};
	for (const Damage &row : legacy_rows)
		expectRefused(legacy, "damaged.dds", row);
	const Damage dx10_rows[] = {
		{"cut inside the DX10 header", [](std::string &b) { b.resize(140); }, "the DDS header is cut short"},
		{"BC1", [](std::string &b) { put32(b, 128, 71); }, "block-compressed DDS files (DXGI format 71) are not read"},
		{"an unknown DXGI format", [](std::string &b) { put32(b, 128, 2); }, "DDS files of DXGI format 2 are not read"},
		{"a 3D resource", [](std::string &b) { put32(b, 132, 4); }, "DDS resource dimension 4 is not read"},
		{"a cube array", [](std::string &b) { put32(b, 136, 4); }, "DDS cube maps are not read"},
		{"no layer", [](std::string &b) { put32(b, 140, 0); }, "a DDS array of no layers"},
		{"layers the file lacks", [](std::string &b) { put32(b, 140, 4); }, "the DDS file ends before its pixels do"},
		{"layers past a picture's pixels", [](std::string &b) { put32(b, 140, 1u << 30); },
			"1073741824 layers of 5x4 pixels are more than a picture holds"},
	};
	for (const Damage &row : dx10_rows)
		expectRefused(dx10, "damaged.dds", row);
	expectEveryCutRefused(legacy, "damaged.dds");
	expectEveryCutRefused(dx10, "damaged.dds");
}

TEST(ImageWriters, DamagedTexturesOfTheNewFormatsAreRefused)
{
	TempFolder folder;
	const std::string good = savedBytes(picture(R32F, 5, 4, 3), "texture", folder);
	const Damage rows[] = {
		{"an unknown pixel format", [](std::string &b) { put32(b, 28, 29); }, "unknown pixel format 29"},
		{"another pixel size", [](std::string &b) { put32(b, 28, 8); }, "the pixel data is damaged"},
		{"a JPEG coding of floats", [](std::string &b) { put32(b, 36, 4); },
			"a JPEG stream holds one RGBA8 layer, not 3 of R32F"},
		{"a layer more", [](std::string &b) { put32(b, 32, 4); }, "the file size does not match the picture"},
		{"a layer less", [](std::string &b) { put32(b, 32, 2); }, "the file size does not match the picture"},
		{"claims 32768 x 32768 x 3", [](std::string &b) { put32(b, 8, 32768); put32(b, 12, 32768); },
			"its picture would take 12.00 GB, more than the 256.0 MB allowed"},
		{"cut", [](std::string &b) { b.resize(b.size() - 1); }, "the file size does not match the picture"},
	};
	for (const Damage &row : rows)
		expectRefused(good, "damaged.texture", row);
	expectEveryCutRefused(good, "damaged.texture");
	// Files the other writers made, cut and flipped.
	expectEveryCutRefused(savedBytes(picture(RGB10A2, 4, 3), "texture", folder), "damaged.texture");
}
