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
	// Slots a target has, as a GPU's colour attachments.
	static constexpr int MAX_COLOR_TEXTURES = 8;

	static Ptr<RenderTarget> create();

	// A slot outside 0..MAX_COLOR_TEXTURES - 1 binds nothing.
	void bindColorTexture(int slot, const Ptr<Texture> &texture);
	void unbindColorTextures();
	int getNumColorTextures() const { return textures_.size(); }
	// Null for a slot nothing is bound to.
	Ptr<Texture> getColorTexture(int slot) const;
	// Every slot at once, for saving and putting back what a target had bound (slot i is entry i;
	// entries past MAX_COLOR_TEXTURES are dropped).
	const Vector<Ptr<Texture>> &getColorTextures() const { return textures_; }
	void setColorTextures(const Vector<Ptr<Texture>> &textures);

	// The G-buffer of the render in progress; null for any other target.
	const GBuffer *getGBuffer() const { return gbuffer_; }
	void setGBuffer(const GBuffer *gbuffer) { gbuffer_ = gbuffer; }

private:
	RenderTarget() = default;

	Vector<Ptr<Texture>> textures_;
	const GBuffer *gbuffer_ = nullptr;
};

} // namespace Orvanta
