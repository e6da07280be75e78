#pragma once

#include <Orvanta/Object.h>
#include <Orvanta/ScatterSettings.h>

namespace Orvanta
{

// What a mesh clutter and grass share: the scatter settings over the node's XY plane and their
// mask, with one accessor each.
class ObjectScatter : public Object
{
public:
	// The surface's intersection switch (Object) stays reachable beside the scatter's own.
	using Object::getIntersection;

	int getSeed() const { return scatter_.seed; }
	void setSeed(int seed) { scatter_.seed = seed; }
	float getDensity() const { return scatter_.density; }
	void setDensity(float density) { scatter_.density = density; }
	float getSizeX() const { return scatter_.size_x; }
	float getSizeY() const { return scatter_.size_y; }
	float getThreshold() const { return scatter_.threshold; }
	void setThreshold(float threshold) { scatter_.threshold = threshold; }
	float getAngle() const { return scatter_.angle; }
	void setAngle(float angle) { scatter_.angle = angle; }
	float getStep() const { return scatter_.step; }
	void setStep(float step) { scatter_.step = step; }
	int getOrientation() const { return scatter_.orientation; }
	void setOrientation(int orientation) { scatter_.orientation = orientation; }
	int getIntersection() const { return scatter_.intersection; }
	void setIntersection(int intersection) { scatter_.intersection = intersection; }

	const String &getMaskImageName() const { return scatter_.mask_image_name; }
	bool getMaskImage(const Ptr<Image> &image) const { return scatter_.getMaskImage(image); }
	const String &getMaskMeshName() const { return scatter_.mask_mesh_name; }
	bool getMaskMesh(const Ptr<Mesh> &mesh) const { return scatter_.getMaskMesh(mesh); }
	int getMaskMinValue() const { return scatter_.mask_min_value; }
	void setMaskMinValue(int value) { scatter_.mask_min_value = value; }
	int getMaskMaxValue() const { return scatter_.mask_max_value; }
	void setMaskMaxValue(int value) { scatter_.mask_max_value = value; }
	int getMaskFlipX() const { return scatter_.mask_flip_x; }
	void setMaskFlipX(int flip) { scatter_.mask_flip_x = flip != 0; }
	int getMaskFlipY() const { return scatter_.mask_flip_y; }
	void setMaskFlipY(int flip) { scatter_.mask_flip_y = flip != 0; }
	int getMaskInverse() const { return scatter_.mask_inverse; }
	void setMaskInverse(int inverse) { scatter_.mask_inverse = inverse != 0; }
	int getCutoutInverse() const { return scatter_.cutout_inverse; }
	void setCutoutInverse(int inverse) { scatter_.cutout_inverse = inverse != 0; }
	int getCutoutIntersectionMask() const { return scatter_.cutout_intersection_mask; }
	void setCutoutIntersectionMask(int mask) { scatter_.cutout_intersection_mask = mask; }

	// All the scatter settings at once, as the world file reads them.
	const ScatterSettings &getScatterSettings() const { return scatter_; }
	void setScatterSettings(const ScatterSettings &settings) { scatter_ = settings; }

protected:
	explicit ObjectScatter(int type) : Object(type) {}

	ScatterSettings scatter_;
};

} // namespace Orvanta
