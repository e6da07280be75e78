#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <string>

namespace Orvanta
{

// A `.track` file's camera or node path: a position and a rotation over time for one target node,
// sampled at any time (docs/FORMATS.md, "Track files"). The file's other tracks and members are kept
// as read and written back by save().
class Track
{
public:
	struct Key
	{
		double time = 0.0;
		Math::dvec3 value;
	};

	// An empty track of no duration at 30 frames a second, targeting the editor camera.
	Track() = default;

	// Reads a `.track` file by virtual, absolute or GUID path. False with the reason ("Can't load
	// track \"<path>\": ...") and the track left as it was, for an unreadable or too large file, text
	// that is not a JSON object, a duration or fps that is no finite number (or fps not above 0), a
	// key row that is not 4 finite numbers, or no key at all.
	bool load(const char *path, String *error);
	// Writes the track to that path (virtual, absolute or GUID), beside the old file and renamed over
	// it. False with the reason and nothing written for a track load() would refuse, a read-only
	// mount or a failing write.
	bool save(const char *path, String *error) const;
	// Back to a new track; what load() kept of the file is forgotten too.
	void clear();

	// "duration": the time the track plays, seconds (finite, 0 or more).
	double getDuration() const { return duration_; }
	bool setDuration(double seconds);
	// "fps": frames a second (finite, above 0); the unit time is one frame, 1 / fps.
	double getFps() const { return fps_; }
	bool setFps(double fps);
	double getUnitTime() const { return 1.0 / fps_; }
	// The node the track moves, by name in the loaded world; "" for the editor camera.
	const String &getTarget() const { return target_; }
	void setTarget(const char *name) { target_ = String(name ? name : ""); }

	// Keys in time order; rotations are Euler angles in degrees (getRotationMatrix).
	const Vector<Key> &getPositionKeys() const { return position_keys_; }
	const Vector<Key> &getRotationKeys() const { return rotation_keys_; }
	// Inserts a key in time order, after the keys of the same time; returns its index, or -1 (nothing
	// added) when the time or a value is not finite.
	int addPositionKey(double time, const Math::dvec3 &position);
	int addRotationKey(double time, const Math::dvec3 &rotation_degrees);
	// Moves a position key to another place, its time kept; false (nothing changed) for an index out
	// of range or a place that is not finite.
	bool setPositionKeyValue(int index, const Math::dvec3 &position);
	bool removePositionKey(int index);
	bool removeRotationKey(int index);
	void clearPositionKeys() { position_keys_.clear(); }
	void clearRotationKeys() { rotation_keys_.clear(); }
	bool hasKeys() const { return !position_keys_.empty() || !rotation_keys_.empty(); }

	// The values at time t: linear between the keys around t, the first key's before the first and the
	// last key's after the last. An output whose track has no keys is left as it was. False, with
	// nothing written, when the track has no keys or t is NaN.
	bool sample(double t, Math::dvec3 &pos, Math::dvec3 &rot_degrees) const;

	// The rotation of Euler angles in degrees about X, Y and Z, applied in that order (Rz * Ry * Rx),
	// as the editor shows a node's rotation.
	static Math::dmat4 getRotationMatrix(const Math::dvec3 &degrees);

private:
	double duration_ = 0.0;
	double fps_ = 30.0;
	String target_;
	Vector<Key> position_keys_;
	Vector<Key> rotation_keys_;
	// The JSON text of the file last loaded, so that save() keeps what this class does not read.
	std::string document_;
};

} // namespace Orvanta
