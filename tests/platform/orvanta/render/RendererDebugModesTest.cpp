#include "RenderFixtures.h"

#include <Orvanta/Image.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Renderer.h>

#include <gtest/gtest.h>

#include <memory>

using Orvanta::Image;
using Orvanta::Renderer;
using Orvanta::RenderItem;
using Orvanta::RenderSettings;
using Orvanta::Math::dvec3;

namespace
{

const uint32_t RED = Image::pack(200, 0, 0);
const uint32_t BLUE = Image::pack(0, 0, 255);
const uint32_t GREEN = Image::pack(0, 255, 0);
const uint32_t FULL_RED = Image::pack(255, 0, 0);
const uint32_t WHITE = Image::pack(255, 255, 255);

// A 1 x 1 square at height 0 with UVs over the whole texture: each triangle has half a world unit
// and half a UV unit of area, so its density is the square root of the texel scale.
RenderItem texturedSquare(double texel_scale, bool with_uvs = true)
{
	auto mesh = std::make_shared<Orvanta::Mesh>();
	const std::string uvs = with_uvs ? R"(, "uvs": [0,0, 1,0, 1,1, 0,1])" : "";
	EXPECT_TRUE(mesh->parse(
		R"({"vertices": [-0.5,-0.5,0, 0.5,-0.5,0, 0.5,0.5,0, -0.5,0.5,0], "indices": [0,1,2, 0,2,3])" + uvs + "}",
		"square.mesh"));
	RenderItem item;
	item.mesh = mesh;
	item.colors.append(WHITE);
	item.texel_scales.append(texel_scale);
	item.id = 1;
	return item;
}

uint32_t centrePixel(const RenderItem &item, const RenderSettings &settings, const dvec3 &from)
{
	Image image(32, 32);
	Renderer::render(cameraAt(from), {item}, image, settings);
	return image.getPixel(16, 16);
}

} // namespace

TEST(RendererDebugModesTest, BakedSkyScalesTheAmbientLight)
{
	// Grazing light: the face seen is lit by the ambient share (0.25) alone.
	RenderSettings settings;
	settings.light_direction = dvec3(0, 0, -1);
	RenderItem item = cubeItem(1, RED, dvec3());
	const dvec3 eye(-3, 0, 0);
	EXPECT_EQ(centrePixel(item, settings, eye), Image::pack(50, 0, 0));

	item.sky_visibility = std::make_shared<Orvanta::Vector<float>>(Orvanta::Vector<float>{
		0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
	EXPECT_EQ(centrePixel(item, settings, eye), Image::pack(25, 0, 0));

	// Values baked for another mesh (another vertex count) are not applied.
	item.sky_visibility = std::make_shared<Orvanta::Vector<float>>(Orvanta::Vector<float>{0.0f, 0.0f});
	EXPECT_EQ(centrePixel(item, settings, eye), Image::pack(50, 0, 0));
}

TEST(RendererDebugModesTest, LightMeterRampsTheReadingAgainstTheMaximum)
{
	// A white face lit straight on reads the meter's full scale.
	struct Row
	{
		double max;
		uint32_t expected;
	};
	const Row rows[] = {
		{10000.0, FULL_RED}, // at the maximum
		{20000.0, GREEN},    // half way
		{40000.0, Image::pack(0, 255, 255)},
		{5000.0, WHITE},     // above it
		{0.0, WHITE},        // no range at all
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.max);
		RenderSettings settings;
		settings.debug_mode = Renderer::DEBUG_MODE_LIGHT_METER;
		settings.light_meter_max = row.max;
		settings.light_direction = dvec3(1, 0, 0);
		RenderItem item = cubeItem(1, WHITE, dvec3());
		item.highlighted = true; // a selection does not tint a measurement
		EXPECT_EQ(centrePixel(item, settings, dvec3(-3, 0, 0)), row.expected);
	}
}

TEST(RendererDebugModesTest, TexelDensityAgainstEachModesReference)
{
	struct Row
	{
		int mode;
		double texel_scale;
		bool with_uvs;
		uint32_t expected;
	};
	const Row rows[] = {
		{Renderer::DEBUG_MODE_TEXEL_DENSITY, 256.0 * 256.0, true, GREEN},            // at the reference
		{Renderer::DEBUG_MODE_TEXEL_DENSITY, 1024.0 * 1024.0, true, FULL_RED},       // four times
		{Renderer::DEBUG_MODE_TEXEL_DENSITY, 16.0 * 16.0, true, BLUE},               // far below
		{Renderer::DEBUG_MODE_TEXEL_DENSITY_CLOSE, 256.0 * 256.0, true, BLUE},       // a quarter of 1024
		{Renderer::DEBUG_MODE_TEXEL_DENSITY_CLOSE, 1024.0 * 1024.0, true, GREEN},
		{Renderer::DEBUG_MODE_TEXEL_DENSITY, 0.0, true, Renderer::NO_TEXEL_DENSITY_COLOR},    // no texture
		{Renderer::DEBUG_MODE_TEXEL_DENSITY, 65536.0, false, Renderer::NO_TEXEL_DENSITY_COLOR}, // no UVs
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(testing::Message() << row.mode << " " << row.texel_scale << " " << row.with_uvs);
		RenderSettings settings;
		settings.debug_mode = row.mode;
		EXPECT_EQ(centrePixel(texturedSquare(row.texel_scale, row.with_uvs), settings, dvec3(0.01, 0, 3)),
			row.expected);
	}
}

TEST(RendererDebugModesTest, RampStops)
{
	EXPECT_EQ(Renderer::rampColor(0.0), BLUE);
	EXPECT_EQ(Renderer::rampColor(-3.0), BLUE);
	EXPECT_EQ(Renderer::rampColor(0.75), Image::pack(255, 255, 0));
	EXPECT_EQ(Renderer::rampColor(1.0), FULL_RED);
	EXPECT_EQ(Renderer::rampColor(1.01), WHITE);
	EXPECT_EQ(Renderer::rampColor(std::nan("")), BLUE);
	EXPECT_DOUBLE_EQ(Renderer::texelDensityToRamp(512.0, Renderer::DEBUG_MODE_TEXEL_DENSITY), 0.75);
	EXPECT_DOUBLE_EQ(Renderer::texelDensityToRamp(512.0, 0), 0.0);
	EXPECT_DOUBLE_EQ(Renderer::getTexelDensityReference(Renderer::DEBUG_MODE_LIGHT_METER), 0.0);
}
