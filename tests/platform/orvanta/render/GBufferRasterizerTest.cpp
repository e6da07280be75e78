#include "GBufferFixtures.h"
#include "RenderFixtures.h"
#include "render/GBufferRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>

using Orvanta::GBuffer;
using Orvanta::GBufferRasterizer;
using Orvanta::RenderItem;
using Orvanta::Vector;
using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;
using Orvanta::Math::mat4;
using Orvanta::Math::vec4;

namespace
{

using namespace gbuffer_fixtures;

GBufferRasterizer::Lighting unlit()
{
	GBufferRasterizer::Lighting lighting;
	lighting.fill_lit = false;
	return lighting;
}

} // namespace

TEST(GBufferRasterizerTest, AUnitCubeSeenOrthographicallyFillsEveryPlane)
{
	// The cube's top at z = 1 is the picture's top row: rows run top to bottom.
	const Vector<RenderItem> items = {cubeItem(1, 0xff804020, dvec3(0.25, 0, 0.5))};
	GBufferRasterizer rasterizer;
	GBuffer g;
	rasterizer.render(items, frontView(5.0), ortho(1.0f, 0.01f, 10.0f), unlit(), 64, 64, g);
	ASSERT_EQ(g.width, 64);
	ASSERT_EQ(g.height, 64);
	const Extent e = covered(g);
	EXPECT_EQ(e.count, 32 * 32);
	EXPECT_EQ(e.min_x, 24);
	EXPECT_EQ(e.max_x, 55);
	EXPECT_EQ(e.min_y, 0);
	EXPECT_EQ(e.max_y, 31);
	for (int y = 0; y < 64; ++y)
		for (int x = 0; x < 64; ++x)
		{
			const size_t i = g.index(x, y);
			if (!g.coverage[i])
			{
				EXPECT_EQ(g.depth[i], 0.0f);
				EXPECT_EQ(g.albedo[i], vec4());
				continue;
			}
			// The face at y = -0.5 faces the camera 4.5 away.
			EXPECT_NEAR(g.depth[i], 4.5f, 1e-5f);
			EXPECT_NEAR(g.normal[i].z, 1.0f, 1e-6f);
			EXPECT_NEAR(g.normal[i].x, 0.0f, 1e-6f);
			EXPECT_NEAR(g.albedo[i].x, 0xff / 255.0f, 1e-6f);
			EXPECT_NEAR(g.albedo[i].y, 0x80 / 255.0f, 1e-6f);
			EXPECT_NEAR(g.albedo[i].z, 0x40 / 255.0f, 1e-6f);
			EXPECT_NEAR(g.albedo[i].w, 0x20 / 255.0f, 1e-6f);
			EXPECT_EQ(g.shading[i], vec4(0.0f, 1.0f, 0.5f, 0.0f));
			EXPECT_EQ(g.baked_ao[i], 1.0f);
			EXPECT_EQ(g.ssao[i], 1.0f);
			EXPECT_EQ(g.translucence[i], 0.0f);
			EXPECT_EQ(g.lit[i], vec4()); // not asked for
		}
}

TEST(GBufferRasterizerTest, FromACornerEachVisibleFaceHasItsNormalTurnedToTheCamera)
{
	// Looking down the diagonal from (+x, -y, +z): the faces +X, -Y and +Z show.
	const dmat4 world = dmat4::translation(dvec3(4, -4, 4)) * Orvanta::Math::rotateZ(PI / 4) *
		Orvanta::Math::rotateX(PI / 2 - std::atan(1.0 / std::sqrt(2.0)));
	const dmat4 modelview = Orvanta::Math::inverse(world);
	GBufferRasterizer rasterizer;
	GBuffer g;
	rasterizer.render({cubeItem(1, 0xffffffff, dvec3())}, modelview, ortho(1.0f, 0.01f, 20.0f), unlit(), 96, 96, g);
	const dvec3 faces[3] = {dvec3(1, 0, 0), dvec3(0, -1, 0), dvec3(0, 0, 1)};
	int per_face[3] = {0, 0, 0};
	int others = 0;
	for (size_t i = 0; i < g.coverage.size(); ++i)
	{
		if (!g.coverage[i])
			continue;
		bool matched = false;
		for (int f = 0; f < 3; ++f)
		{
			// The face's normal in view space (the modelview's rotation of the world normal).
			const dvec3 expected = modelview * faces[f] - modelview * dvec3();
			if (std::fabs(g.normal[i].x - expected.x) < 1e-5 && std::fabs(g.normal[i].y - expected.y) < 1e-5 &&
				std::fabs(g.normal[i].z - expected.z) < 1e-5)
			{
				++per_face[f];
				matched = true;
			}
		}
		others += matched ? 0 : 1;
		EXPECT_GT(g.normal[i].z, 0.0f);
	}
	EXPECT_EQ(others, 0);
	// Seen along the diagonal the three faces show alike.
	for (int f = 0; f < 3; ++f)
		EXPECT_NEAR(per_face[f], (per_face[0] + per_face[1] + per_face[2]) / 3.0, 40) << f;
}

TEST(GBufferRasterizerTest, TheNearerSurfaceWinsWhateverTheOrder)
{
	const RenderItem near_item = cubeItem(1, 0xff0000ff, dvec3(0, -1, 0), 0.5);
	const RenderItem far_item = cubeItem(2, 0x00ff00ff, dvec3(0, 1, 0), 1.5);
	for (const Vector<RenderItem> &items : {Vector<RenderItem>{near_item, far_item}, Vector<RenderItem>{far_item, near_item}})
	{
		GBufferRasterizer rasterizer;
		GBuffer g;
		rasterizer.render(items, frontView(5.0), ortho(1.0f, 0.01f, 10.0f), unlit(), 32, 32, g);
		const size_t centre = g.index(16, 16);
		ASSERT_TRUE(g.coverage[centre]);
		EXPECT_EQ(g.albedo[centre].x, 1.0f);
		EXPECT_NEAR(g.depth[centre], 3.75f, 1e-5f);
		// The far cube shows around the small near one.
		EXPECT_EQ(g.albedo[g.index(8, 16)].y, 1.0f);
		EXPECT_NEAR(g.depth[g.index(8, 16)], 5.25f, 1e-5f);
	}
}

TEST(GBufferRasterizerTest, PerspectiveIsClippedAtTheNearAndFarPlanes)
{
	struct Case
	{
		const char *name;
		double near_distance;
		double far_distance;
		bool centre_covered;
		float centre_depth;
	};
	// The cube's front face is 4.5 away, its back 5.5.
	const Case cases[] = {
		{"all inside", 0.1, 100.0, true, 4.5f},
		{"far plane through the cube", 0.1, 5.0, true, 4.5f},
		{"far plane in front of the cube", 0.1, 4.0, false, 0.0f},
		{"near plane through the cube: its back faces from inside", 5.0, 100.0, true, 5.5f},
		{"near plane behind the cube", 6.0, 100.0, false, 0.0f},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		GBufferRasterizer rasterizer;
		GBuffer g;
		rasterizer.render({cubeItem(1, 0xffffffff, dvec3())}, frontView(5.0),
			perspective(60.0, c.near_distance, c.far_distance), unlit(), 40, 40, g);
		const size_t centre = g.index(20, 20);
		EXPECT_EQ(g.coverage[centre] != 0, c.centre_covered);
		EXPECT_NEAR(g.depth[centre], c.centre_depth, 1e-4f);
		for (size_t i = 0; i < g.depth.size(); ++i)
			if (g.coverage[i])
			{
				EXPECT_GE(g.depth[i], c.near_distance - 1e-4);
				EXPECT_LE(g.depth[i], c.far_distance + 1e-4);
			}
	}
	// A 1-wide face 4.5 away at 60 degrees spans 1 / (2 * 4.5 * tan 30) of the picture's side.
	GBufferRasterizer rasterizer;
	GBuffer g;
	rasterizer.render({cubeItem(1, 0xffffffff, dvec3())}, frontView(5.0), perspective(60.0, 0.1, 100.0), unlit(), 90, 90,
		g);
	const double side = 90.0 / (2.0 * 4.5 * std::tan(PI / 6));
	EXPECT_NEAR(covered(g).count, side * side, 2.0 * side);
}

TEST(GBufferRasterizerTest, TexelsBelowHalfAlphaAreNotDrawn)
{
	// Left texel opaque orange, right texel nearly transparent: the quad's right half stays empty and
	// the cube behind it shows there.
	Orvanta::Image picture(2, 1);
	picture.setPixel(0, 0, Orvanta::Image::pack(255, 128, 0, 255));
	picture.setPixel(1, 0, Orvanta::Image::pack(0, 0, 255, 100));
	auto mips = std::make_shared<RenderItem::Mips>();
	mips->push_back(picture);
	RenderItem quad;
	quad.mesh = makeQuad();
	quad.transform = dmat4::translation(dvec3(0, -1, 0));
	quad.colors.append(Orvanta::Image::pack(255, 255, 255, 255));
	quad.textures.append(mips);
	GBufferRasterizer rasterizer;
	GBuffer g;
	rasterizer.render({quad}, frontView(5.0), ortho(1.0f, 0.01f, 10.0f), unlit(), 64, 64, g);
	const Extent e = covered(g);
	EXPECT_EQ(e.count, 16 * 32);
	EXPECT_EQ(e.min_x, 16);
	EXPECT_EQ(e.max_x, 31);
	const size_t drawn = g.index(20, 30);
	EXPECT_EQ(g.albedo[drawn].x, 1.0f);
	EXPECT_NEAR(g.albedo[drawn].y, 128 / 255.0f, 1e-6f);
	EXPECT_EQ(g.albedo[drawn].w, 1.0f);

	const RenderItem behind = cubeItem(2, 0x00ff00ff, dvec3(0, 1, 0));
	rasterizer.render({quad, behind}, frontView(5.0), ortho(1.0f, 0.01f, 10.0f), unlit(), 64, 64, g);
	EXPECT_EQ(g.albedo[g.index(40, 30)].y, 1.0f);
	EXPECT_NEAR(g.depth[g.index(40, 30)], 5.5f, 1e-5f);
}

TEST(GBufferRasterizerTest, LitColourIsLambertOverTheLightsPlusTheAmbientTimesTheBakedSky)
{
	RenderItem item = cubeItem(1, Orvanta::Image::pack(255, 128, 0, 255), dvec3());
	auto sky = std::make_shared<Vector<float>>();
	sky->resize(item.mesh->getNumVertices());
	for (float &value : *sky)
		value = 0.5f;
	item.sky_visibility = sky;
	struct Case
	{
		const char *name;
		dvec3 direction;
		vec4 color;
		float diffuse;
	};
	// The lit face is the cube's -Y face, seen from the front.
	const Case cases[] = {
		{"head on", dvec3(0, 1, 0), vec4(1, 1, 1, 1), 1.0f},
		{"at 60 degrees, not unit length", dvec3(0, 2, -2 * std::sqrt(3.0)), vec4(1, 1, 1, 1), 0.5f},
		{"from behind", dvec3(0, -1, 0), vec4(1, 1, 1, 1), 0.0f},
		{"grazing", dvec3(1, 0, 0), vec4(1, 1, 1, 1), 0.0f},
		{"coloured", dvec3(0, 1, 0), vec4(0.5f, 2.0f, 1.0f, 1), 1.0f},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		GBufferRasterizer::Lighting lighting;
		lighting.lights.append({c.direction, c.color});
		lighting.ambient = vec4(0.2f, 0.4f, 0.6f, 1.0f);
		GBufferRasterizer rasterizer;
		GBuffer g;
		rasterizer.render({item}, frontView(5.0), ortho(1.0f, 0.01f, 10.0f), lighting, 16, 16, g);
		const size_t centre = g.index(8, 8);
		ASSERT_TRUE(g.coverage[centre]);
		EXPECT_FLOAT_EQ(g.baked_ao[centre], 0.5f);
		const vec4 albedo = g.albedo[centre];
		EXPECT_NEAR(g.lit[centre].x, albedo.x * (c.color.x * c.diffuse + 0.2f * 0.5f), 1e-5f);
		EXPECT_NEAR(g.lit[centre].y, albedo.y * (c.color.y * c.diffuse + 0.4f * 0.5f), 1e-5f);
		EXPECT_NEAR(g.lit[centre].z, albedo.z * (c.color.z * c.diffuse + 0.6f * 0.5f), 1e-5f);
		EXPECT_EQ(g.lit[centre].w, 1.0f);
		EXPECT_EQ(g.lit[g.index(0, 0)], vec4()); // nothing drawn there
	}
}

TEST(GBufferRasterizerTest, SSAODarkensAValleyButNotAFlatFaceOrARidge)
{
	struct Case
	{
		const char *name;
		double depth;
		int size;
		bool darkened;
	};
	// 1024 pixels are estimated a block at a time: the same answers.
	const Case cases[] = {{"valley", -1.0, 128, true}, {"flat", 0.0, 128, false}, {"ridge", 1.0, 128, false},
		{"large valley", -1.0, 1024, true}, {"large ridge", 1.0, 1024, false}};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		RenderItem fold;
		fold.mesh = makeFold(c.depth);
		GBufferRasterizer rasterizer;
		GBuffer g;
		rasterizer.render({fold}, frontView(5.0), ortho(1.2f, 0.01f, 10.0f), unlit(), c.size, c.size, g);
		// Just beside the fold, and far from it on the same face.
		const size_t beside = g.index(c.size * 63 / 128, c.size / 2);
		const size_t away = g.index(c.size * 20 / 128, c.size / 2);
		ASSERT_TRUE(g.coverage[beside] && g.coverage[away]);
		EXPECT_EQ(g.ssao[away], 1.0f);
		if (c.darkened)
			EXPECT_LT(g.ssao[beside], 0.9f);
		else
			EXPECT_EQ(g.ssao[beside], 1.0f);
	}
	// Intensity 0 leaves even the valley open.
	RenderItem fold;
	fold.mesh = makeFold(-1.0);
	GBufferRasterizer::Lighting lighting = unlit();
	lighting.ssao_intensity = 0.0f;
	GBufferRasterizer rasterizer;
	GBuffer g;
	rasterizer.render({fold}, frontView(5.0), ortho(1.2f, 0.01f, 10.0f), lighting, 128, 128, g);
	EXPECT_EQ(g.ssao[g.index(62, 64)], 1.0f);
}

TEST(GBufferRasterizerTest, BadInputDrawsNothingAndKeepsTheBufferConsistent)
{
	GBufferRasterizer rasterizer;
	GBuffer g;
	RenderItem no_mesh;
	RenderItem degenerate;
	auto flat = std::make_shared<Orvanta::Mesh>();
	flat->create({0, 0, 0, 1, 0, 0, 2, 0, 0}, {0, 1, 2}, {});
	degenerate.mesh = flat;
	rasterizer.render({no_mesh, degenerate}, frontView(5.0), ortho(1.0f, 0.01f, 10.0f), unlit(), 8, 8, g);
	EXPECT_EQ(covered(g).count, 0);
	EXPECT_EQ(g.coverage.size(), 64u);

	rasterizer.render({cubeItem(1, 0xffffffff, dvec3())}, frontView(5.0), ortho(1.0f, 0.01f, 10.0f), unlit(), 0, -4, g);
	EXPECT_EQ(g.width, 0);
	EXPECT_EQ(g.height, 0);
	EXPECT_TRUE(g.coverage.empty());

	// A projection that is all zeros puts every corner at w = 0: clipped away, nothing divided by it.
	mat4 zero;
	for (float &value : zero.m)
		value = 0.0f;
	rasterizer.render({cubeItem(1, 0xffffffff, dvec3())}, frontView(5.0), zero, unlit(), 8, 8, g);
	EXPECT_EQ(covered(g).count, 0);
}

TEST(GBufferRasterizerTest, ASmallerSizeGivesBackTheLargerOnesMemory)
{
	GBuffer g;
	g.resize(256, 256);
	g.lit[g.index(3, 3)] = vec4(1, 1, 1, 1);
	g.resize(8, 8);
	EXPECT_EQ(g.width, 8);
	EXPECT_EQ(g.coverage.capacity(), 64u);
	EXPECT_EQ(g.lit.capacity(), 64u);
	EXPECT_EQ(g.ssao.capacity(), 64u);
	EXPECT_EQ(g.lit[g.index(3, 3)], vec4());
}

TEST(GBufferRasterizerTest, ARenderAtTheSameSizeClearsEveryPlaneOfTheLastOne)
{
	GBufferRasterizer rasterizer;
	GBuffer g;
	GBufferRasterizer::Lighting lit;
	lit.lights.append({dvec3(0, 0, -1), vec4(1, 1, 1, 1)});
	rasterizer.render({cubeItem(1, 0xffffffff, dvec3())}, frontView(5.0), ortho(1.0f, 0.01f, 10.0f), lit, 16, 16, g);
	ASSERT_GT(covered(g).count, 0);
	g.translucence.assign(g.translucence.size(), 1.0f);
	// Nothing drawn the second time: every plane back at zero.
	rasterizer.render({}, frontView(5.0), ortho(1.0f, 0.01f, 10.0f), lit, 16, 16, g);
	for (size_t i = 0; i < g.coverage.size(); ++i)
	{
		ASSERT_EQ(g.coverage[i], 0);
		ASSERT_EQ(g.depth[i], 0.0f);
		ASSERT_EQ(g.normal[i], vec4());
		ASSERT_EQ(g.albedo[i], vec4());
		ASSERT_EQ(g.shading[i], vec4());
		ASSERT_EQ(g.baked_ao[i], 0.0f);
		ASSERT_EQ(g.ssao[i], 0.0f);
		ASSERT_EQ(g.translucence[i], 0.0f);
		ASSERT_EQ(g.lit[i], vec4());
	}
}
