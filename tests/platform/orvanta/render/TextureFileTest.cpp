#include "JpegFixtures.h"

#include <Orvanta/TextureFile.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using Orvanta::Image;
using Orvanta::String;
using Orvanta::TextureFile;

namespace
{

// A photograph's traits in small: smooth shading, fine noise, a hard edge and varying alpha.
Image shaded(int width, int height)
{
	std::mt19937 random(11);
	Image image(width, height);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
		{
			const int noise = static_cast<int>(random() % 7) - 3;
			const int edge = x > width / 2 ? 60 : 0;
			image.setPixel(x, y, Image::pack(x * 3 + noise + edge, y * 2 + noise, (x + y) + noise, 255 - x % 50));
		}
	return image;
}

Image flat(int width, int height)
{
	Image image(width, height);
	image.fill(Image::pack(30, 60, 90, 255));
	return image;
}

void putLE(std::string &bytes, size_t offset, uint64_t value, int count = 4)
{
	for (int i = 0; i < count; ++i)
		bytes[offset + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

TextureFile::Header headerOf(const Image &image)
{
	TextureFile::Header header;
	header.width = static_cast<uint32_t>(image.getWidth());
	header.height = static_cast<uint32_t>(image.getHeight());
	header.format = 25;
	header.flags = 5;
	header.mipmap_type = 2;
	return header;
}

std::string written(const Image &image, const TextureFile::Options &options = TextureFile::Options())
{
	std::string bytes;
	String error;
	EXPECT_TRUE(TextureFile::write(headerOf(image), image.getPixels(), static_cast<size_t>(image.getStride()), bytes,
		options, &error))
		<< error.get();
	return bytes;
}

bool samePixels(const Image &a, const Image &b)
{
	return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight()
		&& std::memcmp(a.getPixels(), b.getPixels(), static_cast<size_t>(a.getStride()) * a.getHeight()) == 0;
}

TEST(TextureFile, EveryCodingAndFilterRoundTrips)
{
	const Image images[] = {shaded(37, 23), flat(16, 16), shaded(1, 1), shaded(61, 1), shaded(1, 9)};
	const TextureFile::Coding codings[] = {
		TextureFile::CODING_NONE, TextureFile::CODING_ZSTD, TextureFile::CODING_ZLIB, TextureFile::CODING_LZ4};
	std::vector<uint32_t> filter_sets = {TextureFile::Options().filters, (1u << TextureFile::FILTER_COUNT) - 1};
	for (int f = 0; f < TextureFile::FILTER_COUNT; ++f)
		filter_sets.push_back(1u << f);
	for (const Image &image : images)
		for (TextureFile::Coding coding : codings)
			for (uint32_t filters : filter_sets)
				for (size_t band_bytes : {size_t(0), size_t(1), size_t(300), TextureFile::Options().band_bytes})
			{
				SCOPED_TRACE(testing::Message() << image.getWidth() << "x" << image.getHeight() << " coding " << coding
													<< " filters " << filters << " band bytes " << band_bytes);
				TextureFile::Options options;
				options.coding = coding;
				options.filters = filters;
				options.band_bytes = band_bytes;
				const std::string bytes = written(image, options);
				EXPECT_EQ(written(image, options), bytes) << "the same pixels give the same file, so it is not rewritten";
				TextureFile::Header header;
				Image back;
				String error;
				ASSERT_TRUE(TextureFile::read(bytes.data(), bytes.size(), header, back, &error, band_bytes == 300 ? 1 : 0))
					<< error.get();
				EXPECT_TRUE(samePixels(back, image));
				EXPECT_EQ(header.version, 2u);
				EXPECT_EQ(header.format, 25u);
				EXPECT_EQ(header.flags, 5u);
				EXPECT_EQ(header.mipmap_type, 2u);
				EXPECT_EQ(header.layer_count, 1u);
				EXPECT_EQ(header.coding, static_cast<uint32_t>(coding));
			}
}

TEST(TextureFile, RowsAreReadFromTheirStride)
{
	const Image image = shaded(5, 4);
	std::vector<uint8_t> padded(4 * 32, 0xee);
	for (int y = 0; y < 4; ++y)
		std::memcpy(padded.data() + y * 32, image.getPixels() + y * image.getStride(), 20);
	std::string bytes;
	ASSERT_TRUE(TextureFile::write(headerOf(image), padded.data(), 32, bytes));
	TextureFile::Header header;
	Image back;
	ASSERT_TRUE(TextureFile::read(bytes.data(), bytes.size(), header, back));
	EXPECT_TRUE(samePixels(back, image));
}

TEST(TextureFile, FiltersPayOnShadedPictures)
{
	TextureFile::Options unfiltered;
	unfiltered.filters = 1u << TextureFile::FILTER_NONE;
	const Image image = shaded(256, 256);
	EXPECT_LT(written(image).size() * 3, written(image, unfiltered).size() * 2);
}

TEST(TextureFile, VersionOneStillReads)
{
	const Image image = shaded(3, 2);
	std::string bytes(32, '\0');
	std::memcpy(&bytes[0], "OTEX", 4);
	for (auto field : {std::make_pair(4, 1u), {8, 3u}, {12, 2u}, {16, 25u}, {20, 2u}, {24, 1u}})
		putLE(bytes, static_cast<size_t>(field.first), field.second);
	bytes.append(reinterpret_cast<const char *>(image.getPixels()), 24);
	TextureFile::Header header;
	Image back;
	String error;
	ASSERT_TRUE(TextureFile::read(bytes.data(), bytes.size(), header, back, &error)) << error.get();
	EXPECT_EQ(header.version, 1u);
	EXPECT_EQ(header.flags, 2u);
	EXPECT_EQ(header.mipmap_type, 1u);
	EXPECT_TRUE(samePixels(back, image));
	bytes.pop_back();
	EXPECT_FALSE(TextureFile::read(bytes.data(), bytes.size(), header, back, &error));
}

TEST(TextureFile, DamagedFilesAreRefusedWithTheReason)
{
	TextureFile::Options raw;
	raw.coding = TextureFile::CODING_NONE;
	const std::string good = written(shaded(8, 8));
	const std::string good_raw = written(shaded(8, 8), raw);
	struct Row
	{
		const char *name;
		std::function<void(std::string &)> damage;
		const char *reason;
	};
	const Row rows[] = {
		{"empty", [](std::string &b) { b.clear(); }, "not a texture file"},
		{"foreign", [](std::string &b) { b.replace(0, 4, "\x89PNG"); }, "not a texture file"},
		{"later version", [](std::string &b) { putLE(b, 4, 3); }, "unknown version 3"},
		{"no width", [](std::string &b) { putLE(b, 8, 0); }, "size out of range"},
		{"too tall", [](std::string &b) { putLE(b, 12, 32769); }, "size out of range"},
		{"header cut", [](std::string &b) { b.resize(40); }, "the header is cut short"},
		{"band table cut", [](std::string &b) { b.resize(50); }, "the header is cut short"},
		{"no rows per band", [](std::string &b) { putLE(b, 40, 0); }, "0 rows per band in a picture of 8"},
		{"band taller than the picture", [](std::string &b) { putLE(b, 40, 9); }, "9 rows per band in a picture of 8"},
		{"more bands than stored", [](std::string &b) { putLE(b, 40, 1); }, "the file size does not match the picture"},
		{"pixel format", [](std::string &b) { putLE(b, 28, 1); }, "unknown pixel format 1"},
		// Layers are read since the pixel formats came; a second layer needs bands the file lacks.
		{"layers the file does not hold", [](std::string &b) { putLE(b, 32, 2); }, "the file size does not match the picture"},
		{"no layer", [](std::string &b) { putLE(b, 32, 0); }, "no layer"},
		{"layers past a picture's pixels", [](std::string &b) { putLE(b, 32, 1u << 25); },
			"33554432 layers of 8x8 pixels are more than a picture holds"},
		{"coding", [](std::string &b) { putLE(b, 36, 5); }, "unknown coding 5"},
		{"truncated", [](std::string &b) { b.pop_back(); }, "the file size does not match the picture"},
		{"trailing byte", [](std::string &b) { b.push_back('\0'); }, "the file size does not match the picture"},
		{"stored size", [](std::string &b) { putLE(b, 44, 1ull << 40, 8); }, "the file size does not match the picture"},
		// A few bytes claiming 4 GB of pixels are refused before anything that large is allocated.
		{"huge claim", [](std::string &b) { putLE(b, 8, 32768); putLE(b, 12, 32768); putLE(b, 40, 32768); },
			"the file size does not match the picture"},
		{"pixel bytes", [](std::string &b) { b[b.size() - 5] ^= 0x5a; }, "the pixel data is damaged"},
		{"other coding", [](std::string &b) { putLE(b, 36, TextureFile::CODING_ZLIB); }, "the pixel data is damaged"},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		std::string bytes = good;
		row.damage(bytes);
		TextureFile::Header header;
		header.width = 77;
		Image image(2, 2);
		String error;
		EXPECT_FALSE(TextureFile::read(bytes.data(), bytes.size(), header, image, &error));
		EXPECT_STREQ(error.get(), row.reason);
		EXPECT_EQ(header.width, 77u) << "a refused file changes nothing";
		EXPECT_EQ(image.getWidth(), 2);
	}
	std::string bad_filter = good_raw;
	bad_filter[52 + 3 * 33] = 9;
	TextureFile::Header header;
	Image image;
	String error;
	EXPECT_FALSE(TextureFile::read(bad_filter.data(), bad_filter.size(), header, image, &error));
	EXPECT_STREQ(error.get(), "unknown row filter 9 in row 3");
}

TEST(TextureFile, EveryDamagedByteIsSurvived)
{
	const std::string stream = encodedJpeg({"progressive", 16, 16, JCS_RGB, 2, 2, true, 0});
	const Image decoded = decodedAsAnyReader(stream);
	std::string jpeg;
	ASSERT_TRUE(TextureFile::writeJpeg(headerOf(decoded), stream.data(), stream.size(), decoded.getPixels(),
		static_cast<size_t>(decoded.getStride()), jpeg));
	for (const std::string &good : {written(shaded(16, 16)), jpeg})
		for (size_t i = 0; i < good.size(); ++i)
		{
			std::string bytes = good;
			bytes[i] = static_cast<char>(bytes[i] ^ 0xff);
			TextureFile::Header header;
			Image image;
			TextureFile::read(bytes.data(), bytes.size(), header, image); // a result either way, never a crash
		}
}

TEST(TextureFile, PicturesTheFormatCannotHoldAreNotWritten)
{
	const uint8_t pixel[4] = {};
	struct Row
	{
		uint32_t width, height;
	};
	for (const Row &row : {Row{0, 1}, Row{1, 0}, Row{32769, 1}})
	{
		TextureFile::Header header;
		header.width = row.width;
		header.height = row.height;
		std::string bytes = "kept";
		String error;
		EXPECT_FALSE(TextureFile::write(header, pixel, 4 * row.width, bytes, &error));
		EXPECT_EQ(bytes, "kept");
		EXPECT_NE(std::string(error.get()).find("cannot store"), std::string::npos);
	}
}

} // namespace

TEST(TextureFile, HugeClaimsDoNotWrapToSmallOnes)
{
	// 2^31 x 2^31 RGBA8 pixels are 2^64 bytes: a wrapped product would claim none.
	std::string bytes(44, '\0');
	std::memcpy(&bytes[0], "OTEX", 4);
	for (auto field : {std::make_pair(4, 1u), {8, 0x80000000u}, {12, 0x80000000u}})
		putLE(bytes, static_cast<size_t>(field.first), field.second);
	EXPECT_EQ(TextureFile::claimedPixelBytes(bytes.data(), bytes.size()), UINT64_MAX);
	putLE(bytes, 4, 2);
	putLE(bytes, 8, 0x10000);
	putLE(bytes, 12, 0x10000);
	putLE(bytes, 32, 0xffffffffu); // layers
	EXPECT_EQ(TextureFile::claimedPixelBytes(bytes.data(), bytes.size()), UINT64_MAX);
	putLE(bytes, 32, 3);
	EXPECT_EQ(TextureFile::claimedPixelBytes(bytes.data(), bytes.size()), uint64_t(0x10000) * 0x10000 * 3 * 4);
}
