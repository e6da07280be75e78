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
