#pragma once

#include <Orvanta/Ptr.h>
#include <Orvanta/Texture.h>
#include <Orvanta/Vector.h>

namespace Orvanta
{

struct GBuffer;

// Where a pass draws: the textures bound as its outputs and, for the target of the render in
// progress (Renderer::getPostRenderTarget), the G-buffer its passes read. GUI thread.
class RenderTarget
{
public:
	static Ptr<RenderTarget> create();

	void bindColorTexture(int slot, const Ptr<Texture> &texture);
	void unbindColorTextures();
	int getNumColorTextures() const { return textures_.size(); }
	// Null for a slot nothing is bound to.
	Ptr<Texture> getColorTexture(int slot) const;

	// The G-buffer of the render in progress; null for any other target.
	const GBuffer *getGBuffer() const { return gbuffer_; }
	void setGBuffer(const GBuffer *gbuffer) { gbuffer_ = gbuffer; }

private:
	RenderTarget() = default;

	Vector<Ptr<Texture>> textures_;
	const GBuffer *gbuffer_ = nullptr;
};

} // namespace Orvanta
