#include "content_profiler/surface/model/ItemCreator.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/utils/NodeHierarchy.h>

#include <Orvanta/Decal.h>
#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/MeshRender.h>
#include <Orvanta/ObjectMeshCluster.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/ObjectMeshDynamic.h>
#include <Orvanta/ObjectMeshSkinned.h>
#include <Orvanta/ObjectMeshSplineCluster.h>
#include <Orvanta/ObjectMeshStatic.h>
#include <Orvanta/World.h>

#include <algorithm>
#include <limits>

namespace prof
{

namespace
{

QString toQString(const Orvanta::String &text)
{
	return QString::fromUtf8(text.get(), text.size());
}

// Sums of int counters over a group stay ints in the record; a sum past the range is shown as the
// largest int instead of wrapping to a negative count.
int clampToInt(long long value)
{
	return int(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The draw counters of one surface, combined the same way for objects and decals.
void addDrawCounts(SurfaceItem &item, int viewport, int shadow, int reflection)
{
	const long long triangles = item.polygons_per_surface;
	item.shadow_polygons = shadow * triangles;
	item.draw_count += (long long)viewport + reflection;
	item.viewport_polygons += viewport * triangles;
	item.reflection_polygons += reflection * triangles;
	item.mesh_instances += viewport;
}

void setNode(SurfaceItem &item, const Orvanta::Node &node, const QString &name)
{
	item.node_id = node.getID();
	item.node_type = node.getType();
	item.node_name = name;
}

struct GroupKey
{
	Orvanta::OGUID mesh;
	int surface;

	bool operator==(const GroupKey &other) const { return surface == other.surface && mesh == other.mesh; }
};

struct GroupKeyHash
{
	size_t operator()(const GroupKey &key) const noexcept
	{
		return size_t(key.mesh.hash()) * 31u + size_t(uint32_t(key.surface));
	}
};

struct GroupSums
{
	unsigned long long polygons = 0;
	long long dips = 0;
	long long static_instances = 0;
};

// Room for every surface the nodes have: the most a collection can keep ("From World" keeps them
// all), so the records are never moved while the list grows.
int count_surfaces(const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> &nodes)
{
	long long count = 0;
	for (const Orvanta::Ptr<Orvanta::Node> &node : nodes)
	{
		if (const auto *object = dynamic_cast<const Orvanta::Object *>(node.get()))
			count += std::max(0, object->getNumSurfaces());
		else if (node && node->getType() == Orvanta::Node::DECAL_MESH)
			++count;
	}
	return clampToInt(count);
}

} // namespace

ItemCreator::ItemCreator(as::AssetManager *assets) : assets_(assets)
{
	mask_flags_.resize(MASK_COUNT);
	for (int i = 0; i < MASK_COUNT; ++i)
	{
		mask_flags_[i] = false;
		mask_values_.append(0xFFFFFFFFu);
	}
}

void ItemCreator::set_masks(const Orvanta::Vector<bool> &flags, const Orvanta::Vector<unsigned int> &values)
{
	// Six entries each: a shorter vector leaves the missing filters off (all bits), a longer one is cut.
	for (int i = 0; i < MASK_COUNT; ++i)
	{
		mask_flags_[i] = i < flags.size() ? bool(flags[i]) : false;
		mask_values_[i] = i < values.size() ? values[i] : 0xFFFFFFFFu;
	}
}

void ItemCreator::set_location(int location)
{
	location_ = location;
}

long long ItemCreator::current_frame() const
{
	if (frame_override_ != NO_FRAME_OVERRIDE)
		return frame_override_;
	const Orvanta::Engine *engine = Orvanta::Engine::get();
	return engine ? engine->getFrame() : 0;
}

void ItemCreator::collect_world()
{
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> roots;
	Orvanta::World::getRootNodes(roots);
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> shown;
	shown.reserve(roots.size());
	for (const Orvanta::Ptr<Orvanta::Node> &root : roots)
		if (root && root->isShowInEditorEnabled())
			shown.append(root);
	roots.clear();
	const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes =
		core::utils::getFlattenHierarchy(shown, core::utils::VisitNodesMode::ALL);
	shown.clear();
	collect_nodes(nodes);
}

void ItemCreator::collect_nodes(const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> &nodes)
{
	file_infos_.clear();
	items_.clear();
	items_.reserve(count_surfaces(nodes));
	frame_ = current_frame();
	for (const Orvanta::Ptr<Orvanta::Node> &node : nodes)
		if (node)
			collect_node(node);
	compute_sums();
}

Orvanta::Vector<SurfaceItem> ItemCreator::take_items()
{
	Orvanta::Vector<SurfaceItem> taken = std::move(items_);
	items_.clear();
	return taken;
}

const FileInfo &ItemCreator::file_info(const Orvanta::String &path)
{
	auto found = file_infos_.find(path);
	if (found != file_infos_.end())
		return found->second;
	FileInfo info;
	info.guid = Orvanta::FileSystem::getGUID(path.get());
	info.absolute_path = Orvanta::FileSystem::getAbsolutePath(info.guid);
	info.size = Orvanta::FileSystem::getFileSize(info.guid);
	info.display_name = mesh_name(info);
	// A mesh living in memory under a name (a dynamic mesh) has no file: its name is all there is to show.
	if (info.display_name.isEmpty())
		info.display_name = toQString(Orvanta::String::basename(path));
	// References into the map stay valid while it grows.
	return file_infos_[path] = info;
}

QString ItemCreator::mesh_name(const FileInfo &info) const
{
	if (assets_ && assets_->hasRuntime(info.guid))
		return assets_->runtime(info.guid).name();
	return toQString(Orvanta::String::basename(info.absolute_path));
}

void ItemCreator::collect_node(const Orvanta::Ptr<Orvanta::Node> &node)
{
	// The type number picks the collector; a class that does not match its number is skipped.
	ObjectSource source;
	switch (node->getType())
	{
	case Orvanta::Node::DECAL_MESH:
		if (const auto *decal = dynamic_cast<const Orvanta::DecalMesh *>(node.get()))
			collect_decal(*decal);
		return;
	case Orvanta::Node::OBJECT_MESH_STATIC:
		if (const auto *mesh = dynamic_cast<const Orvanta::ObjectMeshStatic *>(node.get()))
			source = {mesh, &mesh->getMeshPath(), true, mesh->getMeshCurrentRAM().get(),
				mesh->getMeshCurrentVRAM().get(), mesh};
		break;
	case Orvanta::Node::OBJECT_MESH_CLUSTER:
		if (const auto *mesh = dynamic_cast<const Orvanta::ObjectMeshCluster *>(node.get()))
			source = {mesh, &mesh->getMeshPath(), true, mesh->getMeshCurrentRAM().get(),
				mesh->getMeshCurrentVRAM().get(), nullptr};
		break;
	case Orvanta::Node::OBJECT_MESH_CLUTTER:
		if (const auto *mesh = dynamic_cast<const Orvanta::ObjectMeshClutter *>(node.get()))
			source = {mesh, &mesh->getMeshPath(), true, mesh->getMeshCurrentRAM().get(),
				mesh->getMeshCurrentVRAM().get(), nullptr};
		break;
	case Orvanta::Node::OBJECT_MESH_SKINNED:
		if (const auto *mesh = dynamic_cast<const Orvanta::ObjectMeshSkinned *>(node.get()))
			source = {mesh, &mesh->getMeshPath(), false, nullptr, nullptr, nullptr};
		break;
	case Orvanta::Node::OBJECT_MESH_DYNAMIC:
		if (const auto *mesh = dynamic_cast<const Orvanta::ObjectMeshDynamic *>(node.get()))
			source = {mesh, &mesh->getMeshName(), false, nullptr, nullptr, nullptr};
		break;
	case Orvanta::Node::OBJECT_MESH_SPLINE_CLUSTER:
		if (const auto *mesh = dynamic_cast<const Orvanta::ObjectMeshSplineCluster *>(node.get()))
			source = {mesh, &mesh->getMeshPath(), false, nullptr, nullptr, nullptr};
		break;
	default: return;
	}
	if (source.object)
		collect_object(source);
}

bool ItemCreator::passes_masks(const Orvanta::Object &object, int s) const
{
	const auto on = [this](int mask) { return bool(mask_flags_[mask]); };
	const auto hits = [this](int mask, int bits) { return (mask_values_[mask] & unsigned(bits)) != 0; };
	if (on(MASK_VIEWPORT) && !hits(MASK_VIEWPORT, object.getViewportMask(s)))
		return false;
	if (on(MASK_SHADOW) && !hits(MASK_SHADOW, object.getShadowMask(s)))
		return false;
	if (on(MASK_INTERSECTION) &&
		(!object.getIntersection(s) || !hits(MASK_INTERSECTION, object.getIntersectionMask(s))))
		return false;
	if (on(MASK_PHYSICS_INTERSECTION) &&
		(!object.getPhysicsIntersection(s) ||
			!hits(MASK_PHYSICS_INTERSECTION, object.getPhysicsIntersectionMask(s))))
		return false;
	if (on(MASK_COLLISION) && (!object.getCollision(s) || !hits(MASK_COLLISION, object.getCollisionMask(s))))
		return false;
	if (on(MASK_SOUND_OCCLUSION) && !hits(MASK_SOUND_OCCLUSION, object.getSoundOcclusionMask(s)))
		return false;
	return true;
}

void ItemCreator::collect_object(const ObjectSource &source)
{
	const Orvanta::Object &object = *source.object;
	const int surfaces = object.getNumSurfaces();
	// Looked up once for all the object's surfaces.
	const FileInfo *info = nullptr;
	QString node_name;
	uint64_t ram_size = 0;
	uint64_t vram_size = 0;
	for (int s = 0; s < surfaces; ++s)
	{
		if (location_ == LOCATION_VIEWPORT && object.getSurfaceStatFrame(s) != frame_)
			continue;
		if (!passes_masks(object, s))
			continue;
		if (!info)
		{
			info = &file_info(*source.mesh_path);
			node_name = toQString(object.getName());
			if (source.has_memory)
			{
				// Told once per object, not once per surface.
				const Orvanta::Mesh *mesh_info = source.ram;
				ZV_SOFT_ASSERT(mesh_info, );
				if (mesh_info)
				{
					ram_size = mesh_info->getMemoryUsage();
					vram_size = source.vram ? source.vram->getVideoMemoryUsage() : 0;
				}
			}
		}

		// Filled in place: a record is large, and moving 10^5 of them shows.
		items_.append(SurfaceItem());
		SurfaceItem &item = items_.last();
		item.mesh_guid = info->guid;
		item.disk_size = info->size;
		item.mesh_name = info->display_name;
		item.surface = s;
		setNode(item, object, node_name);
		item.material_guid = object.getMaterialGUID(s);
		item.surface_name = QString::fromUtf8(object.getSurfaceName(s));
		item.min_visibility = object.getMinVisibleDistance(s);
		item.max_visibility = object.getMaxVisibleDistance(s);
		item.min_fade = object.getMinFadeDistance(s);
		item.max_fade = object.getMaxFadeDistance(s);
		item.polygons_per_surface = object.getNumTriangles(s);
		item.dips = object.getSurfaceStatDrawCalls(s);
		item.min_parent = object.getMinParent(s);
		item.max_parent = object.getMaxParent(s);
		item.intersection = object.getIntersection(s);
		item.collision = object.getCollision(s);
		item.physics_intersection = object.getPhysicsIntersection(s);
		item.cast_shadow = object.getCastShadow(s);
		item.cast_world_shadow = object.getCastWorldShadow(s);
		item.cast_env_probe_shadow = object.getCastEnvProbeShadow(s);
		item.lighting_mode = object.getLightingMode(s);
		addDrawCounts(item, object.getSurfaceStatDrawCountViewport(s), object.getSurfaceStatDrawCountShadow(s),
			object.getSurfaceStatDrawCountReflection(s));
		item.ram_size = ram_size;
		item.vram_size = vram_size;
		if (source.static_mesh)
		{
			item.lightmap = source.static_mesh->isLightmapEnabled(s);
			item.custom_texture = source.static_mesh->isSurfaceCustomTextureEnabled(s);
		}
	}
}

void ItemCreator::collect_decal(const Orvanta::DecalMesh &decal)
{
	if (location_ == LOCATION_VIEWPORT && decal.getStatFrame() != frame_)
		return;
	if (mask_flags_[MASK_VIEWPORT] && (mask_values_[MASK_VIEWPORT] & unsigned(decal.getViewportMask())) == 0)
		return;
	const Orvanta::Mesh *mesh_info = decal.getMeshCurrentRAM().get();
	const Orvanta::MeshRender *render = decal.getMeshCurrentVRAM().get();
	ZV_SOFT_ASSERT(mesh_info && mesh_info->getNumSurfaces() > 0, return);

	const FileInfo &info = file_info(decal.getMeshPath());
	items_.append(SurfaceItem());
	SurfaceItem &item = items_.last();
	item.mesh_guid = info.guid;
	item.disk_size = info.size;
	item.mesh_name = info.display_name;
	item.surface = 0;
	setNode(item, decal, toQString(decal.getName()));
	item.material_guid = decal.getMaterialGUID();
	item.surface_name = toQString(mesh_info->getSurface(0).name);
	item.min_visibility = decal.getMinVisibleDistance();
	item.max_visibility = decal.getMaxVisibleDistance();
	item.min_fade = decal.getMinFadeDistance();
	item.max_fade = decal.getMaxFadeDistance();
	item.ram_size = mesh_info->getMemoryUsage();
	item.vram_size = render ? render->getVideoMemoryUsage() : 0;
	item.polygons_per_surface = mesh_info->getSurface(0).count / 3;
	item.dips = decal.getStatDrawCalls();
	addDrawCounts(item, decal.getStatDrawCountViewport(), decal.getStatDrawCountShadow(),
		decal.getStatDrawCountReflection());
}

void ItemCreator::compute_sums()
{
	// Records whose mesh the file system does not know (dynamic meshes, missing files) share no
	// identifier that tells them apart: each stays a group of its own (its node and surface) rather
	// than all of them being summed together.
	const auto grouped = [](const SurfaceItem &item) { return !item.mesh_guid.isEmpty(); };
	const auto isStatic = [](const SurfaceItem &item) { return item.node_type == Orvanta::Node::OBJECT_MESH_STATIC; };

	Orvanta::HashMap<GroupKey, int, GroupKeyHash> group_of;
	group_of.reserve(items_.size());
	Orvanta::Vector<GroupSums> sums;
	Orvanta::Vector<int> item_group;
	item_group.resize(items_.size());
	for (int i = 0; i < items_.size(); ++i)
	{
		const SurfaceItem &item = items_[i];
		int group = sums.size();
		if (grouped(item))
		{
			const GroupKey key{item.mesh_guid, item.surface};
			const auto found = group_of.find(key);
			if (found != group_of.end())
				group = found->second;
			else
				group_of.append(key, group);
		}
		if (group == sums.size())
			sums.append(GroupSums());
		item_group[i] = group;
		GroupSums &sum = sums[group];
		sum.polygons += (unsigned long long)std::max(0LL, (long long)item.polygons_per_surface * item.draw_count);
		sum.dips += item.dips;
		if (isStatic(item))
			sum.static_instances += item.mesh_instances;
	}
	for (int i = 0; i < items_.size(); ++i)
	{
		SurfaceItem &item = items_[i];
		const GroupSums &sum = sums[item_group[i]];
		item.sum_polygons = sum.polygons;
		item.sum_dips = clampToInt(sum.dips);
		if (isStatic(item))
			item.mesh_instances = clampToInt(sum.static_instances);
	}
}

} // namespace prof
