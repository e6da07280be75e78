#include <Orvanta/GBuffer.h>

#include <algorithm>

namespace Orvanta
{

void GBuffer::resize(int w, int h)
{
	width = std::max(w, 0);
	height = std::max(h, 0);
	const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
	// Every plane starts at zero: "nothing drawn" for each of them.
	coverage.assign(count, 0);
	depth.assign(count, 0.0f);
	normal.assign(count, Math::vec4());
	albedo.assign(count, Math::vec4());
	shading.assign(count, Math::vec4());
	baked_ao.assign(count, 0.0f);
	ssao.assign(count, 0.0f);
	translucence.assign(count, 0.0f);
	lit.assign(count, Math::vec4());
}

} // namespace Orvanta
