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
	// to.time > t >= from.time, so the span is never zero; halved, as times far apart would overflow
	// it (halving is exact).
	const double f = (t * 0.5 - from.time * 0.5) / (to.time * 0.5 - from.time * 0.5);
	// The ends blended, not a scaled difference: the difference of huge values of opposite signs
	// overflows to infinity, and a NaN reaches the node.
	return from.value * (1.0 - f) + to.value * f;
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

bool Track::setPositionKeyValue(int index, const Math::dvec3 &position)
{
	if (index < 0 || index >= position_keys_.size() || !isFinite(position))
		return false;
	position_keys_[index].value = position;
	return true;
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
	return Math::rotateZ(degrees.z * to_radians) * Math::rotateY(degrees.y * to_radians) *
		Math::rotateX(degrees.x * to_radians);
}

} // namespace Orvanta
