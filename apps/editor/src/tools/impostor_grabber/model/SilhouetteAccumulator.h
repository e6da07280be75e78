#pragma once

#include <Orvanta/Material.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/RenderTarget.h>
#include <Orvanta/Texture.h>

namespace Impostors
{

// Max-blends the silhouettes of every view into one coverage texture, cleared at creation.
class SilhouetteAccumulator
{
public:
	SilhouetteAccumulator(int width, int height);

	// False when the textures could not be made (a side of 0 or too large).
	bool isValid() const { return valid_; }
	// Blends a silhouette of the same size in; nothing when the blend material is missing.
	void blend(const Orvanta::Ptr<Orvanta::Texture> &silhouette);
	// Null when not valid.
	Orvanta::Ptr<Orvanta::Texture> getTexture() const { return valid_ ? accumulation_ : nullptr; }

private:
	Orvanta::Ptr<Orvanta::RenderTarget> target_;
	Orvanta::Ptr<Orvanta::Texture> scratch_;
	Orvanta::Ptr<Orvanta::Texture> accumulation_;
	// Looked up once: a missing material is reported once per picture, not once per view.
	Orvanta::Ptr<Orvanta::Material> material_;
	bool valid_ = false;
};

} // namespace Impostors
