#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvanta
{

// Per-row prediction of pixels before compression, byte by byte: each byte becomes its difference
// from a guess made of the byte one pixel to the left (`left` bytes before it: the pixel size, 4 for
// RGBA8), the one above and the one above-left (0 outside the image).
namespace TextureRowFilter
{

// out[i] = row[i] - guess(i). prev is the row above, nullptr for the first row.
void filter(int filter, const uint8_t *row, const uint8_t *prev, size_t bytes, uint8_t *out, size_t left = 4);
// The inverse: out[i] = residual[i] + guess(i), guessed from out's own earlier pixels.
// False for a filter number this reader does not know.
bool unfilter(int filter, const uint8_t *residual, const uint8_t *prev, size_t bytes, uint8_t *out,
	size_t left = 4);
// The allowed filter (bit i of `allowed` allows filter i) whose residuals have the smallest sum of
// magnitudes, PNG's rule of thumb for what compresses best; scratch holds `bytes` bytes.
int choose(uint32_t allowed, const uint8_t *row, const uint8_t *prev, size_t bytes, uint8_t *scratch,
	size_t left = 4);

} // namespace TextureRowFilter

} // namespace Orvanta
