#include "SilhouetteAccumulator.h"

#include "ImpostorHelpers.h"

#include <zedaraveri/render/RenderRitual.h>

namespace Impostors
{

namespace
{

constexpr int SILHOUETTE_FORMAT = Orvanta::Texture::FORMAT_R8;
constexpr int SILHOUETTE_FLAGS = 512;

} // namespace

SilhouetteAccumulator::SilhouetteAccumulator(int width, int height)
	: target_(Orvanta::RenderTarget::create())
	, scratch_(Orvanta::Texture::create())
	, accumulation_(Orvanta::Texture::create())
{
	valid_ = scratch_->create2D(width, height, SILHOUETTE_FORMAT, SILHOUETTE_FLAGS)
		&& accumulation_->create2D(width, height, SILHOUETTE_FORMAT, SILHOUETTE_FLAGS);
	if (!valid_)
		return;
	RenderRitual ritual(target_, {accumulation_});
	ritual.setColor(Orvanta::Math::vec4(0.0f, 0.0f, 0.0f, 0.0f));
	material_ = find_material("Editor::impostor_blend_silhouettes");
}

void SilhouetteAccumulator::blend(const Orvanta::Ptr<Orvanta::Texture> &silhouette)
{
	if (!valid_ || !material_ || !silhouette)
		return;
	{
		RenderRitual copy(target_, {scratch_});
		copy.copyTexture2D(accumulation_);
	}
	RenderRitual ritual(target_, {accumulation_});
	ritual.render(material_, {scratch_, silhouette});
}

} // namespace Impostors
