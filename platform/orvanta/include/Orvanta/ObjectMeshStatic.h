#pragma once

#include <Orvanta/Material.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

namespace Orvanta
{

// A node that draws: an enabled flag and one material per surface.
class Object : public Node
{
public:
	bool isEnabled() const { return enabled_; }
	void setEnabled(bool enabled) { enabled_ = enabled; }

	// The material drawn on a surface; null: the default grey. Surfaces past the mesh's are ignored.
	void setMaterial(const Ptr<Material> &material, int surface);
	Ptr<Material> getMaterial(int surface) const;
	virtual int getNumSurfaces() const = 0;

protected:
	explicit Object(int type);

	bool enabled_ = true;
	Vector<Ptr<Material>> surface_materials_;
};

// A static mesh object, made from a ".mesh" file outside every world. Each surface may draw a
// custom texture (a ".texture" runtime by engine path) where its material has no albedo texture.
class ObjectMeshStatic : public Object
{
public:
	// The mesh of that path, read through the mesh cache; an object without surfaces when the file
	// cannot be read (getMeshError tells why).
	static Ptr<ObjectMeshStatic> create(const char *mesh_path);

	const Ptr<const Mesh> &getMesh() const { return mesh_; }
	const String &getMeshError() const { return mesh_error_; }
	int getNumSurfaces() const override;

	void setSurfaceCustomTextureEnabled(bool enabled, int surface);
	bool isSurfaceCustomTextureEnabled(int surface) const;
	void setSurfaceCustomTexturePath(const char *path, int surface);
	String getSurfaceCustomTexturePath(int surface) const;

	explicit ObjectMeshStatic(const char *mesh_path);

private:
	Ptr<const Mesh> mesh_;
	String mesh_error_;
	Vector<bool> custom_enabled_;
	Vector<String> custom_paths_;
};

} // namespace Orvanta
