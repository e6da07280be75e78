#include "JpegFixtures.h"
#include "TempFolder.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/Image.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/TextureFile.h>

#include <gtest/gtest.h>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using Orvanta::Image;
using Orvanta::String;

namespace
{

// A PNG written by libpng: samples row by row, `bit_depth` bits each (16-bit ones as two bytes,
// big-endian, as libpng takes them).
struct PngPicture
{
	int width = 0;
	int height = 0;
	int color_type = PNG_COLOR_TYPE_RGB;
	int bit_depth = 8;
	std::vector<int> samples;
	std::vector<png_color> palette;
	std::vector<uint8_t> transparency; // alpha of the first palette entries
	bool interlaced = false;
};

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
	static_cast<std::string *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), length);
}

std::string encodedPng(const PngPicture &picture)
{
	std::string bytes;
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png_create_info_struct(png);
	const size_t per_row = picture.samples.size() / static_cast<size_t>(picture.height);
	std::vector<uint8_t> rows(per_row * static_cast<size_t>(picture.height) * (picture.bit_depth == 16 ? 2 : 1));
	for (size_t i = 0; i < picture.samples.size(); ++i)
		if (picture.bit_depth == 16)
		{
			rows[2 * i] = static_cast<uint8_t>(picture.samples[i] >> 8);
			rows[2 * i + 1] = static_cast<uint8_t>(picture.samples[i] & 0xff);
		}
		else
		{
			rows[i] = static_cast<uint8_t>(picture.samples[i]);
		}
	const size_t row_bytes = rows.size() / static_cast<size_t>(picture.height);
	if (setjmp(png_jmpbuf(png)))
	{
		png_destroy_write_struct(&png, &info);
		ADD_FAILURE() << "libpng cannot write the fixture";
		return std::string();
	}
	png_set_write_fn(png, &bytes, appendBytes, nullptr);
	png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
		picture.bit_depth, picture.color_type, picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
		PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	if (!picture.palette.empty())
		png_set_PLTE(png, info, picture.palette.data(), static_cast<int>(picture.palette.size()));
	if (!picture.transparency.empty())
		png_set_tRNS(png, info, picture.transparency.data(), static_cast<int>(picture.transparency.size()), nullptr);
	png_write_info(png, info);
	if (picture.bit_depth < 8)
		png_set_packing(png);
	const int passes = png_set_interlace_handling(png);
	for (int pass = 0; pass < passes; ++pass)
		for (int y = 0; y < picture.height; ++y)
			png_write_row(png, rows.data() + static_cast<size_t>(y) * row_bytes);
	png_write_end(png, info);
	png_destroy_write_struct(&png, &info);
	return bytes;
}

PngPicture rgbPicture(int width, int height, bool interlaced = false)
{
	PngPicture picture;
	picture.width = width;
	picture.height = height;
	picture.interlaced = interlaced;
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			picture.samples.insert(picture.samples.end(), {x * 20, y * 20, 7});
	return picture;
}

const std::string RGB_PNG = encodedPng(rgbPicture(3, 2));

// One row of `width` pixels.
std::string rowPng(int width, int color_type, int bit_depth, std::vector<int> samples)
{
	PngPicture picture;
	picture.width = width;
	picture.height = 1;
	picture.color_type = color_type;
	picture.bit_depth = bit_depth;
	picture.samples = std::move(samples);
	return encodedPng(picture);
}

// Two bits an index; the second entry is half transparent, the third has no tRNS entry (opaque).
std::string palettePng()
{
	PngPicture picture;
	picture.width = 3;
	picture.height = 1;
	picture.color_type = PNG_COLOR_TYPE_PALETTE;
	picture.bit_depth = 2;
	picture.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
	picture.transparency = {255, 128};
	picture.samples = {1, 2, 0};
	return encodedPng(picture);
}

// A 1 x 1 PNG whose header claims another size: refused on the header alone, before libpng reads it.
std::string pngClaiming(uint32_t width, uint32_t height)
{
	PngPicture picture = rgbPicture(1, 1);
	std::string bytes = encodedPng(picture);
	for (int i = 0; i < 4; ++i)
	{
		bytes[16 + static_cast<size_t>(i)] = static_cast<char>((width >> (24 - 8 * i)) & 0xff);
		bytes[20 + static_cast<size_t>(i)] = static_cast<char>((height >> (24 - 8 * i)) & 0xff);
	}
	return bytes;
}

// The first byte of the pixel data changed: its chunk's checksum no longer matches.
std::string pngWithDamagedData()
{
	std::string bytes = RGB_PNG;
	const size_t data = bytes.find("IDAT") + 4;
	bytes[data] = static_cast<char>(bytes[data] ^ 0x55);
	return bytes;
}

const JpegKind JPEG_KIND = {"4:2:0 colour", 24, 16, JCS_RGB, 2, 2, false, 0};

// The stream's frame header patched to claim 65500 x 65500 pixels.
std::string jpegClaimingHugeSize()
{
	std::string bytes = encodedJpeg(JPEG_KIND);
	const size_t frame = bytes.find("\xff\xc0");
	if (frame == std::string::npos)
		return bytes;
	// Marker, length (2), precision (1), then height and width, big-endian.
	for (size_t at : {frame + 5, frame + 7})
	{
		bytes[at] = static_cast<char>(0xff);
		bytes[at + 1] = static_cast<char>(0xdc);
	}
	return bytes;
}

std::string texture(const Image &image)
{
	Orvanta::TextureFile::Header header;
	header.width = static_cast<uint32_t>(image.getWidth());
	header.height = static_cast<uint32_t>(image.getHeight());
	header.format = 25;
	std::string bytes;
	EXPECT_TRUE(Orvanta::TextureFile::write(header, image.getPixels(), static_cast<size_t>(image.getStride()), bytes));
	return bytes;
}

Image textureImage()
{
	Image image(3, 2);
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < 3; ++x)
			image.setPixel(x, y, Image::pack(x * 50, y * 90, 33, 200 - x));
	return image;
}

struct Expected
{
	int x, y;
	uint32_t rgba;
};

enum class PathKind
{
	ABSOLUTE,
	VIRTUAL,
	GUID,
	MISSING,
};

struct Row
{
	const char *what;
	std::string bytes;
	PathKind path_kind;
	int width; // 0: refused
	int height;
	std::vector<Expected> pixels;
	const char *reason; // what the message says after "Can't read image \"<path>\": "
};

class ImageLoadTest : public ::testing::Test
{
protected:
	void SetUp() override { Orvanta::FileSystem::setDataPath(folder.path().toUtf8().constData()); }
	void TearDown() override { Orvanta::FileSystem::setDataPath(""); }

	// The path by which the row's file is loaded.
	std::string place(const Row &row, int index)
	{
		const std::string name = "images/" + std::to_string(index) + ".bin";
		const std::string absolute = folder.write(QString::fromStdString(name),
			QByteArray(row.bytes.data(), static_cast<int>(row.bytes.size()))).toStdString();
		switch (row.path_kind)
		{
		case PathKind::ABSOLUTE: return absolute;
		case PathKind::VIRTUAL: return name;
		case PathKind::GUID:
		{
			const Orvanta::OGUID guid(0xb0000000u, 0, 0, 0, static_cast<uint32_t>(index + 1));
			EXPECT_TRUE(Orvanta::FileSystem::addGUID(absolute.c_str(), guid));
			return Orvanta::FileSystem::guidToPath(guid).str();
		}
		case PathKind::MISSING: return folder.file("images/none.png").toStdString();
		}
		return std::string();
	}

	TempFolder folder;
};

} // namespace

TEST_F(ImageLoadTest, FilesComeOutAsRgbaPicturesOrAreRefusedLeavingThePictureEmpty)
{
	const Row rows[] = {
		{"PNG, 8-bit RGB", RGB_PNG, PathKind::ABSOLUTE, 3, 2,
			{{0, 0, Image::pack(0, 0, 7)}, {2, 1, Image::pack(40, 20, 7)}}, nullptr},
		{"PNG, 8-bit RGBA, by its virtual path", rowPng(2, PNG_COLOR_TYPE_RGBA, 8, {10, 20, 30, 40, 50, 60, 70, 255}), PathKind::VIRTUAL, 2, 1,
			{{0, 0, Image::pack(10, 20, 30, 40)}, {1, 0, Image::pack(50, 60, 70, 255)}}, nullptr},
		{"PNG, grey", rowPng(2, PNG_COLOR_TYPE_GRAY, 8, {77, 200}), PathKind::ABSOLUTE, 2, 1,
			{{0, 0, Image::pack(77, 77, 77)}, {1, 0, Image::pack(200, 200, 200)}}, nullptr},
		{"PNG, grey and alpha", rowPng(2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {77, 9, 200, 99}), PathKind::ABSOLUTE, 2, 1,
			{{0, 0, Image::pack(77, 77, 77, 9)}, {1, 0, Image::pack(200, 200, 200, 99)}}, nullptr},
		{"PNG, 2-bit palette with transparency", palettePng(), PathKind::ABSOLUTE, 3, 1,
			{{0, 0, Image::pack(0, 255, 0, 128)}, {1, 0, Image::pack(0, 0, 255)}, {2, 0, Image::pack(255, 0, 0)}},
			nullptr},
		// Multiples of 257 map exactly onto 8 bits.
		{"PNG, 16-bit RGBA", rowPng(2, PNG_COLOR_TYPE_RGBA, 16, {65535, 0, 128 * 257, 65535, 257, 2 * 257, 3 * 257, 4 * 257}), PathKind::ABSOLUTE, 2, 1,
			{{0, 0, Image::pack(255, 0, 128, 255)}, {1, 0, Image::pack(1, 2, 3, 4)}}, nullptr},
		{"PNG, interlaced: every pass lands in its own pixels", encodedPng(rgbPicture(9, 9, true)),
			PathKind::ABSOLUTE, 9, 9,
			{{0, 0, Image::pack(0, 0, 7)}, {1, 1, Image::pack(20, 20, 7)}, {8, 3, Image::pack(160, 60, 7)},
				{5, 8, Image::pack(100, 160, 7)}},
			nullptr},
		{"texture runtime, by its GUID path", texture(textureImage()), PathKind::GUID, 3, 2,
			{{0, 0, Image::pack(0, 0, 33, 200)}, {2, 1, Image::pack(100, 90, 33, 198)}}, nullptr},
		{"PNG by its header whatever the name", RGB_PNG, PathKind::GUID, 3, 2, {{1, 0, Image::pack(20, 0, 7)}},
			nullptr},
		{"empty file", "", PathKind::ABSOLUTE, 0, 0, {}, "the file is empty"},
		{"missing file", "", PathKind::MISSING, 0, 0, {}, "No such file or directory"},
		{"neither texture nor image", "GIF89a\x01\x00\x01\x00", PathKind::ABSOLUTE, 0, 0, {},
			"not a texture file, PNG or JPEG image"},
		{"PNG cut short", RGB_PNG.substr(0, RGB_PNG.size() / 2 + 10), PathKind::ABSOLUTE, 0, 0, {},
			"the PNG file is damaged"},
		{"PNG cut inside its header", RGB_PNG.substr(0, 20), PathKind::ABSOLUTE, 0, 0, {},
			"the PNG file has no picture header"},
		{"PNG with damaged pixel data", pngWithDamagedData(), PathKind::ABSOLUTE, 0, 0, {},
			"the PNG file is damaged"},
		{"PNG claiming 65536 x 65536", pngClaiming(65536, 65536), PathKind::ABSOLUTE, 0, 0, {},
			"its picture would take 16.00 GB, more than the 256.0 MB allowed"},
		{"texture cut inside its header", texture(textureImage()).substr(0, 50), PathKind::ABSOLUTE, 0, 0, {},
			"the header is cut short"},
		{"texture cut inside its pixels", texture(textureImage()).substr(0, texture(textureImage()).size() - 3),
			PathKind::ABSOLUTE, 0, 0, {}, "the file size does not match the picture"},
		{"JPEG claiming 65500 x 65500", jpegClaimingHugeSize(), PathKind::ABSOLUTE, 0, 0, {},
			"its picture would take 15.98 GB, more than the 256.0 MB allowed"},
		{"JPEG cut short", encodedJpeg(JPEG_KIND).substr(0, 200), PathKind::ABSOLUTE, 0, 0, {},
			"the JPEG stream is damaged"},
	};
	for (size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i)
	{
		const Row &row = rows[i];
		SCOPED_TRACE(row.what);
		const std::string path = place(row, static_cast<int>(i));
		Image image(4, 4, Image::FORMAT_R8);
		String error;
		const bool loaded = image.load(path.c_str(), &error);
		EXPECT_EQ(loaded, row.width > 0) << error.get();
		EXPECT_EQ(image.getFormat(), Image::FORMAT_RGBA8);
		EXPECT_EQ(image.getWidth(0), row.width);
		EXPECT_EQ(image.getHeight(0), row.height);
		for (const Expected &pixel : row.pixels)
			EXPECT_EQ(image.getPixel(pixel.x, pixel.y), pixel.rgba) << "at " << pixel.x << ", " << pixel.y;
		if (row.width > 0)
		{
			EXPECT_TRUE(error.empty()) << error.get();
			const Orvanta::Ptr<Image> created = Image::create(path.c_str());
			EXPECT_EQ(created->getWidth(), row.width);
			EXPECT_EQ(std::memcmp(created->getPixels(), image.getPixels(), static_cast<size_t>(image.getStride()) * image.getHeight()), 0);
		}
		else
		{
			EXPECT_TRUE(image.isEmpty());
			const std::string message = error.str();
			const std::string prefix = "Can't read image \"" + path + "\": ";
			EXPECT_EQ(message.substr(0, prefix.size()), prefix) << message;
			EXPECT_NE(message.find(row.reason, prefix.size()), std::string::npos) << message;
			EXPECT_GT(message.size(), prefix.size()) << "a reason is given";
			EXPECT_TRUE(Image::create(path.c_str())->isEmpty());
		}
	}
}

// The engine's own decoding of a JPEG file: the pixels any libjpeg reader gets with the defaults.
TEST_F(ImageLoadTest, JpegFilesGiveTheirDecodedPixels)
{
	const JpegKind kinds[] = {JPEG_KIND, {"greyscale, progressive", 17, 9, JCS_GRAYSCALE, 1, 1, true, 0}};
	for (const JpegKind &kind : kinds)
	{
		SCOPED_TRACE(kind.name);
		const std::string stream = encodedJpeg(kind);
		const std::string path = folder.write(QStringLiteral("photo.jpg"),
			QByteArray(stream.data(), static_cast<int>(stream.size()))).toStdString();
		Image image;
		String error;
		ASSERT_TRUE(image.load(path.c_str(), &error)) << error.get();
		const Image expected = decodedAsAnyReader(stream);
		ASSERT_EQ(image.getWidth(), kind.width);
		ASSERT_EQ(image.getHeight(), kind.height);
		EXPECT_EQ(image.getFormat(), Image::FORMAT_RGBA8);
		EXPECT_EQ(std::memcmp(image.getPixels(), expected.getPixels(), static_cast<size_t>(expected.getStride()) * kind.height), 0);
	}
}
