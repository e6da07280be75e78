#pragma once

#include "content_profiler/surface/model/SurfaceItem.h"

#include <Orvanta/HashMap.h>
#include <Orvanta/Node.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QString>

namespace as { class AssetManager; }

namespace Orvanta
{
class DecalMesh;
class Mesh;
class MeshRender;
class Object;
class ObjectMeshStatic;
} // namespace Orvanta

namespace prof
{

// A mesh file as the file system knows it, with the name the profiler shows for it.
struct FileInfo
{
	Orvanta::OGUID guid;
	Orvanta::String absolute_path;
	int64_t size = 0;
	QString display_name;
};

// Collects one record per mesh and decal surface of the loaded world that passes the location and
// mask filters, then fills in the sums over each (mesh, surface) group. GUI thread.
class ItemCreator
{
public:
	enum Location
	{
		LOCATION_VIEWPORT = 1,
		LOCATION_WORLD = 2,
	};
	// The mask filters, in the order of the vectors of set_masks.
	enum Mask
	{
		MASK_VIEWPORT = 0,
		MASK_SHADOW,
		MASK_INTERSECTION,
		MASK_PHYSICS_INTERSECTION,
		MASK_COLLISION,
		MASK_SOUND_OCCLUSION,
		MASK_COUNT,
	};

	// assets may be null (mesh names are then the files' base names).
	explicit ItemCreator(as::AssetManager *assets);

	void set_masks(const Orvanta::Vector<bool> &flags, const Orvanta::Vector<unsigned int> &values);
	void set_location(int location);
	int location() const { return location_; }

	// The whole collection over the loaded world (nothing without one).
	void collect_world();
	// Collects these nodes only (each as it is, no hierarchy walk), then the sums; for tests and for
	// collect_world.
	void collect_nodes(const Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> &nodes);

	const Orvanta::Vector<SurfaceItem> &items() const { return items_; }
	Orvanta::Vector<SurfaceItem> take_items();

	// The engine frame a surface must have been drawn in to count "From Viewport"; the engine's
	// current frame by default.
	void set_current_frame_for_test(long long frame) { frame_override_ = frame; }

private:
	// What differs between the mesh object classes: where the mesh path and the memory sizes come from.
	struct ObjectSource
	{
		const Orvanta::Object *object = nullptr;
		const Orvanta::String *mesh_path = nullptr;
		// False for the classes that report no memory sizes (both stay 0, without an assertion).
		bool has_memory = false;
		const Orvanta::Mesh *ram = nullptr;
		const Orvanta::MeshRender *vram = nullptr;
		// Set for static meshes, which alone have the lightmap and custom texture flags.
		const Orvanta::ObjectMeshStatic *static_mesh = nullptr;
	};

	long long current_frame() const;
	const FileInfo &file_info(const Orvanta::String &path);
	QString mesh_name(const FileInfo &info) const;
	void collect_node(const Orvanta::Ptr<Orvanta::Node> &node);
	void collect_object(const ObjectSource &source);
	bool passes_masks(const Orvanta::Object &object, int surface) const;
	void collect_decal(const Orvanta::DecalMesh &decal);
	void compute_sums();

	as::AssetManager *assets_;
	Orvanta::HashMap<Orvanta::String, FileInfo> file_infos_;
	Orvanta::Vector<SurfaceItem> items_;
	Orvanta::Vector<bool> mask_flags_;
	Orvanta::Vector<unsigned int> mask_values_;
	int location_ = LOCATION_VIEWPORT;
	long long frame_override_ = NO_FRAME_OVERRIDE;
	long long frame_ = 0;

	static constexpr long long NO_FRAME_OVERRIDE = -2;
};

} // namespace prof
