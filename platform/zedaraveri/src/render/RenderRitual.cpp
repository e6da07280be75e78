#include <zedaraveri/render/RenderRitual.h>

#include <Orvanta/GBuffer.h>
#include <Orvanta/Log.h>

#include <utility>

RenderRitual::RenderRitual(Orvanta::Ptr<Orvanta::RenderTarget> target, const Orvanta::Vector<Orvanta::Ptr<Orvanta::Texture>> &outputs)
	: target_(std::move(target))
	, outputs_(outputs)
{
	if (!target_)
		return;
	previous_ = target_->getColorTextures();
	target_->setColorTextures(outputs_);
}

RenderRitual::~RenderRitual()
{
	if (!target_)
		return;
	// Rituals nest on the shared post target: the outer one finds its outputs bound again.
	target_->setColorTextures(previous_);
}

bool RenderRitual::setColor(const Orvanta::Math::vec4 &color)
{
	bool any = false;
	for (const Orvanta::Ptr<Orvanta::Texture> &output : outputs_)
		if (output && output->fill(color))
			any = true;
	return any;
}

bool RenderRitual::copyTexture2D(const Orvanta::Ptr<Orvanta::Texture> &texture)
{
	if (outputs_.empty() || !outputs_[0])
		return false;
	// Copying output 0 onto itself leaves it as it is.
	if (outputs_[0] == texture)
		return !texture->isEmpty();
	return outputs_[0]->copyFrom(texture);
}

bool RenderRitual::render(const Orvanta::Ptr<Orvanta::Material> &material)
{
	return render(material, Orvanta::Vector<Orvanta::Ptr<Orvanta::Texture>>());
}

bool RenderRitual::render(const Orvanta::Ptr<Orvanta::Material> &material, const Orvanta::Vector<Orvanta::Ptr<Orvanta::Texture>> &inputs)
{
	if (!material)
		return false;
	if (!material->isPass())
	{
		Orvanta::Log::error("RenderRitual: material \"%s\" is no pass material.", material->getPath().get());
		return false;
	}
	const Orvanta::PassIO io{inputs, outputs_, target_ ? target_->getGBuffer() : nullptr};
	return material->runPass(io);
}
