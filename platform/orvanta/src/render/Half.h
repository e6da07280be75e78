#pragma once

#include <cstdint>
#include <cstring>

namespace Orvanta
{

// IEEE 754 half-precision floats (1 sign, 5 exponent, 10 mantissa bits), as the RGB16F and RGBA16F
// pictures, DDS and OpenEXR files store them. Pure functions: safe on any thread.
namespace Half
{

// The largest finite half.
constexpr float MAX = 65504.0f;

inline float toFloat(uint16_t half)
{
	const uint32_t sign = static_cast<uint32_t>(half & 0x8000u) << 16;
	const uint32_t exponent = (half >> 10) & 0x1fu;
	uint32_t mantissa = half & 0x3ffu;
	uint32_t bits = 0;
	if (exponent == 0)
	{
		if (mantissa == 0)
			bits = sign;
		else
		{
			// A subnormal half is a normal float: shift the mantissa up to its leading one.
			int e = -1;
			do
			{
				++e;
				mantissa <<= 1;
			} while (!(mantissa & 0x400u));
			bits = sign | (static_cast<uint32_t>(127 - 15 - e) << 23) | ((mantissa & 0x3ffu) << 13);
		}
	}
	else if (exponent == 0x1f)
		bits = sign | 0x7f800000u | (mantissa << 13); // infinity or NaN
	else
		bits = sign | ((exponent + 127 - 15) << 23) | (mantissa << 13);
	float value;
	std::memcpy(&value, &bits, sizeof(value));
	return value;
}

// Rounded to the nearest half, ties to even; beyond the range gives infinity, NaN stays NaN.
inline uint16_t fromFloat(float value)
{
	uint32_t bits;
	std::memcpy(&bits, &value, sizeof(bits));
	const uint16_t sign = static_cast<uint16_t>((bits >> 16) & 0x8000u);
	const uint32_t magnitude = bits & 0x7fffffffu;
	if (magnitude >= 0x7f800000u)
		return static_cast<uint16_t>(sign | 0x7c00u | (magnitude > 0x7f800000u ? 0x200u : 0u));
	if (magnitude >= 0x477ff000u) // rounds to 65520 or more
		return static_cast<uint16_t>(sign | 0x7c00u);
	if (magnitude < 0x38800000u) // below the smallest normal half, 2^-14
	{
		if (magnitude < 0x33000000u) // below half the smallest subnormal, 2^-25
			return sign;
		const uint32_t exponent = magnitude >> 23;
		const uint32_t mantissa = (magnitude & 0x7fffffu) | 0x800000u;
		const uint32_t shift = 126u - exponent; // 14 to 24
		uint32_t half = mantissa >> shift;
		const uint32_t rest = mantissa & ((1u << shift) - 1u);
		const uint32_t halfway = 1u << (shift - 1u);
		if (rest > halfway || (rest == halfway && (half & 1u)))
			++half;
		return static_cast<uint16_t>(sign | half);
	}
	uint32_t half = ((magnitude >> 13) - ((127u - 15u) << 10));
	const uint32_t rest = magnitude & 0x1fffu;
	if (rest > 0x1000u || (rest == 0x1000u && (half & 1u)))
		++half; // a carry into the exponent is the right result
	return static_cast<uint16_t>(sign | half);
}

} // namespace Half

} // namespace Orvanta
