#include <Orvanta/GBuffer.h>

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace Orvanta
{

void GBuffer::resize(int w, int h)
{
	const int new_width = std::max(w, 0);
	const int new_height = std::max(h, 0);
	const size_t count = static_cast<size_t>(new_width) * static_cast<size_t>(new_height);
	// Fresh planes rather than assign(), which would keep a larger size's memory for good; the old
	// ones go first so both never coexist. Every plane starts at zero: "nothing drawn".
	*this = GBuffer();
	try
	{
		forEachPlane([count](auto &plane) { plane.resize(count); });
	}
	catch (...)
	{
		// Never planes shorter than the size says.
		*this = GBuffer();
		throw;
	}
	width = new_width;
	height = new_height;
}

void GBuffer::clear(size_t first, size_t last)
{
	forEachPlane([first, last](auto &plane) {
		using Value = typename std::decay_t<decltype(plane)>::value_type;
		std::fill(plane.begin() + static_cast<std::ptrdiff_t>(first), plane.begin() + static_cast<std::ptrdiff_t>(last),
			Value());
	});
}

} // namespace Orvanta
