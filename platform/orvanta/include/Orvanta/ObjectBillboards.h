#pragma once

#include <Orvanta/Object.h>

namespace Orvanta
{

// Billboards: quads at the node's origin that turn to face the camera, each width x height in the
// node's units and centred there ("billboards" in world files, a [width, height] pair each). It has
// one surface, whose material's albedo is an atlas of views (see the renderer).
class ObjectBillboards : public Object
{
public:
	ObjectBillboards();
	// A billboards node outside every world, without billboards; World::addNode puts it in.
	static Ptr<ObjectBillboards> create();
	Ptr<Node> clone() const override;

	int getNumSurfaces() const override { return 1; }

	// Appends a billboard; its index.
	int addBillboard(float width, float height);
	int getNumBillboards() const { return sizes_.size(); }
	// 0 for an index out of range.
	float getWidth(int index) const;
	float getHeight(int index) const;

private:
	struct Size
	{
		float width;
		float height;
	};
	Vector<Size> sizes_;
};

} // namespace Orvanta
