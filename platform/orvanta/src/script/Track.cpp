#include <Orvanta/Track.h>

#include <algorithm>
#include <cmath>

namespace Orvanta
{

namespace
{

bool isFinite(const Math::dvec3 &v)
{
	return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

int insertKey(Vector<Track::Key> &keys, double time, const Math::dvec3 &value)
{
	if (!std::isfinite(time) || !isFinite(value))
		return -1;
	const auto after = std::upper_bound(keys.begin(), keys.end(), time,
		[](double t, const Track::Key &key) { return t < key.time; });
	const int index = static_cast<int>(after - keys.begin());
	keys.insert(index, Track::Key{time, value});
	return index;
}

bool removeKey(Vector<Track::Key> &keys, int index)
{
	if (index < 0 || index >= keys.size())
		return false;
	keys.remove(index);
	return true;
}

// Keys of one time make a cut: the value jumps there to the last of them.
Math::dvec3 sampleKeys(const Vector<Track::Key> &keys, double t)
{
	const auto after = std::upper_bound(keys.begin(), keys.end(), t,
		[](double time, const Track::Key &key) { return time < key.time; });
	if (after == keys.begin())
		return keys.first().value;
	if (after == keys.end())
		return keys.last().value;
	const Track::Key &from = *(after - 1);
	const Track::Key &to = *after;
	// to.time > t >= from.time, so the span is never zero.
	const double f = (t - from.time) / (to.time - from.time);
	return from.value + (to.value - from.value) * f;
}

} // namespace

bool Track::setDuration(double seconds)
{
	if (!std::isfinite(seconds) || seconds < 0.0)
		return false;
	duration_ = seconds;
	return true;
}

bool Track::setFps(double fps)
{
	if (!std::isfinite(fps) || fps <= 0.0)
		return false;
	fps_ = fps;
	return true;
}

int Track::addPositionKey(double time, const Math::dvec3 &position)
{
	return insertKey(position_keys_, time, position);
}

int Track::addRotationKey(double time, const Math::dvec3 &rotation_degrees)
{
	return insertKey(rotation_keys_, time, rotation_degrees);
}

bool Track::removePositionKey(int index)
{
	return removeKey(position_keys_, index);
}

bool Track::removeRotationKey(int index)
{
	return removeKey(rotation_keys_, index);
}

void Track::clear()
{
	*this = Track();
}

bool Track::sample(double t, Math::dvec3 &pos, Math::dvec3 &rot_degrees) const
{
	if (!hasKeys() || std::isnan(t))
		return false;
	if (!position_keys_.empty())
		pos = sampleKeys(position_keys_, t);
	if (!rotation_keys_.empty())
		rot_degrees = sampleKeys(rotation_keys_, t);
	return true;
}

Math::dmat4 Track::getRotationMatrix(const Math::dvec3 &degrees)
{
	const double to_radians = M_PI / 180.0;
	const double x = degrees.x * to_radians, y = degrees.y * to_radians, z = degrees.z * to_radians;
	const double cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y);
	const double cz = std::cos(z), sz = std::sin(z);
	// Rz * Ry * Rx, row by row.
	const double r[3][3] = {
		{cz * cy, cz * sy * sx - sz * cx, cz * sy * cx + sz * sx},
		{sz * cy, sz * sy * sx + cz * cx, sz * sy * cx - cz * sx},
		{-sy, cy * sx, cy * cx},
	};
	Math::dmat4 m;
	for (int row = 0; row < 3; ++row)
		for (int column = 0; column < 3; ++column)
			m(row, column) = r[row][column];
	return m;
}

} // namespace Orvanta
