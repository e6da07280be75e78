#include <zedaraveri/render/ConvertImageFromRender.h>

#include <Orvanta/Render.h>
#include <Orvanta/Texture.h>

#include <gtest/gtest.h>

using Orvanta::Image;
using Orvanta::Ptr;

// A read-back comes bottom row first: converted, it is the texture's picture again, row 0 at the top.
TEST(ConvertImageFromRender, TurnsAReadBackTheRightWayUp)
{
	ASSERT_FALSE(Orvanta::Render::isFlipped());
	for (int format : {Orvanta::Texture::FORMAT_RGBA8, Orvanta::Texture::FORMAT_RGBA16F})
	{
		SCOPED_TRACE(format);
		const Ptr<Orvanta::Texture> texture = Orvanta::Texture::create();
		ASSERT_TRUE(texture->create2D(3, 5, format, 0));
		Image &picture = texture->getImage();
		for (int y = 0; y < 5; ++y)
			for (int x = 0; x < 3; ++x)
				picture.setPixel(x, y, Image::pack(x, y, 7, 1));
		Ptr<Image> read;
		Orvanta::Render::transferTextureToImage([&read](const Ptr<Image> &image) { read = image; }, texture);
		ASSERT_TRUE(read);
		convertImageFromRender(*read);
		ASSERT_EQ(read->getFormat(), picture.getFormat());
		ASSERT_EQ(read->getHeight(), 5);
		for (int y = 0; y < 5; ++y)
			for (int x = 0; x < 3; ++x)
				EXPECT_EQ(read->getPixel(x, y), picture.getPixel(x, y)) << x << ", " << y;
	}

	// An empty picture stays empty; one row stays as it is.
	Image empty;
	convertImageFromRender(empty);
	EXPECT_TRUE(empty.isEmpty());
	Image row(4, 1);
	row.setPixel(2, 0, Image::pack(1, 2, 3, 4));
	convertImageFromRender(row);
	EXPECT_EQ(row.getPixel(2, 0), Image::pack(1, 2, 3, 4));
}
