#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/Object.h>

namespace Orvanta
{

// One mesh scattered over a rectangle of the node's XY plane, centred on the node: "size" [x, y],
// "density" (instances per square unit) and "seed" in the world file. The same settings always give
// the same places. A mask texture ("mask") is kept and written back but not applied.
class ObjectMeshClutter : public Object
{
public:
	ObjectMeshClutter();
	Ptr<Node> clone() const override;

	const String &getMeshPath() const { return Node::getMeshPath(); }
	const Ptr<const Mesh> &getMeshCurrentRAM() const { return getMesh(); }
	const Ptr<const MeshRender> &getMeshCurrentVRAM() const { return getMeshRender(); }

	int getSeed() const { return seed_; }
	void setSeed(int seed) { seed_ = seed; }
	float getDensity() const { return density_; }
	void setDensity(float density) { density_ = density; }
	float getSizeX() const { return size_x_; }
	float getSizeY() const { return size_y_; }
	void setSize(float x, float y)
	{
		size_x_ = x;
		size_y_ = y;
	}
	const String &getMaskPath() const { return mask_path_; }
	void setMaskPath(const char *path) { mask_path_ = String(path ? path : ""); }

	// The instances' transforms relative to the node, from the settings above (none for a zero,
	// negative or non-finite size or density); at most MAX_INSTANCES.
	Vector<Math::dmat4> getInstanceTransforms() const;
	static constexpr int MAX_INSTANCES = 100000;

private:
	int seed_ = 0;
	float density_ = 1.0f;
	float size_x_ = 10.0f;
	float size_y_ = 10.0f;
	String mask_path_;
};

} // namespace Orvanta
