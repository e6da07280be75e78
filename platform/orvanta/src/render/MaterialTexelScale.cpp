#include "MaterialTexelScale.h"

#include <Orvanta/File.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/ReadLimits.h>
#include <Orvanta/TextureFile.h>

#include "../JsonValue.h"

#include <cmath>

namespace Orvanta
{

namespace
{

// Parent chains longer than this are taken as a loop.
const int MAX_DEPTH = 16;
// Every version's header fits.
const size_t HEADER_BYTES = 64;

uint64_t texturePixels(const String &path)
{
	File file;
	const String absolute = FileSystem::getAbsolutePath(path.get());
	if (!absolute.empty() && file.open(absolute, "rb"))
	{
		char header[HEADER_BYTES];
		const size_t read = file.read(header, sizeof(header));
		return TextureFile::claimedPixelBytes(header, read) / 4;
	}
	// A texture inside a package has no file of its own: read whole, within a texture's limit.
	std::string bytes;
	String reason;
	if (!ReadLimits::readFile(path.get(), ReadLimits::TEXTURE, bytes, &reason))
		return 0;
	return TextureFile::claimedPixelBytes(bytes.data(), bytes.size()) / 4;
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

} // namespace

double readMaterialTexelScale(const String &path)
{
	String texture;
	double uv_scale = 1.0;
	bool has_scale = false;
	String current = path;
	for (int depth = 0; depth < MAX_DEPTH && !current.empty() && (texture.empty() || !has_scale); ++depth)
	{
		std::string bytes;
		JsonValue json;
		std::string reason;
		if (!FileSystem::readFile(current.get(), bytes) || !JsonValue::parse(bytes, json, reason) || !json.isObject())
			break;
		if (texture.empty())
			if (const JsonValue *textures = json.member("textures"))
				if (const JsonValue *slot = textures->isObject() ? textures->member("albedo") : nullptr)
					if (slot->isString())
						texture = String(slot->string());
		if (!has_scale)
			has_scale = readUvScale(json.member("parameters"), uv_scale);
		const JsonValue *parent = json.member("parent");
		current = parent && parent->isString() ? String(parent->string()) : String();
	}
	if (texture.empty())
		return 0.0;
	return static_cast<double>(texturePixels(texture)) * uv_scale;
}

} // namespace Orvanta
