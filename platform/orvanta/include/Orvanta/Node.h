#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <memory>

namespace Orvanta
{


// A node of the loaded world. The world owns its nodes; a Ptr kept elsewhere keeps the object alive
// after its removal, but the node is then detached (isInWorld() false, no parent, no children).
class Node
{
public:
	// The engine's type numbers. World files store the type as text (getTypeName).
	enum TYPE
	{
		NODE_DUMMY = 0,
		NODE_REFERENCE = 3,
		// Made in code only (LightWorld::create): create() and the world files leave it out.
		LIGHT_WORLD = 14,
		// A point of view (Player); world files have no text for it, the editor and games make it.
		PLAYER = 15,
		DECAL_MESH = 32,
		OBJECT_MESH_STATIC = 36,
		OBJECT_MESH_CLUSTER = 37,
		OBJECT_MESH_CLUTTER = 38,
		OBJECT_MESH_SKINNED = 39,
		OBJECT_MESH_DYNAMIC = 40,
		OBJECT_MESH_SPLINE_CLUSTER = 41,
		// Camera-facing quads: grass scattered over a rectangle, and billboards at the node.
		OBJECT_GRASS = 42,
		OBJECT_BILLBOARDS = 43,
	};

	// Who ends a node's life: the world it belongs to, or its owner alone (a node the editor makes for
	// itself, never saved nor drawn in the world).
	enum LIFETIME
	{
		LIFETIME_WORLD = 0,
		LIFETIME_MANUAL = 2,
	};

	Node() = default;
	virtual ~Node() = default;

	// A node of that type (its class: ObjectMeshStatic for OBJECT_MESH_STATIC, ...) outside every
	// world; World::addNode gives it its ID and place. An unknown type gives a dummy.
	static Ptr<Node> create(int type);
	// The type's text in world files: "dummy", "reference", "decal", "mesh" (the static mesh),
	// "cluster", "clutter", "skinned", "dynamic", "spline_cluster", "grass", "billboards"; null for an
	// unknown type.
	static const char *getTypeName(int type);
	// The type of such a text; -1 for an unknown one.
	static int getTypeByName(const char *name);

	// A detached copy of what the node holds itself (name, mesh, materials by path and those set on an
	// object, transform and its class's own settings; the mesh read into memory is shared), without
	// ID, place, children or per-frame statistics; added to a world with World::addNode like a created
	// node.
	virtual Ptr<Node> clone() const;

	int getLifetime() const { return lifetime_; }
	void setLifetime(int lifetime) { lifetime_ = lifetime; }

	int getID() const { return id_; }
	const String &getName() const { return name_; }
	int getType() const { return type_; }
	// The type's text, as in the world file.
	const char *getTypeName() const;
	bool isInWorld() const { return in_world_; }

	// Mesh nodes: the mesh and one material per surface, as GUID paths ("guid://..."). Empty otherwise.
	const String &getMeshPath() const { return mesh_; }
	const Vector<String> &getMaterialPaths() const { return materials_; }

	void setName(const char *name) { name_ = String(name ? name : ""); }
	void setMeshPath(const char *path) { mesh_ = String(path ? path : ""); }
	void setMaterialPaths(const Vector<String> &paths) { materials_ = paths; }

	// Local transform, relative to the parent.
	const Math::dmat4 &getTransform() const { return transform_; }
	void setTransform(const Math::dmat4 &transform) { transform_ = transform; }
	// The transform in world space (the transforms of the parents, and of the possessor of a
	// reference's content, applied).
	Math::dmat4 getWorldTransform() const;
	// Sets the local transform so that the world transform becomes this one.
	void setWorldTransform(const Math::dmat4 &transform);
	// The local transform's scale: the length of each axis, so a mirrored axis reads back positive.
	// Setting it keeps the rotation and the translation; an axis of no length, whose direction is lost,
	// turns back to its unit axis.
	Math::vec3 getScale() const;
	void setScale(const Math::vec3 &scale);
	// The world transform's translation, and its rotation (the axes made unit length, Math::quatOf).
	Math::dvec3 getWorldPosition() const;
	Math::quat getWorldRotation() const;

	// Whether the node is drawn. Every node has the switch; the renderer asks it of mesh objects.
	bool isEnabled() const { return enabled_; }
	void setEnabled(bool enabled) { enabled_ = enabled; }

	// The bounds of the node's mesh (its instances for an instanced class, the quads of grass and
	// billboards) and of every child's, in world space. only_enabled false counts disabled nodes too; true leaves out a disabled node with
	// its children. Invalid when nothing in the hierarchy has a mesh. The sphere is the box's: its
	// centre and half its diagonal.
	Math::WorldBoundBox getHierarchyWorldBoundBox(bool only_enabled) const;
	Math::WorldBoundSphere getHierarchyWorldBoundSphere(bool only_enabled) const;
	// The same for what the node draws itself, enabled or not: its mesh (its instances for an instanced
	// class) or, for grass and billboards, its quads whichever way they turn. Invalid when it draws
	// nothing. Computed when asked, so it is never out of date.
	Math::WorldBoundSphere getWorldBoundSphere() const;

	Ptr<Node> getParent() const { return parent_.lock(); }
	// The node reference whose content this node is the root of (its content nodes have no parent
	// in the world); null for every other node.
	Ptr<Node> getPossessor() const { return possessor_.lock(); }
	void setPossessor(const Ptr<Node> &possessor) { possessor_ = possessor; }
	int getNumChildren() const { return children_.size(); }
	Ptr<Node> getChild(int index) const;

	// Every node of a world file is shown in the editor; the editor may hide one of its own.
	bool isShowInEditorEnabled() const { return show_in_editor_; }
	void setShowInEditorEnabled(bool enabled) { show_in_editor_ = enabled; }
	// A point of view (class Player); no node of a world file is one.
	bool isPlayer() const { return type_ == PLAYER; }

protected:
	explicit Node(int type) : type_(type) {}
	// Copies what clone() keeps into a node of the same class.
	void copyBaseTo(Node &copy) const;

private:
	friend class WorldFile;
	friend class WorldNodes;

	int id_ = -1;
	String name_;
	int type_ = NODE_DUMMY;
	String mesh_;
	Vector<String> materials_;
	Math::dmat4 transform_;
	std::weak_ptr<Node> parent_;
	std::weak_ptr<Node> possessor_;
	Vector<Ptr<Node>> children_;
	bool in_world_ = false;
	int lifetime_ = LIFETIME_WORLD;
	bool show_in_editor_ = true;
	bool enabled_ = true;
};

} // namespace Orvanta
