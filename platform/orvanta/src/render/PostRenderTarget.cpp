#include "PostRenderTarget.h"

#include <Orvanta/Renderer.h>

namespace Orvanta
{

namespace
{

const Ptr<RenderTarget> &postTarget()
{
	static const Ptr<RenderTarget> target = RenderTarget::create();
	return target;
}

} // namespace

Ptr<RenderTarget> Renderer::getPostRenderTarget()
{
	return postTarget();
}

PostRenderTargetScope::PostRenderTargetScope(const GBuffer *gbuffer)
	: previous_gbuffer_(postTarget()->getGBuffer())
	, previous_textures_(postTarget()->getColorTextures())
{
	postTarget()->setGBuffer(gbuffer);
}

PostRenderTargetScope::~PostRenderTargetScope()
{
	const Ptr<RenderTarget> &target = postTarget();
	target->setGBuffer(previous_gbuffer_);
	target->setColorTextures(previous_textures_);
}

} // namespace Orvanta
