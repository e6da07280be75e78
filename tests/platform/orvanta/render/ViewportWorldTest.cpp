#include "../LogCapture.h"
#include "RenderFixtures.h"
#include "SceneNodesFixture.h"

#include <Orvanta/Materials.h>
#include <Orvanta/Render.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/Texture.h>
#include <Orvanta/Viewport.h>
#include <Orvanta/World.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using Orvanta::Camera;
using Orvanta::Image;
using Orvanta::Node;
using Orvanta::Ptr;
using Orvanta::Texture;
using Orvanta::Viewport;
using Orvanta::Math::dvec3;

namespace
{

const int WIDTH = 64;
const int HEIGHT = 48;

// The picture as the editor's scene viewport shows the loaded world: its own RenderScene, default
// settings, opaque background.
Image editorView(const Camera &camera, int format)
{
	Orvanta::RenderScene scene;
	scene.update();
	Orvanta::Materials::flushShadersCompiling();
	scene.refreshColors();
	Image image(WIDTH, HEIGHT, format);
	Orvanta::Renderer::render(camera, scene.getItems(), image, Orvanta::RenderSettings());
	return image;
}

int countAlpha(const Image &image, float alpha)
{
	int count = 0;
	for (int y = 0; y < image.getHeight(); ++y)
		for (int x = 0; x < image.getWidth(); ++x)
			count += image.get2DF(x, y).a == alpha;
	return count;
}

// The texture holds the expected picture at width x height, byte for byte.
void expectSamePicture(const Texture &texture, const Texture &expected, int width, int height)
{
	ASSERT_EQ(texture.getFormat(), expected.getFormat());
	const Image &got = texture.getImage();
	const Image &want = expected.getImage();
	ASSERT_EQ(got.getWidth(), width);
	ASSERT_EQ(got.getHeight(), height);
	ASSERT_EQ(got.getLayerSize(), want.getLayerSize());
	EXPECT_EQ(std::memcmp(got.getPixels(), want.getPixels(), want.getLayerSize()), 0);
}

} // namespace

class ViewportWorldTest : public SceneNodesFixture
{
protected:
	void SetUp() override
	{
		SceneNodesFixture::SetUp();
		camera = Camera::create();
		*camera = cameraAt(dvec3(2.0, -3.0, 2.0));
		texture = Texture::create();
	}

	Ptr<Camera> camera;
	Ptr<Texture> texture;
	const uint32_t background = Orvanta::RenderSettings().background;
};

// Every pixel the editor's view draws is in the texture as drawn and opaque; every other one is the
// background, fully transparent.
TEST_F(ViewportWorldTest, TheWorldIsDrawnAsTheEditorShowsItOverATransparentBackground)
{
	const std::string material = folder.write("red.mat", R"({"parameters": {"albedo_color": [1, 0.2, 0.1, 1]}})")
									 .toStdString();
	addObject(Node::OBJECT_MESH_STATIC, 1)->setMaterialPaths({Orvanta::String(material.c_str())});
	addObject(Node::OBJECT_MESH_STATIC, 2, dvec3(1.5, 0.0, 0.0))->setEnabled(false);

	const Ptr<Viewport> viewport = Viewport::create();
	viewport->renderTexture2D(camera, texture, WIDTH, HEIGHT, 0);
	ASSERT_EQ(texture->getFormat(), Texture::FORMAT_RGBA8);
	const Image &image = texture->getImage();
	ASSERT_EQ(image.getWidth(), WIDTH);
	ASSERT_EQ(image.getHeight(), HEIGHT);
	const Image expected = editorView(*camera, Image::FORMAT_RGBA8);
	int drawn = 0;
	for (int y = 0; y < HEIGHT; ++y)
		for (int x = 0; x < WIDTH; ++x)
		{
			const uint32_t shown = expected.getPixel(x, y);
			if (shown == background)
				ASSERT_EQ(image.getPixel(x, y), background & 0xffffff00u) << x << ", " << y;
			else
			{
				ASSERT_EQ(image.getPixel(x, y), shown) << x << ", " << y;
				++drawn;
			}
		}
	EXPECT_GT(drawn, 100);
	// The material was prepared before the render: the cube is red, not the grey of one on its way.
	const Image::Pixel centre = image.get2D(WIDTH / 2, HEIGHT / 2);
	EXPECT_EQ(centre.a, 255);
	EXPECT_GT(centre.r, 3 * centre.g);
	EXPECT_EQ(viewport->getNumRenders(), 1);
}

TEST_F(ViewportWorldTest, HdrGivesAHalfFloatTextureOfTheSameColours)
{
	addObject(Node::OBJECT_MESH_STATIC, 1);
	const Ptr<Viewport> viewport = Viewport::create();
	viewport->renderTexture2D(camera, texture, WIDTH, HEIGHT, 1);
	ASSERT_EQ(texture->getFormat(), Texture::FORMAT_RGBA16F);
	const Image &image = texture->getImage();
	ASSERT_EQ(image.getFormat(), Image::FORMAT_RGBA16F);
	const Image expected = editorView(*camera, Image::FORMAT_RGBA16F);
	const Image drawn = editorView(*camera, Image::FORMAT_RGBA8);
	for (int y = 0; y < HEIGHT; ++y)
		for (int x = 0; x < WIDTH; ++x)
		{
			const Image::PixelF want = expected.get2DF(x, y);
			const Image::PixelF got = image.get2DF(x, y);
			ASSERT_EQ(got.r, want.r) << x << ", " << y;
			ASSERT_EQ(got.g, want.g);
			ASSERT_EQ(got.b, want.b);
			ASSERT_EQ(got.a, drawn.getPixel(x, y) == background ? 0.0f : 1.0f) << x << ", " << y;
		}
	EXPECT_GT(countAlpha(image, 1.0f), 100);
}

// A render draws the world as it is now: a node added or removed since the last one counts.
TEST_F(ViewportWorldTest, EachRenderReadsTheWorldAgain)
{
	const Ptr<Viewport> viewport = Viewport::create();
	viewport->renderTexture2D(camera, texture, WIDTH, HEIGHT, 0);
	EXPECT_EQ(countAlpha(texture->getImage(), 1.0f), 0);
	addObject(Node::OBJECT_MESH_STATIC, 1);
	viewport->renderTexture2D(camera, texture, WIDTH, HEIGHT, 0);
	const int one = countAlpha(texture->getImage(), 1.0f);
	EXPECT_GT(one, 100);
	addObject(Node::OBJECT_MESH_STATIC, 2, dvec3(0.0, 0.0, 1.2));
	viewport->renderTexture2D(camera, texture, WIDTH, HEIGHT, 0);
	EXPECT_GT(countAlpha(texture->getImage(), 1.0f), one);
	EXPECT_EQ(viewport->getNumRenders(), 3);
}

TEST_F(ViewportWorldTest, WithoutAWorldTheTextureIsTransparent)
{
	Orvanta::World::unload();
	for (int hdr : {0, 1})
	{
		SCOPED_TRACE(hdr);
		const Ptr<Viewport> viewport = Viewport::create();
		viewport->renderTexture2D(camera, texture, 20, 10, hdr);
		const Image &image = texture->getImage();
		ASSERT_EQ(image.getWidth(), 20);
		ASSERT_EQ(image.getHeight(), 10);
		EXPECT_EQ(countAlpha(image, 0.0f), 200);
		EXPECT_EQ(viewport->getNumRenders(), 1);
	}
}

// The caller reads the texture back whatever happened: a render that cannot be made leaves it empty
// rather than holding an older frame.
TEST_F(ViewportWorldTest, BadInputLeavesTheTextureEmptyAndSaysWhy)
{
	addObject(Node::OBJECT_MESH_STATIC, 1);
	const Ptr<Viewport> viewport = Viewport::create();
	struct Row
	{
		int width;
		int height;
		const char *error;
	};
	const Row rows[] = {
		{0, 10, "Viewport: can't render at 0 x 10\n"},
		{10, 0, "Viewport: can't render at 10 x 0\n"},
		{-4, -4, "Viewport: can't render at -4 x -4\n"},
		{Texture::MAX_SIZE + 1, 1, "Viewport: can't render at 16385 x 1\n"},
		{1, Texture::MAX_SIZE + 1, "Viewport: can't render at 1 x 16385\n"},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.error);
		ASSERT_TRUE(texture->create2D(8, 8, Texture::FORMAT_RGBA8, 0));
		LogCapture log;
		viewport->renderTexture2D(camera, texture, row.width, row.height, 0);
		EXPECT_TRUE(texture->isEmpty());
		EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, row.error));
	}
	ASSERT_TRUE(texture->create2D(8, 8, Texture::FORMAT_RGBA8, 0));
	LogCapture log;
	viewport->renderTexture2D(nullptr, texture, 8, 8, 0);
	EXPECT_TRUE(texture->isEmpty());
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Viewport: can't render without a camera\n"));
	viewport->renderTexture2D(camera, nullptr, 8, 8, 0);
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Viewport: can't render into a null texture\n"));
	EXPECT_EQ(viewport->getNumRenders(), 0);

	// The size largest on each side is allowed; the read-back of an empty texture is an empty picture.
	bool called = false;
	Orvanta::Render::transferTextureToImage(
		[&called](const Ptr<Image> &image) {
			called = true;
			EXPECT_TRUE(image->isEmpty());
		},
		texture);
	EXPECT_TRUE(called);
	viewport->renderTexture2D(camera, texture, Texture::MAX_SIZE, 2, 0);
	EXPECT_EQ(texture->getWidth(), Texture::MAX_SIZE);
	EXPECT_EQ(viewport->getNumRenders(), 1);
}

// A render started and finished later gives the picture a render at once gives, byte for byte,
// however the camera moves and whatever nodes come while the rows are filled; the texture takes it
// only at the finish.
TEST_F(ViewportWorldTest, AStartedRenderIsTheRenderOfItsStartAndTheTextureGetsItAtTheFinish)
{
	addObject(Node::OBJECT_MESH_STATIC, 1);
	struct Row
	{
		int width;
		int height;
		int hdr;
	};
	const Row rows[] = {{WIDTH, HEIGHT, 0}, {WIDTH, HEIGHT, 1}, {1, 1, 0}, {301, 97, 0}, {97, 301, 1}};
	const Camera start = *camera;
	for (const Row &row : rows)
	{
		SCOPED_TRACE(std::to_string(row.width) + " x " + std::to_string(row.height) + " hdr " + std::to_string(row.hdr));
		*camera = start;
		const Ptr<Viewport> viewport = Viewport::create();
		const Ptr<Texture> expected = Texture::create();
		viewport->renderTexture2D(camera, expected, row.width, row.height, row.hdr);
		ASSERT_FALSE(expected->isEmpty());

		ASSERT_TRUE(texture->create2D(3, 2, Texture::FORMAT_RGBA8, 0));
		ASSERT_TRUE(viewport->startRenderTexture2D(camera, texture, row.width, row.height, row.hdr));
		EXPECT_TRUE(viewport->isRendering());
		*camera = cameraAt(dvec3(-6.0, 4.0, 1.0));
		EXPECT_EQ(texture->getWidth(), 3) << "the texture keeps its picture until the finish";
		viewport->finishRender();
		EXPECT_FALSE(viewport->isRendering());
		expectSamePicture(*texture, *expected, row.width, row.height);
		EXPECT_EQ(viewport->getNumRenders(), 2);
	}

	*camera = start;
	const Ptr<Viewport> viewport = Viewport::create();
	viewport->renderTexture2D(camera, texture, WIDTH, HEIGHT, 0);
	const int one = countAlpha(texture->getImage(), 1.0f);
	ASSERT_TRUE(viewport->startRenderTexture2D(camera, texture, WIDTH, HEIGHT, 0));
	addObject(Node::OBJECT_MESH_STATIC, 2, dvec3(0.0, 0.0, 1.2));
	viewport->finishRender();
	EXPECT_EQ(countAlpha(texture->getImage(), 1.0f), one) << "the world as it was at the start";
	ASSERT_TRUE(viewport->startRenderTexture2D(camera, texture, WIDTH, HEIGHT, 0));
	viewport->finishRender();
	EXPECT_GT(countAlpha(texture->getImage(), 1.0f), one);
}

// Renders one after another on one viewport draw into the picture the texture held before: each is
// still the picture of a fresh render, byte for byte, with nothing of the texture's past (mipmaps,
// flags, a recorded drawing) handed on; a picture taken out of the texture, as a frame's save takes
// it, is never drawn into again.
TEST_F(ViewportWorldTest, RendersOneAfterAnotherNeverTouchAPictureTakenOutOfTheTexture)
{
	addObject(Node::OBJECT_MESH_STATIC, 1);
	struct Row
	{
		int width;
		int height;
		int hdr;
		dvec3 position;
		// The caller takes the finished picture out of the texture (swap into a texture of its own).
		bool take;
		// Before the start the caller remakes the texture at the render's size with flags, mipmaps
		// and a recorded drawing.
		bool dress;
	};
	const Row rows[] = {
		{WIDTH, HEIGHT, 0, dvec3(2.0, -3.0, 2.0), false, false},
		{WIDTH, HEIGHT, 0, dvec3(-6.0, 4.0, 1.0), false, false},
		{WIDTH, HEIGHT, 0, dvec3(3.0, 3.0, 3.0), true, false},
		{WIDTH, HEIGHT, 0, dvec3(2.0, -3.0, 2.0), false, false},
		{WIDTH, HEIGHT, 0, dvec3(-2.0, -5.0, 1.5), true, false},
		{WIDTH, HEIGHT, 0, dvec3(4.0, 1.0, 2.0), false, true},
		{WIDTH, HEIGHT, 0, dvec3(2.0, -3.0, 2.0), false, false},
		{WIDTH, HEIGHT, 1, dvec3(-6.0, 4.0, 1.0), false, false},
		{WIDTH, HEIGHT, 1, dvec3(2.0, -3.0, 2.0), true, false},
		{WIDTH, HEIGHT, 0, dvec3(3.0, 3.0, 3.0), false, false},
		{31, 17, 0, dvec3(2.0, -3.0, 2.0), false, false},
		{WIDTH, HEIGHT, 0, dvec3(-6.0, 4.0, 1.0), true, false},
	};
	struct Taken
	{
		Ptr<Texture> texture;
		std::vector<uint8_t> bytes;
	};
	std::vector<Taken> taken;
	auto checkTaken = [&taken] {
		for (size_t i = 0; i < taken.size(); ++i)
		{
			const Image &image = taken[i].texture->getImage();
			ASSERT_EQ(image.getLayerSize(), taken[i].bytes.size()) << "taken picture " << i;
			EXPECT_EQ(std::memcmp(image.getPixels(), taken[i].bytes.data(), taken[i].bytes.size()), 0)
				<< "taken picture " << i << " was drawn into";
		}
	};

	const Ptr<Viewport> viewport = Viewport::create();
	for (size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i)
	{
		const Row &row = rows[i];
		SCOPED_TRACE("render " + std::to_string(i));
		*camera = cameraAt(row.position);
		const Ptr<Texture> expected = Texture::create();
		Viewport::create()->renderTexture2D(camera, expected, row.width, row.height, row.hdr);
		ASSERT_FALSE(expected->isEmpty());
		if (row.dress)
		{
			ASSERT_TRUE(texture->create2D(row.width, row.height, Texture::FORMAT_RGBA8, 1));
			ASSERT_TRUE(texture->createMipmaps());
			texture->record([](Image &target) {
				target.fill(Image::pack(255, 255, 255));
				return true;
			});
		}

		ASSERT_TRUE(viewport->startRenderTexture2D(camera, texture, row.width, row.height, row.hdr));
		*camera = cameraAt(dvec3(-1.0, 7.0, 4.0));
		viewport->finishRender();
		expectSamePicture(*texture, *expected, row.width, row.height);
		EXPECT_EQ(texture->getFlags(), 0);
		EXPECT_EQ(texture->getNumMipmaps(), 1);
		EXPECT_FALSE(texture->hasPendingDrawing());
		if (row.take)
		{
			Taken picture{Texture::create(), {}};
			picture.texture->swap(texture);
			const Image &image = picture.texture->getImage();
			picture.bytes.assign(image.getPixels(), image.getPixels() + image.getLayerSize());
			taken.push_back(std::move(picture));
			EXPECT_TRUE(texture->isEmpty());
		}
		checkTaken();
	}

	// Freed buffers are made again: the next render is the same picture.
	viewport->releaseWorldBuffers();
	*camera = cameraAt(dvec3(2.0, -3.0, 2.0));
	const Ptr<Texture> expected = Texture::create();
	Viewport::create()->renderTexture2D(camera, expected, WIDTH, HEIGHT, 0);
	viewport->renderTexture2D(camera, texture, WIDTH, HEIGHT, 0);
	expectSamePicture(*texture, *expected, WIDTH, HEIGHT);
	checkTaken();
}

// A start that cannot render says why as the render at once does, leaves the texture empty and
// nothing on its way; a render at once finishes a started one first.
TEST_F(ViewportWorldTest, AStartWithBadInputStartsNothingAndARenderAtOnceEndsAStartedOne)
{
	const Ptr<Viewport> viewport = Viewport::create();
	ASSERT_TRUE(texture->create2D(8, 8, Texture::FORMAT_RGBA8, 0));
	{
		LogCapture log;
		EXPECT_FALSE(viewport->startRenderTexture2D(camera, texture, 0, 10, 0));
		EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Viewport: can't render at 0 x 10\n"));
	}
	EXPECT_TRUE(texture->isEmpty());
	EXPECT_FALSE(viewport->isRendering());
	ASSERT_TRUE(texture->create2D(8, 8, Texture::FORMAT_RGBA8, 0));
	{
		LogCapture log;
		EXPECT_FALSE(viewport->startRenderTexture2D(nullptr, texture, 8, 8, 0));
		EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Viewport: can't render without a camera\n"));
		EXPECT_FALSE(viewport->startRenderTexture2D(camera, nullptr, 8, 8, 0));
		EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Viewport: can't render into a null texture\n"));
	}
	EXPECT_TRUE(texture->isEmpty());
	EXPECT_FALSE(viewport->isRendering());
	EXPECT_EQ(viewport->getNumRenders(), 0);

	const Ptr<Texture> other = Texture::create();
	ASSERT_TRUE(viewport->startRenderTexture2D(camera, texture, 20, 10, 0));
	viewport->renderTexture2D(camera, other, 6, 4, 0);
	EXPECT_FALSE(viewport->isRendering());
	EXPECT_EQ(texture->getWidth(), 20);
	EXPECT_EQ(other->getWidth(), 6);
	EXPECT_EQ(viewport->getNumRenders(), 2);
}

TEST_F(ViewportWorldTest, ModeIsTheRenderModeAndSkipFlagsAddAndRemoveBits)
{
	const Ptr<Viewport> viewport = Viewport::create();
	viewport->setMode(Viewport::RENDER_MODE_GBUFFER);
	EXPECT_EQ(viewport->getRenderMode(), Viewport::RENDER_MODE_GBUFFER);
	viewport->setRenderMode(Viewport::RENDER_MODE_NO_POSTPROCESS);
	EXPECT_EQ(viewport->getMode(), Viewport::RENDER_MODE_NO_POSTPROCESS);

	viewport->setSkipFlags(0x1);
	viewport->appendSkipFlags(0x6);
	EXPECT_EQ(viewport->getSkipFlags(), 0x7);
	viewport->appendSkipFlags(0x2);
	EXPECT_EQ(viewport->getSkipFlags(), 0x7);
	viewport->removeSkipFlags(0x3);
	EXPECT_EQ(viewport->getSkipFlags(), 0x4);
	viewport->removeSkipFlags(0x8);
	EXPECT_EQ(viewport->getSkipFlags(), 0x4);
}
