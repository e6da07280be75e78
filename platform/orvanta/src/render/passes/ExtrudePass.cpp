#include "BuiltinPasses.h"
#include "PassSupport.h"
#include "../RowPool.h"

#include <Orvanta/Log.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Orvanta
{

namespace
{

// One ring of padding around a silhouette: every uncovered texel (alpha 0) with a covered texel
// among its eight neighbours takes their mean colour and becomes covered; everything else is copied.
// The texels are copied first and only the frontier is visited, found eight texels at a time, so a
// pass costs about one copy of the picture, not a neighbourhood per texel. Copy, coverage and
// frontier go in row bands over the renderer's threads: a padding is tens of passes a cell.

const uint64_t LOW_BYTES = 0x0101010101010101ull;

uint64_t load8(const uint8_t *bytes)
{
	uint64_t value;
	std::memcpy(&value, bytes, sizeof(value));
	return value;
}

// Rows [begin, end) of the coverage mask: 1 per covered texel, rows of the picture's width.
void fillCoverageRows(const Image &image, uint8_t *mask, int begin, int end)
{
	const size_t width = static_cast<size_t>(image.getWidth());
	const size_t first = static_cast<size_t>(begin) * width;
	const size_t last = static_cast<size_t>(end) * width;
	const int format = image.getFormat();
	if (format == Image::FORMAT_RGBA8)
	{
		// Whole texels read as words: the loop vectorises, where a strided byte read would not.
		const uint8_t *pixels = image.getPixels();
		for (size_t i = first; i < last; ++i)
		{
			uint32_t texel;
			std::memcpy(&texel, pixels + i * 4, sizeof(texel));
			mask[i] = (texel & 0xff000000u) != 0;
		}
		return;
	}
	if (format == Image::FORMAT_R8)
	{
		const uint8_t *pixels = image.getPixels();
		for (size_t i = first; i < last; ++i)
			mask[i] = pixels[i] != 0;
		return;
	}
	for (int y = begin; y < end; ++y)
		for (int x = 0; x < image.getWidth(); ++x)
			mask[static_cast<size_t>(y) * width + static_cast<size_t>(x)] = Texels::coverageOf(image, x, y) > 0.0f;
}

// The mask's memory, kept between the tens of passes of a padding: a fresh allocation of that size
// comes as new pages from the system each time. A very large one is given back after its pass.
class MaskBuffer
{
public:
	// Room for count bytes and 8 spare zero bytes after them, so words may be read past the last row;
	// the count bytes themselves are left as they were.
	uint8_t *take(size_t count)
	{
		if (bytes_.size() < count + 8)
			bytes_.resize(count + 8);
		std::memset(bytes_.data() + count, 0, 8);
		return bytes_.data();
	}
	void release()
	{
		if (bytes_.capacity() > KEEP_BYTES)
			bytes_ = std::vector<uint8_t>();
	}

private:
	static constexpr size_t KEEP_BYTES = size_t(64) << 20;
	std::vector<uint8_t> bytes_;
};

// Calls visit(x, y) for every uncovered texel of rows [begin, end) with a covered neighbour, row by row.
// The mask has 8 spare bytes after its last row so words may be read past it.
template <class Visit>
void forEachFrontierTexel(const uint8_t *mask, int width, int height, int begin, int end, Visit visit)
{
	const size_t w = static_cast<size_t>(width);
	const std::vector<uint8_t> none(w + 8, 0);
	// The row's vertical neighbourhood (above | here | below), with 8 zero bytes either side so the
	// words shifted by one texel read zeros past the edges.
	std::vector<uint8_t> column(w + 16, 0);
	uint8_t *vertical = column.data() + 8;
	for (int y = begin; y < end; ++y)
	{
		const uint8_t *here = mask + static_cast<size_t>(y) * w;
		const uint8_t *above = y > 0 ? here - w : none.data();
		const uint8_t *below = y + 1 < height ? here + w : none.data();
		size_t i = 0;
		for (; i + 8 <= w; i += 8)
		{
			const uint64_t v = load8(above + i) | load8(here + i) | load8(below + i);
			std::memcpy(vertical + i, &v, sizeof(v));
		}
		for (; i < w; ++i)
			vertical[i] = above[i] | here[i] | below[i];
		for (i = 0; i < w; i += 8)
		{
			const uint64_t near = load8(vertical + i - 1) | load8(vertical + i) | load8(vertical + i + 1);
			// Bytes are 0 or 1, so the low bit of each byte says "beside covered and not covered".
			uint64_t frontier = near & ~load8(here + i) & LOW_BYTES;
			while (frontier)
			{
				// Byte k of the word is texel i + k (little-endian host).
				const size_t x = i + static_cast<size_t>(__builtin_ctzll(frontier) >> 3);
				frontier &= frontier - 1;
				if (x < w)
					visit(static_cast<int>(x), y);
			}
		}
	}
}

// The mean of the covered neighbours of (x, y) in picture; with as_coverage its alpha becomes 1 (the
// texel is now covered), else the alpha is averaged like the colour.
void extrudeTexel(Image &picture, const uint8_t *mask, int x, int y, bool as_coverage)
{
	const int width = picture.getWidth();
	const int height = picture.getHeight();
	const int x0 = std::max(0, x - 1);
	const int x1 = std::min(width - 1, x + 1);
	const int y0 = std::max(0, y - 1);
	const int y1 = std::min(height - 1, y + 1);
	if (picture.getFormat() == Image::FORMAT_RGBA8)
	{
		unsigned sum[4] = {0, 0, 0, 0};
		unsigned count = 0;
		uint8_t *pixels = picture.getPixels();
		for (int ny = y0; ny <= y1; ++ny)
			for (int nx = x0; nx <= x1; ++nx)
			{
				const size_t i = static_cast<size_t>(ny) * static_cast<size_t>(width) + static_cast<size_t>(nx);
				if (!mask[i])
					continue;
				for (int c = 0; c < 4; ++c)
					sum[c] += pixels[i * 4 + static_cast<size_t>(c)];
				++count;
			}
		uint8_t *out = pixels + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
		for (int c = 0; c < 4; ++c)
			out[c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
		if (as_coverage)
			out[3] = 255;
		return;
	}
	Math::vec4 sum;
	float count = 0.0f;
	for (int ny = y0; ny <= y1; ++ny)
		for (int nx = x0; nx <= x1; ++nx)
		{
			if (!mask[static_cast<size_t>(ny) * static_cast<size_t>(width) + static_cast<size_t>(nx)])
				continue;
			const Math::vec4 v = Texels::read(picture, nx, ny);
			for (int c = 0; c < 4; ++c)
				sum[c] += v[c];
			count += 1.0f;
		}
	Math::vec4 mean(sum.x / count, sum.y / count, sum.z / count, sum.w / count);
	if (as_coverage)
	{
		if (picture.getNumChannels() == 1)
			mean.x = 1.0f;
		mean.w = 1.0f;
	}
	Texels::write(picture, x, y, mean);
}

bool copyInto(const Ptr<Texture> &output, const Ptr<Texture> &input)
{
	return output == input || output->copyFrom(input);
}

// Whether output i can take input i row by row while the mask is read: same size and format, no
// mip levels to drop, and no output among the inputs (it would be overwritten before it is read).
bool copiesByRows(const PassIO &io, int count)
{
	for (int i = 0; i < count; ++i)
	{
		const Image &in = io.inputs[i]->getImage();
		const Image &out = io.outputs[i]->getImage();
		if (in.getFormat() != out.getFormat() || in.getWidth() != out.getWidth() || in.getHeight() != out.getHeight()
			|| io.outputs[i]->getNumMipmaps() != 1)
			return false;
		for (int j = 0; j < count; ++j)
			if (io.outputs[i] == io.inputs[j])
				return false;
	}
	return true;
}

void extrude(const Material &material, const PassIO &io)
{
	const bool separate_alpha = material.getState("is_separate_alpha_texture") != 0;
	const int count = separate_alpha ? 2 : 1;
	if (!PassSupport::hasInputs(material, io, count) || !PassSupport::hasOutputs(material, io, count)
		|| !PassSupport::sameSizeAsOutput(material, io, count))
		return;
	if (separate_alpha && (io.outputs[1]->getWidth() != io.outputs[0]->getWidth()
		|| io.outputs[1]->getHeight() != io.outputs[0]->getHeight()))
	{
		Log::error("Pass \"%s\": the alpha output is not the size of the colour output.", material.getPath().get());
		return;
	}
	const Image &coverage = io.inputs[count - 1]->getImage();
	const int width = coverage.getWidth();
	const int height = coverage.getHeight();
	thread_local MaskBuffer buffer;
	uint8_t *mask = buffer.take(static_cast<size_t>(width) * static_cast<size_t>(height));
	RowPool &pool = RowPool::instance();
	if (copiesByRows(io, count))
	{
		// Row by row, each row's copy and coverage together while it is in the cache.
		pool.parallelFor(height, 0, [&](int begin, int end) {
			for (int y = begin; y < end; ++y)
			{
				for (int i = 0; i < count; ++i)
				{
					const Image &in = io.inputs[i]->getImage();
					const size_t stride = static_cast<size_t>(in.getStride());
					std::memcpy(io.outputs[i]->getImage().getPixels() + stride * static_cast<size_t>(y),
						in.getPixels() + stride * static_cast<size_t>(y), stride);
				}
				fillCoverageRows(coverage, mask, y, y + 1);
			}
		});
	}
	else
	{
		// Taken before any output is written: an input may be bound as an output too.
		pool.parallelFor(height, 0, [&](int begin, int end) { fillCoverageRows(coverage, mask, begin, end); });
		for (int i = 0; i < count; ++i)
			if (!copyInto(io.outputs[i], io.inputs[i]))
			{
				buffer.release();
				return;
			}
	}
	Image &colour = io.outputs[0]->getImage();
	Image *alpha = separate_alpha ? &io.outputs[1]->getImage() : nullptr;
	// Every texel read is covered, and covered texels are never written: the outputs serve as inputs,
	// and a band reads the rows beside it while their own band writes other texels.
	pool.parallelFor(height, 0, [&](int begin, int end) {
		forEachFrontierTexel(mask, width, height, begin, end, [&](int x, int y) {
			extrudeTexel(colour, mask, x, y, !separate_alpha);
			if (alpha)
				extrudeTexel(*alpha, mask, x, y, true);
		});
	});
	buffer.release();
}

} // namespace

void addExtrudePass(Vector<Ptr<Material>> &passes)
{
	passes.append(Material::createPass("Editor::extrude_post", extrude));
}

} // namespace Orvanta
