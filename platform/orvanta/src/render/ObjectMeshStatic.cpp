#include <Orvanta/ObjectMeshStatic.h>

#include <Orvanta/Log.h>

namespace Orvanta
{

Object::Object(int type) : Node(type) {}

void Object::setMaterial(const Ptr<Material> &material, int surface)
{
	if (surface < 0 || surface >= getNumSurfaces())
		return;
	if (surface_materials_.size() < getNumSurfaces())
		surface_materials_.resize(getNumSurfaces());
	surface_materials_[surface] = material;
}

Ptr<Material> Object::getMaterial(int surface) const
{
	if (surface < 0 || surface >= surface_materials_.size())
		return nullptr;
	return surface_materials_[surface];
}

ObjectMeshStatic::ObjectMeshStatic(const char *mesh_path) : Object(OBJECT_MESH_STATIC)
{
	setMeshPath(mesh_path);
	auto mesh = std::make_shared<Mesh>();
	if (mesh->load(mesh_path ? mesh_path : "", &mesh_error_))
		mesh_ = mesh;
	const int surfaces = getNumSurfaces();
	surface_materials_.resize(surfaces);
	custom_enabled_.resize(surfaces);
	custom_paths_.resize(surfaces);
}

Ptr<ObjectMeshStatic> ObjectMeshStatic::create(const char *mesh_path)
{
	return std::make_shared<ObjectMeshStatic>(mesh_path);
}

int ObjectMeshStatic::getNumSurfaces() const
{
	return mesh_ ? mesh_->getNumSurfaces() : 0;
}

void ObjectMeshStatic::setSurfaceCustomTextureEnabled(bool enabled, int surface)
{
	if (surface >= 0 && surface < custom_enabled_.size())
		custom_enabled_[surface] = enabled;
}

bool ObjectMeshStatic::isSurfaceCustomTextureEnabled(int surface) const
{
	return surface >= 0 && surface < custom_enabled_.size() && custom_enabled_[surface];
}

void ObjectMeshStatic::setSurfaceCustomTexturePath(const char *path, int surface)
{
	if (surface >= 0 && surface < custom_paths_.size())
		custom_paths_[surface] = String(path ? path : "");
}

String ObjectMeshStatic::getSurfaceCustomTexturePath(int surface) const
{
	return surface >= 0 && surface < custom_paths_.size() ? custom_paths_[surface] : String();
}

} // namespace Orvanta
