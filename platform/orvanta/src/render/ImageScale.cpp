#include <Orvanta/Image.h>

#include "ImageRows.h"
#include "RowPool.h"
#include "Texels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

namespace Orvanta
{

namespace
{

// For each pixel of one target side, the source pixels it takes and their weights (summing to 1).
struct Taps
{
	std::vector<int> first;
	std::vector<int> count;
	// Where each target pixel's weights start in weights.
	std::vector<size_t> offset;
	std::vector<float> weights;

	void add(int source_first, std::initializer_list<float> list)
	{
		first.push_back(source_first);
		count.push_back(static_cast<int>(list.size()));
		offset.push_back(weights.size());
		weights.insert(weights.end(), list);
	}
};

// Shrinking: each target pixel averages the source area it covers. In units of 1 / (source *
// target) of the side, source pixel j spans [j * target, (j + 1) * target) and target pixel i spans
// [i * source, (i + 1) * source): the overlaps are whole numbers, free of rounding at the bounds.
// Growing: bilinear between the two source pixels around the target pixel's centre.
Taps smoothTaps(int source, int target)
{
	Taps taps;
	taps.first.reserve(static_cast<size_t>(target));
	for (int i = 0; i < target; ++i)
	{
		if (target == source)
		{
			taps.add(i, {1.0f});
			continue;
		}
		if (target < source)
		{
			const long long begin = static_cast<long long>(i) * source;
			const long long end = begin + source;
			const int j0 = static_cast<int>(begin / target);
			const int j1 = static_cast<int>(std::min<long long>(source, (end + target - 1) / target));
			taps.first.push_back(j0);
			taps.count.push_back(j1 - j0);
			taps.offset.push_back(taps.weights.size());
			for (int j = j0; j < j1; ++j)
			{
				const long long overlap = std::min(end, static_cast<long long>(j + 1) * target)
					- std::max(begin, static_cast<long long>(j) * target);
				taps.weights.push_back(static_cast<float>(static_cast<double>(overlap) / source));
			}
			continue;
		}
		const double centre = (i + 0.5) * source / target - 0.5;
		if (centre <= 0.0)
			taps.add(0, {1.0f});
		else if (centre >= source - 1)
			taps.add(source - 1, {1.0f});
		else
		{
			const int j = static_cast<int>(centre);
			const float t = static_cast<float>(centre - j);
			taps.add(j, {1.0f - t, t});
		}
	}
	return taps;
}

// 8-bit pictures shrunk by whole factors (the supersampled frames): sums of bytes, no floats. FX is
// the factor across when it is known at compile time (the common 2 and 4), else 0 and fx says it.
// Sum holds a block's total of colour times alpha (255 x 255 a pixel): 32 bits up to blocks of
// BOX_AREA_32 pixels, 64 beyond.
constexpr uint64_t BOX_AREA_32 = UINT32_MAX / (255u * 255u);

template <int C, int FX, typename Sum>
void boxRows8(const uint8_t *src, int source_width, uint8_t *dst, int width, int fx, int fy, int begin, int end)
{
	if (FX > 0)
		fx = FX;
	const size_t source_stride = static_cast<size_t>(source_width) * C;
	const size_t stride = static_cast<size_t>(width) * C;
	std::vector<Sum> sums(stride);
	// RGBA: each colour times its alpha.
	std::vector<Sum> weighted(C == 4 ? stride : 0);
	const Sum area = static_cast<Sum>(fx) * static_cast<Sum>(fy);
	// floor((sum + area / 2 + 0.5) / area) by a double multiply is exact: the quotient lies at least
	// 0.5 / area away from the next whole number, far more than the product's rounding.
	const double inverse = 1.0 / area;
	const double half = area / 2 + 0.5;
	for (int y = begin; y < end; ++y)
	{
		std::fill(sums.begin(), sums.end(), Sum(0));
		std::fill(weighted.begin(), weighted.end(), Sum(0));
		for (int r = 0; r < fy; ++r)
		{
			const uint8_t *row = src + static_cast<size_t>(y * fy + r) * source_stride;
			Sum *sum = sums.data();
			Sum *weigh = weighted.data();
			for (int x = 0; x < width; ++x, sum += C, weigh += (C == 4 ? C : 0))
				for (int k = 0; k < fx; ++k, row += C)
				{
					for (int c = 0; c < C; ++c)
						sum[c] += row[c];
					if constexpr (C == 4)
						for (int c = 0; c < 3; ++c)
							weigh[c] += Sum(row[c]) * row[3];
				}
		}
		uint8_t *out = dst + static_cast<size_t>(y) * stride;
		if constexpr (C == 4)
		{
			// Colour weighed by alpha, so a pixel half over the transparent background keeps the
			// covered half's colour instead of taking the background's into it.
			for (size_t i = 0; i < stride; i += 4)
			{
				const Sum alpha = sums[i + 3];
				for (int c = 0; c < 3; ++c)
					out[i + c] = alpha ? static_cast<uint8_t>((weighted[i + c] + alpha / 2) / alpha) : 0;
				out[i + 3] = static_cast<uint8_t>((alpha + half) * inverse);
			}
		}
		else
		{
			for (size_t i = 0; i < stride; ++i)
				out[i] = static_cast<uint8_t>((sums[i] + half) * inverse);
		}
	}
}

template <int C>
void boxRows8(const uint8_t *src, int source_width, uint8_t *dst, int width, int fx, int fy, int begin, int end)
{
	if (static_cast<uint64_t>(fx) * static_cast<uint64_t>(fy) > BOX_AREA_32)
		return boxRows8<C, 0, uint64_t>(src, source_width, dst, width, fx, fy, begin, end);
	switch (fx)
	{
	case 2: return boxRows8<C, 2, uint32_t>(src, source_width, dst, width, fx, fy, begin, end);
	case 4: return boxRows8<C, 4, uint32_t>(src, source_width, dst, width, fx, fy, begin, end);
	default: return boxRows8<C, 0, uint32_t>(src, source_width, dst, width, fx, fy, begin, end);
	}
}

void boxRows8(int channels, const uint8_t *src, int source_width, uint8_t *dst, int width, int fx, int fy, int begin,
	int end)
{
	switch (channels)
	{
	case 1: return boxRows8<1>(src, source_width, dst, width, fx, fy, begin, end);
	case 2: return boxRows8<2>(src, source_width, dst, width, fx, fy, begin, end);
	case 3: return boxRows8<3>(src, source_width, dst, width, fx, fy, begin, end);
	default: return boxRows8<4>(src, source_width, dst, width, fx, fy, begin, end);
	}
}

// Any format: the source rows a target row takes, weighed into one row of floats, then each target
// pixel's columns of that row weighed.
void smoothRows(const Image &source, const Taps &columns, const Taps &rows, Image &target, int begin, int end)
{
	const int format = source.getFormat();
	const size_t source_width = static_cast<size_t>(source.getWidth());
	const size_t width = static_cast<size_t>(target.getWidth());
	const size_t source_stride = static_cast<size_t>(source.getStride());
	const size_t stride = static_cast<size_t>(target.getStride());
	std::vector<Image::PixelF> decoded(source_width);
	std::vector<float> sum(source_width * 4);
	std::vector<Image::PixelF> out(width);
	// With alpha, colours are weighed by it (as the whole-factor path does).
	const bool alpha = Image::getNumChannels(format) == 4;
	for (int y = begin; y < end; ++y)
	{
		std::fill(sum.begin(), sum.end(), 0.0f);
		const float *row_weights = rows.weights.data() + rows.offset[static_cast<size_t>(y)];
		for (int t = 0; t < rows.count[static_cast<size_t>(y)]; ++t)
		{
			const size_t row = static_cast<size_t>(rows.first[static_cast<size_t>(y)] + t);
			ImageRows::decodeRow(format, source.getPixels() + row * source_stride, source_width, decoded.data());
			const float w = row_weights[t];
			for (size_t x = 0; x < source_width; ++x)
			{
				const Image::PixelF &p = decoded[x];
				float *s = &sum[x * 4];
				const float wc = alpha ? w * p.a : w;
				s[0] += wc * p.r;
				s[1] += wc * p.g;
				s[2] += wc * p.b;
				s[3] += w * p.a;
			}
		}
		for (size_t x = 0; x < width; ++x)
		{
			const float *weights = columns.weights.data() + columns.offset[x];
			const float *s = &sum[static_cast<size_t>(columns.first[x]) * 4];
			float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
			for (int t = 0; t < columns.count[x]; ++t, s += 4)
			{
				r += weights[t] * s[0];
				g += weights[t] * s[1];
				b += weights[t] * s[2];
				a += weights[t] * s[3];
			}
			if (alpha)
			{
				const float inverse = a > 0.0f ? 1.0f / a : 0.0f;
				r *= inverse;
				g *= inverse;
				b *= inverse;
			}
			out[x] = {r, g, b, a};
		}
		ImageRows::encodeRow(format, out.data(), width, target.getPixels() + static_cast<size_t>(y) * stride);
	}
}

void nearestRows(const Image &source, Image &target, int begin, int end)
{
	const size_t pixel = static_cast<size_t>(Image::getPixelSize(source.getFormat()));
	const int width = target.getWidth();
	std::vector<size_t> columns(static_cast<size_t>(width));
	for (int x = 0; x < width; ++x)
		columns[static_cast<size_t>(x)] = static_cast<size_t>(Texels::nearest(x, width, source.getWidth())) * pixel;
	for (int y = begin; y < end; ++y)
	{
		const int source_y = Texels::nearest(y, target.getHeight(), source.getHeight());
		const uint8_t *row = source.getPixels() + static_cast<size_t>(source_y) * static_cast<size_t>(source.getStride());
		uint8_t *out = target.getPixels() + static_cast<size_t>(y) * static_cast<size_t>(target.getStride());
		for (int x = 0; x < width; ++x, out += pixel)
			std::memcpy(out, row + columns[static_cast<size_t>(x)], pixel);
	}
}

} // namespace

bool Image::resize(int width, int height, int filter)
{
	if (isEmpty() || (filter != FILTER_NEAREST && filter != FILTER_SMOOTH) || width < 1 || height < 1)
		return false;
	try
	{
		Image target;
		if (!target.create2D(width, height, format_))
			return false;
		RowPool &pool = RowPool::instance();
		const int source_width = width_;
		const int source_height = height_;
		if (filter == FILTER_NEAREST)
			pool.parallelFor(height, 0, [&](int begin, int end) { nearestRows(*this, target, begin, end); });
		else if (Texels::is8Bit(format_) && width <= source_width && height <= source_height && source_width % width == 0
			&& source_height % height == 0)
		{
			const int fx = source_width / width;
			const int fy = source_height / height;
			pool.parallelFor(height, 0, [&](int begin, int end) {
				boxRows8(getNumChannels(), getPixels(), source_width, target.getPixels(), width, fx, fy, begin, end);
			});
		}
		else
		{
			const Taps columns = smoothTaps(source_width, width);
			const Taps rows = smoothTaps(source_height, height);
			pool.parallelFor(height, 0,
				[&](int begin, int end) { smoothRows(*this, columns, rows, target, begin, end); });
		}
		*this = std::move(target);
		return true;
	}
	catch (const std::bad_alloc &)
	{
		return false;
	}
}

} // namespace Orvanta
