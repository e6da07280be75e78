#include "../LogCapture.h"

#include <Orvanta/GBuffer.h>
#include <Orvanta/Image.h>
#include <Orvanta/Material.h>
#include <Orvanta/Materials.h>
#include <Orvanta/Texture.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using Orvanta::GBuffer;
using Orvanta::Image;
using Orvanta::Material;
using Orvanta::Materials;
using Orvanta::PassIO;
using Orvanta::Ptr;
using Orvanta::Texture;
using Orvanta::Vector;
using Orvanta::Math::vec4;
using Textures = Vector<Ptr<Texture>>;

namespace
{

Ptr<Texture> texture(int width, int height, int format = Texture::FORMAT_RGBA8)
{
	Ptr<Texture> t = Texture::create();
	EXPECT_TRUE(t->create2D(width, height, format, 0));
	return t;
}

// An RGBA8 (or R8) texture from packed 0xRRGGBBAA texels, row by row.
Ptr<Texture> texels(int width, int height, const std::vector<uint32_t> &rgba, int format = Texture::FORMAT_RGBA8)
{
	Ptr<Texture> t = texture(width, height, format);
	for (int i = 0; i < width * height; ++i)
		t->getImage().setPixel(i % width, i / width, rgba[static_cast<size_t>(i)]);
	return t;
}

std::vector<uint32_t> texelsOf(const Ptr<Texture> &t)
{
	std::vector<uint32_t> out;
	for (int y = 0; y < t->getHeight(); ++y)
		for (int x = 0; x < t->getWidth(); ++x)
			out.push_back(t->getImage().getPixel(x, y));
	return out;
}

Ptr<Material> pass(const char *name)
{
	Ptr<Material> material = Materials::findManualMaterial(name);
	EXPECT_TRUE(material) << name;
	return material;
}

void run(const Ptr<Material> &material, const Textures &inputs, const Textures &outputs, const GBuffer *gbuffer = nullptr)
{
	ASSERT_TRUE(material);
	ASSERT_TRUE(material->runPass(PassIO{inputs, outputs, gbuffer}));
}

void expectTexel(const Ptr<Texture> &t, int x, int y, const vec4 &expected)
{
	const Image::Pixel p = t->getImage().get2D(x, y);
	const int want[4] = {static_cast<int>(std::lround(expected.x * 255.0f)), static_cast<int>(std::lround(expected.y * 255.0f)),
		static_cast<int>(std::lround(expected.z * 255.0f)), static_cast<int>(std::lround(expected.w * 255.0f))};
	EXPECT_NEAR(p.r, want[0], 1) << "(" << x << ", " << y << ") red";
	EXPECT_NEAR(p.g, want[1], 1) << "(" << x << ", " << y << ") green";
	EXPECT_NEAR(p.b, want[2], 1) << "(" << x << ", " << y << ") blue";
	EXPECT_NEAR(p.a, want[3], 1) << "(" << x << ", " << y << ") alpha";
}

// Two entries: 0 covered with a value in every plane; 1 not covered, with values in the planes all the
// same (a pass must look at the coverage, not at the planes).
GBuffer twoTexelGBuffer()
{
	GBuffer g;
	g.resize(2, 1);
	for (size_t i = 0; i < 2; ++i)
	{
		g.depth[i] = 7.5f;
		g.normal[i] = vec4(0.0f, 1.0f, 0.0f, 0.0f);
		g.albedo[i] = vec4(0.4f, 0.8f, 0.2f, 1.0f);
		g.shading[i] = vec4(0.1f, 0.2f, 0.3f, 0.4f);
		g.baked_ao[i] = 0.25f;
		g.ssao[i] = 0.5f;
		g.translucence[i] = 0.75f;
		g.lit[i] = vec4(0.3f, 0.6f, 0.9f, 1.0f);
	}
	g.coverage[0] = 1;
	return g;
}

} // namespace

TEST(PassMaterials, EveryEnginePassIsFoundByName)
{
	const char *names[] = {"Editor::impostor_grab_silhouette", "Editor::impostor_blend_silhouettes",
		"Editor::impostor_grab_gbuffer_post", "Editor::extrude_post", "Editor::read_channel_post",
		"Editor::write_channel_post", "Editor::impostor_compose_opacity_map", "Editor::impostor_grab_lighting_post",
		"Editor::impostor_compose_veg_normal_post", "Editor::impostor_soften_translucence_post",
		"Orvanta::debug_lights"};
	for (const char *name : names)
	{
		const Ptr<Material> material = Materials::findManualMaterial(name);
		ASSERT_TRUE(material) << name;
		EXPECT_TRUE(material->isPass());
		EXPECT_EQ(std::string(material->getPath().get()), name);
		// Found again, it is the same material: states set by one user are seen by the next.
		EXPECT_EQ(Materials::findManualMaterial(name), material);
	}
	LogCapture log;
	EXPECT_FALSE(Materials::findManualMaterial("Editor::no_such_pass"));
	EXPECT_FALSE(Materials::findManualMaterial(nullptr));
	EXPECT_TRUE(log.lines().empty());
}

TEST(PassMaterials, RemovedNameIsNotFoundUntilAddedBack)
{
	const Ptr<Material> taken = Materials::removeManualMaterial("Editor::extrude_post");
	ASSERT_TRUE(taken);
	EXPECT_FALSE(Materials::findManualMaterial("Editor::extrude_post"));
	EXPECT_FALSE(Materials::removeManualMaterial("Editor::extrude_post"));

	Materials::addManualMaterial(taken);
	EXPECT_EQ(Materials::findManualMaterial("Editor::extrude_post"), taken);

	// A material added under a taken name replaces the one there.
	const Ptr<Material> fake = Material::createPass("Editor::extrude_post", [](const Material &, const PassIO &) {});
	Materials::addManualMaterial(fake);
	EXPECT_EQ(Materials::findManualMaterial("Editor::extrude_post"), fake);
	Materials::addManualMaterial(taken);
	EXPECT_EQ(Materials::findManualMaterial("Editor::extrude_post"), taken);
}

TEST(PassMaterials, StatesAndParametersReadZeroUntilSet)
{
	const Ptr<Material> material = Material::createPass("Test::params", [](const Material &, const PassIO &) {});
	ASSERT_TRUE(material);
	EXPECT_EQ(material->getState("grab_mode"), 0);
	EXPECT_EQ(material->findParameter("a"), -1);
	EXPECT_EQ(material->getParameterFloat4("a"), vec4());
	material->setState("grab_mode", 8);
	material->setParameterFloat("a", 2.5f);
	material->setParameterFloat4("b", vec4(1, 2, 3, 4));
	material->setParameterFloat("a", 3.5f);
	EXPECT_EQ(material->getState("grab_mode"), 8);
	EXPECT_EQ(material->findParameter("a"), 0);
	EXPECT_EQ(material->findParameter("b"), 1);
	EXPECT_EQ(material->getParameterFloat("a"), 3.5f);
	EXPECT_EQ(material->getParameterFloat4("b"), vec4(1, 2, 3, 4));

	// No name or no function: no pass.
	EXPECT_FALSE(Material::createPass("", [](const Material &, const PassIO &) {}));
	EXPECT_FALSE(Material::createPass("Test::none", nullptr));
	const Material file("some.mat");
	const Textures none;
	EXPECT_FALSE(file.runPass(PassIO{none, none, nullptr}));
}

TEST(PassMaterials, SilhouetteIsTheCoverage)
{
	GBuffer g;
	g.resize(2, 2);
	g.coverage = {1, 0, 0, 1};
	const Ptr<Texture> out = texture(2, 2, Texture::FORMAT_R8);
	run(pass("Editor::impostor_grab_silhouette"), {}, {out}, &g);
	EXPECT_EQ(texelsOf(out), (std::vector<uint32_t>{0xff0000ff, 0x000000ff, 0x000000ff, 0xff0000ff}));
}

TEST(PassMaterials, BlendKeepsTheLargerOfEachChannel)
{
	struct Case
	{
		int format_a;
		int format_b;
		int format_out;
		uint32_t a;
		uint32_t b;
		uint32_t expected;
	};
	const Case cases[] = {
		{Texture::FORMAT_R8, Texture::FORMAT_R8, Texture::FORMAT_R8, 0x40000000, 0xff000000, 0xff0000ff},
		{Texture::FORMAT_R8, Texture::FORMAT_R8, Texture::FORMAT_R8, 0x00000000, 0x00000000, 0x000000ff},
		{Texture::FORMAT_RGBA8, Texture::FORMAT_RGBA8, Texture::FORMAT_RGBA8, 0x10f02080, 0x20103040, 0x20f03080},
		// Mixed formats go through the texels' values: R8 has no green or blue and an opaque alpha.
		{Texture::FORMAT_R8, Texture::FORMAT_RGBA8, Texture::FORMAT_RGBA8, 0x80000000, 0x10203040, 0x802030ff},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << std::hex << c.a << " " << c.b);
		const Ptr<Texture> a = texels(1, 1, {c.a}, c.format_a);
		const Ptr<Texture> b = texels(1, 1, {c.b}, c.format_b);
		const Ptr<Texture> out = texture(1, 1, c.format_out);
		run(pass("Editor::impostor_blend_silhouettes"), {a, b}, {out});
		EXPECT_EQ(out->getImage().getPixel(0, 0), c.expected);
	}
}

TEST(PassMaterials, GBufferGrabModesWriteTheirPlaneAndCoverage)
{
	struct Case
	{
		const char *name;
		int mode;
		vec4 covered;
	};
	const Case cases[] = {
		{"Editor::impostor_grab_gbuffer_post", 0, vec4(0.4f, 0.8f, 0.2f, 1.0f)},
		{"Editor::impostor_grab_gbuffer_post", 1, vec4(0.2f, 0.4f, 0.1f, 1.0f)},
		{"Editor::impostor_grab_gbuffer_post", 2, vec4(0.5f, 1.0f, 0.5f, 1.0f)},
		{"Editor::impostor_grab_gbuffer_post", 3, vec4(0.3f, 0.6f, 0.9f, 1.0f)},
		// Four parameters fill all four channels.
		{"Editor::impostor_grab_gbuffer_post", 4, vec4(0.1f, 0.2f, 0.3f, 0.4f)},
		{"Editor::impostor_grab_gbuffer_post", 5, vec4(0.25f, 0.25f, 0.25f, 1.0f)},
		{"Editor::impostor_grab_gbuffer_post", 6, vec4(0.5f, 0.5f, 0.5f, 1.0f)},
		{"Editor::impostor_grab_gbuffer_post", 7, vec4(0.75f, 0.75f, 0.75f, 1.0f)},
		{"Editor::impostor_grab_lighting_post", 0, vec4(0.3f, 0.6f, 0.9f, 1.0f)},
	};
	const GBuffer g = twoTexelGBuffer();
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.name << " mode " << c.mode);
		const Ptr<Material> material = pass(c.name);
		material->setState("grab_mode", c.mode);
		const Ptr<Texture> out = texels(2, 1, {0x11223344, 0x11223344});
		run(material, {}, {out}, &g);
		expectTexel(out, 0, 0, c.covered);
		expectTexel(out, 1, 0, vec4());
	}
	pass("Editor::impostor_grab_gbuffer_post")->setState("grab_mode", 0);
}

TEST(PassMaterials, DepthGrabIsTheDistanceBehindTheCentrePlane)
{
	const GBuffer g = twoTexelGBuffer();
	const Ptr<Material> material = pass("Editor::impostor_grab_gbuffer_post");
	material->setState("grab_mode", 8);
	material->setParameterFloat("impostor_plane_distance", 10.0f);
	const Ptr<Texture> out = texture(2, 1, Texture::FORMAT_R32F);
	run(material, {}, {out}, &g);
	material->setState("grab_mode", 0);
	// In front of the plane (nearer the camera) is negative.
	EXPECT_FLOAT_EQ(out->getImage().get2DF(0, 0).r, -2.5f);
	EXPECT_FLOAT_EQ(out->getImage().get2DF(1, 0).r, 0.0f);
}

TEST(PassMaterials, GBufferPassesRefuseBadInputWithAnError)
{
	const GBuffer g = twoTexelGBuffer();
	const Ptr<Material> material = pass("Editor::impostor_grab_gbuffer_post");
	struct Case
	{
		const char *what;
		int mode;
		bool gbuffer;
		bool output;
	};
	const Case cases[] = {
		{"unknown mode", 9, true, true},
		{"negative mode", -1, true, true},
		{"no G-buffer", 0, false, true},
		{"no output", 0, true, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		LogCapture log;
		material->setState("grab_mode", c.mode);
		const Ptr<Texture> out = texels(2, 1, {0x11223344, 0x55667788});
		run(material, {}, c.output ? Textures{out} : Textures{}, c.gbuffer ? &g : nullptr);
		EXPECT_EQ(texelsOf(out), (std::vector<uint32_t>{0x11223344, 0x55667788}));
		EXPECT_EQ(log.count(Orvanta::Log::LEVEL_ERROR, "Pass \"Editor::impostor_grab_gbuffer_post\""), 1);
	}
	material->setState("grab_mode", 0);
}

namespace
{

// The extrusion as first written: every texel's neighbourhood looked at.
std::vector<uint32_t> naiveExtrude(const std::vector<uint32_t> &in, int width, int height)
{
	std::vector<uint32_t> out = in;
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
		{
			if (Image::alpha(in[static_cast<size_t>(y * width + x)]) != 0)
				continue;
			int sum[3] = {0, 0, 0};
			int count = 0;
			for (int ny = y - 1; ny <= y + 1; ++ny)
				for (int nx = x - 1; nx <= x + 1; ++nx)
				{
					if (nx < 0 || ny < 0 || nx >= width || ny >= height)
						continue;
					const uint32_t v = in[static_cast<size_t>(ny * width + nx)];
					if (Image::alpha(v) == 0)
						continue;
					sum[0] += Image::red(v);
					sum[1] += Image::green(v);
					sum[2] += Image::blue(v);
					++count;
				}
			if (count)
				out[static_cast<size_t>(y * width + x)] = Image::pack((sum[0] + count / 2) / count,
					(sum[1] + count / 2) / count, (sum[2] + count / 2) / count, 255);
		}
	return out;
}

} // namespace

TEST(PassMaterials, ExtrudeRingsOnlyUncoveredNeighboursOfCoveredTexels)
{
	// Two covered texels on the middle row of a 5 x 5 picture, one half transparent.
	std::vector<uint32_t> in(25, 0x00000000);
	in[2 * 5 + 1] = Image::pack(200, 100, 0, 255);
	in[2 * 5 + 3] = Image::pack(0, 100, 200, 128);
	// Colour without coverage is left where no covered texel is near.
	in[0] = Image::pack(9, 9, 9, 0);
	const Ptr<Material> extrude = pass("Editor::extrude_post");
	extrude->setState("is_separate_alpha_texture", 0);
	const Ptr<Texture> source = texels(5, 5, in);
	const Ptr<Texture> out = texture(5, 5);
	run(extrude, {source}, {out});
	const std::vector<uint32_t> got = texelsOf(out);
	auto at = [&](int x, int y) { return got[static_cast<size_t>(y * 5 + x)]; };
	EXPECT_EQ(at(1, 2), in[11]);
	EXPECT_EQ(at(3, 2), in[13]);
	EXPECT_EQ(at(0, 2), Image::pack(200, 100, 0, 255));
	EXPECT_EQ(at(1, 1), Image::pack(200, 100, 0, 255));
	EXPECT_EQ(at(2, 2), Image::pack(100, 100, 100, 255));
	EXPECT_EQ(at(2, 3), Image::pack(100, 100, 100, 255));
	EXPECT_EQ(at(4, 3), Image::pack(0, 100, 200, 255));
	EXPECT_EQ(at(0, 0), Image::pack(9, 9, 9, 0));
	for (int x = 0; x < 5; ++x)
	{
		EXPECT_EQ(Image::alpha(at(x, 0)), 0) << x;
		EXPECT_EQ(Image::alpha(at(x, 4)), 0) << x;
	}
	EXPECT_EQ(got, naiveExtrude(in, 5, 5));
	// The input is read, never written.
	EXPECT_EQ(texelsOf(source), in);
}

TEST(PassMaterials, ExtrudeMatchesTheNeighbourhoodRuleOnRandomSilhouettes)
{
	// Odd sizes put covered texels on every word boundary of the frontier search.
	std::mt19937 random(21);
	const Ptr<Material> extrude = pass("Editor::extrude_post");
	extrude->setState("is_separate_alpha_texture", 0);
	for (const auto &size : {std::pair<int, int>{37, 29}, {8, 3}, {1, 1}, {17, 1}, {1, 13}})
	{
		SCOPED_TRACE(testing::Message() << size.first << " x " << size.second);
		std::vector<uint32_t> in(static_cast<size_t>(size.first * size.second));
		for (uint32_t &v : in)
			v = random() % 4 == 0 ? (random() | 0x01u) : (random() & 0xffffff00u);
		const Ptr<Texture> source = texels(size.first, size.second, in);
		const Ptr<Texture> out = texture(size.first, size.second);
		run(extrude, {source}, {out});
		EXPECT_EQ(texelsOf(out), naiveExtrude(in, size.first, size.second));
		// In place: the texture is both input and output.
		run(extrude, {source}, {source});
		EXPECT_EQ(texelsOf(source), naiveExtrude(in, size.first, size.second));
	}
}

TEST(PassMaterials, ExtrudeWithSeparateAlphaTakesCoverageFromTheAlphaTexture)
{
	// A depth picture beside its coverage: texels 0 and 2 of a 4 x 1 strip are covered.
	const Ptr<Texture> depth = texture(4, 1, Texture::FORMAT_R32F);
	const float values[4] = {2.0f, 123.0f, 4.0f, 55.0f};
	for (int x = 0; x < 4; ++x)
	{
		Image::PixelF p;
		p.r = values[x];
		depth->getImage().set2DF(x, 0, p);
	}
	const Ptr<Texture> alpha = texels(4, 1, {Image::pack(10, 20, 30, 255), 0, Image::pack(30, 40, 50, 255), 0});
	const Ptr<Texture> depth_out = texture(4, 1, Texture::FORMAT_R32F);
	const Ptr<Texture> alpha_out = texture(4, 1);
	const Ptr<Material> extrude = pass("Editor::extrude_post");
	extrude->setState("is_separate_alpha_texture", 1);
	run(extrude, {depth, alpha}, {depth_out, alpha_out});
	extrude->setState("is_separate_alpha_texture", 0);

	EXPECT_FLOAT_EQ(depth_out->getImage().get2DF(0, 0).r, 2.0f);
	EXPECT_FLOAT_EQ(depth_out->getImage().get2DF(1, 0).r, 3.0f);
	EXPECT_FLOAT_EQ(depth_out->getImage().get2DF(2, 0).r, 4.0f);
	EXPECT_FLOAT_EQ(depth_out->getImage().get2DF(3, 0).r, 4.0f);
	EXPECT_EQ(texelsOf(alpha_out), (std::vector<uint32_t>{Image::pack(10, 20, 30, 255), Image::pack(20, 30, 40, 255),
		Image::pack(30, 40, 50, 255), Image::pack(30, 40, 50, 255)}));
}

TEST(PassMaterials, ExtrudeWithSeparateAlphaNeedsBothPairs)
{
	LogCapture log;
	const Ptr<Material> extrude = pass("Editor::extrude_post");
	extrude->setState("is_separate_alpha_texture", 1);
	const Ptr<Texture> colour = texels(1, 1, {0x11223344});
	const Ptr<Texture> out = texels(1, 1, {0x55667788});
	run(extrude, {colour}, {out});
	extrude->setState("is_separate_alpha_texture", 0);
	EXPECT_EQ(out->getImage().getPixel(0, 0), 0x55667788u);
	EXPECT_EQ(log.count(Orvanta::Log::LEVEL_ERROR, "Pass \"Editor::extrude_post\""), 1);
}

TEST(PassMaterials, ReadChannelCopiesOneChannel)
{
	const Ptr<Material> read = pass("Editor::read_channel_post");
	const Ptr<Texture> in = texels(1, 1, {Image::pack(10, 20, 30, 40)});
	const int expected[4] = {10, 20, 30, 40};
	for (int channel = 0; channel < 4; ++channel)
	{
		read->setState("channel", channel);
		const Ptr<Texture> out = texture(1, 1, Texture::FORMAT_R8);
		run(read, {in}, {out});
		EXPECT_EQ(out->getImage().get2D(0, 0).r, expected[channel]) << channel;
	}
	LogCapture log;
	read->setState("channel", 4);
	const Ptr<Texture> out = texels(1, 1, {0x07000000}, Texture::FORMAT_R8);
	run(read, {in}, {out});
	read->setState("channel", 0);
	EXPECT_EQ(out->getImage().get2D(0, 0).r, 7);
	EXPECT_EQ(log.count(Orvanta::Log::LEVEL_ERROR, "Pass \"Editor::read_channel_post\""), 1);
}

TEST(PassMaterials, WriteChannelReplacesOneChannel)
{
	struct Case
	{
		int in_channel;
		int out_channel;
		uint32_t source;
		int source_format;
		uint32_t expected;
	};
	auto source = [](const Case &c) {
		if (c.source_format != Texture::FORMAT_R32F)
			return texels(1, 1, {c.source}, c.source_format);
		const Ptr<Texture> t = texture(1, 1, c.source_format);
		Image::PixelF p;
		p.r = static_cast<float>(c.source) / 1000.0f;
		t->getImage().set2DF(0, 0, p);
		return t;
	};
	const Case cases[] = {
		{2, 0, Image::pack(50, 60, 70, 80), Texture::FORMAT_RGBA8, Image::pack(70, 20, 30, 40)},
		{3, 1, Image::pack(50, 60, 70, 80), Texture::FORMAT_RGBA8, Image::pack(10, 80, 30, 40)},
		// The saved alpha of the padding: an R8 mask back into the alpha.
		{0, 3, Image::pack(90, 0, 0), Texture::FORMAT_R8, Image::pack(10, 20, 30, 90)},
		// A channel the source lacks: 0, and an opaque alpha.
		{1, 0, Image::pack(90, 0, 0), Texture::FORMAT_R8, Image::pack(0, 20, 30, 40)},
		{3, 0, Image::pack(90, 0, 0), Texture::FORMAT_R8, Image::pack(255, 20, 30, 40)},
		// A float source (0.5 here) through the values.
		{0, 1, 500, Texture::FORMAT_R32F, Image::pack(10, 128, 30, 40)},
	};
	const Ptr<Material> write = pass("Editor::write_channel_post");
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.in_channel << " -> " << c.out_channel);
		write->setState("in_channel", c.in_channel);
		write->setState("out_channel", c.out_channel);
		const Ptr<Texture> base = texels(1, 1, {Image::pack(10, 20, 30, 40)});
		const Ptr<Texture> out = texture(1, 1);
		run(write, {base, source(c)}, {out});
		EXPECT_EQ(out->getImage().getPixel(0, 0), c.expected);
	}
	write->setState("in_channel", 0);
	write->setState("out_channel", 0);
}

TEST(PassMaterials, OpacityMapPairsEachViewWithTheNextColumn)
{
	struct Case
	{
		int width;
		int height;
		int phi;
		int theta;
	};
	// 2 x 2 cells; the last has a column past the whole cells.
	const Case cases[] = {{6, 4, 3, 2}, {7, 2, 3, 1}, {2, 2, 1, 1}};
	const Ptr<Material> compose = pass("Editor::impostor_compose_opacity_map");
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
		auto alphaAt = [](int x, int y) { return 10 * x + 60 * y; };
		std::vector<uint32_t> in;
		for (int y = 0; y < c.height; ++y)
			for (int x = 0; x < c.width; ++x)
				in.push_back(Image::pack(1, 2, 3, alphaAt(x, y)));
		compose->setParameterFloat4("impostor_transform", vec4(static_cast<float>(c.phi), static_cast<float>(c.theta), 0, 0));
		const Ptr<Texture> out = texture(c.width, c.height);
		run(compose, {texels(c.width, c.height, in)}, {out});
		const int cell_width = c.width / c.phi;
		for (int y = 0; y < c.height; ++y)
			for (int x = 0; x < c.width; ++x)
			{
				const int own = alphaAt(x, y);
				const int next = x < c.phi * cell_width ? alphaAt(((x / cell_width + 1) % c.phi) * cell_width + x % cell_width, y) : 0;
				EXPECT_EQ(out->getImage().getPixel(x, y), Image::pack(own, next, 0, std::max(own, next))) << x << ", " << y;
			}
	}
	LogCapture log;
	compose->setParameterFloat4("impostor_transform", vec4(0, 1, 0, 0));
	const Ptr<Texture> out = texels(1, 1, {0x01020304});
	run(compose, {texels(1, 1, {0xffffffff})}, {out});
	EXPECT_EQ(out->getImage().getPixel(0, 0), 0x01020304u);
	EXPECT_EQ(log.count(Orvanta::Log::LEVEL_ERROR, "Pass \"Editor::impostor_compose_opacity_map\""), 1);
}

TEST(PassMaterials, VegetationNormalComesFromOppositeLights)
{
	auto lit = [](float value) {
		const int v = static_cast<int>(std::lround(value * 255.0f));
		return texels(2, 1, {Image::pack(v, v, v, 255), 0});
	};
	const Ptr<Texture> out = texels(2, 1, {0, 0x12345678});
	run(pass("Editor::impostor_compose_veg_normal_post"), {lit(0.8f), lit(0.3f), lit(0.2f), lit(0.4f)}, {out});
	const float x = 0.5f;
	const float y = -0.2f;
	const float z = std::sqrt(1.0f - x * x - y * y);
	expectTexel(out, 0, 0, vec4(x * 0.5f + 0.5f, y * 0.5f + 0.5f, z * 0.5f + 0.5f, 1.0f));
	expectTexel(out, 1, 0, vec4());

	// A slope past 1 (a light brighter on one side than the whole range) lies in the picture plane.
	run(pass("Editor::impostor_compose_veg_normal_post"), {lit(1.0f), lit(0.0f), lit(1.0f), lit(0.0f)}, {out});
	const float k = std::sqrt(0.5f);
	expectTexel(out, 0, 0, vec4(k * 0.5f + 0.5f, k * 0.5f + 0.5f, 0.5f, 1.0f));
}

TEST(PassMaterials, SoftenedTranslucenceIsABoxBlurOfLuminance)
{
	std::vector<uint32_t> in(9, 0);
	in[4] = Image::pack(180, 180, 180, 200);
	const Ptr<Texture> out = texture(3, 3);
	run(pass("Editor::impostor_soften_translucence_post"), {texels(3, 3, in)}, {out});
	const float centre = 180.0f / 255.0f;
	expectTexel(out, 1, 1, vec4(centre / 9, centre / 9, centre / 9, 200.0f / 255.0f));
	expectTexel(out, 0, 0, vec4(centre / 4, centre / 4, centre / 4, 0.0f));
	expectTexel(out, 1, 0, vec4(centre / 6, centre / 6, centre / 6, 0.0f));
}

TEST(PassMaterials, DebugLightsDrawsNothing)
{
	const GBuffer g = twoTexelGBuffer();
	const Ptr<Texture> out = texels(1, 1, {0x01020304});
	run(pass("Orvanta::debug_lights"), {}, {out}, &g);
	EXPECT_EQ(out->getImage().getPixel(0, 0), 0x01020304u);
}
