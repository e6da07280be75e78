#pragma once

#include <cmath>

namespace Orvanta
{
namespace Math
{

// A point or direction in double precision.
struct dvec3
{
	double x = 0.0;
	double y = 0.0;
	double z = 0.0;

	dvec3() = default;
	dvec3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

	double &operator[](int index) { return index == 0 ? x : index == 1 ? y : z; }
	double operator[](int index) const { return index == 0 ? x : index == 1 ? y : z; }

	friend dvec3 operator+(const dvec3 &a, const dvec3 &b) { return dvec3(a.x + b.x, a.y + b.y, a.z + b.z); }
	friend dvec3 operator-(const dvec3 &a, const dvec3 &b) { return dvec3(a.x - b.x, a.y - b.y, a.z - b.z); }
	friend dvec3 operator*(const dvec3 &a, double s) { return dvec3(a.x * s, a.y * s, a.z * s); }
	// Exact comparison: stored values compare equal only when read back bit for bit.
	friend bool operator==(const dvec3 &a, const dvec3 &b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
	friend bool operator!=(const dvec3 &a, const dvec3 &b) { return !(a == b); }
};

inline double dot(const dvec3 &a, const dvec3 &b)
{
	return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline dvec3 cross(const dvec3 &a, const dvec3 &b)
{
	return dvec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// Unit length; a zero vector stays zero.
inline dvec3 normalize(const dvec3 &v)
{
	const double length = std::sqrt(dot(v, v));
	return length > 0.0 ? v * (1.0 / length) : v;
}

// A 4x4 transform in double precision, stored column by column (element (row, column) is
// m[column * 4 + row]); the translation is the last column. A new matrix is the identity.
struct dmat4
{
	double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

	static dmat4 identity() { return dmat4(); }
	static dmat4 translation(const dvec3 &t)
	{
		dmat4 result;
		result.m[12] = t.x;
		result.m[13] = t.y;
		result.m[14] = t.z;
		return result;
	}

	double &operator()(int row, int column) { return m[column * 4 + row]; }
	double operator()(int row, int column) const { return m[column * 4 + row]; }
	const double *get() const { return m; }
	double *get() { return m; }

	dvec3 getTranslate() const { return dvec3(m[12], m[13], m[14]); }
	bool isIdentity() const { return *this == dmat4(); }

	friend dmat4 operator*(const dmat4 &a, const dmat4 &b)
	{
		dmat4 result;
		for (int row = 0; row < 4; ++row)
			for (int column = 0; column < 4; ++column)
			{
				double sum = 0.0;
				for (int k = 0; k < 4; ++k)
					sum += a(row, k) * b(k, column);
				result(row, column) = sum;
			}
		return result;
	}
	// The point transformed (w = 1).
	friend dvec3 operator*(const dmat4 &a, const dvec3 &p)
	{
		return dvec3(a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
			a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
			a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3));
	}
	friend bool operator==(const dmat4 &a, const dmat4 &b)
	{
		for (int i = 0; i < 16; ++i)
			if (a.m[i] != b.m[i])
				return false;
		return true;
	}
	friend bool operator!=(const dmat4 &a, const dmat4 &b) { return !(a == b); }
};

// A single-precision vector of three (scales, angles).
struct vec3
{
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;

	vec3() = default;
	vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
	float &operator[](int index) { return index == 0 ? x : index == 1 ? y : z; }
	float operator[](int index) const { return index == 0 ? x : index == 1 ? y : z; }
	friend bool operator==(const vec3 &a, const vec3 &b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
	friend bool operator!=(const vec3 &a, const vec3 &b) { return !(a == b); }
};

// A rotation as a unit quaternion: (x, y, z) the axis times the sine of half the angle, w its cosine.
// A new one turns by nothing.
struct quat
{
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;
	float w = 1.0f;

	quat() = default;
	quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
	friend bool operator==(const quat &a, const quat &b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
	friend bool operator!=(const quat &a, const quat &b) { return !(a == b); }
};

// A single-precision vector of four (colours, shader parameters, homogeneous points).
struct vec4
{
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;
	float w = 0.0f;

	vec4() = default;
	vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
	float &operator[](int index) { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }
	float operator[](int index) const { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }
	friend bool operator==(const vec4 &a, const vec4 &b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
	friend bool operator!=(const vec4 &a, const vec4 &b) { return !(a == b); }
};

// A 4x4 matrix in single precision (projections), stored like dmat4: column by column.
struct mat4
{
	float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

	float &operator()(int row, int column) { return m[column * 4 + row]; }
	float operator()(int row, int column) const { return m[column * 4 + row]; }
	friend bool operator==(const mat4 &a, const mat4 &b)
	{
		for (int i = 0; i < 16; ++i)
			if (a.m[i] != b.m[i])
				return false;
		return true;
	}
	friend bool operator!=(const mat4 &a, const mat4 &b) { return !(a == b); }
};

// World-space bounds; a new box or sphere is invalid (nothing inside).
struct WorldBoundBox
{
	dvec3 min = dvec3(1.0, 1.0, 1.0);
	dvec3 max = dvec3(-1.0, -1.0, -1.0);
	bool isValid() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
	// Grows to hold the point (an invalid box becomes the point).
	void expand(const dvec3 &point);
	void expand(const WorldBoundBox &box);
};

struct WorldBoundSphere
{
	dvec3 center;
	double radius = -1.0;
	bool isValid() const { return radius >= 0.0; }
};

// Right-handed rotations by an angle in radians about the X, Y and Z axes.
dmat4 rotateX(double radians);
dmat4 rotateY(double radians);
dmat4 rotateZ(double radians);
// The inverse of an affine transform (rotation, scale and translation; the last row 0 0 0 1).
dmat4 inverse(const dmat4 &m);
// The rotation of a transform: its first three columns made unit length and no translation.
dmat4 rotationOf(const dmat4 &m);
// The transform's axes (the first three columns) and the length of each (its scale).
dvec3 getColumn(const dmat4 &m, int column);
dvec3 getScale(const dmat4 &m);
// The rotation of a transform's axes made unit length (rotationOf), as a quaternion with w >= 0, and
// back as a transform without translation. A mirrored transform has no such rotation.
quat quatOf(const dmat4 &m);
dmat4 matrixOf(const quat &q);
// The point taken through a single-precision projection, divided by w: clip space -1..1.
dvec3 project(const mat4 &projection, const dvec3 &view);

} // namespace Math
} // namespace Orvanta
