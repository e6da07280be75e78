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
{
	const Ptr<RenderTarget> &target = postTarget();
	for (int i = 0; i < target->getNumColorTextures(); ++i)
		previous_textures_.append(target->getColorTexture(i));
	target->setGBuffer(gbuffer);
}

PostRenderTargetScope::~PostRenderTargetScope()
{
	const Ptr<RenderTarget> &target = postTarget();
	target->setGBuffer(previous_gbuffer_);
	target->unbindColorTextures();
	for (int i = 0; i < previous_textures_.size(); ++i)
		target->bindColorTexture(i, previous_textures_[i]);
}

} // namespace Orvanta
