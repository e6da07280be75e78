#include <Orvanta/RenderScene.h>

#include <Orvanta/BakeLighting.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/Materials.h>
#include <Orvanta/Node.h>
#include <Orvanta/World.h>

#include "MeshCache.h"

#include <algorithm>
#include <cmath>

namespace Orvanta
{

void RenderScene::update()
{
	items_.clear();
	item_materials_.clear();
	seen_generation_ = Materials::getPreparedGeneration();
	if (!World::isLoaded())
		return;
	Vector<Ptr<Node>> nodes;
	World::getNodes(nodes);
	for (const Ptr<Node> &node : nodes)
	{
		if (!node || node->getType() != Node::OBJECT_MESH_STATIC || node->getMeshPath().empty())
			continue;
		RenderItem item;
		item.mesh = cachedMesh(meshes_, node->getMeshPath());
		if (!item.mesh)
			continue;
		item.transform = node->getWorldTransform();
		item.id = node->getID();
		std::vector<Ptr<Material>> materials;
		for (const String &path : node->getMaterialPaths())
		{
			materials.push_back(getMaterial(path));
			item.colors.append(materials.back() ? materials.back()->getColor() : DEFAULT_COLOR);
			item.texel_scales.append(texelScaleOf(materials.back()));
		}
		item.sky_visibility = BakeLighting::getSkyVisibility(item.id, item.mesh->getNumVertices());
		item.highlighted = highlighted_.contains(item.id);
		items_.append(item);
		item_materials_.push_back(std::move(materials));
	}
	reload_materials_ = false;
}

void RenderScene::clearCache()
{
	meshes_.clear();
	materials_.clear();
	reload_materials_ = true;
}

void RenderScene::clear()
{
	items_.clear();
	item_materials_.clear();
	meshes_.clear();
	materials_.clear();
}

bool RenderScene::refreshColors()
{
	const uint64_t generation = Materials::getPreparedGeneration();
	if (generation == seen_generation_)
		return false;
	seen_generation_ = generation;
	bool changed = false;
	for (size_t i = 0; i < item_materials_.size(); ++i)
		for (size_t j = 0; j < item_materials_[i].size(); ++j)
		{
			const Ptr<Material> &material = item_materials_[i][j];
			const uint32_t color = material ? material->getColor() : DEFAULT_COLOR;
			const double texel_scale = texelScaleOf(material);
			RenderItem &item = items_[static_cast<int>(i)];
			uint32_t &drawn = item.colors[static_cast<int>(j)];
			double &drawn_scale = item.texel_scales[static_cast<int>(j)];
			if (drawn != color || drawn_scale != texel_scale)
			{
				drawn = color;
				drawn_scale = texel_scale;
				changed = true;
			}
		}
	return changed;
}

int RenderScene::getNumUnprepared() const
{
	int count = 0;
	for (const auto &materials : item_materials_)
		for (const Ptr<Material> &material : materials)
			if (material && !material->isPrepared())
				++count;
	return count;
}

void RenderScene::setHighlighted(const Vector<int> &ids)
{
	highlighted_ = ids;
	for (RenderItem &item : items_)
		item.highlighted = highlighted_.contains(item.id);
}

double RenderScene::texelScaleOf(const Ptr<Material> &material)
{
	return material && material->getShading() ? material->getShading()->texel_scale : 0.0;
}

Ptr<Material> RenderScene::getMaterial(const String &path)
{
	auto found = materials_.find(path);
	if (found != materials_.end())
		return found->second;
	// A reload first: the load would otherwise queue a material prepared only in part as well.
	if (reload_materials_)
		if (const Ptr<Material> known = Materials::findMaterial(path.get()))
			if (known->isPrepared())
				Materials::reloadMaterial(path.get());
	Ptr<Material> material = Materials::loadMaterial(path.get());
	materials_.emplace(path, material);
	return material;
}

bool RenderScene::decodeTexture(const String &path, Image &image, String *error)
{
	return image.load(path.get(), error);
}

bool RenderScene::averageTextureColor(const String &path, uint32_t &rgba, String *error)
{
	Image image;
	if (!decodeTexture(path, image, error))
		return false;
	rgba = Material::averageColor(image);
	return true;
}

} // namespace Orvanta
