#pragma once

#include <Orvanta/Object.h>

namespace Orvanta
{

// A static mesh object. Made from a ".mesh" file outside every world (create), or read from a world
// file ("mesh"). Each surface may draw a custom texture (a ".texture" runtime by engine path) where
// its material has no albedo texture.
class ObjectMeshStatic : public Object
{
public:
	// The mesh of that path, read through the mesh cache; an object without surfaces when the file
	// cannot be read (getMeshError tells why).
	static Ptr<ObjectMeshStatic> create(const char *mesh_path);

	ObjectMeshStatic();
	explicit ObjectMeshStatic(const char *mesh_path);

	Ptr<Node> clone() const override;

	const String &getMeshPath() const { return Node::getMeshPath(); }
	// The in-memory mesh and the renderer's copy (null before the first draw).
	const Ptr<const Mesh> &getMeshCurrentRAM() const { return getMesh(); }
	const Ptr<const MeshRender> &getMeshCurrentVRAM() const { return getMeshRender(); }

	bool isLightmapEnabled(int surface) const { return getSurfaceSettings(surface).lightmap; }
	void setSurfaceCustomTextureEnabled(bool enabled, int surface);
	bool isSurfaceCustomTextureEnabled(int surface) const { return getSurfaceSettings(surface).custom_texture; }
	void setSurfaceCustomTexturePath(const char *path, int surface);
	String getSurfaceCustomTexturePath(int surface) const;

private:
	// One material slot and one custom texture path per surface of the mesh held.
	void sizeSurfaceSlots();

	Vector<String> custom_paths_;
};

} // namespace Orvanta
