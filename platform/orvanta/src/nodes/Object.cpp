#include <Orvanta/Object.h>

#include <Orvanta/FileSystem.h>

namespace Orvanta
{

bool SurfaceSettings::operator==(const SurfaceSettings &o) const
{
	return enabled == o.enabled && viewport_mask == o.viewport_mask && shadow_mask == o.shadow_mask && intersection == o.intersection &&
		intersection_mask == o.intersection_mask && physics_intersection == o.physics_intersection &&
		physics_intersection_mask == o.physics_intersection_mask && collision == o.collision &&
		collision_mask == o.collision_mask && sound_occlusion_mask == o.sound_occlusion_mask &&
		min_visible_distance == o.min_visible_distance && max_visible_distance == o.max_visible_distance &&
		min_fade_distance == o.min_fade_distance && max_fade_distance == o.max_fade_distance &&
		min_parent == o.min_parent && max_parent == o.max_parent && cast_shadow == o.cast_shadow &&
		cast_world_shadow == o.cast_world_shadow && cast_env_probe_shadow == o.cast_env_probe_shadow &&
		lighting_mode == o.lighting_mode && lightmap == o.lightmap && custom_texture == o.custom_texture;
}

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

OGUID Object::getMaterialGUID(int surface) const
{
	const Vector<String> &paths = getMaterialPaths();
	if (surface < 0 || surface >= paths.size() || paths[surface].empty())
		return OGUID();
	return FileSystem::getGUID(paths[surface].get());
}

void Object::setMesh(const Ptr<const Mesh> &mesh)
{
	if (mesh_ != mesh)
		mesh_render_.reset();
	mesh_ = mesh;
}

int Object::getNumSurfaces() const
{
	return mesh_ ? mesh_->getNumSurfaces() : 0;
}

const char *Object::getSurfaceName(int surface) const
{
	if (!mesh_ || surface < 0 || surface >= mesh_->getNumSurfaces())
		return "";
	return mesh_->getSurface(surface).name.get();
}

int Object::getNumTriangles(int surface) const
{
	if (!mesh_ || surface < 0 || surface >= mesh_->getNumSurfaces())
		return 0;
	return mesh_->getSurface(surface).count / 3;
}

const SurfaceSettings &Object::getSurfaceSettings(int surface) const
{
	static const SurfaceSettings defaults;
	return surface >= 0 && surface < settings_.size() ? settings_[surface] : defaults;
}

void Object::setSurfaceSettings(int surface, const SurfaceSettings &settings)
{
	if (surface < 0)
		return;
	if (surface >= settings_.size())
		settings_.resize(surface + 1);
	settings_[surface] = settings;
}

void Object::setEnabled(bool enabled, int surface)
{
	if (surface < 0 || surface >= getNumSurfaces())
		return;
	SurfaceSettings settings = getSurfaceSettings(surface);
	settings.enabled = enabled;
	setSurfaceSettings(surface, settings);
}

void Object::setViewportMask(int mask, int surface)
{
	if (surface < 0 || surface >= getNumSurfaces())
		return;
	SurfaceSettings settings = getSurfaceSettings(surface);
	settings.viewport_mask = static_cast<unsigned int>(mask);
	setSurfaceSettings(surface, settings);
}

void Object::setShadowMask(int mask, int surface)
{
	if (surface < 0 || surface >= getNumSurfaces())
		return;
	SurfaceSettings settings = getSurfaceSettings(surface);
	settings.shadow_mask = static_cast<unsigned int>(mask);
	setSurfaceSettings(surface, settings);
}

const SurfaceStats &Object::getSurfaceStats(int surface) const
{
	static const SurfaceStats none;
	return surface >= 0 && surface < stats_.size() ? stats_[surface] : none;
}

void Object::setSurfaceStats(int surface, const SurfaceStats &stats)
{
	if (surface < 0)
		return;
	if (surface >= stats_.size())
		stats_.resize(surface + 1);
	stats_[surface] = stats;
}

void Object::copyObjectTo(Object &copy) const
{
	copyBaseTo(copy);
	copy.settings_ = settings_;
	// A material set in code has no path to be found by again: an undone removal must draw it too.
	copy.surface_materials_ = surface_materials_;
	// The mesh in memory is shared, not read again: undoing the removal of many nodes of one mesh
	// must neither read its file once per node nor count one copy per node.
	copy.mesh_ = mesh_;
	copy.mesh_error_ = mesh_error_;
	copy.mesh_render_ = mesh_render_;
}

} // namespace Orvanta
