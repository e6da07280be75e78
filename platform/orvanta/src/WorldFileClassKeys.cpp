#include "WorldFileClassKeys.h"

#include "JsonValue.h"

#include <Orvanta/Decal.h>
#include <Orvanta/Log.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/ObjectBillboards.h>
#include <Orvanta/ObjectGrass.h>
#include <Orvanta/ObjectMeshCluster.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/ObjectMeshDynamic.h>
#include <Orvanta/ObjectMeshSkinned.h>
#include <Orvanta/ObjectMeshSplineCluster.h>
#include <Orvanta/ObjectMeshStatic.h>
#include <Orvanta/WorldFile.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

// The class keys are read and written here, side by side, so that a key and its default are spelled
// once for both directions.

namespace Orvanta
{

namespace
{

constexpr double MAX_MASK = 4294967295.0;

bool isObjectType(int type)
{
	return (type >= Node::OBJECT_MESH_STATIC && type <= Node::OBJECT_MESH_SPLINE_CLUSTER) || type == Node::OBJECT_GRASS
		|| type == Node::OBJECT_BILLBOARDS;
}

// The keys of one JSON object; a key left out leaves the value as it is. The first fault is kept in
// the message, prefixed by where the object sits ("\"surfaces\" #2: ").
class KeyReader
{
public:
	KeyReader(const JsonValue &object, String &message, const String &prefix = String())
		: object_(object)
		, message_(message)
		, prefix_(prefix)
	{
	}

	bool text(const char *key, String &out)
	{
		const JsonValue *value = object_.member(key);
		if (!value)
			return true;
		if (!value->isString())
			return fail(key, "a text");
		out = String(value->string());
		return true;
	}

	bool boolean(const char *key, bool &out)
	{
		const JsonValue *value = object_.member(key);
		if (!value)
			return true;
		if (value->type() != JsonValue::BOOLEAN)
			return fail(key, "true or false");
		out = value->boolean();
		return true;
	}

	bool mask(const char *key, unsigned int &out)
	{
		const JsonValue *value = object_.member(key);
		if (!value)
			return true;
		const double number = value->isNumber() ? value->number() : -1.0;
		if (!(number >= 0.0 && number <= MAX_MASK && number == std::floor(number)))
			return fail(key, "a whole number from 0 to 4294967295");
		out = static_cast<unsigned int>(number);
		return true;
	}

	bool integer(const char *key, int &out, int min = INT_MIN, int max = INT_MAX, const char *range = nullptr)
	{
		const JsonValue *value = object_.member(key);
		if (!value)
			return true;
		int number = 0;
		if (!value->toInt(number) || number < min || number > max)
			return fail(key, range ? range : "a whole number");
		out = number;
		return true;
	}

	// Null stands for "no limit" where null_is_infinite.
	bool floating(const char *key, float &out, bool null_is_infinite = false)
	{
		const JsonValue *value = object_.member(key);
		if (!value)
			return true;
		if (null_is_infinite && value->type() == JsonValue::NUL)
		{
			out = std::numeric_limits<float>::infinity();
			return true;
		}
		if (!value->isNumber() || !std::isfinite(static_cast<float>(value->number())))
			return fail(key, null_is_infinite ? "a finite number or null" : "a finite number");
		out = static_cast<float>(value->number());
		return true;
	}

	bool floating(const char *key, double &out)
	{
		const JsonValue *value = object_.member(key);
		if (!value)
			return true;
		if (!value->isNumber() || !std::isfinite(value->number()))
			return fail(key, "a finite number");
		out = value->number();
		return true;
	}

	// A list of up to MAX_LIST_LENGTH lists of `count` finite numbers each; true and no call when the
	// key is left out.
	template<typename Take>
	bool numberLists(const char *key, int count, Take take)
	{
		const JsonValue *value = object_.member(key);
		if (!value)
			return true;
		const String what = String::format("a list of lists of %d finite numbers", count);
		if (!value->isArray())
			return fail(key, what.get());
		if (value->array().size() > static_cast<size_t>(WorldFile::MAX_LIST_LENGTH))
			return fail(key, String::format("a list of at most %d entries", WorldFile::MAX_LIST_LENGTH).get());
		for (const JsonValue &entry : value->array())
		{
			double numbers[16];
			if (!readNumbers(entry, count, numbers))
				return fail(key, what.get());
			take(numbers);
		}
		return true;
	}

	bool numberList(const char *key, int count, double *numbers, bool &found)
	{
		const JsonValue *value = object_.member(key);
		found = value != nullptr;
		if (value && !readNumbers(*value, count, numbers))
			return fail(key, String::format("a list of %d finite numbers", count).get());
		return true;
	}

	// A list of `count` numbers, each finite as the float that keeps it; left as it is when left out.
	bool floats(const char *key, int count, float *out)
	{
		double numbers[4] = {};
		bool found = false;
		if (!numberList(key, count, numbers, found))
			return false;
		if (!found)
			return true;
		for (int i = 0; i < count; ++i)
			if (!std::isfinite(static_cast<float>(numbers[i])))
				return fail(key, String::format("a list of %d finite numbers", count).get());
		for (int i = 0; i < count; ++i)
			out[i] = static_cast<float>(numbers[i]);
		return true;
	}

	// [[mean...], [spread...]], `count` finite floats each; left as they are when left out.
	bool meanSpread(const char *key, int count, float *mean, float *spread)
	{
		const JsonValue *value = object_.member(key);
		if (!value)
			return true;
		const String what = String::format("a list of 2 lists of %d finite numbers", count);
		double numbers[2][4];
		if (!value->isArray() || value->array().size() != 2 || !readNumbers(value->array()[0], count, numbers[0])
			|| !readNumbers(value->array()[1], count, numbers[1]))
			return fail(key, what.get());
		for (int i = 0; i < count; ++i)
			if (!std::isfinite(static_cast<float>(numbers[0][i])) || !std::isfinite(static_cast<float>(numbers[1][i])))
				return fail(key, what.get());
		for (int i = 0; i < count; ++i)
		{
			mean[i] = static_cast<float>(numbers[0][i]);
			spread[i] = static_cast<float>(numbers[1][i]);
		}
		return true;
	}

	// A boolean kept as a 0 or 1 flag.
	bool flag(const char *key, int &out)
	{
		bool value = out != 0;
		if (!boolean(key, value))
			return false;
		out = value ? 1 : 0;
		return true;
	}

	bool fail(const char *key, const char *what)
	{
		message_ = String::format("%s\"%s\" must be %s", prefix_.get(), key, what);
		return false;
	}

private:
	static bool readNumbers(const JsonValue &list, int count, double *numbers)
	{
		if (!list.isArray() || list.array().size() != static_cast<size_t>(count))
			return false;
		for (int i = 0; i < count; ++i)
		{
			const JsonValue &value = list.array()[static_cast<size_t>(i)];
			if (!value.isNumber() || !std::isfinite(value.number()))
				return false;
			numbers[i] = value.number();
		}
		return true;
	}

	const JsonValue &object_;
	String &message_;
	String prefix_;
};

// The per-surface keys, by kind.
struct MaskKey
{
	const char *name;
	unsigned int SurfaceSettings::*field;
};
constexpr MaskKey MASK_KEYS[] = {
	{"viewport_mask", &SurfaceSettings::viewport_mask},
	{"shadow_mask", &SurfaceSettings::shadow_mask},
	{"intersection_mask", &SurfaceSettings::intersection_mask},
	{"physics_intersection_mask", &SurfaceSettings::physics_intersection_mask},
	{"collision_mask", &SurfaceSettings::collision_mask},
	{"sound_occlusion_mask", &SurfaceSettings::sound_occlusion_mask},
};

struct BoolKey
{
	const char *name;
	bool SurfaceSettings::*field;
	bool static_only;
};
constexpr BoolKey BOOL_KEYS[] = {
	{"enabled", &SurfaceSettings::enabled, false},
	{"intersection", &SurfaceSettings::intersection, false},
	{"physics_intersection", &SurfaceSettings::physics_intersection, false},
	{"collision", &SurfaceSettings::collision, false},
	{"cast_shadow", &SurfaceSettings::cast_shadow, false},
	{"cast_world_shadow", &SurfaceSettings::cast_world_shadow, false},
	{"cast_env_probe_shadow", &SurfaceSettings::cast_env_probe_shadow, false},
	{"lightmap", &SurfaceSettings::lightmap, true},
	{"custom_texture", &SurfaceSettings::custom_texture, true},
};

struct FloatKey
{
	const char *name;
	float SurfaceSettings::*field;
	bool null_is_infinite;
};
constexpr FloatKey FLOAT_KEYS[] = {
	{"min_visible_distance", &SurfaceSettings::min_visible_distance, false},
	{"max_visible_distance", &SurfaceSettings::max_visible_distance, true},
	{"min_fade_distance", &SurfaceSettings::min_fade_distance, false},
	{"max_fade_distance", &SurfaceSettings::max_fade_distance, false},
};

struct IntKey
{
	const char *name;
	int SurfaceSettings::*field;
};
constexpr IntKey INT_KEYS[] = {
	{"min_parent", &SurfaceSettings::min_parent},
	{"max_parent", &SurfaceSettings::max_parent},
};

bool readSurface(const JsonValue &json, int index, bool is_static, SurfaceSettings &settings, String &message)
{
	const String prefix = String::format("\"surfaces\" #%d: ", index);
	if (!json.isObject())
	{
		message = prefix + "not an object";
		return false;
	}
	KeyReader keys(json, message, prefix);
	for (const MaskKey &key : MASK_KEYS)
		if (!keys.mask(key.name, settings.*key.field))
			return false;
	for (const BoolKey &key : BOOL_KEYS)
		if ((is_static || !key.static_only) && !keys.boolean(key.name, settings.*key.field))
			return false;
	for (const FloatKey &key : FLOAT_KEYS)
		if (!keys.floating(key.name, settings.*key.field, key.null_is_infinite))
			return false;
	for (const IntKey &key : INT_KEYS)
		if (!keys.integer(key.name, settings.*key.field))
			return false;
	return keys.integer("lighting_mode", settings.lighting_mode, 0, 2, "0, 1 or 2");
}

bool readObject(const JsonValue &json, Object &object, String &message)
{
	KeyReader keys(json, message);
	bool enabled = object.isEnabled();
	if (!keys.boolean("enabled", enabled))
		return false;
	object.setEnabled(enabled);
	const JsonValue *surfaces = json.member("surfaces");
	if (!surfaces)
		return true;
	if (!surfaces->isArray())
		return keys.fail("surfaces", "a list of objects");
	if (surfaces->array().size() > static_cast<size_t>(WorldFile::MAX_SURFACES))
		return keys.fail("surfaces", String::format("a list of at most %d entries", WorldFile::MAX_SURFACES).get());
	const bool is_static = object.getType() == Node::OBJECT_MESH_STATIC;
	for (size_t i = 0; i < surfaces->array().size(); ++i)
	{
		SurfaceSettings settings;
		if (!readSurface(surfaces->array()[i], static_cast<int>(i), is_static, settings, message))
			return false;
		object.setSurfaceSettings(static_cast<int>(i), settings);
	}
	return true;
}

bool readCluster(const JsonValue &json, ObjectMeshCluster &cluster, String &message)
{
	Vector<Math::dmat4> instances;
	const bool read = KeyReader(json, message).numberLists("instances", 16, [&](const double *numbers) {
		Math::dmat4 transform;
		for (int i = 0; i < 16; ++i)
			transform.m[i] = numbers[i];
		instances.append(transform);
	});
	if (read && json.member("instances"))
		cluster.setMeshTransforms(instances);
	return read;
}

// The keys mesh clutter and grass share.
bool readScatter(const JsonValue &json, ScatterSettings &scatter, String &message)
{
	KeyReader keys(json, message);
	String mask = scatter.mask_image_name;
	String mask_mesh = scatter.mask_mesh_name;
	float size[2] = {scatter.size_x, scatter.size_y};
	unsigned int cutout_mask = static_cast<unsigned int>(scatter.cutout_intersection_mask);
	if (!keys.integer("seed", scatter.seed) || !keys.floating("density", scatter.density) || !keys.text("mask", mask)
		|| !keys.floats("size", 2, size) || !keys.floating("threshold", scatter.threshold)
		|| !keys.floating("angle", scatter.angle) || !keys.floating("step", scatter.step)
		|| !keys.integer("orientation", scatter.orientation) || !keys.integer("intersection", scatter.intersection)
		|| !keys.text("mask_mesh", mask_mesh) || !keys.integer("mask_min_value", scatter.mask_min_value)
		|| !keys.integer("mask_max_value", scatter.mask_max_value) || !keys.flag("mask_flip_x", scatter.mask_flip_x)
		|| !keys.flag("mask_flip_y", scatter.mask_flip_y) || !keys.flag("mask_inverse", scatter.mask_inverse)
		|| !keys.flag("cutout_inverse", scatter.cutout_inverse)
		|| !keys.mask("cutout_intersection_mask", cutout_mask))
		return false;
	scatter.size_x = size[0];
	scatter.size_y = size[1];
	scatter.setMaskImageName(mask.get());
	scatter.setMaskMeshName(mask_mesh.get());
	scatter.cutout_intersection_mask = static_cast<int>(cutout_mask);
	return true;
}

bool readClutter(const JsonValue &json, ObjectMeshClutter &clutter, String &message)
{
	ScatterSettings scatter = clutter.getScatterSettings();
	if (!readScatter(json, scatter, message))
		return false;
	KeyReader keys(json, message);
	float min_scale[2] = {clutter.getMinScaleMean(), clutter.getMinScaleSpread()};
	float max_scale[2] = {clutter.getMaxScaleMean(), clutter.getMaxScaleSpread()};
	float offset[2] = {clutter.getOffsetMean(), clutter.getOffsetSpread()};
	Math::vec3 rotation_mean = clutter.getMeshesRotationMean();
	Math::vec3 rotation_spread = clutter.getMeshesRotationSpread();
	if (!keys.floats("min_scale", 2, min_scale) || !keys.floats("max_scale", 2, max_scale)
		|| !keys.floats("offset", 2, offset) || !keys.meanSpread("rotation", 3, &rotation_mean.x, &rotation_spread.x))
		return false;
	clutter.setScatterSettings(scatter);
	clutter.setMinScale(min_scale[0], min_scale[1]);
	clutter.setMaxScale(max_scale[0], max_scale[1]);
	clutter.setOffset(offset[0], offset[1]);
	clutter.setMeshesRotation(rotation_mean, rotation_spread);
	return true;
}

// The grass' mean and spread keys, each four per texture.
struct GrassRangeKey
{
	const char *name;
	const ObjectGrass::Range &(ObjectGrass::*get)() const;
	void (ObjectGrass::*set)(const Math::vec4 &, const Math::vec4 &);
};
const GrassRangeKey GRASS_RANGE_KEYS[] = {
	{"min_bend", &ObjectGrass::getMinBend, &ObjectGrass::setMinBend},
	{"max_bend", &ObjectGrass::getMaxBend, &ObjectGrass::setMaxBend},
	{"min_height", &ObjectGrass::getMinHeight, &ObjectGrass::setMinHeight},
	{"max_height", &ObjectGrass::getMaxHeight, &ObjectGrass::setMaxHeight},
	{"aspect", &ObjectGrass::getAspect, &ObjectGrass::setAspect},
	{"offset", &ObjectGrass::getOffset, &ObjectGrass::setOffset},
	{"rotation", &ObjectGrass::getRotation, &ObjectGrass::setRotation},
};

struct GrassIntKey
{
	const char *name;
	int (ObjectGrass::*get)() const;
	void (ObjectGrass::*set)(int);
};
const GrassIntKey GRASS_INT_KEYS[] = {
	{"thinning", &ObjectGrass::getThinning, &ObjectGrass::setThinning},
	{"variation", &ObjectGrass::getVariation, &ObjectGrass::setVariation},
	{"num_textures", &ObjectGrass::getNumTextures, &ObjectGrass::setNumTextures},
	{"subdivision", &ObjectGrass::getSubdivision, &ObjectGrass::setSubdivision},
};

bool readGrass(const JsonValue &json, ObjectGrass &grass, String &message)
{
	ScatterSettings scatter = grass.getScatterSettings();
	if (!readScatter(json, scatter, message))
		return false;
	KeyReader keys(json, message);
	// Read whole before any is set: a refused file leaves nothing half read.
	int numbers[sizeof(GRASS_INT_KEYS) / sizeof(GRASS_INT_KEYS[0])];
	ObjectGrass::Range ranges[sizeof(GRASS_RANGE_KEYS) / sizeof(GRASS_RANGE_KEYS[0])];
	for (size_t i = 0; i < sizeof(numbers) / sizeof(numbers[0]); ++i)
	{
		// Through a reference: GCC's bounds check misreads a member pointer taken from an indexed array.
		const GrassIntKey &key = GRASS_INT_KEYS[i];
		numbers[i] = (grass.*(key.get))();
		if (!keys.integer(key.name, numbers[i]))
			return false;
	}
	for (size_t i = 0; i < sizeof(ranges) / sizeof(ranges[0]); ++i)
	{
		const GrassRangeKey &key = GRASS_RANGE_KEYS[i];
		ranges[i] = (grass.*(key.get))();
		if (!keys.meanSpread(key.name, 4, &ranges[i].mean.x, &ranges[i].spread.x))
			return false;
	}
	grass.setScatterSettings(scatter);
	for (size_t i = 0; i < sizeof(numbers) / sizeof(numbers[0]); ++i)
	{
		const GrassIntKey &key = GRASS_INT_KEYS[i];
		(grass.*(key.set))(numbers[i]);
	}
	for (size_t i = 0; i < sizeof(ranges) / sizeof(ranges[0]); ++i)
	{
		const GrassRangeKey &key = GRASS_RANGE_KEYS[i];
		(grass.*(key.set))(ranges[i].mean, ranges[i].spread);
	}
	return true;
}

bool readBillboards(const JsonValue &json, ObjectBillboards &billboards, String &message)
{
	Vector<Math::vec4> sizes;
	bool finite = true;
	KeyReader keys(json, message);
	if (!keys.numberLists("billboards", 2, [&](const double *numbers) {
			finite = finite && std::isfinite(static_cast<float>(numbers[0])) && std::isfinite(static_cast<float>(numbers[1]));
			sizes.append(Math::vec4(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]), 0.0f, 0.0f));
		}))
		return false;
	if (!finite)
		return keys.fail("billboards", "a list of lists of 2 finite numbers");
	for (const Math::vec4 &size : sizes)
		billboards.addBillboard(size.x, size.y);
	return true;
}

bool readSplineCluster(const JsonValue &json, ObjectMeshSplineCluster &spline, String &message)
{
	KeyReader keys(json, message);
	double spacing = spline.getSpacing();
	Vector<Math::dvec3> points;
	const bool read = keys.floating("spacing", spacing) && keys.numberLists("points", 3, [&](const double *numbers) {
		points.append(Math::dvec3(numbers[0], numbers[1], numbers[2]));
	});
	if (!read)
		return false;
	spline.setSpacing(spacing);
	if (json.member("points"))
		spline.setPoints(points);
	return true;
}

bool readDecal(const JsonValue &json, Decal &decal, String &message)
{
	KeyReader keys(json, message);
	String material = decal.getMaterialPath();
	unsigned int viewport_mask = static_cast<unsigned int>(decal.getViewportMask());
	float min_visible = decal.getMinVisibleDistance();
	float max_visible = decal.getMaxVisibleDistance();
	float min_fade = decal.getMinFadeDistance();
	float max_fade = decal.getMaxFadeDistance();
	if (!keys.text("material", material) || !keys.mask("viewport_mask", viewport_mask)
		|| !keys.floating("min_visible_distance", min_visible) || !keys.floating("max_visible_distance", max_visible, true)
		|| !keys.floating("min_fade_distance", min_fade) || !keys.floating("max_fade_distance", max_fade))
		return false;
	decal.setMaterialPath(material.get());
	decal.setViewportMask(viewport_mask);
	decal.setVisibleDistances(min_visible, max_visible);
	decal.setFadeDistances(min_fade, max_fade);
	return true;
}

// JSON text of one object, keys in the order added.
class ObjectText
{
public:
	void add(const char *key, const std::string &value)
	{
		text_ += text_.empty() ? "{" : ", ";
		text_ += quoted(key) + ": " + value;
	}
	std::string finish() const { return text_.empty() ? "{}" : text_ + "}"; }
	bool empty() const { return text_.empty(); }

	static std::string quoted(const char *text)
	{
		std::string result = "\"";
		for (const char *c = text; *c; ++c)
		{
			const unsigned char byte = static_cast<unsigned char>(*c);
			if (byte == '"' || byte == '\\')
				result += '\\';
			if (byte < 0x20)
			{
				char escaped[8];
				std::snprintf(escaped, sizeof(escaped), "\\u%04x", byte);
				result += escaped;
			}
			else
				result += *c;
		}
		return result + "\"";
	}

	// The shortest text that reads back as the same value; locale-independent.
	template<typename Number>
	static std::string number(Number value)
	{
		char buffer[64];
		const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
		return std::string(buffer, result.ptr);
	}

	static std::string numbers(const double *values, int count)
	{
		std::string result = "[";
		for (int i = 0; i < count; ++i)
			result += (i ? ", " : "") + number(values[i]);
		return result + "]";
	}

private:
	std::string text_;
};

std::string surfaceText(const SurfaceSettings &settings, bool is_static)
{
	static const SurfaceSettings defaults;
	ObjectText text;
	for (const MaskKey &key : MASK_KEYS)
		if (settings.*key.field != defaults.*key.field)
			text.add(key.name, ObjectText::number(settings.*key.field));
	for (const BoolKey &key : BOOL_KEYS)
		if ((is_static || !key.static_only) && settings.*key.field != defaults.*key.field)
			text.add(key.name, settings.*key.field ? "true" : "false");
	for (const FloatKey &key : FLOAT_KEYS)
	{
		const float value = settings.*key.field;
		// A value no file could hold (set by code) is left at its default rather than written as bad JSON.
		if (value != defaults.*key.field && std::isfinite(value))
			text.add(key.name, ObjectText::number(value));
	}
	for (const IntKey &key : INT_KEYS)
		if (settings.*key.field != defaults.*key.field)
			text.add(key.name, ObjectText::number(settings.*key.field));
	// The reader refuses a mode it does not know, and would refuse the whole world with it.
	if (settings.lighting_mode != defaults.lighting_mode && settings.lighting_mode >= 0 && settings.lighting_mode <= 2)
		text.add("lighting_mode", ObjectText::number(settings.lighting_mode));
	return text.finish();
}

// A longer list would make the reader refuse the whole world, so only what it accepts is saved.
void warnCut(const Node &node, const char *key, size_t count, int limit)
{
	Log::warning("WorldFile: node \"%s\" (#%d): \"%s\" holds %zu entries; only the first %d are saved\n",
		node.getName().get(), node.getID(), key, count, limit);
}

int writableCount(const Node &node, const char *key, size_t count)
{
	if (count <= static_cast<size_t>(WorldFile::MAX_LIST_LENGTH))
		return static_cast<int>(count);
	warnCut(node, key, count, WorldFile::MAX_LIST_LENGTH);
	return WorldFile::MAX_LIST_LENGTH;
}

void writeObject(const Object &object, ObjectText &text)
{
	if (!object.isEnabled())
		text.add("enabled", "false");
	const bool is_static = object.getType() == Node::OBJECT_MESH_STATIC;
	std::vector<std::string> surfaces;
	for (int i = 0; i < object.getNumSurfaceSettings(); ++i)
		surfaces.push_back(surfaceText(object.getSurfaceSettings(i), is_static));
	// Surfaces at their defaults at the end say nothing; those before a changed one keep its index.
	while (!surfaces.empty() && surfaces.back() == "{}")
		surfaces.pop_back();
	if (surfaces.empty())
		return;
	if (surfaces.size() > static_cast<size_t>(WorldFile::MAX_SURFACES))
	{
		warnCut(object, "surfaces", surfaces.size(), WorldFile::MAX_SURFACES);
		surfaces.resize(WorldFile::MAX_SURFACES);
	}
	std::string list = "[";
	for (size_t i = 0; i < surfaces.size(); ++i)
		list += (i ? ", " : "") + surfaces[i];
	text.add("surfaces", list + "]");
}

template<typename Take>
std::string listText(int count, Take take)
{
	std::string list = "[";
	for (int i = 0; i < count; ++i)
		list += (i ? ", " : "") + take(i);
	return list + "]";
}

bool finite(const double *values, int count)
{
	for (int i = 0; i < count; ++i)
		if (!std::isfinite(values[i]))
			return false;
	return true;
}

// The floats as a list when any differs from its default; left out when one could not be read back.
void addFloats(ObjectText &text, const char *key, const float *values, const float *defaults, int count)
{
	bool differs = false;
	std::string list = "[";
	for (int i = 0; i < count; ++i)
	{
		if (!std::isfinite(values[i]))
			return;
		differs = differs || values[i] != defaults[i];
		list += (i ? ", " : "") + ObjectText::number(values[i]);
	}
	if (differs)
		text.add(key, list + "]");
}

void addMeanSpread(ObjectText &text, const char *key, const float *mean, const float *spread, const float *mean_default,
	const float *spread_default, int count)
{
	bool differs = false;
	std::string lists[2];
	for (int half = 0; half < 2; ++half)
	{
		const float *values = half ? spread : mean;
		const float *defaults = half ? spread_default : mean_default;
		lists[half] = "[";
		for (int i = 0; i < count; ++i)
		{
			if (!std::isfinite(values[i]))
				return;
			differs = differs || values[i] != defaults[i];
			lists[half] += (i ? ", " : "") + ObjectText::number(values[i]);
		}
		lists[half] += "]";
	}
	if (differs)
		text.add(key, "[" + lists[0] + ", " + lists[1] + "]");
}

void writeScatter(const ScatterSettings &scatter, ObjectText &text)
{
	const ScatterSettings defaults;
	if (scatter.seed != defaults.seed)
		text.add("seed", ObjectText::number(scatter.seed));
	if (scatter.density != defaults.density && std::isfinite(scatter.density))
		text.add("density", ObjectText::number(scatter.density));
	const float size[2] = {scatter.size_x, scatter.size_y};
	const float size_default[2] = {defaults.size_x, defaults.size_y};
	addFloats(text, "size", size, size_default, 2);
	// A mask picture or mesh held in memory has no name to write: it is left out of the file.
	if (!scatter.mask_image_name.empty())
		text.add("mask", ObjectText::quoted(scatter.mask_image_name.get()));
	const char *const float_keys[] = {"threshold", "angle", "step"};
	const float floats[] = {scatter.threshold, scatter.angle, scatter.step};
	const float float_defaults[] = {defaults.threshold, defaults.angle, defaults.step};
	for (int i = 0; i < 3; ++i)
		if (floats[i] != float_defaults[i] && std::isfinite(floats[i]))
			text.add(float_keys[i], ObjectText::number(floats[i]));
	const char *const int_keys[] = {"orientation", "intersection", "mask_min_value", "mask_max_value"};
	const int ints[] = {scatter.orientation, scatter.intersection, scatter.mask_min_value, scatter.mask_max_value};
	const int int_defaults[] = {defaults.orientation, defaults.intersection, defaults.mask_min_value,
		defaults.mask_max_value};
	for (int i = 0; i < 4; ++i)
		if (ints[i] != int_defaults[i])
			text.add(int_keys[i], ObjectText::number(ints[i]));
	if (!scatter.mask_mesh_name.empty())
		text.add("mask_mesh", ObjectText::quoted(scatter.mask_mesh_name.get()));
	const char *const flag_keys[] = {"mask_flip_x", "mask_flip_y", "mask_inverse", "cutout_inverse"};
	const int flags[] = {scatter.mask_flip_x, scatter.mask_flip_y, scatter.mask_inverse, scatter.cutout_inverse};
	for (int i = 0; i < 4; ++i)
		if (flags[i] != 0)
			text.add(flag_keys[i], "true");
	if (scatter.cutout_intersection_mask != defaults.cutout_intersection_mask)
		text.add("cutout_intersection_mask",
			ObjectText::number(static_cast<unsigned int>(scatter.cutout_intersection_mask)));
}

void writeClassOwn(const Node &node, ObjectText &text)
{
	switch (node.getType())
	{
	case Node::OBJECT_MESH_CLUSTER:
	{
		const auto &instances = static_cast<const ObjectMeshCluster &>(node).getMeshTransforms();
		bool writable = true;
		for (const Math::dmat4 &transform : instances)
			writable = writable && finite(transform.m, 16);
		if (!instances.empty() && writable)
			text.add("instances", listText(writableCount(node, "instances", instances.size()), [&](int i) { return ObjectText::numbers(instances[i].m, 16); }));
		break;
	}
	case Node::OBJECT_MESH_CLUTTER:
	{
		const auto &clutter = static_cast<const ObjectMeshClutter &>(node);
		const ObjectMeshClutter defaults;
		writeScatter(clutter.getScatterSettings(), text);
		const float min_scale[2] = {clutter.getMinScaleMean(), clutter.getMinScaleSpread()};
		const float max_scale[2] = {clutter.getMaxScaleMean(), clutter.getMaxScaleSpread()};
		const float offset[2] = {clutter.getOffsetMean(), clutter.getOffsetSpread()};
		const float min_default[2] = {defaults.getMinScaleMean(), defaults.getMinScaleSpread()};
		const float max_default[2] = {defaults.getMaxScaleMean(), defaults.getMaxScaleSpread()};
		const float offset_default[2] = {defaults.getOffsetMean(), defaults.getOffsetSpread()};
		addFloats(text, "min_scale", min_scale, min_default, 2);
		addFloats(text, "max_scale", max_scale, max_default, 2);
		addFloats(text, "offset", offset, offset_default, 2);
		addMeanSpread(text, "rotation", &clutter.getMeshesRotationMean().x, &clutter.getMeshesRotationSpread().x,
			&defaults.getMeshesRotationMean().x, &defaults.getMeshesRotationSpread().x, 3);
		break;
	}
	case Node::OBJECT_GRASS:
	{
		const auto &grass = static_cast<const ObjectGrass &>(node);
		const ObjectGrass defaults;
		writeScatter(grass.getScatterSettings(), text);
		for (const GrassIntKey &key : GRASS_INT_KEYS)
			if ((grass.*key.get)() != (defaults.*key.get)())
				text.add(key.name, ObjectText::number((grass.*key.get)()));
		for (const GrassRangeKey &key : GRASS_RANGE_KEYS)
		{
			const ObjectGrass::Range &range = (grass.*key.get)();
			const ObjectGrass::Range &fallback = (defaults.*key.get)();
			addMeanSpread(text, key.name, &range.mean.x, &range.spread.x, &fallback.mean.x, &fallback.spread.x, 4);
		}
		break;
	}
	case Node::OBJECT_BILLBOARDS:
	{
		const auto &billboards = static_cast<const ObjectBillboards &>(node);
		bool writable = true;
		for (int i = 0; i < billboards.getNumBillboards(); ++i)
			writable = writable && std::isfinite(billboards.getWidth(i)) && std::isfinite(billboards.getHeight(i));
		if (billboards.getNumBillboards() > 0 && writable)
			text.add("billboards",
				listText(writableCount(node, "billboards", static_cast<size_t>(billboards.getNumBillboards())), [&](int i) {
					return "[" + ObjectText::number(billboards.getWidth(i)) + ", " + ObjectText::number(billboards.getHeight(i))
						+ "]";
				}));
		break;
	}
	case Node::OBJECT_MESH_DYNAMIC:
	{
		const String &name = static_cast<const ObjectMeshDynamic &>(node).getMeshName();
		if (!name.empty())
			text.add("mesh_name", ObjectText::quoted(name.get()));
		break;
	}
	case Node::OBJECT_MESH_SPLINE_CLUSTER:
	{
		const auto &spline = static_cast<const ObjectMeshSplineCluster &>(node);
		const Vector<Math::dvec3> &points = spline.getPoints();
		bool writable = true;
		for (const Math::dvec3 &point : points)
			writable = writable && std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
		if (!points.empty() && writable)
			text.add("points", listText(writableCount(node, "points", points.size()), [&](int i) {
				const double xyz[3] = {points[i].x, points[i].y, points[i].z};
				return ObjectText::numbers(xyz, 3);
			}));
		if (spline.getSpacing() != ObjectMeshSplineCluster().getSpacing() && std::isfinite(spline.getSpacing()))
			text.add("spacing", ObjectText::number(spline.getSpacing()));
		break;
	}
	default: break;
	}
}

void writeDecal(const Decal &decal, ObjectText &text)
{
	const DecalMesh defaults;
	if (!decal.getMaterialPath().empty())
		text.add("material", ObjectText::quoted(decal.getMaterialPath().get()));
	if (decal.getViewportMask() != defaults.getViewportMask())
		text.add("viewport_mask", ObjectText::number(static_cast<unsigned int>(decal.getViewportMask())));
	const char *const keys[] = {"min_visible_distance", "max_visible_distance", "min_fade_distance", "max_fade_distance"};
	const float values[] = {decal.getMinVisibleDistance(), decal.getMaxVisibleDistance(), decal.getMinFadeDistance(),
		decal.getMaxFadeDistance()};
	const float defaults_of[] = {defaults.getMinVisibleDistance(), defaults.getMaxVisibleDistance(),
		defaults.getMinFadeDistance(), defaults.getMaxFadeDistance()};
	for (int i = 0; i < 4; ++i)
		if (values[i] != defaults_of[i] && std::isfinite(values[i]))
			text.add(keys[i], ObjectText::number(values[i]));
}

} // namespace

bool readClassKeys(const JsonValue &json, Node &node, String &message)
{
	const int type = node.getType();
	if (isObjectType(type))
	{
		if (!readObject(json, static_cast<Object &>(node), message))
			return false;
		switch (type)
		{
		case Node::OBJECT_MESH_CLUSTER: return readCluster(json, static_cast<ObjectMeshCluster &>(node), message);
		case Node::OBJECT_MESH_CLUTTER: return readClutter(json, static_cast<ObjectMeshClutter &>(node), message);
		case Node::OBJECT_GRASS: return readGrass(json, static_cast<ObjectGrass &>(node), message);
		case Node::OBJECT_BILLBOARDS: return readBillboards(json, static_cast<ObjectBillboards &>(node), message);
		case Node::OBJECT_MESH_SPLINE_CLUSTER:
			return readSplineCluster(json, static_cast<ObjectMeshSplineCluster &>(node), message);
		case Node::OBJECT_MESH_DYNAMIC:
		{
			String name;
			if (!KeyReader(json, message).text("mesh_name", name))
				return false;
			static_cast<ObjectMeshDynamic &>(node).setMeshName(name.get());
			return true;
		}
		default: return true;
		}
	}
	if (type == Node::DECAL_MESH)
		return readDecal(json, static_cast<Decal &>(node), message);
	if (type == Node::NODE_REFERENCE)
	{
		String path;
		if (!KeyReader(json, message).text("reference", path))
			return false;
		static_cast<NodeReference &>(node).setNodePath(path.get());
	}
	return true;
}

std::string WorldFile::writeClassKeys(const Node &node)
{
	ObjectText text;
	const int type = node.getType();
	if (isObjectType(type))
	{
		writeObject(static_cast<const Object &>(node), text);
		writeClassOwn(node, text);
	}
	else if (type == Node::DECAL_MESH)
		writeDecal(static_cast<const Decal &>(node), text);
	else if (type == Node::NODE_REFERENCE)
	{
		const String &path = static_cast<const NodeReference &>(node).getNodePath();
		if (!path.empty())
			text.add("reference", ObjectText::quoted(path.get()));
	}
	return text.finish();
}

namespace
{

// An object's keys, the scatter keys and the class' own.
std::vector<std::string> withScatterKeys(std::initializer_list<const char *> own)
{
	std::vector<std::string> keys{"enabled", "surfaces", "seed", "density", "size", "mask", "threshold", "angle", "step",
		"orientation", "intersection", "mask_mesh", "mask_min_value", "mask_max_value", "mask_flip_x", "mask_flip_y",
		"mask_inverse", "cutout_inverse", "cutout_intersection_mask"};
	keys.insert(keys.end(), own.begin(), own.end());
	return keys;
}

} // namespace

const std::vector<std::string> &WorldFile::getClassKeys(int type)
{
	static const std::vector<std::string> none;
	static const std::vector<std::string> object{"enabled", "surfaces"};
	static const std::vector<std::string> cluster{"enabled", "surfaces", "instances"};
	static const std::vector<std::string> clutter = withScatterKeys({"min_scale", "max_scale", "offset", "rotation"});
	static const std::vector<std::string> grass = withScatterKeys({"thinning", "variation", "num_textures",
		"subdivision", "min_bend", "max_bend", "min_height", "max_height", "aspect", "offset", "rotation"});
	static const std::vector<std::string> billboards{"enabled", "surfaces", "billboards"};
	static const std::vector<std::string> dynamic{"enabled", "surfaces", "mesh_name"};
	static const std::vector<std::string> spline{"enabled", "surfaces", "points", "spacing"};
	static const std::vector<std::string> decal{"material", "viewport_mask", "min_visible_distance",
		"max_visible_distance", "min_fade_distance", "max_fade_distance"};
	static const std::vector<std::string> reference{"reference"};
	switch (type)
	{
	case Node::OBJECT_MESH_STATIC:
	case Node::OBJECT_MESH_SKINNED: return object;
	case Node::OBJECT_MESH_CLUSTER: return cluster;
	case Node::OBJECT_MESH_CLUTTER: return clutter;
	case Node::OBJECT_GRASS: return grass;
	case Node::OBJECT_BILLBOARDS: return billboards;
	case Node::OBJECT_MESH_DYNAMIC: return dynamic;
	case Node::OBJECT_MESH_SPLINE_CLUSTER: return spline;
	case Node::DECAL_MESH: return decal;
	case Node::NODE_REFERENCE: return reference;
	default: return none;
	}
}

} // namespace Orvanta
