#include <zedaraveri/render/NodeRenderer.h>

#include <Orvanta/Camera.h>
#include <Orvanta/Material.h>
#include <Orvanta/ObjectMeshStatic.h>
#include <Orvanta/Renderer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <vector>

using Orvanta::Material;
using Orvanta::MaterialShading;
using Orvanta::Ptr;
using Orvanta::RenderItem;
using Orvanta::String;
using Orvanta::Math::dvec3;

namespace
{

// Where the camera looks from (towards the centre), the way the light travels and what lies behind:
// fixed, so that two renders of alike materials give alike pictures.
const dvec3 VIEW_FROM(-1.0, -1.5, 1.0);
const dvec3 LIGHT_DIRECTION(1.5, 0.5, -1.2);
const uint32_t BACKGROUND = 0x303030ff;
// Closest to the sphere the camera comes, in radii of the sphere.
const double MIN_DISTANCE = 1.05;

// One surface as the drawing needs it: a prepared material's state, or the path of one to prepare.
struct SurfaceSnapshot
{
	Ptr<const MaterialShading> shading;
	String unprepared_path;
	String custom_texture;
};

struct ItemSnapshot
{
	Ptr<const Orvanta::Mesh> mesh;
	Orvanta::Math::dmat4 transform;
	std::vector<SurfaceSnapshot> surfaces;
};

// The sphere about the centre of the items' box that holds every vertex (items are never empty).
Orvanta::Camera cameraOnSphere(const Orvanta::Vector<RenderItem> &items, double distance)
{
	dvec3 min;
	dvec3 max;
	Orvanta::Renderer::getWorldBounds(items, min, max);
	const dvec3 centre = (min + max) * 0.5;
	double radius = 0.0;
	for (const RenderItem &item : items)
		for (int i = 0; i < item.mesh->getNumVertices(); ++i)
		{
			const dvec3 offset = item.transform * item.mesh->getVertex(i) - centre;
			radius = std::max(radius, std::sqrt(dot(offset, offset)));
		}
	radius = std::max(radius, 1e-6);
	const double radii = std::isfinite(distance) && distance > MIN_DISTANCE ? distance : MIN_DISTANCE;

	Orvanta::Camera camera;
	camera.position = centre + normalize(VIEW_FROM) * (radii * radius);
	camera.lookAt(centre);
	camera.fov = 2.0 * std::asin(1.0 / radii) * 180.0 / 3.14159265358979323846;
	camera.znear = 0.5 * (radii - 1.0) * radius;
	camera.zfar = 2.0 * (radii + 1.0) * radius;
	return camera;
}

} // namespace

// The pictures of custom textures, read once per path by the first drawing that needs one; null for
// a path that cannot be read.
struct NodeRenderer::CustomTextures
{
	std::mutex mutex;
	std::unordered_map<String, Ptr<const RenderItem::Mips>> pictures;

	Ptr<const RenderItem::Mips> get(const String &path)
	{
		std::lock_guard<std::mutex> lock(mutex);
		auto found = pictures.find(path);
		if (found != pictures.end())
			return found->second;
		Orvanta::Image image;
		Ptr<const RenderItem::Mips> mips;
		if (image.load(path.get()))
			mips = std::make_shared<const RenderItem::Mips>(Material::buildMips(std::move(image)));
		pictures.emplace(path, mips);
		return mips;
	}
};

NodeRenderer::NodeRenderer() : custom_textures_(std::make_shared<CustomTextures>()) {}

Orvanta::Ptr<Orvanta::Texture> NodeRenderer::createTexture2D(int resolution, int mipmaps)
{
	// The picture alone is read back: further levels would never be looked at.
	(void)mipmaps;
	return Orvanta::Texture::create2D(resolution, resolution);
}

void NodeRenderer::saveNodes()
{
	saved_.append(nodes_);
	nodes_.clear();
}

void NodeRenderer::addNode(const Orvanta::Ptr<Orvanta::Node> &node)
{
	if (node)
		nodes_.append(node);
}

void NodeRenderer::restoreNodes()
{
	if (saved_.empty())
		return;
	nodes_ = saved_.last();
	saved_.removeLast();
}

bool NodeRenderer::renderTexture(const Orvanta::Ptr<Orvanta::Texture> &target)
{
	if (!target)
		return false;
	std::vector<ItemSnapshot> items;
	for (const Ptr<Orvanta::Node> &node : nodes_)
	{
		const auto object = std::dynamic_pointer_cast<Orvanta::ObjectMeshStatic>(node);
		if (!object || !object->getMesh() || object->getMesh()->getNumVertices() == 0 || object->getNumSurfaces() == 0)
			continue;
		ItemSnapshot item;
		item.mesh = object->getMesh();
		item.transform = object->getWorldTransform();
		for (int s = 0; s < object->getNumSurfaces(); ++s)
		{
			SurfaceSnapshot surface;
			if (const Ptr<Material> material = object->getMaterial(s))
			{
				surface.shading = material->getShading();
				// Prepared for the precompilation alone, a textured material kept no mips.
				const bool without_mips =
					surface.shading && surface.shading->albedo_mips.empty() && surface.shading->texel_scale > 0.0;
				if (!surface.shading || without_mips)
				{
					surface.shading = nullptr;
					surface.unprepared_path = material->getPath();
				}
			}
			if (object->isSurfaceCustomTextureEnabled(s))
				surface.custom_texture = object->getSurfaceCustomTexturePath(s);
			item.surfaces.push_back(std::move(surface));
		}
		items.push_back(std::move(item));
	}
	if (items.empty())
		return false;

	const double radii = distance;
	const std::shared_ptr<CustomTextures> custom_textures = custom_textures_;
	target->record([items, radii, custom_textures](Orvanta::Image &image) {
		// A material not prepared yet is prepared here, once per drawing, off the GUI thread.
		std::unordered_map<String, Ptr<const MaterialShading>> prepared;
		Orvanta::Vector<RenderItem> render_items;
		for (const ItemSnapshot &snapshot : items)
		{
			RenderItem item;
			item.mesh = snapshot.mesh;
			item.transform = snapshot.transform;
			for (const SurfaceSnapshot &surface : snapshot.surfaces)
			{
				Ptr<const MaterialShading> shading = surface.shading;
				if (!shading && !surface.unprepared_path.empty())
				{
					Ptr<const MaterialShading> &slot = prepared[surface.unprepared_path];
					if (!slot)
						slot = std::make_shared<const MaterialShading>(Material::prepare(surface.unprepared_path));
					shading = slot;
				}
				Ptr<const RenderItem::Mips> texture;
				uint32_t color = shading ? shading->color : Material::DEFAULT_COLOR;
				if (shading && !shading->albedo_mips.empty())
				{
					texture = Ptr<const RenderItem::Mips>(shading, &shading->albedo_mips);
					color = shading->albedo_tint;
				}
				else if (!surface.custom_texture.empty())
					texture = custom_textures->get(surface.custom_texture);
				item.colors.append(color);
				item.textures.append(texture);
			}
			render_items.append(item);
		}
		Orvanta::RenderSettings settings;
		settings.background = BACKGROUND;
		settings.light_direction = LIGHT_DIRECTION;
		// Transfers run side by side already; one thread each keeps the pool's count the truth.
		settings.threads = 1;
		Orvanta::Renderer::render(cameraOnSphere(render_items, radii), render_items, image, settings);
		return true;
	});
	return true;
}
