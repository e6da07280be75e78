#pragma once

#include <Orvanta/Mesh.h>
#include <Orvanta/MeshRender.h>
#include <Orvanta/Node.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/SurfaceStats.h>

#include <limits>

namespace Orvanta
{

// A decal: one material ("material" in the world file, a GUID path) drawn between two visible
// distances, with a viewport mask ("viewport_mask") and fade distances, like one object surface
// ("min_visible_distance", ...).
class Decal : public Node
{
public:
	const String &getMaterialPath() const { return material_; }
	void setMaterialPath(const char *path) { material_ = String(path ? path : ""); }
	OGUID getMaterialGUID() const;

	int getViewportMask() const { return int(viewport_mask_); }
	void setViewportMask(unsigned int mask) { viewport_mask_ = mask; }
	float getMinVisibleDistance() const { return min_visible_; }
	float getMaxVisibleDistance() const { return max_visible_; }
	float getMinFadeDistance() const { return min_fade_; }
	float getMaxFadeDistance() const { return max_fade_; }
	void setVisibleDistances(float min, float max)
	{
		min_visible_ = min;
		max_visible_ = max;
	}
	void setFadeDistances(float min, float max)
	{
		min_fade_ = min;
		max_fade_ = max;
	}

protected:
	explicit Decal(int type) : Node(type) {}
	void copyDecalTo(Decal &copy) const;

private:
	String material_;
	unsigned int viewport_mask_ = 0xffffffffu;
	float min_visible_ = 0.0f;
	float max_visible_ = std::numeric_limits<float>::infinity();
	float min_fade_ = 0.0f;
	float max_fade_ = 0.0f;
};

// A decal shaped by a mesh ("mesh"): the editor draws the mesh's first surface with the decal's
// material, and counts its draws like an object's surface 0.
class DecalMesh : public Decal
{
public:
	DecalMesh();
	Ptr<Node> clone() const override;

	// Whether the node is a mesh decal.
	static bool convertible(const Node *node) { return node && node->getType() == DECAL_MESH; }
	static bool convertible(const Ptr<Node> &node) { return convertible(node.get()); }

	const String &getMeshPath() const { return Node::getMeshPath(); }
	const Ptr<const Mesh> &getMeshCurrentRAM() const { return mesh_; }
	// A different mesh drops the renderer's copy of the old one, as Object::setMesh does.
	void setMesh(const Ptr<const Mesh> &mesh)
	{
		if (mesh_ != mesh)
			mesh_render_.reset();
		mesh_ = mesh;
	}
	const String &getMeshError() const { return mesh_error_; }
	void setMeshError(const String &error) { mesh_error_ = error; }
	const Ptr<const MeshRender> &getMeshCurrentVRAM() const { return mesh_render_; }
	void setMeshRender(const Ptr<const MeshRender> &render) { mesh_render_ = render; }

	long long getStatFrame() const { return stats_.frame; }
	int getStatDrawCalls() const { return stats_.draw_calls; }
	int getStatDrawCountViewport() const { return stats_.draw_count_viewport; }
	int getStatDrawCountShadow() const { return stats_.draw_count_shadow; }
	int getStatDrawCountReflection() const { return stats_.draw_count_reflection; }
	// The same figures as an object's surface 0.
	using Stats = SurfaceStats;
	const Stats &getStats() const { return stats_; }
	void setStats(const Stats &stats) { stats_ = stats; }

private:
	Ptr<const Mesh> mesh_;
	String mesh_error_;
	Ptr<const MeshRender> mesh_render_;
	Stats stats_;
};

} // namespace Orvanta
