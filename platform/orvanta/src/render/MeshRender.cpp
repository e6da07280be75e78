#include <Orvanta/MeshRender.h>

namespace Orvanta
{

Ptr<const MeshRender> MeshRender::create(const Mesh &mesh)
{
	auto render = std::make_shared<MeshRender>();
	render->num_vertices_ = mesh.getNumVertices();
	// Filled in with the renderer's copy.
	return render;
}

unsigned long long MeshRender::getVideoMemoryUsage() const
{
	return static_cast<unsigned long long>(vertices_.size()) * sizeof(float) +
		static_cast<unsigned long long>(indices_.size()) * sizeof(uint32_t);
}

} // namespace Orvanta
