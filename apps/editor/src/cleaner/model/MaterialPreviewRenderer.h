#pragma once

#include <zedaraveri/render/NodeRenderer.h>

#include <Orvanta/Image.h>
#include <Orvanta/Material.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/ObjectMeshStatic.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>

#include <memory>

namespace cleaner
{

// One material picture on its way back from the renderer. GUI thread.
class MaterialPreview
{
public:
	virtual ~MaterialPreview() = default;
	// A TextureTransfer::STATE: running, done (the picture can be taken) or failed (none will come).
	virtual int state() const = 0;
	// The picture once done; an empty one otherwise.
	virtual Orvanta::Ptr<Orvanta::Image> takeImage() = 0;
};

// Draws materials on the preview mesh, one picture each, read back asynchronously. GUI thread.
class MaterialPreviewRenderer
{
public:
	virtual ~MaterialPreviewRenderer() = default;
	// False when nothing can be drawn (the preview mesh did not load); *why tells why.
	virtual bool isReady(Orvanta::String *why) const = 0;
	// The material of a runtime file, when it can be drawn on the preview mesh; null otherwise.
	virtual Orvanta::Ptr<Orvanta::Material> findMaterial(const Orvanta::OGUID &runtime) const = 0;
	// Starts a square picture of that side of the material.
	virtual std::unique_ptr<MaterialPreview> issue(const Orvanta::Ptr<Orvanta::Material> &material,
		int resolution) = 0;
};

// The editor's renderer: the material on surface 0 of a disabled mesh object that no world holds,
// drawn by a NodeRenderer and read back by a TextureTransfer.
class NodeMaterialPreviewRenderer : public MaterialPreviewRenderer
{
public:
	// texture_path: drawn on the mesh where a material has no albedo texture of its own.
	NodeMaterialPreviewRenderer(const char *mesh_path, const char *texture_path);

	bool isReady(Orvanta::String *why) const override;
	Orvanta::Ptr<Orvanta::Material> findMaterial(const Orvanta::OGUID &runtime) const override;
	std::unique_ptr<MaterialPreview> issue(const Orvanta::Ptr<Orvanta::Material> &material,
		int resolution) override;

private:
	// Declared before the mesh so the mesh goes first.
	NodeRenderer renderer_;
	Orvanta::Ptr<Orvanta::ObjectMeshStatic> mesh_;
};

} // namespace cleaner
