#include "TextureRowFilter.h"

#include <Orvanta/TextureFile.h>

#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace Orvanta
{

namespace TextureRowFilter
{

namespace
{

inline uint8_t paeth(int left, int up, int up_left)
{
	const int p = left + up - up_left;
	const int pa = std::abs(p - left);
	const int pb = std::abs(p - up);
	const int pc = std::abs(p - up_left);
	if (pa <= pb && pa <= pc)
		return static_cast<uint8_t>(left);
	return static_cast<uint8_t>(pb <= pc ? up : up_left);
}

// The guess for byte i from the decoded bytes before it in this row and the row above; LEFT is the
// pixel size, a constant so that each loop is compiled for its distance.
template <int FILTER, size_t LEFT>
inline uint8_t guess(const uint8_t *row, const uint8_t *prev, size_t i)
{
	const int left = i >= LEFT ? row[i - LEFT] : 0;
	const int up = prev ? prev[i] : 0;
	const int up_left = prev && i >= LEFT ? prev[i - LEFT] : 0;
	switch (FILTER)
	{
	case TextureFile::FILTER_SUB: return static_cast<uint8_t>(left);
	case TextureFile::FILTER_UP: return static_cast<uint8_t>(up);
	case TextureFile::FILTER_AVERAGE: return static_cast<uint8_t>((left + up) >> 1);
	case TextureFile::FILTER_PAETH: return paeth(left, up, up_left);
	case TextureFile::FILTER_GRADIENT: return static_cast<uint8_t>(left + up - up_left);
	default: return 0;
	}
}

template <int FILTER, size_t LEFT>
void filterWith(const uint8_t *row, const uint8_t *prev, size_t bytes, uint8_t *out)
{
	for (size_t i = 0; i < bytes; ++i)
		out[i] = static_cast<uint8_t>(row[i] - guess<FILTER, LEFT>(row, prev, i));
}

template <int FILTER, size_t LEFT>
void unfilterWith(const uint8_t *residual, const uint8_t *prev, size_t bytes, uint8_t *out)
{
	for (size_t i = 0; i < bytes; ++i)
		out[i] = static_cast<uint8_t>(residual[i] + guess<FILTER, LEFT>(out, prev, i));
}

// The first row has no row above: those filters see zeros there.
void unfilterUp(const uint8_t *residual, const uint8_t *prev, size_t bytes, uint8_t *out)
{
	if (!prev)
	{
		std::memcpy(out, residual, bytes);
		return;
	}
	for (size_t i = 0; i < bytes; ++i)
		out[i] = static_cast<uint8_t>(residual[i] + prev[i]);
}

// left + (up - up_left): the column differences are independent of this row, so the loop that
// carries the dependency does one add per byte.
template <size_t LEFT>
void unfilterGradient(const uint8_t *residual, const uint8_t *prev, size_t bytes, uint8_t *out)
{
	if (!prev)
		return unfilterWith<TextureFile::FILTER_SUB, LEFT>(residual, prev, bytes, out);
	for (size_t i = 0; i < bytes && i < LEFT; ++i)
		out[i] = static_cast<uint8_t>(residual[i] + prev[i]);
	for (size_t i = LEFT; i < bytes; ++i)
		out[i] = static_cast<uint8_t>(residual[i] + prev[i] - prev[i - LEFT]);
	for (size_t i = LEFT; i < bytes; ++i)
		out[i] = static_cast<uint8_t>(out[i] + out[i - LEFT]);
}

template <size_t LEFT>
void filterFor(int filter, const uint8_t *row, const uint8_t *prev, size_t bytes, uint8_t *out)
{
	switch (filter)
	{
	case TextureFile::FILTER_SUB: return filterWith<TextureFile::FILTER_SUB, LEFT>(row, prev, bytes, out);
	case TextureFile::FILTER_UP: return filterWith<TextureFile::FILTER_UP, LEFT>(row, prev, bytes, out);
	case TextureFile::FILTER_AVERAGE: return filterWith<TextureFile::FILTER_AVERAGE, LEFT>(row, prev, bytes, out);
	case TextureFile::FILTER_PAETH: return filterWith<TextureFile::FILTER_PAETH, LEFT>(row, prev, bytes, out);
	case TextureFile::FILTER_GRADIENT: return filterWith<TextureFile::FILTER_GRADIENT, LEFT>(row, prev, bytes, out);
	default: std::memcpy(out, row, bytes);
	}
}

template <size_t LEFT>
bool unfilterFor(int filter, const uint8_t *residual, const uint8_t *prev, size_t bytes, uint8_t *out)
{
	switch (filter)
	{
	case TextureFile::FILTER_NONE: std::memcpy(out, residual, bytes); return true;
	case TextureFile::FILTER_SUB: unfilterWith<TextureFile::FILTER_SUB, LEFT>(residual, prev, bytes, out); return true;
	case TextureFile::FILTER_UP: unfilterUp(residual, prev, bytes, out); return true;
	case TextureFile::FILTER_AVERAGE:
		unfilterWith<TextureFile::FILTER_AVERAGE, LEFT>(residual, prev, bytes, out);
		return true;
	case TextureFile::FILTER_PAETH: unfilterWith<TextureFile::FILTER_PAETH, LEFT>(residual, prev, bytes, out); return true;
	case TextureFile::FILTER_GRADIENT: unfilterGradient<LEFT>(residual, prev, bytes, out); return true;
	default: return false;
	}
}

// Calls work with the pixel size as a compile-time constant: 1, 2, 3, 4, 6 or 8 bytes, the sizes of
// the engine's formats (any other as 4, RGBA8's).
template <class Work>
auto withLeft(size_t left, Work work)
{
	switch (left)
	{
	case 1: return work(std::integral_constant<size_t, 1>());
	case 2: return work(std::integral_constant<size_t, 2>());
	case 3: return work(std::integral_constant<size_t, 3>());
	case 6: return work(std::integral_constant<size_t, 6>());
	case 8: return work(std::integral_constant<size_t, 8>());
	default: return work(std::integral_constant<size_t, 4>());
	}
}

} // namespace

void filter(int filter, const uint8_t *row, const uint8_t *prev, size_t bytes, uint8_t *out, size_t left)
{
	withLeft(left, [&](auto size) { filterFor<decltype(size)::value>(filter, row, prev, bytes, out); });
}

bool unfilter(int filter, const uint8_t *residual, const uint8_t *prev, size_t bytes, uint8_t *out, size_t left)
{
	return withLeft(left, [&](auto size) { return unfilterFor<decltype(size)::value>(filter, residual, prev, bytes, out); });
}

int choose(uint32_t allowed, const uint8_t *row, const uint8_t *prev, size_t bytes, uint8_t *scratch, size_t left)
{
	int best = TextureFile::FILTER_NONE;
	uint64_t best_cost = UINT64_MAX;
	for (int f = 0; f < TextureFile::FILTER_COUNT; ++f)
	{
		if (!(allowed & (1u << f)))
			continue;
		filter(f, row, prev, bytes, scratch, left);
		uint64_t cost = 0;
		for (size_t i = 0; i < bytes; ++i)
			cost += static_cast<uint64_t>(std::abs(static_cast<int8_t>(scratch[i])));
		if (cost < best_cost)
		{
			best = f;
			best_cost = cost;
		}
	}
	return best;
}

} // namespace TextureRowFilter

} // namespace Orvanta
