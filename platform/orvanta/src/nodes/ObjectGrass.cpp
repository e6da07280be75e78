#include <Orvanta/ObjectGrass.h>

#include "Scatter.h"

#include <algorithm>
#include <cmath>

namespace Orvanta
{

ObjectGrass::ObjectGrass() : ObjectScatter(OBJECT_GRASS) {}

Ptr<ObjectGrass> ObjectGrass::create()
{
	return std::make_shared<ObjectGrass>();
}

Ptr<Node> ObjectGrass::clone() const
{
	auto copy = std::make_shared<ObjectGrass>();
	copyObjectTo(*copy);
	copy->scatter_ = scatter_;
	copy->thinning_ = thinning_;
	copy->variation_ = variation_;
	copy->num_textures_ = num_textures_;
	copy->subdivision_ = subdivision_;
	copy->min_bend_ = min_bend_;
	copy->max_bend_ = max_bend_;
	copy->min_height_ = min_height_;
	copy->max_height_ = max_height_;
	copy->aspect_ = aspect_;
	copy->offset_ = offset_;
	copy->rotation_ = rotation_;
	return copy;
}

void ObjectGrass::setMaskImageName(const char *name, int)
{
	scatter_.setMaskImageName(name);
}

void ObjectGrass::setMaskImage(const Ptr<Image> &image, int)
{
	scatter_.setMaskImage(image);
}

void ObjectGrass::setMaskMeshName(const char *name, int)
{
	scatter_.setMaskMeshName(name);
}

void ObjectGrass::setMaskMesh(const Ptr<Mesh> &mesh, int)
{
	scatter_.setMaskMesh(mesh);
}

Vector<ObjectGrass::Blade> ObjectGrass::getBlades() const
{
	const int count = scatter_.getCount(MAX_QUADS);
	const double size_x = scatter_.size_x;
	const double size_y = scatter_.size_y;
	const double min_height = min_height_.mean.x;
	const double max_height = max_height_.mean.x;
	const double aspect = aspect_.mean.x;
	Vector<Blade> blades;
	blades.reserve(count);
	Scatter scatter(scatter_.seed);
	for (int i = 0; i < count; ++i)
	{
		// Three draws per quad whether it is kept or not, so one quad's size never moves the others.
		Blade blade;
		blade.position = Math::dvec3((scatter.unit() - 0.5) * size_x, (scatter.unit() - 0.5) * size_y, 0.0);
		blade.height = min_height + (max_height - min_height) * scatter.unit();
		blade.width = blade.height * aspect;
		if (blade.height > 0.0 && blade.width > 0.0 && std::isfinite(blade.height) && std::isfinite(blade.width))
			blades.append(blade);
	}
	return blades;
}

} // namespace Orvanta
