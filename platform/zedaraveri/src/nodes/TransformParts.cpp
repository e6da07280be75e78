#include <zedaraveri/nodes/TransformParts.h>

#include <algorithm>
#include <cmath>

namespace nodes
{

namespace
{

const double degrees_per_radian = 180.0 / M_PI;

double columnLength(const Orvanta::Math::dmat4 &m, int column)
{
	const double x = m(0, column), y = m(1, column), z = m(2, column);
	return std::sqrt(x * x + y * y + z * z);
}

} // namespace

TransformParts TransformParts::fromMatrix(const Orvanta::Math::dmat4 &m)
{
	TransformParts parts;
	parts.position = m.getTranslate();
	parts.scale = Orvanta::Math::dvec3(columnLength(m, 0), columnLength(m, 1), columnLength(m, 2));
	// A mirrored node (negative determinant) keeps its mirror as a negative X scale, or an edit of
	// any other field would drop it.
	const double determinant = m(0, 0) * (m(1, 1) * m(2, 2) - m(2, 1) * m(1, 2))
		- m(0, 1) * (m(1, 0) * m(2, 2) - m(2, 0) * m(1, 2)) + m(0, 2) * (m(1, 0) * m(2, 1) - m(2, 0) * m(1, 1));
	if (determinant < 0.0)
		parts.scale.x = -parts.scale.x;
	// The rotation part with the scale taken out.
	auto r = [&](int row, int column) {
		const double s = parts.scale[column];
		return s != 0.0 ? m(row, column) / s : 0.0;
	};
	parts.rotation.x = std::atan2(r(2, 1), r(2, 2)) * degrees_per_radian;
	parts.rotation.y = std::asin(std::max(-1.0, std::min(1.0, -r(2, 0)))) * degrees_per_radian;
	parts.rotation.z = std::atan2(r(1, 0), r(0, 0)) * degrees_per_radian;
	return parts;
}

Orvanta::Math::dmat4 TransformParts::toMatrix() const
{
	const double x = rotation.x / degrees_per_radian;
	const double y = rotation.y / degrees_per_radian;
	const double z = rotation.z / degrees_per_radian;
	const double cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y), cz = std::cos(z),
				 sz = std::sin(z);
	// Rz * Ry * Rx, row by row.
	const double rotation_matrix[3][3] = {
		{cz * cy, cz * sy * sx - sz * cx, cz * sy * cx + sz * sx},
		{sz * cy, sz * sy * sx + cz * cx, sz * sy * cx - cz * sx},
		{-sy, cy * sx, cy * cx},
	};
	Orvanta::Math::dmat4 m;
	for (int row = 0; row < 3; ++row)
		for (int column = 0; column < 3; ++column)
			m(row, column) = rotation_matrix[row][column] * scale[column];
	m(0, 3) = position.x;
	m(1, 3) = position.y;
	m(2, 3) = position.z;
	return m;
}

Orvanta::Math::dmat4 TransformParts::inverse(const Orvanta::Math::dmat4 &m)
{
	// The 3x3 part by its adjugate, then the translation taken back through it.
	const double a = m(0, 0), b = m(0, 1), c = m(0, 2);
	const double d = m(1, 0), e = m(1, 1), f = m(1, 2);
	const double g = m(2, 0), h = m(2, 1), i = m(2, 2);
	const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
	if (det == 0.0 || !std::isfinite(det))
		return Orvanta::Math::dmat4();
	const double adjugate[3][3] = {
		{e * i - f * h, c * h - b * i, b * f - c * e},
		{f * g - d * i, a * i - c * g, c * d - a * f},
		{d * h - e * g, b * g - a * h, a * e - b * d},
	};
	Orvanta::Math::dmat4 result;
	for (int row = 0; row < 3; ++row)
		for (int column = 0; column < 3; ++column)
			result(row, column) = adjugate[row][column] / det;
	for (int row = 0; row < 3; ++row)
		result(row, 3) = -(result(row, 0) * m(0, 3) + result(row, 1) * m(1, 3) + result(row, 2) * m(2, 3));
	return result;
}

} // namespace nodes
