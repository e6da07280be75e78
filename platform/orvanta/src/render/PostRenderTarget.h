#pragma once

#include <Orvanta/Ptr.h>
#include <Orvanta/RenderTarget.h>
#include <Orvanta/Texture.h>
#include <Orvanta/Vector.h>

namespace Orvanta
{

struct GBuffer;

// While it lives, Renderer::getPostRenderTarget() carries the G-buffer: a Viewport holds one around
// firing its events. Scopes nest (a pass may render another viewport); each puts back the G-buffer and
// the bound textures it found. GUI thread.
class PostRenderTargetScope
{
public:
	explicit PostRenderTargetScope(const GBuffer *gbuffer);
	~PostRenderTargetScope();

	PostRenderTargetScope(const PostRenderTargetScope &) = delete;
	PostRenderTargetScope &operator=(const PostRenderTargetScope &) = delete;

private:
	const GBuffer *previous_gbuffer_;
	Vector<Ptr<Texture>> previous_textures_;
};

} // namespace Orvanta
