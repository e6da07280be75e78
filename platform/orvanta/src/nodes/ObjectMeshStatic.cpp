#include <Orvanta/ObjectMeshStatic.h>

namespace Orvanta
{

ObjectMeshStatic::ObjectMeshStatic() : Object(OBJECT_MESH_STATIC) {}

ObjectMeshStatic::ObjectMeshStatic(const char *mesh_path) : Object(OBJECT_MESH_STATIC)
{
	setMeshPath(mesh_path);
	auto mesh = std::make_shared<Mesh>();
	String error;
	if (mesh->load(mesh_path ? mesh_path : "", &error))
		setMesh(mesh);
	else
		setMeshError(error);
	surface_materials_.resize(getNumSurfaces());
	custom_paths_.resize(getNumSurfaces());
}

Ptr<ObjectMeshStatic> ObjectMeshStatic::create(const char *mesh_path)
{
	return std::make_shared<ObjectMeshStatic>(mesh_path);
}

Ptr<Node> ObjectMeshStatic::clone() const
{
	auto copy = std::make_shared<ObjectMeshStatic>();
	copyObjectTo(*copy);
	copy->custom_paths_ = custom_paths_;
	return copy;
}

void ObjectMeshStatic::setSurfaceCustomTextureEnabled(bool enabled, int surface)
{
	if (surface < 0 || surface >= getNumSurfaces())
		return;
	SurfaceSettings settings = getSurfaceSettings(surface);
	settings.custom_texture = enabled;
	setSurfaceSettings(surface, settings);
}

void ObjectMeshStatic::setSurfaceCustomTexturePath(const char *path, int surface)
{
	if (surface < 0 || surface >= getNumSurfaces())
		return;
	if (custom_paths_.size() <= surface)
		custom_paths_.resize(surface + 1);
	custom_paths_[surface] = String(path ? path : "");
}

String ObjectMeshStatic::getSurfaceCustomTexturePath(int surface) const
{
	return surface >= 0 && surface < custom_paths_.size() ? custom_paths_[surface] : String();
}

} // namespace Orvanta
