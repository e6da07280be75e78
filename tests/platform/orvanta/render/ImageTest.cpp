#include <Orvanta/Image.h>

#include <gtest/gtest.h>

#include <climits>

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
