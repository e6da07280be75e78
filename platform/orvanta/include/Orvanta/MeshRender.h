#pragma once

#include <Orvanta/Mesh.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

#include <cstdint>

namespace Orvanta
{

// The renderer's copy of a mesh, made when a mesh is first drawn: one interleaved vertex buffer
// (position, normal and UV as floats) and the 32-bit index buffer, as a GPU would hold them.
class MeshRender
{
public:
	static Ptr<const MeshRender> create(const Mesh &mesh);

	int getNumVertices() const { return num_vertices_; }
	const Vector<float> &getVertexBuffer() const { return vertices_; }
	const Vector<uint32_t> &getIndexBuffer() const { return indices_; }
	// The bytes of both buffers.
	unsigned long long getVideoMemoryUsage() const;

	static constexpr int FLOATS_PER_VERTEX = 8;

private:
	int num_vertices_ = 0;
	Vector<float> vertices_;
	Vector<uint32_t> indices_;
};

} // namespace Orvanta
