#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

namespace Orvanta
{

// A triangle mesh of the ".mesh" runtime format: JSON {"name", "vertices": [x, y, z, ...],
// "normals": [...], "uvs": [...], "indices": [...], "surfaces": [{"name", "first", "count"}]}.
class Mesh
{
public:
	struct Surface
	{
		String name;
		int first = 0; // into the indices
		int count = 0;
	};

	// From any engine path (virtual, absolute, GUID). False with the reason; the mesh is then empty.
	bool load(const char *path, String *error = nullptr);
	// From the file's bytes; path only names the file in the reason.
	bool parse(const std::string &bytes, const char *path, String *error = nullptr);
	void clear();

	const String &getName() const { return name_; }
	int getNumVertices() const { return positions_.size() / 3; }
	Math::dvec3 getVertex(int index) const;
	const Vector<float> &getPositions() const { return positions_; }
	const Vector<int> &getIndices() const { return indices_; }
	// Two per vertex (u, v), or none when the file has none or not exactly two per vertex.
	const Vector<float> &getUVs() const { return uvs_; }
	// Three per vertex (x, y, z), or none when the file has none or not exactly three per vertex.
	const Vector<float> &getNormals() const { return normals_; }
	int getNumSurfaces() const { return surfaces_.size(); }
	const Surface &getSurface(int index) const { return surfaces_[index]; }

	// The bytes of the mesh's arrays (positions, normals, UVs, indices, surfaces).
	unsigned long long getMemoryUsage() const;

	// Local bounds of the vertices; both zero for an empty mesh.
	const Math::dvec3 &getBoundMin() const { return bound_min_; }
	const Math::dvec3 &getBoundMax() const { return bound_max_; }

	// Builds a mesh from given arrays (one surface over all indices when surfaces is empty); the
	// same checks as loading.
	bool create(const Vector<float> &positions, const Vector<int> &indices, const Vector<Surface> &surfaces,
		String *error = nullptr);

private:
	bool validate(String *error);

	String name_;
	Vector<float> positions_;
	Vector<int> indices_;
	Vector<float> uvs_;
	Vector<float> normals_;
	Vector<Surface> surfaces_;
	Math::dvec3 bound_min_;
	Math::dvec3 bound_max_;
};

} // namespace Orvanta
