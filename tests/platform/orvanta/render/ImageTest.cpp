#include <Orvanta/Image.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

using Orvanta::Image;

TEST(Image, ResizeRefusesSizesNoMemoryHolds)
{
	struct Case
	{
		const char *what;
		int width;
		int height;
		bool accepted;
		int expected_width;
		int expected_height;
	};
	const Case cases[] = {
		{"an ordinary size", 64, 32, true, 64, 32},
		{"a negative side counts as none", -5, 10, true, 0, 10},
		{"one row more than the bound", 32768, 32769, false, 0, 0},
		{"a window size from a command line", 100000, 100000, false, 0, 0},
		{"a product that overflows 32 bits", 65536, 65536, false, 0, 0},
		{"the largest sides", INT_MAX, INT_MAX, false, 0, 0},
		{"a single long row", INT_MAX, 1, false, 0, 0},
		{"a row whose bytes overflow the stride", 1 << 29, 1, false, 0, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		Image image(3, 2);
		image.fill(Image::pack(1, 2, 3));
		EXPECT_EQ(image.resize(c.width, c.height), c.accepted);
		EXPECT_EQ(image.getWidth(), c.expected_width);
		EXPECT_EQ(image.getHeight(), c.expected_height);
		if (!image.isEmpty())
		{
			// Cleared, and every pixel can be reached.
			EXPECT_EQ(image.getPixel(0, 0), 0u);
			image.setPixel(image.getWidth() - 1, image.getHeight() - 1, Image::pack(9, 9, 9));
			EXPECT_EQ(image.getPixel(image.getWidth() - 1, image.getHeight() - 1), Image::pack(9, 9, 9));
		}
	}
}

// Each format keeps only its own channels; the ones it lacks read as green and blue 0, alpha 255,
// and a round trip through RGBA8 gives back the same bytes.
TEST(Image, FormatsKeepTheirChannelsAndConvertBothWays)
{
	struct Case
	{
		int format;
		int channels;
		Image::Pixel read; // of a pixel set to (10, 20, 30, 40)
	};
	const Case cases[] = {
		{Image::FORMAT_R8, 1, {10, 0, 0, 255}},
		{Image::FORMAT_RG8, 2, {10, 20, 0, 255}},
		{Image::FORMAT_RGB8, 3, {10, 20, 30, 255}},
		{Image::FORMAT_RGBA8, 4, {10, 20, 30, 40}},
	};
	const uint8_t filled[4] = {1, 2, 3, 4};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.format);
		Image image(3, 2, c.format);
		ASSERT_EQ(image.getFormat(), c.format);
		EXPECT_EQ(image.getNumChannels(), c.channels);
		EXPECT_EQ(image.getStride(), 3 * c.channels);
		EXPECT_EQ(image.getWidth(0), 3);
		EXPECT_EQ(image.getHeight(0), 2);
		EXPECT_EQ(image.getWidth(1), 0) << "no mip levels below the picture";
		image.fill(Image::pack(1, 2, 3, 4));
		for (int i = 0; i < 6 * c.channels; ++i)
			ASSERT_EQ(image.getPixels()[i], filled[i % c.channels]) << "byte " << i;
		image.setPixel(2, 1, Image::pack(10, 20, 30, 40));
		const Image::Pixel pixel = image.get2D(2, 1);
		EXPECT_EQ(pixel.r, c.read.r);
		EXPECT_EQ(pixel.g, c.read.g);
		EXPECT_EQ(pixel.b, c.read.b);
		EXPECT_EQ(pixel.a, c.read.a);
		EXPECT_EQ(image.getPixel(1, 1), Image::pack(1, c.channels > 1 ? 2 : 0, c.channels > 2 ? 3 : 0,
			c.channels > 3 ? 4 : 255)) << "its neighbour keeps the fill";
		const std::vector<uint8_t> bytes(image.getPixels(), image.getPixels() + 6 * c.channels);

		EXPECT_TRUE(image.convertToType(Image::TYPE_UCHAR));
		EXPECT_FALSE(image.convertToType(1));
		EXPECT_FALSE(image.convertToFormat(4));
		EXPECT_FALSE(image.convertToFormat(-1));
		EXPECT_EQ(image.getFormat(), c.format) << "an unknown format changes nothing";

		ASSERT_TRUE(image.convertToFormat(Image::FORMAT_RGBA8));
		EXPECT_EQ(image.getFormat(), Image::FORMAT_RGBA8);
		EXPECT_EQ(image.getStride(), 12);
		EXPECT_EQ(image.getPixel(2, 1), Image::pack(c.read.r, c.read.g, c.read.b, c.read.a));
		ASSERT_TRUE(image.convertToFormat(c.format));
		EXPECT_EQ(std::vector<uint8_t>(image.getPixels(), image.getPixels() + 6 * c.channels), bytes);

		// RGBA8 down to this format drops the channels it lacks.
		Image full(1, 1);
		full.setPixel(0, 0, Image::pack(10, 20, 30, 40));
		ASSERT_TRUE(full.convertToFormat(c.format));
		EXPECT_EQ(full.getStride(), c.channels);
		EXPECT_EQ(full.getPixel(0, 0), Image::pack(c.read.r, c.read.g, c.read.b, c.read.a));
	}
}
