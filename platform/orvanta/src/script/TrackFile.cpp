// Reading and writing `.track` files (docs/FORMATS.md, "Track files").
#include "../FileWriter.h"
#include "../JsonText.h"
#include "../JsonValue.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/ReadLimits.h>
#include <Orvanta/Track.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Orvanta
{

namespace
{

const char *const position_parameter = "position";
const char *const rotation_parameter = "rotation";
const std::vector<JsonValue> no_values;

bool isParameter(const JsonValue &track, const char *parameter)
{
	const JsonValue *value = track.isObject() ? track.member("parameter") : nullptr;
	return value && value->isString() && value->string() == parameter;
}

// A key row is [time, x, y, z]: exactly four finite numbers.
bool readKeys(const JsonValue &track, const char *parameter, Vector<Track::Key> &keys, std::string &reason)
{
	const JsonValue *rows = track.member("keys");
	if (!rows)
		return true;
	if (!rows->isArray())
	{
		reason = std::string("the \"") + parameter + "\" track's \"keys\" must be a list of [time, x, y, z] rows";
		return false;
	}
	keys.reserve(static_cast<int>(rows->array().size()));
	int number = 0;
	for (const JsonValue &row : rows->array())
	{
		++number;
		const std::string which = std::string("the \"") + parameter + "\" track's key " + std::to_string(number);
		if (!row.isArray() || row.array().size() != 4)
		{
			reason = which + " must be 4 numbers [time, x, y, z]";
			return false;
		}
		double numbers[4];
		for (int i = 0; i < 4; ++i)
		{
			const JsonValue &item = row.array()[static_cast<size_t>(i)];
			if (!item.isNumber())
			{
				reason = which + " must be 4 numbers [time, x, y, z]";
				return false;
			}
			if (!std::isfinite(item.number()))
			{
				reason = which + " holds a number that is not finite";
				return false;
			}
			numbers[i] = item.number();
		}
		keys.append(Track::Key{numbers[0], Math::dvec3(numbers[1], numbers[2], numbers[3])});
	}
	return true;
}

bool readTarget(const JsonValue &track, String &target, std::string &reason)
{
	const JsonValue *value = track.member("target");
	if (!value)
		return true;
	if (!value->isString())
	{
		reason = "a track's \"target\" must be a node name";
		return false;
	}
	target = String(value->string());
	return true;
}

bool readNumber(const JsonValue &document, const char *name, double &number)
{
	const JsonValue *value = document.member(name);
	if (!value || !value->isNumber() || !std::isfinite(value->number()))
		return false;
	number = value->number();
	return true;
}

// Adding zero turns -0 into 0, which the file then shows as the plain 0 the user sees.
JsonValue number(double value)
{
	return JsonValue::makeNumber(value + 0.0);
}

JsonValue writeTrack(const String &target, const char *parameter, const Vector<Track::Key> &keys)
{
	std::vector<JsonValue> rows;
	rows.reserve(static_cast<size_t>(keys.size()));
	for (const Track::Key &key : keys)
		rows.push_back(JsonValue::makeArray({number(key.time), number(key.value.x), number(key.value.y),
			number(key.value.z)}));
	JsonValue track = JsonValue::makeObject();
	track.setMember("target", JsonValue::makeString(target.str()));
	track.setMember("parameter", JsonValue::makeString(parameter));
	track.setMember("keys", JsonValue::makeArray(std::move(rows)));
	return track;
}

// A "guid://" path means nothing to the user: the message names the file as the data folder has it.
String shownPath(const char *path)
{
	if (path && FileSystem::isGUIDPath(path))
	{
		String shown = FileSystem::getVirtualPath(path);
		if (!shown.empty())
			return shown;
	}
	return String(path ? path : "");
}

} // namespace

bool Track::load(const char *path, String *error)
{
	const auto fail = [error, path](const std::string &reason) {
		if (error)
			*error = String::format("Can't load track \"%s\": %s", shownPath(path).get(), reason.c_str());
		return false;
	};
	std::string bytes;
	String unread;
	if (!ReadLimits::readFile(path ? path : "", ReadLimits::TRACK, bytes, &unread))
		return fail(unread.str());
	JsonValue document;
	std::string reason;
	if (!JsonValue::parse(bytes, document, reason))
		return fail(reason);
	if (!document.isObject())
		return fail("not a JSON object");

	Track track;
	if (!readNumber(document, "duration", track.duration_) || track.duration_ < 0.0)
		return fail("\"duration\" must be a number of seconds, 0 or more");
	if (!readNumber(document, "fps", track.fps_) || track.fps_ <= 0.0)
		return fail("\"fps\" must be a number above 0");
	const JsonValue *tracks = document.member("tracks");
	if (tracks && !tracks->isArray())
		return fail("\"tracks\" must be a list of objects");
	bool has_position = false, has_rotation = false;
	String position_target, rotation_target;
	for (const JsonValue &item : tracks ? tracks->array() : no_values)
	{
		if (!item.isObject())
			return fail("\"tracks\" must be a list of objects");
		const bool position = isParameter(item, position_parameter);
		const bool rotation = isParameter(item, rotation_parameter);
		if (!position && !rotation)
			continue;
		const char *parameter = position ? position_parameter : rotation_parameter;
		bool &seen = position ? has_position : has_rotation;
		if (seen)
			return fail(std::string("more than one \"") + parameter + "\" track");
		seen = true;
		if (!readTarget(item, position ? position_target : rotation_target, reason) ||
			!readKeys(item, parameter, position ? track.position_keys_ : track.rotation_keys_, reason))
			return fail(reason);
	}
	if (has_position && has_rotation && position_target != rotation_target)
		return fail("the \"position\" and \"rotation\" tracks name different targets");
	if (!track.hasKeys())
		return fail("no keys: a \"position\" or \"rotation\" track needs [time, x, y, z] rows");
	track.target_ = has_position ? position_target : rotation_target;

	// Stable, so keys of one time keep their file order.
	const auto earlier = [](const Key &a, const Key &b) { return a.time < b.time; };
	std::stable_sort(track.position_keys_.begin(), track.position_keys_.end(), earlier);
	std::stable_sort(track.rotation_keys_.begin(), track.rotation_keys_.end(), earlier);
	track.document_ = std::move(bytes);
	*this = std::move(track);
	return true;
}

bool Track::save(const char *path, String *error) const
{
	const auto fail = [error, path](const std::string &reason) {
		if (error)
			*error = String::format("Can't save track \"%s\": %s", shownPath(path).get(), reason.c_str());
		return false;
	};
	// The setters keep every value in range; without keys, though, the file would not read back.
	if (!hasKeys())
		return fail("it has no keys");
	// Checked before the document is built, which a refused path would waste.
	const String absolute = FileSystem::getAbsolutePath(path ? path : "");
	if (!path || !*path || !absolute.startsWith("/") || absolute.endsWith("/"))
		return fail("the path names no file on the disk");
	const Ptr<FileSystemMount> mount = FileSystem::getMount(path);
	if (mount && mount->getAccess() != FileSystemMount::ACCESS_READWRITE)
		return fail("its folder is read-only");

	JsonValue document;
	std::string reason;
	if (document_.empty() || !JsonValue::parse(document_, document, reason) || !document.isObject())
	{
		document = JsonValue::makeObject();
		document.setMember("format", JsonValue::makeNumber(1));
	}
	document.setMember("duration", number(duration_));
	document.setMember("fps", number(fps_));

	// The file's other tracks keep their places; ours replace theirs, or come last.
	std::vector<JsonValue> tracks;
	bool wrote_position = false, wrote_rotation = false;
	const JsonValue *read = document.member("tracks");
	for (const JsonValue &item : read && read->isArray() ? read->array() : no_values)
	{
		if (isParameter(item, position_parameter))
		{
			if (!wrote_position && !position_keys_.empty())
				tracks.push_back(writeTrack(target_, position_parameter, position_keys_));
			wrote_position = true;
		}
		else if (isParameter(item, rotation_parameter))
		{
			if (!wrote_rotation && !rotation_keys_.empty())
				tracks.push_back(writeTrack(target_, rotation_parameter, rotation_keys_));
			wrote_rotation = true;
		}
		else
			tracks.push_back(item);
	}
	if (!wrote_position && !position_keys_.empty())
		tracks.push_back(writeTrack(target_, position_parameter, position_keys_));
	if (!wrote_rotation && !rotation_keys_.empty())
		tracks.push_back(writeTrack(target_, rotation_parameter, rotation_keys_));
	document.setMember("tracks", JsonValue::makeArray(std::move(tracks)));

	const std::string text = writeJsonText(document);
	// An unchanged track leaves its file, and the file's time, alone.
	std::string current;
	if (ReadLimits::readFile(absolute.get(), ReadLimits::TRACK, current, nullptr) && current == text)
		return true;
	if (!writeFileAtomically(absolute.str(), text, reason))
		return fail(reason);
	return true;
}

} // namespace Orvanta
