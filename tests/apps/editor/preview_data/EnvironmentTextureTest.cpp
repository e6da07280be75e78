#include "EnvironmentTexture.h"
#include "TempFolder.h"

#include <Orvanta/Image.h>

#include <gtest/gtest.h>

#include <algorithm>

TEST(EnvironmentTextureTest, ASkyOverGroundWhoseMeanIsASoftNeutralGrey)
{
	TempFolder folder;
	const QString path = folder.file(QStringLiteral("editor2/textures/editor_environment.texture"));
	QString error;
	ASSERT_TRUE(writeEnvironmentTexture(path, &error)) << qPrintable(error);

	// Read back as the engine reads it.
	Orvanta::Image image;
	Orvanta::String load_error;
	ASSERT_TRUE(image.load(path.toUtf8().constData(), &load_error)) << load_error.get();
	ASSERT_EQ(image.getWidth(), 64);
	ASSERT_EQ(image.getHeight(), 32);

	const Orvanta::Image::Pixel top = image.get2D(10, 0);
	const Orvanta::Image::Pixel bottom = image.get2D(10, 31);
	// A light blue-grey sky: lighter than the ground, blue above red.
	EXPECT_GT(top.b, top.r);
	EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b + 150);
	// A brown-grey ground: red above blue.
	EXPECT_GT(bottom.r, bottom.b);
	EXPECT_EQ(top.a, 255);
	// Rows are even, and darken steadily from top to bottom.
	for (int y = 0; y < 32; ++y)
	{
		EXPECT_EQ(image.getPixel(0, y), image.getPixel(63, y)) << y;
		if (y > 0)
		{
			EXPECT_LE(image.get2D(0, y).g, image.get2D(0, y - 1).g) << y;
		}
	}

	double mean[3] = {0, 0, 0};
	for (int y = 0; y < 32; ++y)
		for (int x = 0; x < 64; ++x)
		{
			const Orvanta::Image::Pixel p = image.get2D(x, y);
			mean[0] += p.r / 2048.0;
			mean[1] += p.g / 2048.0;
			mean[2] += p.b / 2048.0;
		}
	for (double channel : mean)
		EXPECT_NEAR(channel, 138.0, 12.0);
	EXPECT_LT(*std::max_element(mean, mean + 3) - *std::min_element(mean, mean + 3), 10.0);
}
