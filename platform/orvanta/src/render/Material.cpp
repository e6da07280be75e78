#include <Orvanta/Material.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>
#include <Orvanta/Node.h>
#include <Orvanta/TextureFile.h>
#include <Orvanta/TextureRegistry.h>

#include "MaterialChain.h"
#include "TextureHeader.h"
#include "../JsonValue.h"

#include <algorithm>
#include <cmath>

namespace Orvanta
{

namespace
{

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

bool readUvScale(const JsonValue *parameters, double &scale)
{
	const JsonValue *value = parameters && parameters->isObject() ? parameters->member("uv_scale") : nullptr;
	if (!value || !value->isArray() || value->array().size() < 2)
		return false;
	const JsonValue &u = value->array()[0];
	const JsonValue &v = value->array()[1];
	if (!u.isNumber() || !v.isNumber() || !std::isfinite(u.number() * v.number()))
		return false;
	scale = std::fabs(u.number() * v.number());
	return true;
}

// What one material file of a parent chain sets itself.
struct ChainLink
{
	String name;
	double albedo[4] = {1.0, 1.0, 1.0, 1.0};
	bool has_albedo = false;
	String texture;
	// Every texture slot it binds ("albedo", "normal", ...) with its reference, in file order.
	std::vector<std::pair<std::string, String>> slots;
	double uv_scale = 1.0;
	bool has_uv_scale = false;
};

// The material file and its parents, outermost first, up to the first that cannot be read; error
// says why the outermost cannot.
std::vector<ChainLink> readChain(const String &path, String &error)
{
	std::vector<ChainLink> chain;
	String stopped;
	readMaterialChain(path, [&chain](const JsonValue &json) {
		ChainLink link;
		if (json.member("name") && json.member("name")->isString())
			link.name = String(json.member("name")->string());
		const JsonValue *parameters = json.member("parameters");
		link.has_albedo = readColor(parameters ? parameters->member("albedo_color") : nullptr, link.albedo);
		link.has_uv_scale = readUvScale(parameters, link.uv_scale);
		if (const JsonValue *textures = json.member("textures"))
			if (textures->isObject())
				for (const auto &slot : textures->members())
					if (slot.second.isString() && !slot.second.string().empty())
					{
						link.slots.emplace_back(slot.first, String(slot.second.string()));
						if (slot.first == "albedo")
							link.texture = String(slot.second.string());
					}
		chain.push_back(std::move(link));
	}, stopped);
	// A parent that cannot be read leaves its values out, as an unset parent would.
	if (chain.empty())
		error = stopped;
	return chain;
}

// The colour of chain[index], its parents' folded in; fills the mips of the outermost only.
bool chainColor(const std::vector<ChainLink> &chain, size_t index, const String &path, double rgba[4],
	MaterialShading *own, std::vector<String> &decoded)
{
	const ChainLink &link = chain[index];
	double albedo[4];
	std::copy(link.albedo, link.albedo + 4, albedo);
	bool has_albedo = link.has_albedo;

	// Unset values come from the parent material; its texture tint is already in its colour.
	if ((!has_albedo || link.texture.empty()) && index + 1 < chain.size())
	{
		double inherited[4] = {1.0, 1.0, 1.0, 1.0};
		if (chainColor(chain, index + 1, path, inherited, nullptr, decoded))
		{
			if (link.texture.empty() && has_albedo)
			{
				// Own tint over the parent's textured colour.
				for (int i = 0; i < 4; ++i)
					rgba[i] = albedo[i] * inherited[i];
				return true;
			}
			if (!has_albedo)
				std::copy(inherited, inherited + 4, albedo);
		}
	}

	uint32_t average = 0xffffffff;
	if (!link.texture.empty())
	{
		Image image;
		String error;
		decoded.push_back(link.texture);
		if (!image.load(link.texture.get(), &error))
		{
			// A damaged picture must not pass for a white one.
			if (own)
				own->error = String::format("Material \"%s\": %s", path.get(), error.get());
			return false;
		}
		TextureRegistry::setDecoded(link.texture, image);
		average = Material::averageColor(image);
		if (own)
		{
			own->albedo_mips = Material::buildMips(std::move(image));
			own->albedo_tint = Image::pack(static_cast<int>(std::lround(albedo[0] * 255.0)),
				static_cast<int>(std::lround(albedo[1] * 255.0)), static_cast<int>(std::lround(albedo[2] * 255.0)),
				static_cast<int>(std::lround(albedo[3] * 255.0)));
		}
	}
	rgba[0] = albedo[0] * Image::red(average) / 255.0;
	rgba[1] = albedo[1] * Image::green(average) / 255.0;
	rgba[2] = albedo[2] * Image::blue(average) / 255.0;
	rgba[3] = albedo[3];
	return true;
}

// The pixels a texture's header claims.
uint64_t texturePixels(const String &path)
{
	std::string bytes;
	if (!readTextureStart(path, bytes))
		return 0;
	return TextureFile::claimedPixelBytes(bytes.data(), bytes.size()) / 4;
}

// What each slot binds, the nearest material of the chain deciding; in the order first seen.
std::vector<String> boundTextures(const std::vector<ChainLink> &chain)
{
	std::vector<std::string> slots;
	std::vector<String> textures;
	for (const ChainLink &link : chain)
		for (const auto &slot : link.slots)
		{
			if (std::find(slots.begin(), slots.end(), slot.first) != slots.end())
				continue;
			slots.push_back(slot.first);
			if (std::find(textures.begin(), textures.end(), slot.second) == textures.end())
				textures.push_back(slot.second);
		}
	return textures;
}

// The first albedo texture and the first UV scale along the chain; the outermost's own picture,
// when decoded, gives its size without reading the file again.
double chainTexelScale(const std::vector<ChainLink> &chain, const MaterialShading &own)
{
	String texture;
	double uv_scale = 1.0;
	bool has_uv_scale = false;
	for (const ChainLink &link : chain)
	{
		if (texture.empty())
			texture = link.texture;
		if (!has_uv_scale && link.has_uv_scale)
		{
			uv_scale = link.uv_scale;
			has_uv_scale = true;
		}
	}
	if (texture.empty())
		return 0.0;
	if (texture == chain.front().texture && !own.albedo_mips.empty())
	{
		const Image &picture = own.albedo_mips.front();
		return static_cast<double>(picture.getWidth()) * picture.getHeight() * uv_scale;
	}
	return static_cast<double>(texturePixels(texture)) * uv_scale;
}

} // namespace

OGUID Material::guidOfPath(const String &path)
{
	OGUID guid;
	const String prefix("guid://");
	if (path.size() == prefix.size() + 40 && std::string(path.get()).compare(0, prefix.size(), prefix.get()) == 0)
		guid.setString(path.get() + prefix.size());
	return guid.isEmpty() ? FileSystem::getGUID(path.get()) : guid;
}

Material::Material(const String &path)
	: path_(path)
	, guid_(guidOfPath(path))
{
}

Material::Material(const String &path, const OGUID &guid)
	: path_(path)
	, guid_(guid)
{
}

bool Material::isNodeTypeSupported(int node_type)
{
	return node_type == Node::DECAL_MESH || node_type == Node::OBJECT_GRASS || node_type == Node::OBJECT_BILLBOARDS
		|| (node_type >= Node::OBJECT_MESH_STATIC && node_type <= Node::OBJECT_MESH_SPLINE_CLUSTER);
}

String Material::getName() const
{
	return shading_ ? shading_->name : String();
}

void Material::createRenderMaterials()
{
	Materials::createMaterial(path_.get());
}

void Material::createShaderCache(bool wait)
{
	if (!isPrepared())
		Materials::loadMaterial(path_.get());
	if (wait)
		Materials::flushShadersCompiling();
}

MaterialShading Material::prepare(const String &path)
{
	MaterialShading shading;
	double rgba[4] = {1.0, 1.0, 1.0, 1.0};
	shading.color = DEFAULT_COLOR;
	const std::vector<ChainLink> chain = readChain(path, shading.error);
	if (chain.empty())
		return shading;
	shading.name = chain.front().name;
	shading.textures = boundTextures(chain);
	for (const String &texture : shading.textures)
		TextureRegistry::addKnown(texture);
	std::vector<String> decoded;
	const bool coloured = chainColor(chain, 0, path, rgba, &shading, decoded);
	// The other slots are decoded too: a prepared material holds every texture it binds.
	for (const String &texture : shading.textures)
	{
		if (std::find(decoded.begin(), decoded.end(), texture) != decoded.end())
			continue;
		Image image;
		if (image.load(texture.get()))
			TextureRegistry::setDecoded(texture, image);
		decoded.push_back(texture);
	}
	shading.texel_scale = chainTexelScale(chain, shading);
	if (coloured)
	{
		shading.color = Image::pack(static_cast<int>(std::lround(rgba[0] * 255.0)),
			static_cast<int>(std::lround(rgba[1] * 255.0)), static_cast<int>(std::lround(rgba[2] * 255.0)),
			static_cast<int>(std::lround(rgba[3] * 255.0)));
	}
	else
	{
		shading.albedo_mips.clear();
		shading.albedo_tint = 0xffffffff;
	}
	return shading;
}

uint32_t Material::averageColor(const Image &image)
{
	const unsigned long long pixels = static_cast<unsigned long long>(image.getWidth()) * image.getHeight();
	if (pixels == 0)
		return 0xffffffff;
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
	return Image::pack(static_cast<int>(std::lround(sum[0] / count)), static_cast<int>(std::lround(sum[1] / count)),
		static_cast<int>(std::lround(sum[2] / count)), static_cast<int>(std::lround(sum[3] / count)));
}

std::vector<Image> Material::buildMips(Image &&image)
{
	std::vector<Image> levels;
	if (image.isEmpty())
		return levels;
	levels.push_back(std::move(image));
	while (levels.back().getWidth() > 1 || levels.back().getHeight() > 1)
	{
		const Image &from = levels.back();
		const int width = std::max(1, from.getWidth() / 2);
		const int height = std::max(1, from.getHeight() / 2);
		Image next(width, height);
		for (int y = 0; y < height; ++y)
			for (int x = 0; x < width; ++x)
			{
				// An odd last row or column folds into the pixel before it.
				const int x0 = std::min(2 * x, from.getWidth() - 1), x1 = std::min(2 * x + 1, from.getWidth() - 1);
				const int y0 = std::min(2 * y, from.getHeight() - 1), y1 = std::min(2 * y + 1, from.getHeight() - 1);
				const uint32_t a = from.getPixel(x0, y0), b = from.getPixel(x1, y0), c = from.getPixel(x0, y1),
							   d = from.getPixel(x1, y1);
				next.setPixel(x, y,
					Image::pack((Image::red(a) + Image::red(b) + Image::red(c) + Image::red(d) + 2) / 4,
						(Image::green(a) + Image::green(b) + Image::green(c) + Image::green(d) + 2) / 4,
						(Image::blue(a) + Image::blue(b) + Image::blue(c) + Image::blue(d) + 2) / 4,
						(Image::alpha(a) + Image::alpha(b) + Image::alpha(c) + Image::alpha(d) + 2) / 4));
			}
		levels.push_back(std::move(next));
	}
	return levels;
}

} // namespace Orvanta
