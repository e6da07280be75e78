#include <Orvanta/Mesh.h>

#include <Orvanta/ReadLimits.h>

#include "../JsonValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvanta
{

namespace
{

bool fail(String *error, const char *path, const String &reason)
{
	if (error)
		*error = String::format("Can't load mesh \"%s\": %s", path ? path : "", reason.get());
	return false;
}

bool readNumbers(const JsonValue *value, Vector<float> &out)
{
	if (!value || !value->isArray())
		return false;
	out.reserve(static_cast<int>(value->array().size()));
	for (const JsonValue &item : value->array())
	{
		// Beyond float's range the conversion below is undefined.
		if (!item.isNumber() || !(std::fabs(item.number()) <= std::numeric_limits<float>::max()))
			return false;
		out.append(static_cast<float>(item.number()));
	}
	return true;
}

// Indices, offsets and counts: whole numbers, 0 or more.
bool readCount(const JsonValue &value, int &out)
{
	int read = 0;
	if (!value.toInt(read) || read < 0)
		return false;
	out = read;
	return true;
}

} // namespace

void Mesh::clear()
{
	name_.clear();
	positions_.clear();
	indices_.clear();
	uvs_.clear();
	normals_.clear();
	surfaces_.clear();
	bound_min_ = bound_max_ = Math::dvec3();
}

bool Mesh::load(const char *path, String *error)
{
	clear();
	std::string bytes;
	String reason;
	if (!ReadLimits::readFile(path, ReadLimits::MESH, bytes, &reason))
		return fail(error, path, reason);
	return parse(bytes, path, error);
}

bool Mesh::parse(const std::string &bytes, const char *path, String *error)
{
	clear();
	// A damaged file leaves the mesh empty, whatever was read before the fault.
	auto refuse = [this, error, path](const String &reason) {
		clear();
		return fail(error, path, reason);
	};
	JsonValue json;
	std::string reason;
	if (!JsonValue::parse(bytes, json, reason))
		return refuse(String(reason));
	if (!json.isObject())
		return refuse("not a JSON object");
	if (const JsonValue *name = json.member("name"))
		if (name->isString())
			name_ = String(name->string());
	if (!readNumbers(json.member("vertices"), positions_))
		return refuse("\"vertices\" must be a list of numbers");
	const JsonValue *indices = json.member("indices");
	if (!indices || !indices->isArray())
		return refuse("\"indices\" must be a list of whole numbers");
	indices_.reserve(static_cast<int>(indices->array().size()));
	for (const JsonValue &item : indices->array())
	{
		int index = 0;
		if (!readCount(item, index))
			return refuse("\"indices\" must be a list of whole numbers");
		indices_.append(index);
	}
	if (const JsonValue *surfaces = json.member("surfaces"))
	{
		if (!surfaces->isArray())
			return refuse("\"surfaces\" must be a list");
		for (const JsonValue &item : surfaces->array())
		{
			Surface surface;
			const JsonValue *first = item.isObject() ? item.member("first") : nullptr;
			const JsonValue *count = item.isObject() ? item.member("count") : nullptr;
			if (!first || !count || !readCount(*first, surface.first) || !readCount(*count, surface.count))
				return refuse("a surface needs whole numbers \"first\" and \"count\"");
			if (const JsonValue *name = item.member("name"))
				if (name->isString())
					surface.name = String(name->string());
			surfaces_.append(surface);
		}
	}
	String check;
	if (!validate(&check))
	{
		return refuse(check);
	}
	// Texture coordinates only measure texel density: a mesh without usable ones still draws.
	if (!readNumbers(json.member("uvs"), uvs_) || uvs_.size() != getNumVertices() * 2)
		uvs_.clear();
	// Likewise normals: the renderer's copy computes them from the faces when there are none.
	if (!readNumbers(json.member("normals"), normals_) || normals_.size() != getNumVertices() * 3)
		normals_.clear();
	return true;
}

bool Mesh::create(const Vector<float> &positions, const Vector<int> &indices, const Vector<Surface> &surfaces,
	String *error)
{
	clear();
	positions_ = positions;
	indices_ = indices;
	surfaces_ = surfaces;
	if (!validate(error))
	{
		clear();
		return false;
	}
	return true;
}

bool Mesh::validate(String *error)
{
	auto bad = [error](const char *reason) {
		if (error)
			*error = reason;
		return false;
	};
	if (positions_.size() % 3 != 0)
		return bad("the number of vertex coordinates is not a multiple of 3");
	if (indices_.size() % 3 != 0)
		return bad("the number of indices is not a multiple of 3");
	const int vertices = positions_.size() / 3;
	for (int index : indices_)
		if (index < 0 || index >= vertices)
			return bad("an index points past the vertices");
	if (surfaces_.empty() && !indices_.empty())
	{
		Surface all;
		all.name = name_;
		all.count = indices_.size();
		surfaces_.append(all);
	}
	for (const Surface &surface : surfaces_)
		if (surface.first < 0 || surface.count < 0 || surface.first % 3 != 0 || surface.count % 3 != 0
			|| static_cast<long long>(surface.first) + surface.count > indices_.size())
			return bad("a surface lies outside the indices or splits a triangle");
	if (vertices > 0)
	{
		bound_min_ = bound_max_ = getVertex(0);
		for (int i = 1; i < vertices; ++i)
		{
			const Math::dvec3 v = getVertex(i);
			for (int axis = 0; axis < 3; ++axis)
			{
				bound_min_[axis] = std::min(bound_min_[axis], v[axis]);
				bound_max_[axis] = std::max(bound_max_[axis], v[axis]);
			}
		}
	}
	return true;
}

Math::dvec3 Mesh::getVertex(int index) const
{
	return Math::dvec3(positions_[index * 3], positions_[index * 3 + 1], positions_[index * 3 + 2]);
}

} // namespace Orvanta

namespace Orvanta
{

unsigned long long Mesh::getMemoryUsage() const
{
	unsigned long long bytes = sizeof(Mesh);
	bytes += static_cast<unsigned long long>(positions_.size()) * sizeof(float);
	bytes += static_cast<unsigned long long>(uvs_.size()) * sizeof(float);
	bytes += static_cast<unsigned long long>(normals_.size()) * sizeof(float);
	bytes += static_cast<unsigned long long>(indices_.size()) * sizeof(int);
	bytes += static_cast<unsigned long long>(surfaces_.size()) * sizeof(Surface);
	for (const Surface &surface : surfaces_)
		bytes += surface.name.size();
	return bytes + name_.size();
}

} // namespace Orvanta
