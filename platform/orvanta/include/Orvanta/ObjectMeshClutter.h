#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/ObjectScatter.h>

namespace Orvanta
{

// One mesh scattered over a rectangle of the node's XY plane, centred on the node: "size" [x, y],
// "density" (instances per square unit) and "seed" in the world file. The same settings always give
// the same places. The mask, the scale, offset and rotation spreads and the other scatter settings
// are kept and written back but not applied.
class ObjectMeshClutter : public ObjectScatter
{
public:
	ObjectMeshClutter();
	Ptr<Node> clone() const override;

	const String &getMeshPath() const { return Node::getMeshPath(); }
	const Ptr<const Mesh> &getMeshCurrentRAM() const { return getMesh(); }
	const Ptr<const MeshRender> &getMeshCurrentVRAM() const { return getMeshRender(); }

	void setSize(float x, float y)
	{
		scatter_.size_x = x;
		scatter_.size_y = y;
	}

	// The mask texture ("mask"); getMaskPath and getMaskImageName name the same.
	const String &getMaskPath() const { return scatter_.mask_image_name; }
	void setMaskPath(const char *path) { scatter_.setMaskImageName(path); }
	void setMaskImageName(const char *name) { scatter_.setMaskImageName(name); }
	void setMaskImage(const Ptr<Image> &image) { scatter_.setMaskImage(image); }
	void setMaskMeshName(const char *name) { scatter_.setMaskMeshName(name); }
	void setMaskMesh(const Ptr<Mesh> &mesh) { scatter_.setMaskMesh(mesh); }

	// Each copy's scale between the min and max scale, its offset along Z and its rotation in degrees
	// about X, Y and Z: a mean and a spread each.
	float getMinScaleMean() const { return min_scale_mean_; }
	float getMinScaleSpread() const { return min_scale_spread_; }
	void setMinScale(float mean, float spread)
	{
		min_scale_mean_ = mean;
		min_scale_spread_ = spread;
	}
	float getMaxScaleMean() const { return max_scale_mean_; }
	float getMaxScaleSpread() const { return max_scale_spread_; }
	void setMaxScale(float mean, float spread)
	{
		max_scale_mean_ = mean;
		max_scale_spread_ = spread;
	}
	float getOffsetMean() const { return offset_mean_; }
	float getOffsetSpread() const { return offset_spread_; }
	void setOffset(float mean, float spread)
	{
		offset_mean_ = mean;
		offset_spread_ = spread;
	}
	const Math::vec3 &getMeshesRotationMean() const { return rotation_mean_; }
	const Math::vec3 &getMeshesRotationSpread() const { return rotation_spread_; }
	void setMeshesRotation(const Math::vec3 &mean, const Math::vec3 &spread)
	{
		rotation_mean_ = mean;
		rotation_spread_ = spread;
	}

	// The instances' transforms relative to the node, from the settings above (none for a zero,
	// negative or non-finite size or density); at most MAX_INSTANCES.
	Vector<Math::dmat4> getInstanceTransforms() const;
	static constexpr int MAX_INSTANCES = 100000;

private:
	float min_scale_mean_ = 1.0f;
	float min_scale_spread_ = 0.0f;
	float max_scale_mean_ = 1.0f;
	float max_scale_spread_ = 0.0f;
	float offset_mean_ = 0.0f;
	float offset_spread_ = 0.0f;
	Math::vec3 rotation_mean_;
	Math::vec3 rotation_spread_;
};

} // namespace Orvanta
