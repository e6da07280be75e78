#include <Orvanta/Image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using Orvanta::Image;

namespace
{

const int NEAREST = Image::FILTER_NEAREST;
const int SMOOTH = Image::FILTER_SMOOTH;

// Random bytes: every channel of every pixel differs, so a pixel taken from the wrong place shows.
Image noise(int width, int height, int format, unsigned seed)
{
	Image image;
	EXPECT_TRUE(image.create2D(width, height, format));
	std::mt19937 random(seed);
	for (size_t i = 0; i < image.getLayerSize(); ++i)
		image.getPixels()[i] = static_cast<uint8_t>(random() & 0xff);
	return image;
}

// A row of one-channel float values.
Image floats(const std::vector<float> &values, int width, int height)
{
	Image image;
	EXPECT_TRUE(image.create2D(width, height, Image::FORMAT_R32F));
	std::memcpy(image.getPixels(), values.data(), values.size() * sizeof(float));
	return image;
}

std::vector<float> floatsOf(const Image &image)
{
	std::vector<float> values(static_cast<size_t>(image.getWidth()) * static_cast<size_t>(image.getHeight()));
	std::memcpy(values.data(), image.getPixels(), values.size() * sizeof(float));
	return values;
}

std::vector<uint8_t> bytesOf(const Image &image)
{
	return std::vector<uint8_t>(image.getPixels(), image.getPixels() + image.getLayerSize());
}

// Each pixel of an 8-bit picture shrunk by whole factors: the rounded mean of its block, per channel;
// with alpha, the colours' mean weighed by it.
Image boxMean(const Image &source, int fx, int fy)
{
	const int channels = source.getNumChannels();
	Image mean;
	EXPECT_TRUE(mean.create2D(source.getWidth() / fx, source.getHeight() / fy, source.getFormat()));
	const auto at = [&source](int x, int y, int c) {
		return int(source.getPixels()[(static_cast<size_t>(y) * source.getWidth() + x) * source.getNumChannels() + c]);
	};
	for (int y = 0; y < mean.getHeight(); ++y)
		for (int x = 0; x < mean.getWidth(); ++x)
		{
			int alpha = 0;
			if (channels == 4)
				for (int v = 0; v < fy; ++v)
					for (int u = 0; u < fx; ++u)
						alpha += at(x * fx + u, y * fy + v, 3);
			for (int c = 0; c < channels; ++c)
			{
				const bool weighed = channels == 4 && c < 3;
				int sum = 0;
				for (int v = 0; v < fy; ++v)
					for (int u = 0; u < fx; ++u)
						sum += at(x * fx + u, y * fy + v, c) * (weighed ? at(x * fx + u, y * fy + v, 3) : 1);
				const int area = fx * fy;
				const int value = weighed ? (alpha ? (sum + alpha / 2) / alpha : 0) : (sum + area / 2) / area;
				mean.getPixels()[(static_cast<size_t>(y) * mean.getWidth() + x) * channels + c] = static_cast<uint8_t>(value);
			}
		}
	return mean;
}

} // namespace

// The supersampled frames: every 8-bit format, shrunk by 4 and by 2 on a picture tall enough to be
// cut into bands for several threads.
TEST(ImageScale, WholeFactorsAverageEachBlockExactly)
{
	struct Row
	{
		int format;
		int width;
		int height;
		int fx;
		int fy;
	};
	const Row rows[] = {
		{Image::FORMAT_RGBA8, 64, 256, 4, 4},
		{Image::FORMAT_RGBA8, 64, 256, 2, 2},
		{Image::FORMAT_RGB8, 30, 90, 3, 3},
		{Image::FORMAT_RG8, 16, 64, 4, 1},
		{Image::FORMAT_R8, 16, 64, 1, 8},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(testing::Message() << Image::getFormatName(row.format) << " by " << row.fx << " x " << row.fy);
		Image image = noise(row.width, row.height, row.format, 7);
		const Image expected = boxMean(image, row.fx, row.fy);
		ASSERT_TRUE(image.resize(row.width / row.fx, row.height / row.fy, SMOOTH));
		EXPECT_EQ(image.getWidth(), row.width / row.fx);
		EXPECT_EQ(image.getHeight(), row.height / row.fy);
		EXPECT_EQ(image.getFormat(), row.format);
		EXPECT_EQ(bytesOf(image), bytesOf(expected));
	}

	// A block of one colour keeps it; one half 0 and half 255 rounds its 127.5 up.
	Image block(4, 4);
	block.fill(Image::pack(10, 20, 30, 40));
	ASSERT_TRUE(block.resize(1, 1, SMOOTH));
	EXPECT_EQ(block.getPixel(0, 0), Image::pack(10, 20, 30, 40));
	Image halves(4, 4);
	for (int y = 0; y < 4; ++y)
		for (int x = 0; x < 4; ++x)
			halves.setPixel(x, y, x < 2 ? Image::pack(0, 0, 0, 0) : Image::pack(255, 255, 255, 255));
	ASSERT_TRUE(halves.resize(1, 1, SMOOTH));
	EXPECT_EQ(halves.getPixel(0, 0), Image::pack(255, 255, 255, 128)) << "the transparent half lends no colour";
	// Opaque grey over half a block of transparent black: the edge stays grey, half covered.
	Image edge(2, 2);
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < 2; ++x)
			edge.setPixel(x, y, x == 0 ? Image::pack(100, 150, 200, 255) : Image::pack(0, 0, 0, 0));
	ASSERT_TRUE(edge.resize(1, 1, SMOOTH));
	EXPECT_EQ(edge.getPixel(0, 0), Image::pack(100, 150, 200, 128));
}

// A block past what 32-bit sums of colour times alpha hold (512 x 512 pixels of 200 x 255) keeps
// its colour instead of wrapping round.
TEST(ImageScale, LargeWholeFactorBlocksDoNotOverflow)
{
	Image image(512, 512);
	image.fill(Image::pack(200, 100, 50, 255));
	ASSERT_TRUE(image.resize(1, 1, SMOOTH));
	EXPECT_EQ(image.getPixel(0, 0), Image::pack(200, 100, 50, 255));

	Image grey;
	ASSERT_TRUE(grey.create2D(1024, 512, Image::FORMAT_R8));
	std::memset(grey.getPixels(), 77, grey.getLayerSize());
	ASSERT_TRUE(grey.resize(2, 1, SMOOTH));
	EXPECT_EQ(bytesOf(grey), (std::vector<uint8_t>{77, 77}));
}

// One-channel float rows, so each value can be worked out by hand.
TEST(ImageScale, SmoothAveragesAreasWhenShrinkingAndInterpolatesWhenGrowing)
{
	struct Row
	{
		const char *what;
		std::vector<float> source;
		int width;
		int height;
		int target_width;
		int target_height;
		std::vector<float> expected;
	};
	const Row rows[] = {
		// Three pixels to two: each takes one and a half of the old: (0 + 3 / 2) / 1.5, (3 / 2 + 6) / 1.5.
		{"three to two", {0, 3, 6}, 3, 1, 2, 1, {1, 5}},
		{"five to two", {0, 10, 20, 30, 40}, 5, 1, 2, 1, {(0 + 10 + 10) / 2.5f, (10 + 30 + 40) / 2.5f}},
		{"columns", {0, 3, 6}, 1, 3, 1, 2, {1, 5}},
		// Centres at -0.25, 0.25, 0.75, 1.25 of the old pixels; the ends hold the edge values.
		{"two to four", {0, 4}, 2, 1, 4, 1, {0, 1, 3, 4}},
		{"one to three", {7}, 1, 1, 3, 1, {7, 7, 7}},
		// Wider and lower at once: each side on its own.
		{"grow x, shrink y", {0, 4, 8, 12}, 2, 2, 4, 1, {4, 5, 7, 8}},
		{"same size", {1, 2, 3, 4}, 2, 2, 2, 2, {1, 2, 3, 4}},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.what);
		Image image = floats(row.source, row.width, row.height);
		ASSERT_TRUE(image.resize(row.target_width, row.target_height, SMOOTH));
		ASSERT_EQ(image.getFormat(), Image::FORMAT_R32F);
		ASSERT_EQ(image.getWidth(), row.target_width);
		ASSERT_EQ(image.getHeight(), row.target_height);
		const std::vector<float> values = floatsOf(image);
		for (size_t i = 0; i < values.size(); ++i)
			EXPECT_NEAR(values[i], row.expected[i], 1e-5f) << i;
	}
}

// Formats that are not bytes a channel take the same weights through their own coding.
TEST(ImageScale, HalfFloatsAndPackedFormatsScaleInTheirFormat)
{
	Image half;
	ASSERT_TRUE(half.create2D(4, 2, Image::FORMAT_RGBA16F));
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < 4; ++x)
			half.set2DF(x, y, {float(x), float(y) * 8.0f, 100.0f, x < 2 ? 0.0f : 1.0f});
	ASSERT_TRUE(half.resize(2, 1, SMOOTH));
	ASSERT_EQ(half.getFormat(), Image::FORMAT_RGBA16F);
	const Image::PixelF left = half.get2DF(0, 0);
	const Image::PixelF right = half.get2DF(1, 0);
	// The left half is wholly transparent: no colour of its own.
	EXPECT_EQ(left.r, 0.0f);
	EXPECT_EQ(left.b, 0.0f);
	EXPECT_EQ(left.a, 0.0f);
	EXPECT_EQ(right.r, 2.5f);
	EXPECT_EQ(right.g, 4.0f);
	EXPECT_EQ(right.b, 100.0f);
	EXPECT_EQ(right.a, 1.0f);

	// Three to two in RGB10A2: (0 + 1023 / 2) / 1.5 = 341 of red, alpha 3 kept.
	Image packed;
	ASSERT_TRUE(packed.create2D(3, 1, Image::FORMAT_RGB10A2));
	packed.setPixel(0, 0, Image::pack(0, 0, 0, 3));
	packed.set2DF(1, 0, {1.0f, 0.0f, 0.0f, 1.0f});
	packed.set2DF(2, 0, {0.0f, 0.0f, 0.0f, 1.0f});
	ASSERT_TRUE(packed.resize(2, 1, SMOOTH));
	EXPECT_EQ(packed.get2D(0, 0).r, 341);
	EXPECT_EQ(packed.get2D(1, 0).r, 341);
	EXPECT_EQ(packed.get2D(0, 0).a, 3);

	// Bytes by a factor that is not whole: three to two, (0 + 255 / 2) / 1.5 = 85, (255 / 2 + 90) / 1.5 = 145.
	Image bytes(3, 1, Image::FORMAT_R8);
	bytes.getPixels()[0] = 0;
	bytes.getPixels()[1] = 255;
	bytes.getPixels()[2] = 90;
	ASSERT_TRUE(bytes.resize(2, 1, SMOOTH));
	EXPECT_EQ(bytes.getPixels()[0], 85);
	EXPECT_EQ(bytes.getPixels()[1], 145);
}

TEST(ImageScale, NearestTakesThePixelNearestEachCentre)
{
	const Image source = noise(4, 6, Image::FORMAT_RGBA8, 3);
	struct Row
	{
		int width;
		int height;
		std::vector<int> columns;
		std::vector<int> rows;
	};
	const Row table[] = {
		{2, 3, {1, 3}, {1, 3, 5}},
		{8, 6, {0, 0, 1, 1, 2, 2, 3, 3}, {0, 1, 2, 3, 4, 5}},
		{3, 4, {0, 2, 3}, {0, 2, 3, 5}},
	};
	for (const Row &row : table)
	{
		SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
		Image image = source;
		ASSERT_TRUE(image.resize(row.width, row.height, NEAREST));
		ASSERT_EQ(image.getWidth(), row.width);
		ASSERT_EQ(image.getHeight(), row.height);
		for (int y = 0; y < row.height; ++y)
			for (int x = 0; x < row.width; ++x)
				ASSERT_EQ(image.getPixel(x, y), source.getPixel(row.columns[size_t(x)], row.rows[size_t(y)]))
					<< x << ", " << y;
	}
	// Half floats are copied as stored.
	Image half;
	ASSERT_TRUE(half.create2D(2, 1, Image::FORMAT_RGBA16F));
	half.set2DF(0, 0, {1.5f, 2.5f, 3.5f, 0.25f});
	half.set2DF(1, 0, {-1.0f, 70000.0f, 0.0f, 1.0f});
	ASSERT_TRUE(half.resize(4, 1, NEAREST));
	EXPECT_EQ(half.get2DF(1, 0).r, 1.5f);
	EXPECT_EQ(half.get2DF(1, 0).a, 0.25f);
	EXPECT_EQ(half.get2DF(2, 0).r, -1.0f);
}

// The first layer of an array becomes the whole picture.
TEST(ImageScale, ArraysGiveTheirFirstLayerScaled)
{
	Image array;
	ASSERT_TRUE(array.create2DArray(4, 4, 3, Image::FORMAT_RGBA8));
	array.fill(Image::pack(200, 100, 50, 25));
	std::memset(array.getPixels(1), 0, array.getLayerSize() * 2);
	ASSERT_TRUE(array.resize(2, 2, SMOOTH));
	EXPECT_FALSE(array.isArray());
	EXPECT_EQ(array.getNumLayers(), 1);
	EXPECT_EQ(array.getLayerSize(), 16u);
	EXPECT_EQ(array.getPixel(1, 1), Image::pack(200, 100, 50, 25));
}

TEST(ImageScale, RefusalsLeaveThePictureAsItWas)
{
	const Image source = noise(6, 4, Image::FORMAT_RGB8, 11);
	struct Row
	{
		const char *what;
		int width;
		int height;
		int filter;
	};
	const Row rows[] = {
		{"no width", 0, 4, SMOOTH},
		{"no height", 6, 0, NEAREST},
		{"negative", -2, 2, SMOOTH},
		{"more than MAX_PIXELS", 32768, 32769, SMOOTH},
		{"a row larger than an int", 1 << 30, 1, NEAREST},
		{"unknown filter", 3, 2, 2},
		{"negative filter", 3, 2, -1},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.what);
		Image image = source;
		EXPECT_FALSE(image.resize(row.width, row.height, row.filter));
		EXPECT_EQ(image.getWidth(), 6);
		EXPECT_EQ(image.getHeight(), 4);
		EXPECT_EQ(image.getFormat(), Image::FORMAT_RGB8);
		EXPECT_EQ(bytesOf(image), bytesOf(source));
	}
	Image empty;
	EXPECT_FALSE(empty.resize(2, 2, SMOOTH));
	EXPECT_TRUE(empty.isEmpty());
}
