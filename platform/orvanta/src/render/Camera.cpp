#include <Orvanta/Camera.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Orvanta
{

namespace
{

const double DEG = 3.14159265358979323846 / 180.0;

} // namespace

Math::dvec3 Camera::getForward() const
{
	const double cp = std::cos(pitch * DEG);
	return Math::dvec3(cp * std::cos(yaw * DEG), cp * std::sin(yaw * DEG), std::sin(pitch * DEG));
}

Math::dvec3 Camera::getRight() const
{
	return Math::dvec3(std::sin(yaw * DEG), -std::cos(yaw * DEG), 0.0);
}

Math::dvec3 Camera::getUp() const
{
	// right x forward
	const Math::dvec3 r = getRight();
	const Math::dvec3 f = getForward();
	return Math::dvec3(r.y * f.z - r.z * f.y, r.z * f.x - r.x * f.z, r.x * f.y - r.y * f.x);
}

Math::dvec3 Camera::toView(const Math::dvec3 &world) const
{
	const Math::dvec3 d = world - position;
	return Math::dvec3(dot(d, getRight()), dot(d, getUp()), dot(d, getForward()));
}

bool Camera::project(const Math::dvec3 &world, int width, int height, double &x, double &y) const
{
	const Math::dvec3 v = toView(world);
	if (v.z <= znear || width <= 0 || height <= 0)
		return false;
	const double focal = 0.5 * height / std::tan(0.5 * fov * DEG);
	x = 0.5 * width + v.x / v.z * focal;
	y = 0.5 * height - v.y / v.z * focal;
	return true;
}

void Camera::getRay(double x, double y, int width, int height, Math::dvec3 &origin, Math::dvec3 &direction) const
{
	origin = position;
	const double focal = 0.5 * std::max(height, 1) / std::tan(0.5 * fov * DEG);
	const double vx = (x - 0.5 * width) / focal;
	const double vy = (0.5 * height - y) / focal;
	direction = normalize(getForward() + getRight() * vx + getUp() * vy);
}

void Camera::lookAt(const Math::dvec3 &target)
{
	const Math::dvec3 d = target - position;
	const double flat = std::sqrt(d.x * d.x + d.y * d.y);
	if (flat == 0.0 && d.z == 0.0)
		return;
	if (flat > 0.0)
		yaw = std::atan2(d.y, d.x) / DEG;
	pitch = std::max(-89.0, std::min(89.0, std::atan2(d.z, flat) / DEG));
}

void Camera::frameBox(const Math::dvec3 &min, const Math::dvec3 &max)
{
	const Math::dvec3 centre = (min + max) * 0.5;
	const Math::dvec3 size = max - min;
	const double radius = std::max(0.5, 0.5 * std::sqrt(size.x * size.x + size.y * size.y + size.z * size.z));
	const double distance = radius / std::tan(0.5 * fov * DEG);
	position = centre + Math::dvec3(-0.55, -0.55, 0.45) * (distance / 0.9);
	lookAt(centre);
}

void Camera::move(double forward, double right, double up)
{
	position = position + getForward() * forward + getRight() * right + Math::dvec3(0.0, 0.0, up);
}

void Camera::turn(double yaw_degrees, double pitch_degrees)
{
	yaw = std::fmod(yaw + yaw_degrees, 360.0);
	pitch = std::max(-89.0, std::min(89.0, pitch + pitch_degrees));
}

Ptr<Camera> Camera::create()
{
	return std::make_shared<Camera>();
}

void Camera::setModelview(const Math::dmat4 &modelview)
{
	modelview_ = modelview;
	has_modelview_ = true;
}

void Camera::setProjection(const Math::mat4 &projection)
{
	projection_ = projection;
	has_projection_ = true;
}

Math::dmat4 Camera::getModelview() const
{
	if (has_modelview_)
		return modelview_;
	// Rows: the view's x (right), y (up) and z (backwards, as the view looks along -Z).
	const Math::dvec3 rows[3] = {getRight(), getUp(), getForward() * -1.0};
	Math::dmat4 m;
	for (int row = 0; row < 3; ++row)
	{
		for (int column = 0; column < 3; ++column)
			m(row, column) = rows[row][column];
		m(row, 3) = -dot(rows[row], position);
	}
	return m;
}

Math::dmat4 Camera::getIModelview() const
{
	return Math::inverse(getModelview());
}

Math::mat4 Camera::getProjection(int width, int height) const
{
	if (has_projection_)
		return projection_;
	const double aspect = width > 0 && height > 0 ? static_cast<double>(width) / height : 1.0;
	const double f = 1.0 / std::tan(0.5 * fov * DEG);
	// Distances that meet or cross would divide by zero: the far one is kept just beyond the near one.
	const double near_plane = znear;
	const double far_plane = std::max(zfar, znear + 1e-6);
	Math::mat4 p;
	p(0, 0) = static_cast<float>(f / aspect);
	p(1, 1) = static_cast<float>(f);
	p(2, 2) = static_cast<float>((far_plane + near_plane) / (near_plane - far_plane));
	p(2, 3) = static_cast<float>(2.0 * far_plane * near_plane / (near_plane - far_plane));
	p(3, 2) = -1.0f;
	p(3, 3) = 0.0f;
	return p;
}

String Camera::toText() const
{
	std::ostringstream out;
	out.precision(17);
	out << position.x << ' ' << position.y << ' ' << position.z << ' ' << yaw << ' ' << pitch << ' ' << fov;
	return String(out.str());
}

bool Camera::fromText(const char *text)
{
	if (!text)
		return false;
	double values[6];
	const char *p = text;
	for (double &value : values)
	{
		char *end = nullptr;
		value = std::strtod(p, &end);
		if (end == p || !std::isfinite(value))
			return false;
		p = end;
	}
	while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
		++p;
	if (*p != '\0' || values[5] < 1.0 || values[5] > 179.0)
		return false;
	position = Math::dvec3(values[0], values[1], values[2]);
	yaw = values[3];
	pitch = std::max(-89.0, std::min(89.0, values[4]));
	fov = values[5];
	return true;
}

} // namespace Orvanta
