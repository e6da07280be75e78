#include "TextureRowFilter.h"

#include <Orvanta/TextureFile.h>

#include <cstdlib>
#include <cstring>

namespace Orvanta
{

namespace TextureRowFilter
{

namespace
{

const size_t PIXEL = 4;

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

// The guess for byte i from the decoded bytes before it in this row and the row above.
template <int FILTER>
inline uint8_t guess(const uint8_t *row, const uint8_t *prev, size_t i)
{
	const int left = i >= PIXEL ? row[i - PIXEL] : 0;
	const int up = prev ? prev[i] : 0;
	const int up_left = prev && i >= PIXEL ? prev[i - PIXEL] : 0;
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

template <int FILTER>
void filterWith(const uint8_t *row, const uint8_t *prev, size_t bytes, uint8_t *out)
{
	for (size_t i = 0; i < bytes; ++i)
		out[i] = static_cast<uint8_t>(row[i] - guess<FILTER>(row, prev, i));
}

template <int FILTER>
void unfilterWith(const uint8_t *residual, const uint8_t *prev, size_t bytes, uint8_t *out)
{
	for (size_t i = 0; i < bytes; ++i)
		out[i] = static_cast<uint8_t>(residual[i] + guess<FILTER>(out, prev, i));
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
void unfilterGradient(const uint8_t *residual, const uint8_t *prev, size_t bytes, uint8_t *out)
{
	if (!prev)
		return unfilterWith<TextureFile::FILTER_SUB>(residual, prev, bytes, out);
	for (size_t i = 0; i < bytes && i < PIXEL; ++i)
		out[i] = static_cast<uint8_t>(residual[i] + prev[i]);
	for (size_t i = PIXEL; i < bytes; ++i)
		out[i] = static_cast<uint8_t>(residual[i] + prev[i] - prev[i - PIXEL]);
	for (size_t i = PIXEL; i < bytes; ++i)
		out[i] = static_cast<uint8_t>(out[i] + out[i - PIXEL]);
}

} // namespace

void filter(int filter, const uint8_t *row, const uint8_t *prev, size_t bytes, uint8_t *out)
{
	switch (filter)
	{
	case TextureFile::FILTER_SUB: return filterWith<TextureFile::FILTER_SUB>(row, prev, bytes, out);
	case TextureFile::FILTER_UP: return filterWith<TextureFile::FILTER_UP>(row, prev, bytes, out);
	case TextureFile::FILTER_AVERAGE: return filterWith<TextureFile::FILTER_AVERAGE>(row, prev, bytes, out);
	case TextureFile::FILTER_PAETH: return filterWith<TextureFile::FILTER_PAETH>(row, prev, bytes, out);
	case TextureFile::FILTER_GRADIENT: return filterWith<TextureFile::FILTER_GRADIENT>(row, prev, bytes, out);
	default: std::memcpy(out, row, bytes);
	}
}

bool unfilter(int filter, const uint8_t *residual, const uint8_t *prev, size_t bytes, uint8_t *out)
{
	switch (filter)
	{
	case TextureFile::FILTER_NONE: std::memcpy(out, residual, bytes); return true;
	case TextureFile::FILTER_SUB: unfilterWith<TextureFile::FILTER_SUB>(residual, prev, bytes, out); return true;
	case TextureFile::FILTER_UP: unfilterUp(residual, prev, bytes, out); return true;
	case TextureFile::FILTER_AVERAGE: unfilterWith<TextureFile::FILTER_AVERAGE>(residual, prev, bytes, out); return true;
	case TextureFile::FILTER_PAETH: unfilterWith<TextureFile::FILTER_PAETH>(residual, prev, bytes, out); return true;
	case TextureFile::FILTER_GRADIENT: unfilterGradient(residual, prev, bytes, out); return true;
	default: return false;
	}
}

int choose(uint32_t allowed, const uint8_t *row, const uint8_t *prev, size_t bytes, uint8_t *scratch)
{
	int best = TextureFile::FILTER_NONE;
	uint64_t best_cost = UINT64_MAX;
	for (int f = 0; f < TextureFile::FILTER_COUNT; ++f)
	{
		if (!(allowed & (1u << f)))
			continue;
		filter(f, row, prev, bytes, scratch);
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
