#include "SimilarFingerprint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cleaner
{

namespace
{

constexpr int MAX_GRID = 46340;

constexpr int ACCEPTED_FORMATS[] = {
	Orvanta::Image::FORMAT_R8,
	Orvanta::Image::FORMAT_RG8,
	Orvanta::Image::FORMAT_RGB8,
	Orvanta::Image::FORMAT_RGBA8,
};

// Adds each block's channel sums along one pixel row; block c starts at pixel starts[c]. Channels the
// format lacks stay 0, as get2D reads them.
template <int Channels>
void addRow(const uint8_t *row, const int *starts, int columns, int bw, int64_t *sums)
{
	for (int c = 0; c < columns; ++c, sums += 3)
	{
		const uint8_t *p = row + static_cast<size_t>(starts[c]) * Channels;
		int64_t r = 0, g = 0, b = 0;
		for (int x = 0; x < bw; ++x, p += Channels)
		{
			r += p[0];
			if (Channels > 1)
				g += p[1];
			if (Channels > 2)
				b += p[2];
		}
		sums[0] += r;
		sums[1] += g;
		sums[2] += b;
	}
}

using RowAdder = void (*)(const uint8_t *, const int *, int, int, int64_t *);

// The first pixel of each of the n blocks along a side of the given size, blocks being `span` pixels.
// A side shorter than the grid is stretched over it (block i reads pixel i * size / n): left as zeros,
// the blocks past it would make any two small pictures look alike.
std::vector<int> blockStarts(int size, int n, int span)
{
	std::vector<int> starts(static_cast<size_t>(n));
	for (int i = 0; i < n; ++i)
		starts[static_cast<size_t>(i)] = size >= n ? i * span : static_cast<int>(static_cast<int64_t>(i) * size / n);
	return starts;
}

RowAdder rowAdder(int channels)
{
	switch (channels)
	{
	case 1: return addRow<1>;
	case 2: return addRow<2>;
	case 3: return addRow<3>;
	default: return addRow<4>;
	}
}

bool sameValidSize(const Fingerprint &a, const Fingerprint &b)
{
	const size_t n = static_cast<size_t>(a.planes[0].size());
	if (n == 0)
		return false;
	for (int p = 0; p < 3; ++p)
		if (static_cast<size_t>(a.planes[p].size()) != n || static_cast<size_t>(b.planes[p].size()) != n)
			return false;
	return true;
}

// The one formula of the similarity, shared by similarity() and the bound of isSimilar(), so that
// both decide alike to the last bit.
double percentOf(int64_t difference, int64_t n)
{
	return (1.0 - static_cast<double>(difference) / static_cast<double>(n * 255)) * 100.0;
}

// The largest worst-channel difference whose similarity is still >= threshold; -1 when none is.
int64_t largestPassingDifference(double threshold, int64_t n)
{
	const int64_t most = n * 255;
	if (std::isnan(threshold) || percentOf(0, n) < threshold)
		return -1;
	if (percentOf(most, n) >= threshold)
		return most;
	int64_t d = static_cast<int64_t>(std::floor((1.0 - threshold / 100.0) * static_cast<double>(most)));
	d = std::min(std::max<int64_t>(d, 0), most);
	while (d < most && percentOf(d + 1, n) >= threshold)
		++d;
	while (d >= 0 && percentOf(d, n) < threshold)
		--d;
	return d;
}

// Sum of |a[i] - b[i]| over count bytes.
int64_t absoluteDifference(const unsigned char *a, const unsigned char *b, size_t count)
{
	int64_t sum = 0;
	size_t i = 0;
#if defined(__SSE2__)
	__m128i acc = _mm_setzero_si128();
	for (; i + 16 <= count; i += 16)
	{
		const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i));
		const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
		acc = _mm_add_epi64(acc, _mm_sad_epu8(va, vb));
	}
	sum = _mm_cvtsi128_si64(acc) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(acc, acc));
#endif
	for (; i < count; ++i)
		sum += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
	return sum;
}

// Bytes compared between two checks of the early exit: large enough for the vector loop to run
// freely, small enough that a clearly different pair stops after a few of them.
constexpr size_t CHUNK = 256;

} // namespace

void Fingerprint::clear()
{
	for (auto &plane : planes)
		plane.clear();
}

void fingerprint(Fingerprint &out, Orvanta::Ptr<Orvanta::Image> &image, int n)
{
	// A plane holds at most INT_MAX bytes (MAX_GRID squared).
	if (n < 1 || n > MAX_GRID)
	{
		out.clear();
		return;
	}
	for (auto &plane : out.planes)
	{
		plane.clear();
		plane.resize(n * n);
	}
	if (!image)
		return;

	if (std::find(std::begin(ACCEPTED_FORMATS), std::end(ACCEPTED_FORMATS), image->getFormat()) == std::end(ACCEPTED_FORMATS))
		image->convertToFormat(Orvanta::Image::FORMAT_RGB8);
	image->convertToType(Orvanta::Image::TYPE_UCHAR);

	const int height = image->getHeight(0);
	const int width = image->getWidth(0);
	if (width <= 0 || height <= 0)
		return;
	const int bh = std::max(height / n, 1);
	const int bw = std::max(width / n, 1);
	const int channels = image->getNumChannels();
	const RowAdder add = rowAdder(channels);
	const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
	const std::vector<int> columnStarts = blockStarts(width, n, bw);
	const std::vector<int> rowStarts = blockStarts(height, n, bh);
	// 64-bit sums: a block of a very large picture overflows 32 bits; the means are the same.
	std::vector<int64_t> sums(static_cast<size_t>(n) * 3);
	const uint8_t *pixels = image->getPixels();
	const int64_t pixelsPerBlock = static_cast<int64_t>(bh) * bw;
	for (int r = 0; r < n; ++r)
	{
		std::fill(sums.begin(), sums.end(), 0);
		const int y0 = rowStarts[static_cast<size_t>(r)];
		for (int y = y0; y < y0 + bh; ++y)
			add(pixels + static_cast<size_t>(y) * stride, columnStarts.data(), n, bw, sums.data());
		const int base = r * n;
		for (int c = 0; c < n; ++c)
			for (int p = 0; p < 3; ++p)
				out.planes[p][base + c] = static_cast<unsigned char>(sums[static_cast<size_t>(c) * 3 + p] / pixelsPerBlock);
	}
}

double similarity(const Fingerprint &a, const Fingerprint &b)
{
	if (!sameValidSize(a, b))
		return 0.0;
	const size_t n = static_cast<size_t>(a.planes[0].size());
	int64_t worst = 0;
	for (int p = 0; p < 3; ++p)
		worst = std::max(worst, absoluteDifference(a.planes[p].get(), b.planes[p].get(), n));
	return percentOf(worst, static_cast<int64_t>(n));
}

bool isSimilar(const Fingerprint &a, const Fingerprint &b, double threshold, double *value)
{
	if (!sameValidSize(a, b))
	{
		if (value)
			*value = 0.0;
		return 0.0 >= threshold;
	}
	const size_t n = static_cast<size_t>(a.planes[0].size());
	const int64_t bound = largestPassingDifference(threshold, static_cast<int64_t>(n));
	if (bound < 0)
		return false;
	int64_t worst = 0;
	for (int p = 0; p < 3; ++p)
	{
		const unsigned char *pa = a.planes[p].get();
		const unsigned char *pb = b.planes[p].get();
		int64_t sum = 0;
		for (size_t i = 0; i < n; i += CHUNK)
		{
			sum += absoluteDifference(pa + i, pb + i, std::min(CHUNK, n - i));
			if (sum > bound)
				return false;
		}
		worst = std::max(worst, sum);
	}
	if (value)
		*value = percentOf(worst, static_cast<int64_t>(n));
	return true;
}

} // namespace cleaner
