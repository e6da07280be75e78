#include <zedaraveri/render/RenderDebugMaterials.h>
#include <zedaraveri/render/RenderRitual.h>

#include <Orvanta/GBuffer.h>
#include <Orvanta/Image.h>
#include <Orvanta/Material.h>
#include <Orvanta/Render.h>

#include <gtest/gtest.h>

#include <vector>

using Orvanta::Image;
using Orvanta::Material;
using Orvanta::PassIO;
using Orvanta::Ptr;
using Orvanta::Render;
using Orvanta::RenderTarget;
using Orvanta::Texture;
using Orvanta::Math::vec4;
using Textures = Orvanta::Vector<Ptr<Texture>>;

namespace
{

Ptr<Texture> texture(int width, int height, int format = Texture::FORMAT_RGBA8)
{
	Ptr<Texture> t = Texture::create();
	EXPECT_TRUE(t->create2D(width, height, format, 0));
	return t;
}

// Texel (x, y) holds red x, green y, blue 100 and alpha 255 times ten.
Ptr<Texture> ramp(int width, int height)
{
	Ptr<Texture> t = texture(width, height);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			t->getImage().setPixel(x, y, Image::pack(10 * x, 10 * y, 100, 255));
	return t;
}

} // namespace

TEST(RenderRitual, SetColorClearsEveryOutput)
{
	const Ptr<Texture> a = ramp(3, 2);
	const Ptr<Texture> b = texture(2, 2, Texture::FORMAT_R8);
	const Ptr<Texture> c = texture(1, 1, Texture::FORMAT_R32F);
	RenderRitual ritual(RenderTarget::create(), {a, b, c});
	ASSERT_TRUE(ritual.setColor(vec4(1.0f, 0.5f, 0.0f, 0.0f)));
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < 3; ++x)
			EXPECT_EQ(a->getImage().getPixel(x, y), Image::pack(255, 128, 0, 0));
	EXPECT_EQ(b->getImage().get2D(1, 1).r, 255);
	EXPECT_FLOAT_EQ(c->getImage().get2DF(0, 0).r, 1.0f);
}

TEST(RenderRitual, CopyIsExactAtTheSameSize)
{
	const Ptr<Texture> source = ramp(3, 2);
	const Ptr<Texture> out = texture(3, 2);
	RenderRitual ritual(RenderTarget::create(), {out});
	ASSERT_TRUE(ritual.copyTexture2D(source));
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < 3; ++x)
			EXPECT_EQ(out->getImage().getPixel(x, y), source->getImage().getPixel(x, y));
}

TEST(RenderRitual, CopyHalvesByATwoByTwoBox)
{
	// Integer halves: 5 x 4 goes to 2 x 2, the last column left out.
	const Ptr<Texture> source = ramp(5, 4);
	const Ptr<Texture> out = texture(2, 2);
	RenderRitual ritual(RenderTarget::create(), {out});
	ASSERT_TRUE(ritual.copyTexture2D(source));
	EXPECT_EQ(out->getImage().getPixel(0, 0), Image::pack(5, 5, 100, 255));
	EXPECT_EQ(out->getImage().getPixel(1, 0), Image::pack(25, 5, 100, 255));
	EXPECT_EQ(out->getImage().getPixel(1, 1), Image::pack(25, 25, 100, 255));
}

TEST(RenderRitual, CopyToAnyOtherSizeTakesTheNearestTexel)
{
	const Ptr<Texture> source = ramp(4, 1);
	struct Case
	{
		int width;
		std::vector<int> reds;
	};
	const Case cases[] = {{8, {0, 0, 10, 10, 20, 20, 30, 30}}, {3, {0, 20, 30}}, {1, {20}}};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.width);
		const Ptr<Texture> out = texture(c.width, 1);
		RenderRitual ritual(RenderTarget::create(), {out});
		ASSERT_TRUE(ritual.copyTexture2D(source));
		for (int x = 0; x < c.width; ++x)
			EXPECT_EQ(out->getImage().get2D(x, 0).r, c.reds[static_cast<size_t>(x)]) << x;
	}
}

TEST(RenderRitual, CopyRefusesMissingTextures)
{
	const Ptr<Texture> out = ramp(2, 2);
	RenderRitual ritual(RenderTarget::create(), {out});
	EXPECT_FALSE(ritual.copyTexture2D(nullptr));
	EXPECT_FALSE(ritual.copyTexture2D(Texture::create()));
	EXPECT_EQ(out->getImage().getPixel(1, 1), Image::pack(10, 10, 100, 255));
	RenderRitual without(RenderTarget::create(), {});
	EXPECT_FALSE(without.copyTexture2D(out));
	EXPECT_FALSE(without.setColor(vec4()));
}

TEST(RenderRitual, RenderRunsThePassWithTheTargetsGBuffer)
{
	const Ptr<RenderTarget> target = RenderTarget::create();
	Orvanta::GBuffer gbuffer;
	target->setGBuffer(&gbuffer);
	const Ptr<Texture> in = texture(1, 1);
	const Ptr<Texture> out = texture(1, 1);
	int runs = 0;
	Textures seen_inputs;
	Textures seen_outputs;
	const Orvanta::GBuffer *seen_gbuffer = nullptr;
	const Ptr<Material> material = Material::createPass("Test::probe", [&](const Material &, const PassIO &io) {
		++runs;
		seen_inputs = io.inputs;
		seen_outputs = io.outputs;
		seen_gbuffer = io.gbuffer;
	});
	{
		RenderRitual ritual(target, {out});
		EXPECT_EQ(target->getColorTexture(0), out);
		EXPECT_TRUE(ritual.render(material, {in}));
		EXPECT_EQ(runs, 1);
		EXPECT_EQ(seen_inputs, Textures{in});
		EXPECT_EQ(seen_outputs, Textures{out});
		EXPECT_EQ(seen_gbuffer, &gbuffer);
		EXPECT_TRUE(ritual.render(material));
		EXPECT_TRUE(seen_inputs.empty());
		EXPECT_FALSE(ritual.render(nullptr));
		// A file material draws meshes, not passes.
		EXPECT_FALSE(ritual.render(std::make_shared<Material>("a.mat")));
		EXPECT_EQ(runs, 2);
	}
	EXPECT_EQ(target->getNumColorTextures(), 0);
}

TEST(RenderRitual, NestedRitualsPutTheOuterOutputsBack)
{
	const Ptr<RenderTarget> target = RenderTarget::create();
	const Ptr<Texture> outer = texture(1, 1);
	const Ptr<Texture> inner = texture(1, 1);
	RenderRitual first(target, {outer});
	{
		RenderRitual second(target, {inner});
		EXPECT_EQ(target->getColorTexture(0), inner);
	}
	EXPECT_EQ(target->getColorTexture(0), outer);
	EXPECT_EQ(target->getNumColorTextures(), 1);
}

TEST(RenderDebugMaterials, RestorePutsTheSavedListBack)
{
	Render::clearDebugMaterials();
	const Ptr<Material> a = std::make_shared<Material>("a.mat");
	const Ptr<Material> b = std::make_shared<Material>("b.mat");
	Render::addDebugMaterial(a);
	Render::addDebugMaterial(b);

	RenderDebugMaterials saved;
	// Nothing saved yet: nothing to put back.
	saved.restore();
	EXPECT_EQ(Render::getNumDebugMaterials(), 2);
	saved.save();
	Render::clearDebugMaterials();
	Render::addDebugMaterial(std::make_shared<Material>("debug.mat"));
	saved.restore();
	ASSERT_EQ(Render::getNumDebugMaterials(), 2);
	EXPECT_EQ(Render::getDebugMaterial(0), a);
	EXPECT_EQ(Render::getDebugMaterial(1), b);
	Render::clearDebugMaterials();
}
