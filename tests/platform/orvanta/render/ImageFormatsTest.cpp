#include <Orvanta/Image.h>

#include "render/Half.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

using Orvanta::Image;

namespace
{

const int FORMATS[] = {Image::FORMAT_R8, Image::FORMAT_RG8, Image::FORMAT_RGB8, Image::FORMAT_RGBA8, Image::FORMAT_R32F,
	Image::FORMAT_RGB16F, Image::FORMAT_RGBA16F, Image::FORMAT_RGB10A2};

std::string nameOf(int format)
{
	return Image::getFormatName(format);
}

// The value a channel of `format` holds for v (the rules of Image.h, written out on their own here).
float quantized(int format, int channel, float v)
{
	const auto unit = [](float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); };
	switch (format)
	{
	case Image::FORMAT_R8:
	case Image::FORMAT_RG8:
	case Image::FORMAT_RGB8:
	case Image::FORMAT_RGBA8: return std::floor(unit(v) * 255.0f + 0.5f) / 255.0f;
	case Image::FORMAT_RGB10A2:
		return channel == 3 ? std::floor(unit(v) * 3.0f + 0.5f) / 3.0f : std::floor(unit(v) * 1023.0f + 0.5f) / 1023.0f;
	case Image::FORMAT_RGB16F:
	case Image::FORMAT_RGBA16F:
		return Orvanta::Half::toFloat(Orvanta::Half::fromFloat(std::fmax(-65504.0f, std::fmin(65504.0f, v))));
	default: return v;
	}
}

float channelOf(const Image::PixelF &p, int c)
{
	const float values[4] = {p.r, p.g, p.b, p.a};
	return values[c];
}

// A value per pixel, layer and channel, inside 0..1 with a few outside for the float formats.
Image::PixelF patternAt(int x, int y, int layer)
{
	Image::PixelF p;
	p.r = 0.05f * float(x) + 0.11f * float(y) + 0.3f * float(layer);
	p.g = 1.0f - 0.07f * float(x + y);
	p.b = 0.5f + 0.013f * float(x * y);
	p.a = 0.2f + 0.1f * float(x);
	return p;
}

Image patterned(int format, int width, int height, int layers)
{
	Image image;
	EXPECT_TRUE(layers == 1 ? image.create2D(width, height, format) : image.create2DArray(width, height, layers, format));
	for (int layer = 0; layer < layers; ++layer)
		for (int y = 0; y < height; ++y)
			for (int x = 0; x < width; ++x)
				image.set2DF(x, y, patternAt(x, y, layer), layer);
	return image;
}

} // namespace

TEST(ImageFormats, EachFormatHasItsChannelsAndPixelSize)
{
	struct Row
	{
		int format;
		int channels;
		int pixel_size;
		bool is_float;
	};
	const Row rows[] = {
		{Image::FORMAT_R8, 1, 1, false},
		{Image::FORMAT_RG8, 2, 2, false},
		{Image::FORMAT_RGB8, 3, 3, false},
		{Image::FORMAT_RGBA8, 4, 4, false},
		{Image::FORMAT_R32F, 1, 4, true},
		{Image::FORMAT_RGB16F, 3, 6, true},
		{Image::FORMAT_RGBA16F, 4, 8, true},
		{Image::FORMAT_RGB10A2, 4, 4, false},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(nameOf(row.format));
		EXPECT_TRUE(Image::isFormat(row.format));
		EXPECT_EQ(Image::getNumChannels(row.format), row.channels);
		EXPECT_EQ(Image::getPixelSize(row.format), row.pixel_size);
		EXPECT_EQ(Image::isFloatFormat(row.format), row.is_float);
		Image image(5, 3, row.format);
		EXPECT_EQ(image.getFormat(), row.format);
		EXPECT_EQ(image.getStride(), 5 * row.pixel_size);
		EXPECT_EQ(image.getLayerSize(), size_t(15 * row.pixel_size));
	}
	for (int unknown : {-1, 4, 7, 9, 12, 16, 20, 100})
	{
		EXPECT_FALSE(Image::isFormat(unknown)) << unknown;
		EXPECT_EQ(Image::getPixelSize(unknown), 0) << unknown;
		EXPECT_EQ(Image::getNumChannels(unknown), 0) << unknown;
	}
	EXPECT_STREQ(Image::getFormatName(Image::FORMAT_RGB10A2), "RGB10A2");
	EXPECT_STREQ(Image::getFormatName(5), "unknown");
}

TEST(ImageFormats, CreateRefusesWhatNoPictureHolds)
{
	struct Row
	{
		const char *what;
		int width, height, layers, format;
		bool array;
		bool accepted;
	};
	const Row rows[] = {
		{"a 2D picture", 4, 3, 1, Image::FORMAT_RGBA16F, false, true},
		{"an array", 4, 3, 5, Image::FORMAT_R32F, true, true},
		{"an array of one layer", 4, 3, 1, Image::FORMAT_R8, true, true},
		{"the largest picture", 32768, 32768, 1, Image::FORMAT_R8, false, true},
		{"an unknown format", 4, 3, 1, 4, false, false},
		{"another unknown format", 4, 3, 1, 12, true, false},
		{"no width", 0, 3, 1, Image::FORMAT_RGBA8, false, false},
		{"a negative height", 4, -3, 1, Image::FORMAT_RGBA8, false, false},
		{"no layer", 4, 3, 0, Image::FORMAT_RGBA8, true, false},
		{"negative layers", 4, 3, -2, Image::FORMAT_RGBA8, true, false},
		{"more pixels than a picture holds", 32768, 32769, 1, Image::FORMAT_R8, false, false},
		{"layers past the pixels a picture holds", 32768, 32768, 2, Image::FORMAT_R8, true, false},
		{"the largest sides", INT_MAX, INT_MAX, 1, Image::FORMAT_R8, false, false},
		{"as many layers as an int holds", 2, 2, INT_MAX, Image::FORMAT_R8, true, false},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.what);
		Image image(2, 2, Image::FORMAT_RG8);
		image.fill(Image::pack(1, 2, 3, 4));
		const bool made = row.array ? image.create2DArray(row.width, row.height, row.layers, row.format)
									: image.create2D(row.width, row.height, row.format);
		EXPECT_EQ(made, row.accepted);
		if (row.accepted)
		{
			EXPECT_EQ(image.getWidth(), row.width);
			EXPECT_EQ(image.getHeight(), row.height);
			EXPECT_EQ(image.getNumLayers(), row.layers);
			EXPECT_EQ(image.isArray(), row.array);
			EXPECT_EQ(image.getFormat(), row.format);
			if (row.width < 100)
			{
				// Zeroed, every layer reachable, each after the one before.
				for (int layer = 0; layer < row.layers; ++layer)
					EXPECT_EQ(image.getPixels(layer), image.getPixels() + image.getLayerSize() * size_t(layer));
				EXPECT_EQ(image.getPixels(row.layers), nullptr);
				EXPECT_EQ(image.getPixels(-1), nullptr);
				const uint8_t *bytes = image.getPixels();
				for (size_t i = 0; i < image.getLayerSize() * size_t(row.layers); ++i)
					ASSERT_EQ(bytes[i], 0) << i;
			}
		}
		else
		{
			EXPECT_TRUE(image.isEmpty());
			EXPECT_EQ(image.getNumLayers(), 1);
			EXPECT_FALSE(image.isArray());
			EXPECT_EQ(image.getFormat(), Image::FORMAT_RG8) << "the format is kept";
		}
	}
}

TEST(ImageFormats, ClearCopyAndAssignment)
{
	Image source = patterned(Image::FORMAT_RGBA16F, 3, 2, 2);
	const Orvanta::Ptr<Image> copy = Image::create(source);
	ASSERT_TRUE(copy);
	EXPECT_EQ(copy->getNumLayers(), 2);
	EXPECT_TRUE(copy->isArray());
	EXPECT_EQ(std::memcmp(copy->getPixels(), source.getPixels(), source.getLayerSize() * 2), 0);
	source.set2DF(0, 0, Image::PixelF{9.0f, 9.0f, 9.0f, 9.0f}, 1);
	EXPECT_NE(copy->get2DF(0, 0, 1).r, 9.0f) << "the copy is its own";

	Image assigned(1, 1);
	assigned.assignFrom(source);
	EXPECT_EQ(assigned.getFormat(), Image::FORMAT_RGBA16F);
	EXPECT_EQ(assigned.get2DF(0, 0, 1).r, 9.0f);
	assigned.assignFrom(assigned);
	EXPECT_EQ(assigned.get2DF(0, 0, 1).r, 9.0f) << "assigning itself changes nothing";

	assigned.clear();
	EXPECT_TRUE(assigned.isEmpty());
	EXPECT_EQ(assigned.getNumLayers(), 1);
	EXPECT_FALSE(assigned.isArray());
	EXPECT_EQ(assigned.getFormat(), Image::FORMAT_RGBA16F);
	EXPECT_EQ(assigned.getPixels(0), nullptr);

	// resize keeps the format and makes one 2D layer.
	ASSERT_TRUE(source.resize(2, 2));
	EXPECT_EQ(source.getFormat(), Image::FORMAT_RGBA16F);
	EXPECT_EQ(source.getNumLayers(), 1);
	EXPECT_FALSE(source.isArray());
}

// Every format to every other one, on every layer: each channel the new format has is the old value
// held by the new format (missing ones 0, alpha 1), each channel it lacks reads as 0 (alpha 1).
TEST(ImageFormats, EveryFormatConvertsToEveryOther)
{
	for (int from : FORMATS)
		for (int to : FORMATS)
		{
			SCOPED_TRACE(nameOf(from) + " to " + nameOf(to));
			const Image source = patterned(from, 4, 3, 2);
			Image image = source;
			ASSERT_TRUE(image.convertToFormat(to));
			ASSERT_EQ(image.getFormat(), to);
			ASSERT_EQ(image.getWidth(), 4);
			ASSERT_EQ(image.getNumLayers(), 2);
			EXPECT_TRUE(image.isArray());
			const int from_channels = Image::getNumChannels(from);
			const int to_channels = Image::getNumChannels(to);
			for (int layer = 0; layer < 2; ++layer)
				for (int y = 0; y < 3; ++y)
					for (int x = 0; x < 4; ++x)
					{
						const Image::PixelF before = source.get2DF(x, y, layer);
						const Image::PixelF after = image.get2DF(x, y, layer);
						for (int c = 0; c < 4; ++c)
						{
							const float fallback = c == 3 ? 1.0f : 0.0f;
							const float held = c < from_channels ? channelOf(before, c) : fallback;
							const float expected = c < to_channels ? quantized(to, c, held) : fallback;
							EXPECT_NEAR(channelOf(after, c), expected, 1e-6f)
								<< "layer " << layer << " at " << x << ", " << y << " channel " << c;
						}
					}
		}
	Image image(2, 2, Image::FORMAT_R32F);
	for (int unknown : {-1, 4, 9, 20})
		EXPECT_FALSE(image.convertToFormat(unknown));
	EXPECT_EQ(image.getFormat(), Image::FORMAT_R32F);
}

TEST(ImageFormats, ConversionsKeepTheValuesTheirFormatsShare)
{
	struct Row
	{
		const char *what;
		int from;
		Image::PixelF value;
		int to;
		Image::PixelF expected;
		float tolerance;
	};
	const Row rows[] = {
		{"8-bit to float", Image::FORMAT_RGBA8, {51 / 255.f, 102 / 255.f, 153 / 255.f, 204 / 255.f}, Image::FORMAT_R32F,
			{0.2f, 0.0f, 0.0f, 1.0f}, 1e-7f},
		{"8-bit to half", Image::FORMAT_RGBA8, {51 / 255.f, 102 / 255.f, 153 / 255.f, 204 / 255.f},
			Image::FORMAT_RGBA16F, {0.2f, 0.4f, 0.6f, 0.8f}, 3e-4f},
		{"8-bit to RGB10A2", Image::FORMAT_RGBA8, {51 / 255.f, 102 / 255.f, 153 / 255.f, 204 / 255.f},
			Image::FORMAT_RGB10A2, {205 / 1023.f, 409 / 1023.f, 614 / 1023.f, 2 / 3.f}, 1e-7f},
		{"RGB10A2 to 8-bit", Image::FORMAT_RGB10A2, {1.0f, 512 / 1023.f, 0.0f, 1.0f}, Image::FORMAT_RGBA8,
			{1.0f, 128 / 255.f, 0.0f, 1.0f}, 1e-7f},
		{"float above 1 to 8-bit", Image::FORMAT_R32F, {1.5f, 0, 0, 1}, Image::FORMAT_R8, {1.0f, 0, 0, 1}, 0.0f},
		{"float below 0 to 8-bit", Image::FORMAT_R32F, {-0.5f, 0, 0, 1}, Image::FORMAT_R8, {0.0f, 0, 0, 1}, 0.0f},
		{"float one half to 8-bit", Image::FORMAT_R32F, {0.5f, 0, 0, 1}, Image::FORMAT_R8, {128 / 255.f, 0, 0, 1}, 0.0f},
		{"float past a half's range", Image::FORMAT_R32F, {70000.0f, 0, 0, 1}, Image::FORMAT_RGBA16F,
			{65504.0f, 0, 0, 1}, 0.0f},
		{"negative float to half", Image::FORMAT_R32F, {-70000.0f, 0, 0, 1}, Image::FORMAT_RGB16F,
			{-65504.0f, 0, 0, 1}, 0.0f},
		{"depth stays a float", Image::FORMAT_R32F, {1234.5678f, 0, 0, 1}, Image::FORMAT_R32F, {1234.5678f, 0, 0, 1}, 0.0f},
		{"half to float", Image::FORMAT_RGB16F, {0.333251953125f, 2.0f, -3.0f, 1}, Image::FORMAT_R32F,
			{0.333251953125f, 0, 0, 1}, 0.0f},
		{"half to 8-bit", Image::FORMAT_RGBA16F, {0.25f, 0.5f, 0.75f, 1.0f}, Image::FORMAT_RGB8,
			{64 / 255.f, 128 / 255.f, 191 / 255.f, 1.0f}, 1e-7f},
		{"two channels to half", Image::FORMAT_RG8, {10 / 255.f, 20 / 255.f, 0, 1}, Image::FORMAT_RGBA16F,
			{10 / 255.f, 20 / 255.f, 0.0f, 1.0f}, 2e-5f},
		{"grey to RGB10A2", Image::FORMAT_R8, {1.0f, 0, 0, 1}, Image::FORMAT_RGB10A2, {1.0f, 0.0f, 0.0f, 1.0f}, 0.0f},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.what);
		Image image(1, 1, row.from);
		image.set2DF(0, 0, row.value);
		ASSERT_TRUE(image.convertToFormat(row.to));
		const Image::PixelF p = image.get2DF(0, 0);
		EXPECT_NEAR(p.r, row.expected.r, row.tolerance);
		EXPECT_NEAR(p.g, row.expected.g, row.tolerance);
		EXPECT_NEAR(p.b, row.expected.b, row.tolerance);
		EXPECT_NEAR(p.a, row.expected.a, row.tolerance);
	}
	// Every 8-bit value comes back exactly through the wider formats.
	for (int wider : {Image::FORMAT_R32F, Image::FORMAT_RGB16F, Image::FORMAT_RGBA16F, Image::FORMAT_RGB10A2})
	{
		SCOPED_TRACE(nameOf(wider));
		Image image(256, 1, Image::FORMAT_R8);
		for (int v = 0; v < 256; ++v)
			image.getPixels()[v] = static_cast<uint8_t>(v);
		ASSERT_TRUE(image.convertToFormat(wider));
		ASSERT_TRUE(image.convertToFormat(Image::FORMAT_R8));
		for (int v = 0; v < 256; ++v)
			ASSERT_EQ(image.getPixels()[v], v);
	}
	// A NaN is no colour: 8-bit gets 0.
	Image image(1, 1, Image::FORMAT_R32F);
	image.set2DF(0, 0, Image::PixelF{std::numeric_limits<float>::quiet_NaN(), 0, 0, 1});
	EXPECT_EQ(image.get2D(0, 0).r, 0);
	ASSERT_TRUE(image.convertToFormat(Image::FORMAT_RGBA8));
	EXPECT_EQ(image.getPixel(0, 0), Image::pack(0, 0, 0, 255));
}

TEST(ImageFormats, HalvesConvertExactly)
{
	using Orvanta::Half::fromFloat;
	using Orvanta::Half::toFloat;
	EXPECT_EQ(fromFloat(0.0f), 0x0000);
	EXPECT_EQ(fromFloat(-0.0f), 0x8000);
	EXPECT_EQ(fromFloat(1.0f), 0x3c00);
	EXPECT_EQ(fromFloat(-2.0f), 0xc000);
	EXPECT_EQ(fromFloat(65504.0f), 0x7bff);
	EXPECT_EQ(fromFloat(65519.0f), 0x7bff) << "rounds down below the halfway point";
	EXPECT_EQ(fromFloat(65520.0f), 0x7c00) << "rounds up to infinity";
	EXPECT_EQ(fromFloat(std::ldexp(1.0f, -24)), 0x0001) << "the smallest subnormal";
	EXPECT_EQ(fromFloat(std::ldexp(1.0f, -25)), 0x0000) << "a tie rounds to even";
	EXPECT_EQ(fromFloat(std::ldexp(3.0f, -25)), 0x0002);
	EXPECT_EQ(fromFloat(1.0f + std::ldexp(1.0f, -11)), 0x3c00) << "a tie rounds to even";
	EXPECT_EQ(fromFloat(1.0f + std::ldexp(3.0f, -11)), 0x3c02);
	EXPECT_EQ(fromFloat(std::numeric_limits<float>::infinity()), 0x7c00);
	EXPECT_TRUE(std::isnan(toFloat(fromFloat(std::numeric_limits<float>::quiet_NaN()))));
	for (uint32_t bits = 0; bits < 0x10000; ++bits)
	{
		const uint16_t half = static_cast<uint16_t>(bits);
		if ((half & 0x7c00) == 0x7c00 && (half & 0x3ff))
			continue; // NaNs
		ASSERT_EQ(fromFloat(toFloat(half)), half) << std::hex << bits;
	}
	EXPECT_EQ(toFloat(0x0001), std::ldexp(1.0f, -24));
	EXPECT_EQ(toFloat(0x3555), 0.333251953125f);
}

TEST(ImageFormats, IntegerReadsAndWritesFollowTheStoredValues)
{
	Image depth(1, 1, Image::FORMAT_R32F);
	depth.set2DF(0, 0, Image::PixelF{2.7f, 0, 0, 1});
	EXPECT_EQ(depth.get2D(0, 0).r, 2);
	EXPECT_EQ(depth.get2D(0, 0).a, 255) << "a channel the format lacks";
	depth.set2DF(0, 0, Image::PixelF{-2.7f, 0, 0, 1});
	EXPECT_EQ(depth.get2D(0, 0).r, -2);
	EXPECT_EQ(depth.getPixel(0, 0), Image::pack(0, 0, 0, 255)) << "packed channels are clamped";
	depth.set2DF(0, 0, Image::PixelF{1e20f, 0, 0, 1});
	EXPECT_EQ(depth.get2D(0, 0).r, INT_MAX);

	Image packed(1, 1, Image::FORMAT_RGB10A2);
	packed.set2DF(0, 0, Image::PixelF{1.0f, 0.5f, 0.0f, 1.0f / 3.0f});
	const Image::Pixel p = packed.get2D(0, 0);
	EXPECT_EQ(p.r, 1023);
	EXPECT_EQ(p.g, 512);
	EXPECT_EQ(p.b, 0);
	EXPECT_EQ(p.a, 1);
	uint32_t word = 0;
	std::memcpy(&word, packed.getPixels(), 4);
	EXPECT_EQ(word, 1023u | (512u << 10) | (1u << 30)) << "red in the low bits";

	// setPixel and fill store what get2D gives back, in every format.
	for (int format : FORMATS)
	{
		SCOPED_TRACE(nameOf(format));
		Image image;
		ASSERT_TRUE(image.create2DArray(2, 2, 2, format));
		image.fill(Image::pack(1, 2, 3, 3));
		image.setPixel(1, 1, Image::pack(10, 20, 30, 2));
		const int channels = Image::getNumChannels(format);
		const Image::Pixel filled = image.get2D(0, 0);
		EXPECT_EQ(filled.r, 1);
		EXPECT_EQ(filled.g, channels > 1 ? 2 : 0);
		EXPECT_EQ(filled.b, channels > 2 ? 3 : 0);
		EXPECT_EQ(filled.a, channels > 3 ? 3 : 255);
		const Image::Pixel set = image.get2D(1, 1);
		EXPECT_EQ(set.r, 10);
		EXPECT_EQ(set.g, channels > 1 ? 20 : 0);
		EXPECT_EQ(set.a, channels > 3 ? 2 : 255);
		EXPECT_EQ(std::memcmp(image.getPixels(1), image.getPixels(0), image.getPixelSize(format)), 0)
			<< "fill reaches every layer";
	}
}

TEST(ImageFormats, CopyIsCutToBothPicturesAndConverts)
{
	struct Row
	{
		const char *what;
		int x, y, source_x, source_y, width, height;
		bool copied;
		// The target's 4x4 cells afterwards, row by row: ".." untouched, else the source cell's column
		// and row; the untouched cells at the end are left out.
		const char *cells;
	};
	const Row rows[] = {
		{"inside", 1, 1, 0, 0, 2, 2, true, "..........0010....0111"},
		{"the whole source at the corner", 0, 0, 0, 0, 3, 3, true, "001020..011121..021222"},
		{"cut at the target's right and bottom", 2, 2, 0, 0, 3, 3, true, "....................0010....0111"},
		{"a negative target corner", -1, -2, 0, 0, 3, 3, true, "1222"},
		{"a negative source corner", 0, 0, -1, -1, 3, 3, true, "..........0010....0111"},
		{"from inside the source", 0, 0, 1, 2, 5, 5, true, "1222"},
		{"nothing overlaps", 4, 0, 0, 0, 2, 2, false, ""},
		{"the source left behind", 0, 0, 3, 0, 2, 2, false, ""},
		{"no width", 0, 0, 0, 0, 0, 2, false, ""},
		{"far outside", INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX, false, ""},
	};
	// The source's cell (x, y) holds red x/10 and green y/10, alpha 1.
	Image source(3, 3, Image::FORMAT_RGBA8);
	for (int y = 0; y < 3; ++y)
		for (int x = 0; x < 3; ++x)
			source.setPixel(x, y, Image::pack(10 + x, 20 + y, 0, 255));
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.what);
		// The target is a float picture: the copy converts as it goes.
		Image target(4, 4, Image::FORMAT_RGBA16F);
		target.fill(Image::pack(0, 0, 0, 0));
		EXPECT_EQ(target.copy(source, row.x, row.y, row.source_x, row.source_y, row.width, row.height), row.copied);
		std::string cells;
		for (int y = 0; y < 4; ++y)
			for (int x = 0; x < 4; ++x)
			{
				const Image::PixelF p = target.get2DF(x, y);
				if (p.a == 0.0f)
					cells += "..";
				else
				{
					cells += static_cast<char>('0' + static_cast<int>(std::lround(p.r * 255.0f)) - 10);
					cells += static_cast<char>('0' + static_cast<int>(std::lround(p.g * 255.0f)) - 20);
				}
			}
		// Trailing untouched cells need not be spelt out.
		std::string expected = row.cells;
		expected.resize(32, '.');
		EXPECT_EQ(cells, expected);
	}
	Image empty;
	Image target(2, 2);
	EXPECT_FALSE(target.copy(empty, 0, 0, 0, 0, 2, 2));
	EXPECT_FALSE(empty.copy(source, 0, 0, 0, 0, 2, 2));
}

TEST(ImageFormats, CopyIntoALayerTakesOnlyThatLayer)
{
	Image array;
	ASSERT_TRUE(array.create2DArray(3, 2, 3, Image::FORMAT_R32F));
	Image layer(3, 2, Image::FORMAT_RGBA8);
	layer.fill(Image::pack(51, 0, 0, 255));
	ASSERT_TRUE(array.copy(layer, 1));
	for (int l = 0; l < 3; ++l)
		for (int y = 0; y < 2; ++y)
			for (int x = 0; x < 3; ++x)
				EXPECT_NEAR(array.get2DF(x, y, l).r, l == 1 ? 0.2f : 0.0f, 1e-7f) << l;
	Image wrong_size(2, 2, Image::FORMAT_R32F);
	EXPECT_FALSE(array.copy(wrong_size, 0));
	EXPECT_FALSE(array.copy(layer, 3));
	EXPECT_FALSE(array.copy(layer, -1));
	Image flat(3, 2, Image::FORMAT_R32F);
	EXPECT_FALSE(flat.copy(layer, 0)) << "a 2D picture has no layers to copy into";
}

TEST(ImageFormats, FlipYTurnsEveryLayer)
{
	for (int format : {Image::FORMAT_RGBA8, Image::FORMAT_RGB16F, Image::FORMAT_R8})
	{
		SCOPED_TRACE(nameOf(format));
		Image image = patterned(format, 3, 5, 3);
		const Image before = image;
		image.flipY();
		for (int l = 0; l < 3; ++l)
			for (int y = 0; y < 5; ++y)
				EXPECT_EQ(std::memcmp(image.getPixels(l) + size_t(y) * size_t(image.getStride()),
							  before.getPixels(l) + size_t(4 - y) * size_t(image.getStride()), size_t(image.getStride())),
					0)
					<< "layer " << l << " row " << y;
		image.flipY();
		EXPECT_EQ(std::memcmp(image.getPixels(), before.getPixels(), before.getLayerSize() * 3), 0);
	}
	Image empty;
	empty.flipY();
	EXPECT_TRUE(empty.isEmpty());
}

TEST(ImageFormats, GreyConvertsToColourAsAPicture)
{
	Image grey(2, 1, Image::FORMAT_RG8);
	grey.getPixels()[0] = 77;
	grey.getPixels()[1] = 9;
	grey.getPixels()[2] = 200;
	grey.getPixels()[3] = 99;
	Image picture = grey;
	ASSERT_TRUE(picture.convertGreyToFormat(Image::FORMAT_RGBA8));
	EXPECT_EQ(picture.getPixel(0, 0), Image::pack(77, 77, 77, 9));
	EXPECT_EQ(picture.getPixel(1, 0), Image::pack(200, 200, 200, 99));
	Image data = grey;
	ASSERT_TRUE(data.convertToFormat(Image::FORMAT_RGBA8));
	EXPECT_EQ(data.getPixel(0, 0), Image::pack(77, 9, 0, 255)) << "as data, the channels keep their places";
	Image half = grey;
	ASSERT_TRUE(half.convertGreyToFormat(Image::FORMAT_RGB16F));
	EXPECT_NEAR(half.get2DF(1, 0).b, 200 / 255.0f, 1e-3f);
	Image one = grey;
	ASSERT_TRUE(one.convertGreyToFormat(Image::FORMAT_R8));
	EXPECT_EQ(one.getPixels()[1], 200) << "fewer than three channels convert as data";
}

// Pool threads convert and save their own pictures at once.
TEST(ImageFormats, ConversionsRunOnManyThreadsAtOnce)
{
	std::vector<std::thread> threads;
	std::vector<int> good(8, 0);
	for (int t = 0; t < 8; ++t)
		threads.emplace_back([t, &good] {
			const int format = FORMATS[t];
			for (int round = 0; round < 20; ++round)
			{
				Image image = patterned(format, 32, 16, 2);
				const Image before = image;
				if (!image.convertToFormat(Image::FORMAT_R32F) || !image.convertToFormat(format))
					return;
				if (format != Image::FORMAT_R32F && Image::getNumChannels(format) > 1)
					continue; // the other channels are dropped on the way
				if (std::memcmp(image.getPixels(), before.getPixels(), before.getLayerSize() * 2) != 0)
					return;
			}
			good[size_t(t)] = 1;
		});
	for (std::thread &thread : threads)
		thread.join();
	for (int t = 0; t < 8; ++t)
		EXPECT_EQ(good[size_t(t)], 1) << nameOf(FORMATS[t]);
}
