#include <Orvanta/Math.h>

#include <algorithm>

namespace Orvanta
{
namespace Math
{

void WorldBoundBox::expand(const dvec3 &point)
{
	// A point that is not finite would leave the box invalid for good.
	if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
		return;
	if (!isValid())
	{
		min = max = point;
		return;
	}
	for (int axis = 0; axis < 3; ++axis)
	{
		min[axis] = std::min(min[axis], point[axis]);
		max[axis] = std::max(max[axis], point[axis]);
	}
}

void WorldBoundBox::expand(const WorldBoundBox &box)
{
	if (!box.isValid())
		return;
	expand(box.min);
	expand(box.max);
}

dmat4 rotateX(double radians)
{
	const double c = std::cos(radians);
	const double s = std::sin(radians);
	dmat4 r;
	r(1, 1) = c;
	r(1, 2) = -s;
	r(2, 1) = s;
	r(2, 2) = c;
	return r;
}

dmat4 rotateY(double radians)
{
	const double c = std::cos(radians);
	const double s = std::sin(radians);
	dmat4 r;
	r(0, 0) = c;
	r(0, 2) = s;
	r(2, 0) = -s;
	r(2, 2) = c;
	return r;
}

dmat4 rotateZ(double radians)
{
	const double c = std::cos(radians);
	const double s = std::sin(radians);
	dmat4 r;
	r(0, 0) = c;
	r(0, 1) = -s;
	r(1, 0) = s;
	r(1, 1) = c;
	return r;
}

dmat4 inverse(const dmat4 &m)
{
	// The 3x3 part by its adjugate, then the translation moved back through it.
	const double a = m(0, 0), b = m(0, 1), c = m(0, 2);
	const double d = m(1, 0), e = m(1, 1), f = m(1, 2);
	const double g = m(2, 0), h = m(2, 1), i = m(2, 2);
	const double co0 = e * i - f * h;
	const double co1 = f * g - d * i;
	const double co2 = d * h - e * g;
	const double det = a * co0 + b * co1 + c * co2;
	dmat4 r;
	if (det == 0.0)
		return r;
	const double inv = 1.0 / det;
	r(0, 0) = co0 * inv;
	r(0, 1) = (c * h - b * i) * inv;
	r(0, 2) = (b * f - c * e) * inv;
	r(1, 0) = co1 * inv;
	r(1, 1) = (a * i - c * g) * inv;
	r(1, 2) = (c * d - a * f) * inv;
	r(2, 0) = co2 * inv;
	r(2, 1) = (b * g - a * h) * inv;
	r(2, 2) = (a * e - b * d) * inv;
	const dvec3 t = m.getTranslate();
	for (int row = 0; row < 3; ++row)
		r(row, 3) = -(r(row, 0) * t.x + r(row, 1) * t.y + r(row, 2) * t.z);
	return r;
}

dvec3 getColumn(const dmat4 &m, int column)
{
	return dvec3(m(0, column), m(1, column), m(2, column));
}

dvec3 getScale(const dmat4 &m)
{
	dvec3 scale;
	for (int axis = 0; axis < 3; ++axis)
	{
		const dvec3 column = getColumn(m, axis);
		scale[axis] = std::sqrt(dot(column, column));
	}
	return scale;
}

dmat4 rotationOf(const dmat4 &m)
{
	dmat4 r;
	for (int axis = 0; axis < 3; ++axis)
	{
		const dvec3 column = normalize(getColumn(m, axis));
		for (int row = 0; row < 3; ++row)
			r(row, axis) = column[row];
	}
	return r;
}

quat quatOf(const dmat4 &m)
{
	const dmat4 r = rotationOf(m);
	const double trace = r(0, 0) + r(1, 1) + r(2, 2);
	double q[4]; // x, y, z, w
	// The largest of the four terms is divided by, so no division comes near zero.
	if (trace > 0.0)
	{
		const double s = 2.0 * std::sqrt(trace + 1.0);
		q[3] = 0.25 * s;
		q[0] = (r(2, 1) - r(1, 2)) / s;
		q[1] = (r(0, 2) - r(2, 0)) / s;
		q[2] = (r(1, 0) - r(0, 1)) / s;
	}
	else if (r(0, 0) > r(1, 1) && r(0, 0) > r(2, 2))
	{
		const double s = 2.0 * std::sqrt(std::max(0.0, 1.0 + r(0, 0) - r(1, 1) - r(2, 2)));
		q[3] = s > 0.0 ? (r(2, 1) - r(1, 2)) / s : 0.0;
		q[0] = 0.25 * s;
		q[1] = s > 0.0 ? (r(0, 1) + r(1, 0)) / s : 0.0;
		q[2] = s > 0.0 ? (r(0, 2) + r(2, 0)) / s : 0.0;
	}
	else if (r(1, 1) > r(2, 2))
	{
		const double s = 2.0 * std::sqrt(std::max(0.0, 1.0 + r(1, 1) - r(0, 0) - r(2, 2)));
		q[3] = s > 0.0 ? (r(0, 2) - r(2, 0)) / s : 0.0;
		q[0] = s > 0.0 ? (r(0, 1) + r(1, 0)) / s : 0.0;
		q[1] = 0.25 * s;
		q[2] = s > 0.0 ? (r(1, 2) + r(2, 1)) / s : 0.0;
	}
	else
	{
		const double s = 2.0 * std::sqrt(std::max(0.0, 1.0 + r(2, 2) - r(0, 0) - r(1, 1)));
		q[3] = s > 0.0 ? (r(1, 0) - r(0, 1)) / s : 0.0;
		q[0] = s > 0.0 ? (r(0, 2) + r(2, 0)) / s : 0.0;
		q[1] = s > 0.0 ? (r(1, 2) + r(2, 1)) / s : 0.0;
		q[2] = 0.25 * s;
	}
	const double length = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
	if (!(length > 0.0))
		return quat();
	// q and -q turn alike: the one with w >= 0 is given, so equal rotations compare equal.
	const double sign = q[3] < 0.0 ? -1.0 : 1.0;
	const double k = sign / length;
	return quat(static_cast<float>(q[0] * k), static_cast<float>(q[1] * k), static_cast<float>(q[2] * k),
		static_cast<float>(q[3] * k));
}

dmat4 matrixOf(const quat &q)
{
	const double x = q.x, y = q.y, z = q.z, w = q.w;
	dmat4 r;
	r(0, 0) = 1.0 - 2.0 * (y * y + z * z);
	r(0, 1) = 2.0 * (x * y - z * w);
	r(0, 2) = 2.0 * (x * z + y * w);
	r(1, 0) = 2.0 * (x * y + z * w);
	r(1, 1) = 1.0 - 2.0 * (x * x + z * z);
	r(1, 2) = 2.0 * (y * z - x * w);
	r(2, 0) = 2.0 * (x * z - y * w);
	r(2, 1) = 2.0 * (y * z + x * w);
	r(2, 2) = 1.0 - 2.0 * (x * x + y * y);
	return r;
}

dvec3 project(const mat4 &p, const dvec3 &v)
{
	double out[4];
	for (int row = 0; row < 4; ++row)
		out[row] = p(row, 0) * v.x + p(row, 1) * v.y + p(row, 2) * v.z + p(row, 3);
	const double w = out[3] != 0.0 ? out[3] : 1.0;
	return dvec3(out[0] / w, out[1] / w, out[2] / w);
}

} // namespace Math
} // namespace Orvanta
