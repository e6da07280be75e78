#include "RenderFixtures.h"

#include <Orvanta/Image.h>
#include <Orvanta/Material.h>
#include <Orvanta/Renderer.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using Orvanta::Camera;
using Orvanta::Image;
using Orvanta::Material;
using Orvanta::Mesh;
using Orvanta::Ptr;
using Orvanta::Renderer;
using Orvanta::RenderItem;
using Orvanta::RenderSettings;
using Orvanta::Vector;
using Orvanta::Math::dvec3;

namespace
{

const uint32_t BACKGROUND = Image::pack(10, 20, 30);

// A two-triangle quad from its four corners (top left, top right, bottom right, bottom left) with
// UVs from (0, 0) at the top left to (extent, extent) at the bottom right; without UVs when extent is 0.
Ptr<const Mesh> quad(const dvec3 corners[4], double extent)
{
	std::ostringstream json;
	json << "{\"vertices\": [";
	for (int i = 0; i < 4; ++i)
		json << (i ? ", " : "") << corners[i].x << ", " << corners[i].y << ", " << corners[i].z;
	json << "], \"indices\": [0, 1, 2, 0, 2, 3]";
	if (extent > 0.0)
		json << ", \"uvs\": [0, 0, " << extent << ", 0, " << extent << ", " << extent << ", 0, " << extent << "]";
	json << "}";
	auto mesh = std::make_shared<Mesh>();
	Orvanta::String error;
	EXPECT_TRUE(mesh->parse(json.str(), "quad.mesh", &error)) << error.get();
	return mesh;
}

// Filling the whole 64 x 64 view of a camera at (-1, 0, 0) looking along +x with a 90 degree fov.
Ptr<const Mesh> facingQuad(double extent)
{
	const dvec3 corners[4] = {{0, 1, 1}, {0, -1, 1}, {0, -1, -1}, {0, 1, -1}};
	return quad(corners, extent);
}

Camera facingCamera()
{
	return cameraAt(dvec3(-1, 0, 0), 90.0);
}

RenderSettings straightLight()
{
	RenderSettings settings;
	settings.light_direction = dvec3(1, 0, 0);
	settings.background = BACKGROUND;
	settings.threads = 1;
	return settings;
}

// A side x side checker of one-texel cells; texel (x, y) is light when x + y is even.
Image checker(int side, uint32_t light, uint32_t dark, int format = Image::FORMAT_RGBA8)
{
	Image image(side, side);
	for (int y = 0; y < side; ++y)
		for (int x = 0; x < side; ++x)
			image.setPixel(x, y, (x + y) % 2 == 0 ? light : dark);
	image.convertToFormat(format);
	return image;
}

Ptr<const RenderItem::Mips> mipsOf(Image image)
{
	return std::make_shared<RenderItem::Mips>(Material::buildMips(std::move(image)));
}

RenderItem texturedItem(const Ptr<const Mesh> &mesh, uint32_t color, const Ptr<const RenderItem::Mips> &texture)
{
	RenderItem item;
	item.mesh = mesh;
	item.colors.append(color);
	item.textures.append(texture);
	return item;
}

Image draw(const Camera &camera, const RenderItem &item, const RenderSettings &settings = straightLight(),
	int side = 64)
{
	Image image(side, side);
	Renderer::render(camera, {item}, image, settings);
	return image;
}

} // namespace

TEST(RendererTextureTest, AQuadSeenStraightOnShowsTheTexelsWhereTheyBelong)
{
	const uint32_t light = Image::pack(200, 220, 240);
	const uint32_t dark = Image::pack(20, 40, 60);
	struct Row
	{
		const char *name;
		double extent;      // UVs across the quad
		uint32_t color;     // the surface's colour
		int format;         // of the texture
		bool highlighted;
		uint32_t on_light;  // expected where a light texel shows
	};
	const Row rows[] = {
		{"white surface", 1.0, 0xffffffff, Image::FORMAT_RGBA8, false, light},
		{"repeated twice", 2.0, 0xffffffff, Image::FORMAT_RGBA8, false, light},
		{"tinted", 1.0, Image::pack(255, 128, 0), Image::FORMAT_RGBA8, false, Image::pack(200, 110, 0)},
		{"RGB texture", 1.0, 0xffffffff, Image::FORMAT_RGB8, false, light},
		// Half way to the highlight colour, as a flat surface is.
		{"highlighted", 1.0, 0xffffffff, Image::FORMAT_RGBA8, true, Image::pack(228, 190, 140)},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		RenderItem item = texturedItem(facingQuad(row.extent), row.color, mipsOf(checker(4, light, dark, row.format)));
		item.highlighted = row.highlighted;
		RenderSettings settings = straightLight();
		settings.highlight = Image::pack(255, 160, 40);
		const Image image = draw(facingCamera(), item, settings);
		// 4 texels over 64 pixels, repeated `extent` times: cells of 16 / extent pixels.
		const int cell = static_cast<int>(16 / row.extent);
		for (int y = cell / 2; y < 64; y += cell)
			for (int x = cell / 2; x < 64; x += cell)
			{
				const bool is_light = ((x / cell) + (y / cell)) % 2 == 0;
				if (is_light)
					ASSERT_EQ(image.getPixel(x, y), row.on_light) << x << "," << y;
				else
					ASSERT_NE(image.getPixel(x, y), row.on_light) << x << "," << y;
			}
	}
}

TEST(RendererTextureTest, ARecedingQuadKeepsItsMiddleWhereThePerspectivePutsIt)
{
	// A floor from x = 1 to x = 21; v runs along it, so its texture's halves meet at x = 11.
	const dvec3 corners[4] = {{21, -4, 0}, {21, 4, 0}, {1, 4, 0}, {1, -4, 0}};
	Image halves(1, 2);
	halves.setPixel(0, 0, Image::pack(255, 255, 255));
	halves.setPixel(0, 1, Image::pack(0, 0, 0));
	// v = 0 at the far edge (the first two corners): the far half is white, the near half black.
	const RenderItem item = texturedItem(quad(corners, 1.0), 0xffffffff, mipsOf(halves));
	Camera camera;
	camera.position = dvec3(0, 0, 4);
	camera.fov = 60.0;
	camera.lookAt(dvec3(10, 0, 0));
	RenderSettings settings = straightLight();
	settings.light_direction = dvec3(0, 0, -1);
	settings.ambient = 1.0;
	const Image image = draw(camera, item, settings, 128);

	auto rowOf = [&camera](double floor_x) {
		double x = 0.0;
		double y = 0.0;
		EXPECT_TRUE(camera.project(dvec3(floor_x, 0, 0), 128, 128, x, y));
		return y;
	};
	const double beyond = rowOf(14.0);
	const double before = rowOf(8.0);
	// Interpolating v along the screen would move the line down to about half way between the
	// quad's edges, past both rows looked at.
	ASSERT_GT((rowOf(1.0) + rowOf(21.0)) / 2, before + 10.0);
	ASSERT_GT(rowOf(11.0) - beyond, 3.0);
	ASSERT_GT(before - rowOf(11.0), 3.0);
	for (int column : {60, 64, 68})
	{
		SCOPED_TRACE(column);
		EXPECT_EQ(image.getPixel(column, static_cast<int>(beyond)), Image::pack(255, 255, 255));
		EXPECT_EQ(image.getPixel(column, static_cast<int>(before)), Image::pack(0, 0, 0));
	}
}

TEST(RendererTextureTest, AFarAwayTextureIsSampledFromTheMipThatFits)
{
	// Texels of one pixel each in a 64 x 64 checker seen over 8 x 8 pixels: every level from 1 on
	// is grey, while level 0 would alias to black and white.
	const dvec3 corners[4] = {{0, 1, 1}, {0, -1, 1}, {0, -1, -1}, {0, 1, -1}};
	const RenderItem item =
		texturedItem(quad(corners, 1.0), 0xffffffff, mipsOf(checker(64, 0xffffffff, Image::pack(0, 0, 0))));
	const Image image = draw(cameraAt(dvec3(-8, 0, 0), 90.0), item);
	for (int y = 29; y < 35; ++y)
		for (int x = 29; x < 35; ++x)
		{
			const int red = Image::red(image.getPixel(x, y));
			ASSERT_GE(red, 120) << x << "," << y;
			ASSERT_LE(red, 135) << x << "," << y;
		}
}

TEST(RendererTextureTest, WithoutAUsableTextureTheSurfaceDrawsAsBefore)
{
	const uint32_t color = Image::pack(200, 100, 50);
	RenderItem plain;
	plain.mesh = facingQuad(1.0);
	plain.colors.append(color);
	const Image expected = draw(facingCamera(), plain);
	ASSERT_EQ(expected.getPixel(32, 32), color);

	struct Row
	{
		const char *name;
		RenderItem item;
	};
	const Ptr<const RenderItem::Mips> texture = mipsOf(checker(4, 0xffffffff, 0x000000ff));
	RenderItem without_uvs = texturedItem(facingQuad(0.0), color, texture);
	RenderItem null_texture = texturedItem(facingQuad(1.0), color, nullptr);
	RenderItem no_mips = texturedItem(facingQuad(1.0), color, std::make_shared<RenderItem::Mips>());
	// Debug views show what they measure, never the texture.
	const Row rows[] = {
		{"mesh without UVs", without_uvs},
		{"null texture", null_texture},
		{"no mip levels", no_mips},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		const Image image = draw(facingCamera(), row.item);
		for (int y = 0; y < 64; ++y)
			for (int x = 0; x < 64; ++x)
				ASSERT_EQ(image.getPixel(x, y), expected.getPixel(x, y)) << x << "," << y;
	}

	RenderSettings meter = straightLight();
	meter.debug_mode = Renderer::DEBUG_MODE_LIGHT_METER;
	EXPECT_EQ(draw(facingCamera(), texturedItem(facingQuad(1.0), color, texture), meter).getPixel(32, 32),
		draw(facingCamera(), plain, meter).getPixel(32, 32));
}

TEST(RendererTextureTest, APictureOfAnotherFormatIsDrawnAndConvertedNotOverrun)
{
	const RenderItem item =
		texturedItem(facingQuad(1.0), 0xffffffff, mipsOf(checker(4, Image::pack(200, 150, 100), 0x000000ff)));
	const Image rgba = draw(facingCamera(), item);
	for (int format : {Image::FORMAT_R8, Image::FORMAT_RGB8})
	{
		SCOPED_TRACE(format);
		Image image(64, 64, format);
		Renderer::render(facingCamera(), {item}, image, straightLight());
		ASSERT_EQ(image.getFormat(), format);
		ASSERT_EQ(image.getWidth(), 64);
		Image expected = rgba;
		expected.convertToFormat(format);
		for (int y = 0; y < 64; ++y)
			for (int x = 0; x < 64; ++x)
				ASSERT_EQ(image.getPixel(x, y), expected.getPixel(x, y)) << x << "," << y;
	}
}
