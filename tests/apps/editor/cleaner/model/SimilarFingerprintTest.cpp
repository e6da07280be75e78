#include "cleaner/model/SimilarFingerprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace
{

using Orvanta::Image;
using cleaner::Fingerprint;

Orvanta::Ptr<Image> randomImage(int width, int height, int format, unsigned seed)
{
	auto image = std::make_shared<Image>(width, height, format);
	std::mt19937 random(seed);
	const size_t bytes = static_cast<size_t>(image->getStride()) * static_cast<size_t>(height);
	for (size_t i = 0; i < bytes; ++i)
		image->getPixels()[i] = static_cast<uint8_t>(random() & 0xff);
	return image;
}

// Where block i of n starts along a side: cut into blocks of span pixels, or stretched over the grid
// when the side is shorter than it.
int blockStart(int i, int size, int n, int span)
{
	return size >= n ? i * span : i * size / n;
}

// The grid read pixel by pixel through get2D, block by block, straight from its definition.
Fingerprint definitionOf(const Image &image, int n)
{
	Fingerprint f;
	for (auto &plane : f.planes)
		plane.resize(n * n);
	const int h = image.getHeight(0);
	const int w = image.getWidth(0);
	const int bh = std::max(h / n, 1);
	const int bw = std::max(w / n, 1);
	for (int r = 0; r < n; ++r)
	{
		const int y0 = blockStart(r, h, n, bh), y1 = std::min(h, y0 + bh);
		for (int c = 0; c < n; ++c)
		{
			const int x0 = blockStart(c, w, n, bw), x1 = std::min(w, x0 + bw);
			const int count = std::max(x1 - x0, 0) * std::max(y1 - y0, 0);
			if (count == 0)
				continue;
			int sum[3] = {0, 0, 0};
			for (int y = y0; y < y1; ++y)
				for (int x = x0; x < x1; ++x)
				{
					const Image::Pixel p = image.get2D(x, y);
					sum[0] += p.r;
					sum[1] += p.g;
					sum[2] += p.b;
				}
			for (int p = 0; p < 3; ++p)
				f.planes[p][r * n + c] = static_cast<unsigned char>(sum[p] / count);
		}
	}
	return f;
}

Fingerprint uniform(int n, unsigned char r, unsigned char g, unsigned char b)
{
	Fingerprint f;
	const unsigned char values[3] = {r, g, b};
	for (int p = 0; p < 3; ++p)
	{
		f.planes[p].resize(n * n);
		for (auto &byte : f.planes[p])
			byte = values[p];
	}
	return f;
}

TEST(SimilarFingerprint, GridsEqualTheirDefinition)
{
	struct Case
	{
		const char *name;
		int width, height, format, n;
	};
	const Case cases[] = {
		{"one pixel per block", 32, 32, Image::FORMAT_RGB8, 32},
		{"picture smaller than the grid", 10, 10, Image::FORMAT_RGBA8, 32},
		{"rows and columns left over", 70, 45, Image::FORMAT_RGBA8, 32},
		{"wide and flat", 300, 3, Image::FORMAT_RGB8, 8},
		{"tall and thin", 2, 257, Image::FORMAT_RGBA8, 16},
		{"one block", 17, 9, Image::FORMAT_RGB8, 1},
		{"red only", 64, 40, Image::FORMAT_R8, 32},
		{"red and green", 33, 65, Image::FORMAT_RG8, 32},
		{"grid larger than both sides", 5, 3, Image::FORMAT_RGBA8, 64},
	};
	for (const Case &c : cases)
	{
		auto image = randomImage(c.width, c.height, c.format, static_cast<unsigned>(c.width * 131 + c.height));
		const Fingerprint expected = definitionOf(*image, c.n);
		Fingerprint actual;
		cleaner::fingerprint(actual, image, c.n);
		for (int p = 0; p < 3; ++p)
			EXPECT_EQ(actual.planes[p], expected.planes[p]) << c.name << ", plane " << p;
		EXPECT_EQ(image->getFormat(), c.format) << c.name << ": the four formats are read as they are";
	}
}

TEST(SimilarFingerprint, Edges)
{
	// 10 x 10 with a grid of 32: the picture is stretched over every block, none is left 0.
	auto small = std::make_shared<Image>(10, 10, Image::FORMAT_RGB8);
	small->fill(Image::pack(200, 100, 50));
	Fingerprint f;
	cleaner::fingerprint(f, small, 32);
	ASSERT_EQ(f.planes[0].size(), 32 * 32);
	EXPECT_EQ(f.planes[0], uniform(32, 200, 100, 50).planes[0]);
	EXPECT_EQ(f.planes[2], uniform(32, 200, 100, 50).planes[2]);

	// The same picture at two sizes below the grid gives one fingerprint: only its content counts.
	auto checker = [](int side) {
		auto image = std::make_shared<Image>(side, side, Image::FORMAT_RGB8);
		for (int y = 0; y < side; ++y)
			for (int x = 0; x < side; ++x)
				image->setPixel(x, y, (x * 2 / side + y * 2 / side) % 2 ? Image::pack(255, 255, 255) : Image::pack(0, 0, 0));
		return image;
	};
	Fingerprint of8, of16;
	auto checker8 = checker(8), checker16 = checker(16);
	cleaner::fingerprint(of8, checker8, 32);
	cleaner::fingerprint(of16, checker16, 32);
	EXPECT_DOUBLE_EQ(cleaner::similarity(of8, of16), 100.0);

	// A picture of one channel is read as red only, not turned to RGB.
	auto gray = std::make_shared<Image>(4, 4, Image::FORMAT_R8);
	gray->fill(Image::pack(90, 0, 0));
	cleaner::fingerprint(f, gray, 2);
	EXPECT_EQ(gray->getFormat(), Image::FORMAT_R8);
	EXPECT_EQ(f.planes[0], (Orvanta::Vector<unsigned char>{90, 90, 90, 90}));
	EXPECT_EQ(f.planes[1], (Orvanta::Vector<unsigned char>{0, 0, 0, 0}));

	// Zero size: all zero, of the grid's size, and an earlier content is not kept.
	for (auto size : {std::make_pair(0, 0), std::make_pair(0, 5), std::make_pair(5, 0)})
	{
		auto empty = std::make_shared<Image>(size.first, size.second, Image::FORMAT_RGBA8);
		Fingerprint old = uniform(4, 9, 9, 9);
		cleaner::fingerprint(old, empty, 4);
		EXPECT_EQ(old.planes[0], uniform(4, 0, 0, 0).planes[0]) << size.first << "x" << size.second;
	}

	// A grid below 1 would divide by zero: no fingerprint at all.
	for (int n : {0, -3})
	{
		Fingerprint refused = uniform(2, 1, 2, 3);
		cleaner::fingerprint(refused, small, n);
		EXPECT_FALSE(refused.isValid()) << n;
		EXPECT_TRUE(refused.planes[1].empty() && refused.planes[2].empty()) << n;
	}
}

TEST(SimilarFingerprint, SimilarityOfPairs)
{
	// Two 32 x 32 pictures differing in one pixel's red, 0 against 255.
	auto a = std::make_shared<Image>(32, 32, Image::FORMAT_RGB8);
	auto b = std::make_shared<Image>(32, 32, Image::FORMAT_RGB8);
	b->setPixel(7, 21, Image::pack(255, 0, 0));
	Fingerprint fa, fb;
	cleaner::fingerprint(fa, a, 32);
	cleaner::fingerprint(fb, b, 32);

	Fingerprint greenOff = uniform(4, 10, 10, 10);
	greenOff.planes[1][3] = 40;
	Fingerprint shortGreen = uniform(4, 10, 10, 10);
	shortGreen.planes[1].resize(3);

	struct Case
	{
		const char *name;
		Fingerprint a, b;
		double expected;
	};
	const Case cases[] = {
		{"one pixel of 1024 fully off", fa, fb, 99.90234375},
		{"equal", fa, fa, 100.0},
		{"the worst channel decides", uniform(4, 10, 10, 10), greenOff, (1.0 - 30.0 / (16 * 255)) * 100.0},
		{"black and white", uniform(2, 0, 0, 0), uniform(2, 255, 255, 255), 0.0},
		{"planes of different sizes", uniform(32, 5, 5, 5), uniform(4, 5, 5, 5), 0.0},
		{"the shorter one first", uniform(4, 5, 5, 5), uniform(32, 5, 5, 5), 0.0},
		{"one plane shorter", uniform(4, 10, 10, 10), shortGreen, 0.0},
		{"never fingerprinted", Fingerprint(), uniform(4, 0, 0, 0), 0.0},
		{"both empty", Fingerprint(), Fingerprint(), 0.0},
	};
	for (const Case &c : cases)
		EXPECT_DOUBLE_EQ(cleaner::similarity(c.a, c.b), c.expected) << c.name;
}

// The sample project's four textures (grass, pebbles, stone, a normal map) are 16 x 16, smaller
// than every compared resolution: no two of them may pass the default threshold.
TEST(SimilarFingerprint, SampleTexturesStayApart)
{
	const char *const names[] = {"grass.png", "pebbles.png", "stone.png", "stone_n.png"};
	for (int n : {32, 64, 128, 256})
	{
		Fingerprint prints[4];
		for (int i = 0; i < 4; ++i)
		{
			Orvanta::Ptr<Image> image = Image::create();
			Orvanta::String error;
			ASSERT_TRUE(image->load((std::string(ORVANTA_SAMPLE_DATA) + "/textures/" + names[i]).c_str(), &error))
				<< names[i] << ": " << error.get();
			cleaner::fingerprint(prints[i], image, n);
		}
		for (int i = 0; i < 4; ++i)
			for (int j = i + 1; j < 4; ++j)
				EXPECT_LT(cleaner::similarity(prints[i], prints[j]), 95.0) << names[i] << " and " << names[j] << ", grid " << n;
	}
}

// The early exit must decide as the similarity does, also on the very boundary.
TEST(SimilarFingerprint, IsSimilarAgreesWithSimilarity)
{
	std::mt19937 random(7);
	const double fixedThresholds[] = {0.0, 50.0, 95.0, 99.0, 99.90234375, 100.0, 100.5, -20.0,
		std::numeric_limits<double>::quiet_NaN()};
	for (int round = 0; round < 400; ++round)
	{
		const int n = std::vector<int>{1, 3, 16, 32, 64}[round % 5];
		Fingerprint a = uniform(n, 0, 0, 0);
		for (auto &plane : a.planes)
			for (auto &byte : plane)
				byte = static_cast<unsigned char>(random() & 0xff);
		// b: a with a few changes, so that pairs land on both sides of the thresholds.
		Fingerprint b = a;
		const int changes = static_cast<int>(random() % 40);
		for (int k = 0; k < changes; ++k)
		{
			auto &byte = b.planes[random() % 3][static_cast<int>(random() % static_cast<unsigned>(n * n))];
			byte = static_cast<unsigned char>(std::min(255, std::max(0, byte + static_cast<int>(random() % 121) - 60)));
		}
		const double s = cleaner::similarity(a, b);
		std::vector<double> thresholds(std::begin(fixedThresholds), std::end(fixedThresholds));
		thresholds.push_back(s);
		thresholds.push_back(std::nextafter(s, 200.0));
		thresholds.push_back(std::nextafter(s, -200.0));
		thresholds.push_back(static_cast<double>(random() % 101));
		for (double t : thresholds)
		{
			double value = -1.0;
			const bool similar = cleaner::isSimilar(a, b, t, &value);
			ASSERT_EQ(similar, s >= t) << "round " << round << ", threshold " << t << ", similarity " << s;
			if (similar)
			{
				ASSERT_EQ(value, s) << "round " << round;
			}
		}
	}
	// Fingerprints that cannot be compared are as similar as 0.
	EXPECT_FALSE(cleaner::isSimilar(uniform(4, 1, 1, 1), uniform(8, 1, 1, 1), 95.0));
	EXPECT_FALSE(cleaner::isSimilar(Fingerprint(), Fingerprint(), 0.5));
}

} // namespace
