#include <Orvanta/RenderScene.h>

#include <Orvanta/BakeLighting.h>
#include <Orvanta/Decal.h>
#include <Orvanta/Materials.h>
#include <Orvanta/Node.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/Object.h>
#include <Orvanta/TextureRegistry.h>
#include <Orvanta/World.h>

#include "FacingQuads.h"
#include "MeshCache.h"
#include "MeshInstances.h"

#include <algorithm>
#include <cmath>

namespace Orvanta
{

struct RenderScene::Source
{
	Drawn::Kind kind = Drawn::PLAIN;
	Ptr<const Mesh> mesh;
	int num_surfaces = 0;
	Vector<String> material_paths;
	// Materials set on the object itself, surface by surface; each wins over its surface's path.
	Vector<Ptr<Material>> own_materials;
	Ptr<const Vector<RenderItem::SurfaceVisibility>> visibility;
	// Relative to the node, when it is drawn once per instance.
	bool instanced = false;
	Vector<Math::dmat4> instances;
	// Grass and billboards: their quads, and the centre of the bounds mesh stands for them.
	Ptr<FacingQuads> facing;
	Math::dvec3 facing_centre;
};

void RenderScene::update()
{
	items_.clear();
	item_drawn_.clear();
	drawn_.clear();
	seen_generation_ = Materials::getPreparedGeneration();
	textured_ = false;
	if (!World::isLoaded())
		return;
	Vector<Ptr<Node>> nodes;
	World::getNodes(nodes);
	for (const Ptr<Node> &node : nodes)
	{
		if (!node)
			continue;
		addNode(node, false);
		if (node->getType() == Node::NODE_REFERENCE)
			addReferenceContents(node, false, nullptr);
	}
	reload_materials_ = false;
}

void RenderScene::updateNodes(const Vector<Ptr<Node>> &roots, const std::function<void(const Ptr<Node> &)> &visit)
{
	items_.clear();
	item_drawn_.clear();
	drawn_.clear();
	seen_generation_ = Materials::getPreparedGeneration();
	textured_ = true;
	// A loop, not recursion: hierarchies may nest deeper than the stack allows. A root that lies
	// inside another root's hierarchy is read once.
	std::vector<Ptr<Node>> pending;
	for (int i = roots.size() - 1; i >= 0; --i)
		pending.push_back(roots[i]);
	std::unordered_set<const Node *> seen;
	while (!pending.empty())
	{
		const Ptr<Node> node = std::move(pending.back());
		pending.pop_back();
		if (!node || !seen.insert(node.get()).second)
			continue;
		if (visit)
			visit(node);
		addNode(node, true);
		if (node->getType() == Node::NODE_REFERENCE)
			addReferenceContents(node, true, visit);
		for (int i = node->getNumChildren() - 1; i >= 0; --i)
			pending.push_back(node->getChild(i));
	}
	reload_materials_ = false;
}

void RenderScene::addReferenceContents(const Ptr<Node> &reference, bool include_disabled,
	const std::function<void(const Ptr<Node> &)> &visit)
{
	// A loop rather than recursion, as deep as loading reads nested references and each node once, so
	// content that holds its own reference (made in code, say) still ends.
	struct Pending
	{
		Ptr<Node> node;
		int depth;
	};
	std::vector<Pending> pending;
	std::unordered_set<const Node *> seen{reference.get()};
	auto pushContents = [&pending](const Node &node, int depth) {
		const auto *nested = dynamic_cast<const NodeReference *>(&node);
		if (!nested || depth > NodeReference::MAX_DEPTH)
			return;
		const Vector<Ptr<Node>> &contents = nested->getContents();
		for (int i = contents.size() - 1; i >= 0; --i)
			pending.push_back({contents[i], depth});
	};
	pushContents(*reference, 1);
	while (!pending.empty())
	{
		const Pending next = std::move(pending.back());
		pending.pop_back();
		if (!next.node || !seen.insert(next.node.get()).second)
			continue;
		if (visit)
			visit(next.node);
		addNode(next.node, include_disabled);
		pushContents(*next.node, next.depth + 1);
		for (int i = next.node->getNumChildren() - 1; i >= 0; --i)
			pending.push_back({next.node->getChild(i), next.depth});
	}
}

void RenderScene::addNode(const Ptr<Node> &node, bool include_disabled)
{
	Source source;
	if (auto *object = dynamic_cast<Object *>(node.get()))
	{
		if (!object->isEnabled() && !include_disabled)
			return;
		source.kind = Drawn::OBJECT;
		source.facing = FacingQuads::of(*node);
		if (source.facing)
		{
			if (source.facing->empty())
				return;
			source.mesh = source.facing->makeBoundsMesh(source.facing_centre);
			if (!source.mesh)
				return;
			source.num_surfaces = 1;
		}
		else
		{
			source.mesh = meshOf(*node, object->getMesh(), object->getMeshError());
			if (!source.mesh)
				return;
			if (object->getMesh() != source.mesh)
				object->setMesh(source.mesh);
			source.instanced = MeshInstances::get(*object, source.instances);
			if (source.instanced && source.instances.empty())
				return;
			source.num_surfaces = source.mesh->getNumSurfaces();
			if (!object->getMeshRender())
				object->setMeshRender(meshRenderOf(source.mesh));
		}
		auto visibility = std::make_shared<Vector<RenderItem::SurfaceVisibility>>();
		visibility->resize(source.num_surfaces);
		for (int s = 0; s < source.num_surfaces; ++s)
		{
			const SurfaceSettings &settings = object->getSurfaceSettings(s);
			// A disabled surface is hidden as one no viewport sees: every renderer and the picking skip it.
			(*visibility)[s] = {settings.min_visible_distance, settings.max_visible_distance,
				settings.enabled ? settings.viewport_mask : 0u};
		}
		source.visibility = visibility;
		source.material_paths = node->getMaterialPaths();
		for (int s = 0; s < source.num_surfaces; ++s)
			source.own_materials.append(object->getMaterial(s));
	}
	else if (auto *decal = dynamic_cast<DecalMesh *>(node.get()))
	{
		source.kind = Drawn::DECAL;
		source.mesh = meshOf(*node, decal->getMeshCurrentRAM(), decal->getMeshError());
		if (!source.mesh || source.mesh->getNumSurfaces() == 0)
			return;
		if (decal->getMeshCurrentRAM() != source.mesh)
			decal->setMesh(source.mesh);
		source.num_surfaces = 1;
		// The first surface only, with the decal's limits; the others are hidden.
		auto visibility = std::make_shared<Vector<RenderItem::SurfaceVisibility>>();
		visibility->resize(source.mesh->getNumSurfaces());
		for (RenderItem::SurfaceVisibility &hidden : *visibility)
			hidden.viewport_mask = 0;
		(*visibility)[0] = {decal->getMinVisibleDistance(), decal->getMaxVisibleDistance(),
			static_cast<unsigned int>(decal->getViewportMask())};
		source.visibility = visibility;
		if (!decal->getMaterialPath().empty())
			source.material_paths.append(decal->getMaterialPath());
		if (!decal->getMeshCurrentVRAM())
			decal->setMeshRender(meshRenderOf(source.mesh));
	}
	else if (node->getType() == Node::OBJECT_MESH_STATIC)
	{
		// A mesh node of the static mesh's type that is not an Object: drawn, without statistics.
		source.mesh = meshOf(*node, nullptr, String());
		if (!source.mesh)
			return;
		source.num_surfaces = source.mesh->getNumSurfaces();
		source.material_paths = node->getMaterialPaths();
	}
	else
		return;
	addItems(node, source);
}

void RenderScene::addItems(const Ptr<Node> &node, const Source &source)
{
	Drawn drawn;
	drawn.node = node;
	drawn.kind = source.kind;
	drawn.num_surfaces = source.num_surfaces;
	drawn.first_item = items_.size();
	// Quads without their atlas would show the whole picture: grass and billboards always carry it.
	drawn.textured = textured_ || source.facing;
	RenderItem item;
	item.mesh = source.mesh;
	item.id = node->getID();
	item.visibility = source.visibility;
	// Surfaces past the paths draw the last path's material, as past the colours; an own material
	// past them lengthens the list.
	int num_materials = source.material_paths.size();
	for (int j = 0; j < source.own_materials.size(); ++j)
		if (source.own_materials[j])
			num_materials = std::max(num_materials, j + 1);
	for (int j = 0; j < num_materials; ++j)
	{
		Ptr<Material> material = j < source.own_materials.size() ? source.own_materials[j] : nullptr;
		if (!material && !source.material_paths.empty())
			material = getMaterial(source.material_paths[std::min(j, source.material_paths.size() - 1)]);
		drawn.materials.push_back(material);
		uint32_t color = DEFAULT_COLOR;
		double texel_scale = 0.0;
		Ptr<const RenderItem::Mips> texture;
		lookOf(material, drawn.textured, color, texel_scale, texture);
		item.colors.append(color);
		item.texel_scales.append(texel_scale);
		if (drawn.textured)
			item.textures.append(texture);
	}
	if (source.facing)
	{
		source.facing->setAtlas(drawn.materials.empty() ? nullptr : drawn.materials.front().get());
		drawn.facing = source.facing;
		item.facing = source.facing;
	}
	item.sky_visibility = BakeLighting::getSkyVisibility(item.id, item.mesh->getNumVertices());
	item.highlighted = highlighted_.count(item.id) != 0;
	const Math::dmat4 world = node->getWorldTransform();
	const int index = static_cast<int>(drawn_.size());
	if (!source.instanced)
	{
		item.transform = source.facing ? Math::dmat4::translation(source.facing_centre) : world;
		items_.append(item);
		item_drawn_.push_back(index);
	}
	for (int i = 0; source.instanced && i < source.instances.size(); ++i)
	{
		item.transform = world * source.instances[i];
		item.instance = i;
		items_.append(item);
		item_drawn_.push_back(index);
	}
	drawn.num_items = items_.size() - drawn.first_item;
	drawn_.push_back(std::move(drawn));
}

Ptr<const Mesh> RenderScene::meshOf(const Node &node, const Ptr<const Mesh> &own, const String &error)
{
	if (own)
		return own;
	// A path that failed when the world was read fails here too: no second read, no second warning.
	if (!error.empty() || node.getMeshPath().empty())
		return nullptr;
	return cachedMesh(meshes_, node.getMeshPath());
}

Ptr<const MeshRender> RenderScene::meshRenderOf(const Ptr<const Mesh> &mesh)
{
	auto found = mesh_renders_.find(mesh);
	if (found != mesh_renders_.end())
		return found->second;
	Ptr<const MeshRender> render = MeshRender::create(*mesh);
	mesh_renders_.emplace(mesh, render);
	return render;
}

void RenderScene::clearCache()
{
	meshes_.clear();
	mesh_renders_.clear();
	materials_.clear();
	reload_materials_ = true;
}

void RenderScene::clear()
{
	items_.clear();
	item_drawn_.clear();
	drawn_.clear();
	meshes_.clear();
	mesh_renders_.clear();
	materials_.clear();
}

bool RenderScene::refreshColors()
{
	const uint64_t generation = Materials::getPreparedGeneration();
	if (generation == seen_generation_)
		return false;
	seen_generation_ = generation;
	bool changed = false;
	for (Drawn &drawn : drawn_)
	{
		changed = refreshAtlas(drawn) || changed;
		for (size_t j = 0; j < drawn.materials.size(); ++j)
		{
			uint32_t color = DEFAULT_COLOR;
			double texel_scale = 0.0;
			Ptr<const RenderItem::Mips> texture;
			lookOf(drawn.materials[j], drawn.textured, color, texel_scale, texture);
			for (int i = drawn.first_item; i < drawn.first_item + drawn.num_items; ++i)
			{
				RenderItem &item = items_[i];
				uint32_t &drawn_color = item.colors[static_cast<int>(j)];
				double &drawn_scale = item.texel_scales[static_cast<int>(j)];
				if (drawn_color != color || drawn_scale != texel_scale)
				{
					drawn_color = color;
					drawn_scale = texel_scale;
					changed = true;
				}
				if (drawn.textured && item.textures[static_cast<int>(j)] != texture)
				{
					item.textures[static_cast<int>(j)] = texture;
					changed = true;
				}
			}
		}
	}
	return changed;
}

bool RenderScene::refreshAtlas(Drawn &drawn)
{
	if (!drawn.facing)
		return false;
	// A copy with the new grid: renders on other threads may still hold the items' old one.
	auto next = std::make_shared<FacingQuads>(*drawn.facing);
	next->setAtlas(drawn.materials.empty() ? nullptr : drawn.materials.front().get());
	if (next->getColumns() == drawn.facing->getColumns() && next->getRows() == drawn.facing->getRows())
		return false;
	drawn.facing = next;
	for (int i = drawn.first_item; i < drawn.first_item + drawn.num_items; ++i)
		items_[i].facing = next;
	return true;
}

int RenderScene::getNumUnprepared() const
{
	int count = 0;
	for (const Drawn &drawn : drawn_)
		for (const Ptr<Material> &material : drawn.materials)
			if (material && !material->isPrepared())
				++count;
	return count;
}

void RenderScene::setHighlighted(const Vector<int> &ids)
{
	highlighted_.clear();
	for (int id : ids)
		highlighted_.insert(id);
	for (RenderItem &item : items_)
		item.highlighted = highlighted_.count(item.id) != 0;
}

void RenderScene::lookOf(const Ptr<Material> &material, bool textured, uint32_t &color, double &texel_scale,
	Ptr<const RenderItem::Mips> &texture)
{
	color = material ? material->getColor() : DEFAULT_COLOR;
	texel_scale = texelScaleOf(material);
	texture.reset();
	const Ptr<const MaterialShading> shading = material ? material->getShading() : nullptr;
	if (!textured || !shading || shading->albedo_mips.empty())
		return;
	// The texels carry the colour; the tint is what they are multiplied by.
	texture = Ptr<const RenderItem::Mips>(shading, &shading->albedo_mips);
	color = shading->albedo_tint;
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
	TextureRegistry::addKnown(path);
	if (!image.load(path.get(), error))
		return false;
	TextureRegistry::setDecoded(path, image);
	return true;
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
