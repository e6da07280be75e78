#include <Orvanta/RenderScene.h>

#include <Orvanta/BakeLighting.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/Node.h>
#include <Orvanta/ReadLimits.h>
#include <Orvanta/TextureFile.h>
#include <Orvanta/World.h>

#include "../JsonValue.h"
#include "MaterialTexelScale.h"

#include <algorithm>
#include <cmath>

namespace Orvanta
{

namespace
{

// Parent chains longer than this are taken as a loop.
const int MAX_MATERIAL_DEPTH = 16;
// Enough pixels for a stable average without summing every pixel of a large texture.
const long long MAX_SAMPLES = 65536;

bool readColor(const JsonValue *value, double rgba[4])
{
	if (!value || !value->isArray() || value->array().size() < 3)
		return false;
	double read[4] = {1.0, 1.0, 1.0, 1.0};
	for (size_t i = 0; i < std::min<size_t>(4, value->array().size()); ++i)
	{
		const JsonValue &item = value->array()[i];
		if (!item.isNumber() || !std::isfinite(item.number()))
			return false;
		read[i] = std::max(0.0, std::min(1.0, item.number()));
	}
	std::copy(read, read + 4, rgba);
	return true;
}

} // namespace

void RenderScene::update()
{
	items_.clear();
	if (!World::isLoaded())
		return;
	Vector<Ptr<Node>> nodes;
	World::getNodes(nodes);
	for (const Ptr<Node> &node : nodes)
	{
		if (!node || node->getType() != Node::OBJECT_MESH_STATIC || node->getMeshPath().empty())
			continue;
		RenderItem item;
		item.mesh = getMesh(node->getMeshPath());
		if (!item.mesh)
			continue;
		item.transform = node->getWorldTransform();
		item.id = node->getID();
		for (const String &material : node->getMaterialPaths())
		{
			item.colors.append(getMaterialColor(material));
			item.texel_scales.append(getTexelScale(material));
		}
		item.sky_visibility = BakeLighting::getSkyVisibility(item.id, item.mesh->getNumVertices());
		item.highlighted = highlighted_.contains(item.id);
		items_.append(item);
	}
}

void RenderScene::clearCache()
{
	meshes_.clear();
	colors_.clear();
	texel_scales_.clear();
}

void RenderScene::clear()
{
	items_.clear();
	clearCache();
}

void RenderScene::setHighlighted(const Vector<int> &ids)
{
	highlighted_ = ids;
	for (RenderItem &item : items_)
		item.highlighted = highlighted_.contains(item.id);
}

Ptr<const Mesh> RenderScene::getMesh(const String &path)
{
	auto found = meshes_.find(path);
	if (found != meshes_.end())
		return found->second;
	auto mesh = std::make_shared<Mesh>();
	String error;
	Ptr<const Mesh> result;
	if (mesh->load(path.get(), &error))
		result = mesh;
	else
		Log::warning("%s\n", error.get());
	// A failed path is remembered too, so its warning comes once.
	meshes_.emplace(path, result);
	return result;
}

double RenderScene::getTexelScale(const String &path)
{
	auto found = texel_scales_.find(path);
	if (found == texel_scales_.end())
		found = texel_scales_.emplace(path, readMaterialTexelScale(path)).first;
	return found->second;
}

uint32_t RenderScene::getMaterialColor(const String &path)
{
	auto found = colors_.find(path);
	if (found != colors_.end())
		return found->second;
	double rgba[4] = {1.0, 1.0, 1.0, 1.0};
	uint32_t color = DEFAULT_COLOR;
	if (materialColor(path, 0, rgba))
		color = Image::pack(static_cast<int>(std::lround(rgba[0] * 255.0)), static_cast<int>(std::lround(rgba[1] * 255.0)),
			static_cast<int>(std::lround(rgba[2] * 255.0)), static_cast<int>(std::lround(rgba[3] * 255.0)));
	colors_.emplace(path, color);
	return color;
}

bool RenderScene::materialColor(const String &path, int depth, double rgba[4])
{
	if (depth >= MAX_MATERIAL_DEPTH)
		return false;
	std::string bytes;
	JsonValue json;
	std::string reason;
	if (!FileSystem::readFile(path.get(), bytes) || !JsonValue::parse(bytes, json, reason) || !json.isObject())
		return false;

	double albedo[4] = {1.0, 1.0, 1.0, 1.0};
	bool has_albedo = readColor(json.member("parameters") ? json.member("parameters")->member("albedo_color") : nullptr, albedo);
	String texture;
	if (const JsonValue *textures = json.member("textures"))
		if (const JsonValue *slot = textures->isObject() ? textures->member("albedo") : nullptr)
			if (slot->isString())
				texture = String(slot->string());

	// Unset values come from the parent material; its texture tint is already in its colour.
	if ((!has_albedo || texture.empty()) && json.member("parent") && json.member("parent")->isString())
	{
		double inherited[4] = {1.0, 1.0, 1.0, 1.0};
		if (materialColor(String(json.member("parent")->string()), depth + 1, inherited))
		{
			if (texture.empty() && has_albedo)
			{
				// Own tint over the parent's textured colour.
				for (int i = 0; i < 4; ++i)
					rgba[i] = albedo[i] * inherited[i];
				return true;
			}
			if (!has_albedo)
			{
				std::copy(inherited, inherited + 4, albedo);
				has_albedo = true;
			}
		}
	}

	uint32_t average = 0xffffffff;
	if (!texture.empty())
		averageTextureColor(texture, average);
	rgba[0] = albedo[0] * Image::red(average) / 255.0;
	rgba[1] = albedo[1] * Image::green(average) / 255.0;
	rgba[2] = albedo[2] * Image::blue(average) / 255.0;
	rgba[3] = albedo[3];
	return true;
}

bool RenderScene::averageTextureColor(const String &path, uint32_t &rgba, String *error)
{
	std::string bytes;
	String unread;
	if (!ReadLimits::readFile(path.get(), ReadLimits::TEXTURE, bytes, &unread))
	{
		if (error)
			*error = String::format("Can't read texture \"%s\": %s", path.get(), unread.get());
		return false;
	}
	// A few hundred bytes can claim a 32768 x 32768 picture: the pixels are held to the same budget.
	const uint64_t pixel_bytes = TextureFile::claimedPixelBytes(bytes.data(), bytes.size());
	if (pixel_bytes > ReadLimits::TEXTURE)
	{
		if (error)
			*error = String::format("Can't read texture \"%s\": its picture would take %s, more than the %s allowed",
				path.get(), String::memory(pixel_bytes).get(), String::memory(ReadLimits::TEXTURE).get());
		return false;
	}
	TextureFile::Header header;
	Image image;
	String reason;
	if (!TextureFile::read(bytes.data(), bytes.size(), header, image, &reason))
	{
		if (error)
			*error = String::format("Damaged texture \"%s\": %s", path.get(), reason.get());
		return false;
	}
	const unsigned long long pixels = static_cast<unsigned long long>(header.width) * header.height;
	const unsigned long long step = std::max<unsigned long long>(1, pixels / MAX_SAMPLES);
	double sum[4] = {0.0, 0.0, 0.0, 0.0};
	unsigned long long count = 0;
	for (unsigned long long i = 0; i < pixels; i += step)
	{
		const unsigned char *p = image.getPixels() + i * 4;
		for (int c = 0; c < 4; ++c)
			sum[c] += p[c];
		++count;
	}
	rgba = Image::pack(static_cast<int>(std::lround(sum[0] / count)), static_cast<int>(std::lround(sum[1] / count)),
		static_cast<int>(std::lround(sum[2] / count)), static_cast<int>(std::lround(sum[3] / count)));
	return true;
}

} // namespace Orvanta
