#include "MaterialPreviewRenderer.h"

#include <zedaraveri/render/TextureTransfer.h>

#include <Orvanta/Materials.h>
#include <Orvanta/Node.h>

namespace cleaner
{

namespace
{

class TransferPreview : public MaterialPreview
{
public:
	explicit TransferPreview(const Orvanta::Ptr<Orvanta::Texture> &target) { transfer_.asyncTransferRender(target); }

	int state() const override { return transfer_.getState(); }

	Orvanta::Ptr<Orvanta::Image> takeImage() override
	{
		Orvanta::Ptr<Orvanta::Image> image = Orvanta::Image::create();
		// Called once the transfer reports done, so this does not block.
		transfer_.wait({}, 10);
		transfer_.takeImage(*image);
		return image;
	}

private:
	TextureTransfer transfer_;
};

// A drawing that could not even be recorded: no picture will come.
class FailedPreview : public MaterialPreview
{
public:
	int state() const override { return TextureTransfer::STATE_FAILED; }
	Orvanta::Ptr<Orvanta::Image> takeImage() override { return Orvanta::Image::create(); }
};

} // namespace

NodeMaterialPreviewRenderer::NodeMaterialPreviewRenderer(const char *mesh_path, const char *texture_path)
	: mesh_(Orvanta::ObjectMeshStatic::create(mesh_path))
{
	mesh_->setLifetime(Orvanta::Node::LIFETIME_MANUAL);
	mesh_->setSurfaceCustomTextureEnabled(true, 0);
	mesh_->setSurfaceCustomTexturePath(texture_path, 0);
	// Kept out of sight of every world; the renderer draws disabled objects.
	mesh_->setEnabled(false);
	renderer_.distance = 1.4;
}

bool NodeMaterialPreviewRenderer::isReady(Orvanta::String *why) const
{
	if (mesh_->getNumSurfaces() > 0)
		return true;
	if (why)
		*why = mesh_->getMeshError();
	return false;
}

Orvanta::Ptr<Orvanta::Material> NodeMaterialPreviewRenderer::findMaterial(const Orvanta::OGUID &runtime) const
{
	Orvanta::Ptr<Orvanta::Material> material = Orvanta::Materials::findMaterialByFileGUID(runtime);
	if (!material || !material->isNodeTypeSupported(Orvanta::Node::OBJECT_MESH_STATIC))
		return nullptr;
	return material;
}

std::unique_ptr<MaterialPreview> NodeMaterialPreviewRenderer::issue(const Orvanta::Ptr<Orvanta::Material> &material,
	int resolution)
{
	Orvanta::Ptr<Orvanta::Texture> target = NodeRenderer::createTexture2D(resolution, 1);
	mesh_->setMaterial(material, 0);
	renderer_.saveNodes();
	renderer_.addNode(mesh_);
	const bool recorded = renderer_.renderTexture(target);
	renderer_.restoreNodes();
	// A target without a drawing would read back blank and look like every other blank one.
	if (!recorded)
		return std::make_unique<FailedPreview>();
	return std::make_unique<TransferPreview>(target);
}

} // namespace cleaner
