#include <Orvanta/ScatterSettings.h>

#include <algorithm>
#include <cmath>

#include <memory>

namespace Orvanta
{

int ScatterSettings::getCount(int max) const
{
	if (!std::isfinite(density) || !std::isfinite(size_x) || !std::isfinite(size_y) || density <= 0.0f
		|| size_x <= 0.0f || size_y <= 0.0f)
		return 0;
	// In double: three finite floats multiply without overflow.
	const double wanted = std::round(static_cast<double>(density) * size_x * size_y);
	return static_cast<int>(std::min(wanted, static_cast<double>(max)));
}

void ScatterSettings::setMaskImageName(const char *name)
{
	mask_image_name = String(name ? name : "");
	if (!mask_image_name.empty())
		mask_image.reset();
}

void ScatterSettings::setMaskImage(const Ptr<Image> &image)
{
	// A copy: the caller may go on drawing into its picture.
	mask_image = image ? std::make_shared<const Image>(*image) : nullptr;
	if (mask_image)
		mask_image_name = String();
}

void ScatterSettings::setMaskMeshName(const char *name)
{
	mask_mesh_name = String(name ? name : "");
	if (!mask_mesh_name.empty())
		mask_mesh.reset();
}

void ScatterSettings::setMaskMesh(const Ptr<Mesh> &mesh)
{
	mask_mesh = mesh ? std::make_shared<const Mesh>(*mesh) : nullptr;
	if (mask_mesh)
		mask_mesh_name = String();
}

bool ScatterSettings::getMaskImage(const Ptr<Image> &image) const
{
	if (!image)
		return false;
	if (mask_image)
	{
		*image = *mask_image;
		return true;
	}
	Image read;
	if (mask_image_name.empty() || !read.load(mask_image_name.get()))
		return false;
	*image = std::move(read);
	return true;
}

bool ScatterSettings::getMaskMesh(const Ptr<Mesh> &mesh) const
{
	if (!mesh)
		return false;
	if (mask_mesh)
	{
		*mesh = *mask_mesh;
		return true;
	}
	Mesh read;
	if (mask_mesh_name.empty() || !read.load(mask_mesh_name.get()))
		return false;
	*mesh = std::move(read);
	return true;
}

} // namespace Orvanta
