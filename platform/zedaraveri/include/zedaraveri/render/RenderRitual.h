#pragma once

#include <Orvanta/Material.h>
#include <Orvanta/Math.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/RenderTarget.h>
#include <Orvanta/Texture.h>
#include <Orvanta/Vector.h>

// One stretch of pass drawing into fixed outputs: binds them to a render target for its lifetime and
// puts back what the target had bound before. Passes run with the target's G-buffer (the render in
// progress when the target is Renderer::getPostRenderTarget()). GUI thread.
class RenderRitual
{
public:
	RenderRitual(Orvanta::Ptr<Orvanta::RenderTarget> target, const Orvanta::Vector<Orvanta::Ptr<Orvanta::Texture>> &outputs);
	~RenderRitual();

	RenderRitual(const RenderRitual &) = delete;
	RenderRitual &operator=(const RenderRitual &) = delete;

	// Clears every output to the colour; false when none could be.
	bool setColor(const Orvanta::Math::vec4 &color);
	// Copies the texture into output 0: texel for texel at the same size, a 2 x 2 box into an output
	// of half its size (integer halves), the nearest texel otherwise. False for a null or empty texture
	// or output.
	bool copyTexture2D(const Orvanta::Ptr<Orvanta::Texture> &texture);
	// Runs a pass material over the inputs into the outputs. A null material does nothing (false); a
	// material that is no pass logs an error and returns false.
	bool render(const Orvanta::Ptr<Orvanta::Material> &material);
	bool render(const Orvanta::Ptr<Orvanta::Material> &material, const Orvanta::Vector<Orvanta::Ptr<Orvanta::Texture>> &inputs);

private:
	Orvanta::Ptr<Orvanta::RenderTarget> target_;
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Texture>> outputs_;
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Texture>> previous_;
};
