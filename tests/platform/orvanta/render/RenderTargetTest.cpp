#include "render/PostRenderTarget.h"

#include <Orvanta/GBuffer.h>
#include <Orvanta/RenderTarget.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/Texture.h>

#include <gtest/gtest.h>

using Orvanta::GBuffer;
using Orvanta::PostRenderTargetScope;
using Orvanta::Ptr;
using Orvanta::Renderer;
using Orvanta::RenderTarget;
using Orvanta::Texture;

TEST(RenderTarget, BindsTexturesBySlot)
{
	const Ptr<RenderTarget> target = RenderTarget::create();
	const Ptr<Texture> a = Texture::create();
	const Ptr<Texture> b = Texture::create();
	target->bindColorTexture(0, a);
	target->bindColorTexture(2, b);
	target->bindColorTexture(-1, b);
	EXPECT_EQ(target->getNumColorTextures(), 3);
	EXPECT_EQ(target->getColorTexture(0), a);
	EXPECT_EQ(target->getColorTexture(1), nullptr);
	EXPECT_EQ(target->getColorTexture(2), b);
	EXPECT_EQ(target->getColorTexture(3), nullptr);
	EXPECT_EQ(target->getColorTexture(-1), nullptr);
	target->unbindColorTextures();
	EXPECT_EQ(target->getNumColorTextures(), 0);
	EXPECT_EQ(target->getGBuffer(), nullptr);
}

TEST(RenderTarget, RefusesSlotsPastTheLast)
{
	// A slot past the attachments a target has would size the list by it (INT_MAX overflowed).
	const Ptr<RenderTarget> target = RenderTarget::create();
	const Ptr<Texture> a = Texture::create();
	target->bindColorTexture(RenderTarget::MAX_COLOR_TEXTURES, a);
	target->bindColorTexture(2147483647, a);
	EXPECT_EQ(target->getNumColorTextures(), 0);
	target->bindColorTexture(RenderTarget::MAX_COLOR_TEXTURES - 1, a);
	EXPECT_EQ(target->getNumColorTextures(), RenderTarget::MAX_COLOR_TEXTURES);
	Orvanta::Vector<Ptr<Texture>> many;
	for (int i = 0; i <= RenderTarget::MAX_COLOR_TEXTURES; ++i)
		many.append(a);
	target->setColorTextures(many);
	EXPECT_EQ(target->getNumColorTextures(), RenderTarget::MAX_COLOR_TEXTURES);
}

TEST(RenderTarget, PostTargetCarriesTheGBufferOnlyWithinScopes)
{
	const Ptr<RenderTarget> post = Renderer::getPostRenderTarget();
	ASSERT_TRUE(post);
	EXPECT_EQ(Renderer::getPostRenderTarget(), post);
	EXPECT_EQ(post->getGBuffer(), nullptr);
	GBuffer outer;
	GBuffer inner;
	const Ptr<Texture> bound = Texture::create();
	{
		PostRenderTargetScope scope(&outer);
		EXPECT_EQ(post->getGBuffer(), &outer);
		post->bindColorTexture(0, bound);
		{
			// A render inside a pass: its passes see its own G-buffer, and leave the outer binding.
			PostRenderTargetScope nested(&inner);
			EXPECT_EQ(post->getGBuffer(), &inner);
			post->bindColorTexture(0, Texture::create());
		}
		EXPECT_EQ(post->getGBuffer(), &outer);
		EXPECT_EQ(post->getColorTexture(0), bound);
	}
	EXPECT_EQ(post->getGBuffer(), nullptr);
	EXPECT_EQ(post->getNumColorTextures(), 0);
}

TEST(GBufferPlanes, ResizeZeroesEveryPlane)
{
	GBuffer g;
	g.resize(3, 2);
	g.coverage[5] = 1;
	g.lit[5] = Orvanta::Math::vec4(1, 1, 1, 1);
	g.resize(2, 2);
	EXPECT_EQ(g.index(1, 1), 3u);
	for (size_t size : {g.coverage.size(), g.depth.size(), g.normal.size(), g.albedo.size(), g.shading.size(),
			 g.baked_ao.size(), g.ssao.size(), g.translucence.size(), g.lit.size()})
		EXPECT_EQ(size, 4u);
	EXPECT_EQ(g.coverage[3], 0);
	EXPECT_EQ(g.lit[3], Orvanta::Math::vec4());
	g.resize(-1, 4);
	EXPECT_EQ(g.width, 0);
	EXPECT_TRUE(g.coverage.empty());
}
