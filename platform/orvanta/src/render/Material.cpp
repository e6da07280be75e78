#include <Orvanta/Material.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>
#include <Orvanta/RenderScene.h>

#include "../JsonValue.h"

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

// One material file's colour, its parents' folded in; fills name and mips of the outermost only.
bool materialColor(const String &path, int depth, double rgba[4], MaterialShading *own)
{
	if (depth >= MAX_MATERIAL_DEPTH)
		return false;
	std::string bytes;
	JsonValue json;
	std::string reason;
	String unread;
	if (!FileSystem::readFile(path.get(), bytes, &unread) || !JsonValue::parse(bytes, json, reason) || !json.isObject())
	{
		if (own)
			own->error = String::format("Can't read material \"%s\": %s", path.get(),
				unread.empty() ? (reason.empty() ? "not a JSON object" : reason.c_str()) : unread.get());
		return false;
	}
	if (own && json.member("name") && json.member("name")->isString())
		own->name = String(json.member("name")->string());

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
		if (materialColor(String(json.member("parent")->string()), depth + 1, inherited, nullptr))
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
	{
		Image image;
		String error;
		if (!RenderScene::decodeTexture(texture, image, &error))
		{
			// A damaged picture must not pass for a white one.
			if (own)
				own->error = String::format("Material \"%s\": %s", path.get(), error.get());
			return false;
		}
		average = Material::averageColor(image);
		if (own)
			own->albedo_mips = Material::buildMips(std::move(image));
	}
	rgba[0] = albedo[0] * Image::red(average) / 255.0;
	rgba[1] = albedo[1] * Image::green(average) / 255.0;
	rgba[2] = albedo[2] * Image::blue(average) / 255.0;
	rgba[3] = albedo[3];
	return true;
}

OGUID guidOfPath(const String &path)
{
	OGUID guid;
	const String prefix("guid://");
	if (path.size() == prefix.size() + 40 && std::string(path.get()).compare(0, prefix.size(), prefix.get()) == 0)
		guid.setString(path.get() + prefix.size());
	return guid.isEmpty() ? FileSystem::getGUID(path.get()) : guid;
}

} // namespace

Material::Material(const String &path)
	: path_(path)
	, guid_(guidOfPath(path))
{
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
	if (materialColor(path, 0, rgba, &shading))
		shading.color = Image::pack(static_cast<int>(std::lround(rgba[0] * 255.0)),
			static_cast<int>(std::lround(rgba[1] * 255.0)), static_cast<int>(std::lround(rgba[2] * 255.0)),
			static_cast<int>(std::lround(rgba[3] * 255.0)));
	else
		shading.albedo_mips.clear();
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
