#include <Orvanta/ObjectMeshStatic.h>

#include "../FileStamp.h"

#include <unordered_map>

namespace Orvanta
{

namespace
{

// Meshes made by create(), by file: objects of one file share its geometry for as long as one of
// them holds it. A file changed on disk since is read again.
struct CachedMesh
{
	FileStamp stamp;
	std::weak_ptr<const Mesh> mesh;
};

std::unordered_map<std::string, CachedMesh> &meshCache()
{
	static std::unordered_map<std::string, CachedMesh> cache;
	return cache;
}

} // namespace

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
	sizeSurfaceSlots();
}

void ObjectMeshStatic::sizeSurfaceSlots()
{
	surface_materials_.resize(getNumSurfaces());
	custom_paths_.resize(getNumSurfaces());
}

Ptr<ObjectMeshStatic> ObjectMeshStatic::create(const char *mesh_path)
{
	const char *path = mesh_path ? mesh_path : "";
	const FileStamp stamp = FileStamp::of(path);
	auto &cache = meshCache();
	const std::string key = stamp.identity.get();
	auto found = cache.find(key);
	if (stamp.exists && found != cache.end() && found->second.stamp == stamp)
	{
		if (Ptr<const Mesh> mesh = found->second.mesh.lock())
		{
			auto object = std::make_shared<ObjectMeshStatic>();
			object->setMeshPath(path);
			object->setMesh(mesh);
			object->sizeSurfaceSlots();
			return object;
		}
	}
	auto object = std::make_shared<ObjectMeshStatic>(path);
	// Entries whose meshes every object let go of are dropped as new ones come.
	for (auto it = cache.begin(); it != cache.end();)
		it = it->second.mesh.expired() ? cache.erase(it) : std::next(it);
	if (stamp.exists && object->getMesh())
		cache[key] = CachedMesh{stamp, object->getMesh()};
	return object;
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
