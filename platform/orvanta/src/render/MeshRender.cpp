#include <Orvanta/MeshRender.h>

#include <cmath>
#include <vector>

namespace Orvanta
{

namespace
{

// Per vertex, the sum of the normals of the faces around it (each as long as twice its area, so
// large faces weigh more), made unit length; a vertex of no face, or of flat faces only, points up.
std::vector<Math::dvec3> faceNormals(const Mesh &mesh)
{
	std::vector<Math::dvec3> normals(static_cast<size_t>(mesh.getNumVertices()));
	const Vector<int> &indices = mesh.getIndices();
	for (int i = 0; i + 2 < indices.size(); i += 3)
	{
		const Math::dvec3 a = mesh.getVertex(indices[i]);
		const Math::dvec3 b = mesh.getVertex(indices[i + 1]);
		const Math::dvec3 c = mesh.getVertex(indices[i + 2]);
		const Math::dvec3 face = Math::cross(b - a, c - a);
		for (int k = 0; k < 3; ++k)
		{
			Math::dvec3 &sum = normals[static_cast<size_t>(indices[i + k])];
			sum = sum + face;
		}
	}
	for (Math::dvec3 &normal : normals)
	{
		normal = Math::normalize(normal);
		if (!(Math::dot(normal, normal) > 0.5))
			normal = Math::dvec3(0.0, 0.0, 1.0);
	}
	return normals;
}

} // namespace

Ptr<const MeshRender> MeshRender::create(const Mesh &mesh)
{
	auto render = std::make_shared<MeshRender>();
	const int count = mesh.getNumVertices();
	render->num_vertices_ = count;
	const Vector<float> &positions = mesh.getPositions();
	const Vector<float> &normals = mesh.getNormals();
	const Vector<float> &uvs = mesh.getUVs();
	std::vector<Math::dvec3> computed;
	if (normals.empty())
		computed = faceNormals(mesh);
	render->vertices_.resize(count * FLOATS_PER_VERTEX);
	float *out = render->vertices_.get();
	for (int v = 0; v < count; ++v, out += FLOATS_PER_VERTEX)
	{
		for (int k = 0; k < 3; ++k)
		{
			out[k] = positions[v * 3 + k];
			out[3 + k] = normals.empty() ? static_cast<float>(computed[static_cast<size_t>(v)][k]) : normals[v * 3 + k];
		}
		out[6] = uvs.empty() ? 0.0f : uvs[v * 2];
		out[7] = uvs.empty() ? 0.0f : uvs[v * 2 + 1];
	}
	const Vector<int> &indices = mesh.getIndices();
	render->indices_.resize(indices.size());
	for (int i = 0; i < indices.size(); ++i)
		render->indices_[i] = static_cast<uint32_t>(indices[i]);
	return render;
}

unsigned long long MeshRender::getVideoMemoryUsage() const
{
	return static_cast<unsigned long long>(vertices_.size()) * sizeof(float) +
		static_cast<unsigned long long>(indices_.size()) * sizeof(uint32_t);
}

} // namespace Orvanta
