#include <Orvanta/Image.h>
#include <Orvanta/Texture.h>

#include <gtest/gtest.h>

#include <vector>

using Orvanta::Image;
using Orvanta::Ptr;
using Orvanta::Texture;

namespace
{

Ptr<Texture> made(int width, int height, int format, int flags = 0)
{
	Ptr<Texture> texture = Texture::create();
	EXPECT_TRUE(texture->create2D(width, height, format, flags));
	return texture;
}

} // namespace

TEST(TextureTarget, Create2DAcceptsTheEngineSizesAndFormatsOnly)
{
	struct Case
	{
		int width;
		int height;
		int format;
		bool ok;
		int image_format;
	};
	const Case cases[] = {
		{1, 1, Texture::FORMAT_RGBA8, true, Image::FORMAT_RGBA8},
		{3, 2, Texture::FORMAT_R8, true, Image::FORMAT_R8},
		{3, 2, Texture::FORMAT_RGBA16F, true, Image::FORMAT_RGBA16F},
		{3, 2, Texture::FORMAT_R32F, true, Image::FORMAT_R32F},
		{Texture::MAX_SIZE, 1, Texture::FORMAT_R8, true, Image::FORMAT_R8},
		{1, Texture::MAX_SIZE, Texture::FORMAT_R8, true, Image::FORMAT_R8},
		{0, 4, Texture::FORMAT_RGBA8, false, -1},
		{4, 0, Texture::FORMAT_RGBA8, false, -1},
		{-3, 4, Texture::FORMAT_RGBA8, false, -1},
		{Texture::MAX_SIZE + 1, 1, Texture::FORMAT_R8, false, -1},
		{1, Texture::MAX_SIZE + 1, Texture::FORMAT_R8, false, -1},
		// Image formats that are no texture format.
		{4, 4, 1, false, -1},
		{4, 4, 8, false, -1},
		{4, 4, 99, false, -1},
		{4, 4, -1, false, -1},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " format " << c.format);
		// A failure must not keep what the texture held before.
		Ptr<Texture> texture = made(2, 2, Texture::FORMAT_RGBA8, 7);
		EXPECT_EQ(texture->create2D(c.width, c.height, c.format, 512), c.ok);
		if (!c.ok)
		{
			EXPECT_TRUE(texture->isEmpty());
			EXPECT_EQ(texture->getWidth(), 0);
			continue;
		}
		EXPECT_EQ(texture->getWidth(), c.width);
		EXPECT_EQ(texture->getHeight(), c.height);
		EXPECT_EQ(texture->getFormat(), c.format);
		EXPECT_EQ(texture->getFlags(), 512);
		EXPECT_EQ(texture->getImage().getFormat(), c.image_format);
		EXPECT_EQ(Texture::getImageFormat(c.format), c.image_format);
		EXPECT_EQ(texture->getNumMipmaps(), 1);
	}
}

TEST(TextureTarget, Create2DStartsAtZero)
{
	Ptr<Texture> texture = made(3, 2, Texture::FORMAT_RGBA8);
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < 3; ++x)
			EXPECT_EQ(texture->getImage().getPixel(x, y), 0u);
}

TEST(TextureTarget, CreateFromImageKeepsItsPixelsInTheNearestTextureFormat)
{
	Ptr<Image> grey = std::make_shared<Image>(2, 1, Image::FORMAT_R8);
	grey->setPixel(0, 0, 0x11000000);
	grey->setPixel(1, 0, 0x22000000);
	Ptr<Texture> texture = Texture::create();
	ASSERT_TRUE(texture->create(grey, 0x400000));
	EXPECT_EQ(texture->getFormat(), Texture::FORMAT_R8);
	EXPECT_EQ(texture->getFlags(), 0x400000);
	EXPECT_EQ(texture->getImage().get2D(1, 0).r, 0x22);

	Ptr<Image> rgb = std::make_shared<Image>(1, 1, Image::FORMAT_RGB8);
	rgb->setPixel(0, 0, 0x102030ff);
	ASSERT_TRUE(texture->create(rgb, 0));
	EXPECT_EQ(texture->getFormat(), Texture::FORMAT_RGBA8);
	EXPECT_EQ(texture->getImage().getPixel(0, 0), 0x102030ffu);

	EXPECT_FALSE(texture->create(nullptr, 0));
	EXPECT_TRUE(texture->isEmpty());
	EXPECT_FALSE(texture->create(std::make_shared<Image>(), 0));
}

TEST(TextureTarget, CreateFromFloatImage)
{
	Ptr<Image> depth = std::make_shared<Image>();
	ASSERT_TRUE(depth->create2D(2, 1, Image::FORMAT_R32F));
	Image::PixelF value;
	value.r = -2.5f;
	depth->set2DF(1, 0, value);
	Ptr<Texture> texture = Texture::create();
	ASSERT_TRUE(texture->create(depth, 0));
	EXPECT_EQ(texture->getFormat(), Texture::FORMAT_R32F);
	EXPECT_FLOAT_EQ(texture->getImage().get2DF(1, 0).r, -2.5f);
}

TEST(TextureTarget, MipChainHalvesByBoxDownToOnePixel)
{
	struct Case
	{
		int width;
		int height;
		std::vector<std::pair<int, int>> levels;
	};
	const Case cases[] = {
		{4, 4, {{4, 4}, {2, 2}, {1, 1}}},
		{5, 3, {{5, 3}, {2, 1}, {1, 1}}},
		{8, 1, {{8, 1}, {4, 1}, {2, 1}, {1, 1}}},
		{1, 1, {{1, 1}}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
		Ptr<Texture> texture = made(c.width, c.height, Texture::FORMAT_RGBA8);
		ASSERT_TRUE(texture->createMipmaps());
		ASSERT_EQ(texture->getNumMipmaps(), static_cast<int>(c.levels.size()));
		for (int level = 0; level < texture->getNumMipmaps(); ++level)
		{
			EXPECT_EQ(texture->getMipmap(level).getWidth(), c.levels[static_cast<size_t>(level)].first);
			EXPECT_EQ(texture->getMipmap(level).getHeight(), c.levels[static_cast<size_t>(level)].second);
		}
	}
}

TEST(TextureTarget, MipLevelsAverageTwoByTwo)
{
	Ptr<Texture> texture = made(4, 2, Texture::FORMAT_RGBA8);
	Image &image = texture->getImage();
	// Left block: four different texels; right block: one white texel among black ones.
	image.setPixel(0, 0, Image::pack(0, 10, 100, 255));
	image.setPixel(1, 0, Image::pack(4, 20, 100, 255));
	image.setPixel(0, 1, Image::pack(8, 30, 200, 0));
	image.setPixel(1, 1, Image::pack(12, 41, 200, 0));
	image.setPixel(3, 1, Image::pack(255, 255, 255, 255));
	ASSERT_TRUE(texture->createMipmaps());
	const Image &half = texture->getMipmap(1);
	EXPECT_EQ(half.getPixel(0, 0), Image::pack(6, 25, 150, 128));
	EXPECT_EQ(half.getPixel(1, 0), Image::pack(64, 64, 64, 64));
	// The level below averages the level above, not level 0 again.
	EXPECT_EQ(texture->getMipmap(2).getPixel(0, 0), Image::pack(35, 45, 107, 96));
	// Level 0 is what it was.
	EXPECT_EQ(texture->getImage().getPixel(3, 1), 0xffffffffu);
}

TEST(TextureTarget, FloatMipLevelsAverageAsFloats)
{
	Ptr<Texture> texture = made(2, 2, Texture::FORMAT_R32F);
	const float values[4] = {0.1f, 0.2f, 1000.0f, -0.5f};
	for (int i = 0; i < 4; ++i)
	{
		Image::PixelF p;
		p.r = values[i];
		texture->getImage().set2DF(i % 2, i / 2, p);
	}
	ASSERT_TRUE(texture->createMipmaps());
	EXPECT_FLOAT_EQ(texture->getMipmap(1).get2DF(0, 0).r, (0.1f + 0.2f + 1000.0f - 0.5f) / 4.0f);
	EXPECT_EQ(texture->getMipmap(1).getFormat(), Image::FORMAT_R32F);
}

TEST(TextureTarget, FillWritesEveryTexelInEveryFormat)
{
	struct Case
	{
		int format;
		Orvanta::Math::vec4 color;
	};
	// Texel sizes of 1, 4, 8 and 4 bytes; odd sides, so the last copy is a part of what is filled.
	const Case cases[] = {
		{Texture::FORMAT_R8, Orvanta::Math::vec4(0.2f, 0.0f, 0.0f, 1.0f)},
		{Texture::FORMAT_RGBA8, Orvanta::Math::vec4(0.2f, 0.4f, 0.6f, 0.8f)},
		{Texture::FORMAT_RGBA16F, Orvanta::Math::vec4(0.5f, -2.0f, 4.0f, 0.25f)},
		{Texture::FORMAT_R32F, Orvanta::Math::vec4(1000.5f, 0.0f, 0.0f, 1.0f)},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.format);
		Ptr<Texture> texture = made(37, 5, c.format);
		texture->getImage().set2DF(36, 4, Image::PixelF{9.0f, 9.0f, 9.0f, 9.0f});
		ASSERT_TRUE(texture->fill(c.color));
		const Image &image = texture->getImage();
		const Image::PixelF first = image.get2DF(0, 0);
		EXPECT_FLOAT_EQ(first.r, c.color.x);
		for (int y = 0; y < 5; ++y)
			for (int x = 0; x < 37; ++x)
			{
				const Image::PixelF p = image.get2DF(x, y);
				ASSERT_TRUE(p.r == first.r && p.g == first.g && p.b == first.b && p.a == first.a)
					<< "texel " << x << ", " << y;
			}
	}
}

TEST(TextureTarget, MissingLevelsAndEmptyTexturesFailSafely)
{
	Ptr<Texture> texture = Texture::create();
	EXPECT_TRUE(texture->isEmpty());
	EXPECT_FALSE(texture->createMipmaps());
	EXPECT_TRUE(texture->getMipmap(3).isEmpty());
	EXPECT_TRUE(texture->getMipmap(-1).isEmpty());
	EXPECT_FALSE(texture->fill(Orvanta::Math::vec4(1, 1, 1, 1)));
	EXPECT_FALSE(texture->copyFrom(nullptr));
}

TEST(TextureTarget, SwapExchangesPixelsSizesFormatsAndMips)
{
	Ptr<Texture> a = made(4, 2, Texture::FORMAT_RGBA8, 1);
	a->getImage().setPixel(3, 1, 0x11223344);
	ASSERT_TRUE(a->createMipmaps());
	Ptr<Texture> b = made(1, 3, Texture::FORMAT_R8, 2);
	b->getImage().setPixel(0, 2, 0x99000000);

	a->swap(b);
	EXPECT_EQ(a->getWidth(), 1);
	EXPECT_EQ(a->getHeight(), 3);
	EXPECT_EQ(a->getFormat(), Texture::FORMAT_R8);
	EXPECT_EQ(a->getFlags(), 2);
	EXPECT_EQ(a->getNumMipmaps(), 1);
	EXPECT_EQ(a->getImage().get2D(0, 2).r, 0x99);
	EXPECT_EQ(b->getWidth(), 4);
	EXPECT_EQ(b->getFormat(), Texture::FORMAT_RGBA8);
	EXPECT_EQ(b->getFlags(), 1);
	EXPECT_EQ(b->getNumMipmaps(), 3);
	EXPECT_EQ(b->getImage().getPixel(3, 1), 0x11223344u);

	// With itself or nothing: unchanged.
	a->swap(a);
	a->swap(nullptr);
	EXPECT_EQ(a->getWidth(), 1);
}

TEST(TextureTarget, ClearMakesItEmpty)
{
	Ptr<Texture> texture = made(2, 2, Texture::FORMAT_RGBA8, 5);
	ASSERT_TRUE(texture->createMipmaps());
	texture->clear();
	EXPECT_TRUE(texture->isEmpty());
	EXPECT_EQ(texture->getFlags(), 0);
	EXPECT_EQ(texture->getNumMipmaps(), 1);
}

TEST(TextureTarget, RecordingTargetsKeepTheirImageFormat)
{
	// The record-and-resolve half: a target made by image format reads that format back.
	Ptr<Texture> texture = Texture::create2D(2, 2, Image::FORMAT_RGB8);
	ASSERT_TRUE(texture);
	EXPECT_EQ(texture->getFormat(), Image::FORMAT_RGB8);
	texture->record([](Image &target) {
		target.setPixel(1, 1, 0x405060ff);
		return true;
	});
	Image out;
	ASSERT_TRUE(texture->resolve(out));
	EXPECT_EQ(out.getPixel(1, 1), 0x405060ffu);
}
