#include <Orvanta/RenderTarget.h>

namespace Orvanta
{

Ptr<RenderTarget> RenderTarget::create()
{
	return Ptr<RenderTarget>(new RenderTarget());
}

void RenderTarget::bindColorTexture(int slot, const Ptr<Texture> &texture)
{
	if (slot < 0 || slot >= MAX_COLOR_TEXTURES)
		return;
	if (slot >= textures_.size())
		textures_.resize(slot + 1);
	textures_[slot] = texture;
}

void RenderTarget::setColorTextures(const Vector<Ptr<Texture>> &textures)
{
	textures_ = textures;
	if (textures_.size() > MAX_COLOR_TEXTURES)
		textures_.resize(MAX_COLOR_TEXTURES);
}

void RenderTarget::unbindColorTextures()
{
	textures_.clear();
}

Ptr<Texture> RenderTarget::getColorTexture(int slot) const
{
	return slot >= 0 && slot < textures_.size() ? textures_[slot] : nullptr;
}

} // namespace Orvanta
