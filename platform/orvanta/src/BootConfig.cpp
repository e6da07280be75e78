#include <Orvanta/BootConfig.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/ReadLimits.h>

#include "FileReader.h"
#include "FileWriter.h"
#include "TextHelpers.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace Orvanta
{

namespace
{

using Values = std::map<std::string, std::string>;

const char *const default_path = "configs/default.boot";

Values defaults()
{
	return Values{
		{"video_app", "auto"},
		{"video_width", "1600"},
		{"video_height", "900"},
		{"video_fullscreen", "0"},
		{"sound_app", "auto"},
		{"materials_loading_mode", "0"},
		{"world", ""},
	};
}

struct BootConfigState
{
	std::mutex mutex;
	std::string path = default_path;
	Values values = defaults();
};

BootConfigState &state()
{
	static BootConfigState instance;
	return instance;
}

using text::isBlank;
using text::trimmed;

bool hasLineBreak(const std::string &text)
{
	return text.find_first_of("\r\n") != std::string::npos;
}

String currentFilePath()
{
	std::string path;
	{
		std::lock_guard<std::mutex> lock(state().mutex);
		path = state().path;
	}
	return FileSystem::getAbsolutePath(path.c_str());
}

// The whole file, from disk or from a mounted package (a packed build keeps its configuration
// there). False, with a warning, when it cannot be read.
bool readConfigText(const String &path, std::string &text)
{
	String reason;
	if (!FileSystem::getPackageAbsolutePath(path.get()).empty())
	{
		if (ReadLimits::readFile(path.get(), ReadLimits::BOOT_CONFIG, text, &reason))
			return true;
		Log::warning("BootConfig::load(): can't read \"%s\": %s\n", path.get(), reason.get());
		return false;
	}

	// A device in its place would be read for ever, a huge file for minutes, and merely opening a
	// named pipe waits for a writer: what stands there is looked at before it is opened.
	std::error_code error;
	const std::filesystem::path location(path.get());
	const std::filesystem::file_status status =
		path.startsWith("/") ? std::filesystem::status(location, error) : std::filesystem::file_status();
	if (!std::filesystem::exists(status))
	{
		Log::warning("BootConfig::load(): can't open \"%s\"\n", path.get());
		return false;
	}
	const bool regular = std::filesystem::is_regular_file(status);
	const uintmax_t size = regular ? std::filesystem::file_size(location, error) : 0;
	if (!regular || error || !ReadLimits::fits(size, ReadLimits::BOOT_CONFIG, &reason))
	{
		Log::warning("BootConfig::load(): can't read \"%s\": %s\n", path.get(),
			reason.empty() ? "it is no regular file" : reason.get());
		return false;
	}
	// One byte past the limit tells a file that grew since its size was taken.
	if (!readFileStart(path, ReadLimits::BOOT_CONFIG + 1, text, &reason) || text.size() > ReadLimits::BOOT_CONFIG)
	{
		Log::warning("BootConfig::load(): can't read \"%s\": %s\n", path.get(),
			reason.empty() ? "it is larger than allowed" : reason.get());
		text.clear();
		return false;
	}
	return true;
}

// Only a file of exactly this size is read, so a huge file at the path costs one stat.
bool holdsExactly(const String &path, const std::string &text)
{
	struct stat info;
	if (::stat(path.get(), &info) != 0 || !S_ISREG(info.st_mode) || static_cast<size_t>(info.st_size) != text.size())
		return false;
	std::string bytes;
	return readWholeFile(path, bytes, nullptr) && bytes == text;
}

} // namespace

String BootConfig::getPath()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	return String(state().path);
}

void BootConfig::setPath(const char *path)
{
	std::lock_guard<std::mutex> lock(state().mutex);
	state().path = path ? path : "";
}

bool BootConfig::load()
{
	const String path = currentFilePath();
	std::string text;
	if (!readConfigText(path, text))
		return false;

	// The file replaces the configuration: the engine's defaults, then every key the file sets.
	Values values = defaults();
	std::istringstream file(text);
	std::string line;
	int number = 0;
	while (std::getline(file, line))
	{
		++number;
		const std::string entry = trimmed(line);
		if (entry.empty() || entry[0] == '#')
			continue;
		const size_t equals = entry.find('=');
		const std::string key = equals == std::string::npos ? std::string() : trimmed(entry.substr(0, equals));
		if (key.empty())
		{
			Log::warning("BootConfig::load(): skipping damaged line %d of \"%s\"\n", number, path.get());
			continue;
		}
		values[key] = trimmed(entry.substr(equals + 1));
	}

	std::lock_guard<std::mutex> lock(state().mutex);
	state().values = std::move(values);
	return true;
}

bool BootConfig::save()
{
	const String path = currentFilePath();
	if (!path.startsWith("/"))
	{
		Log::error("BootConfig::save(): can't write \"%s\": the engine has no data folder\n", path.get());
		return false;
	}
	std::ostringstream text;
	text << "# Orvanta boot configuration\n";
	{
		std::lock_guard<std::mutex> lock(state().mutex);
		for (const auto &item : state().values)
			text << item.first << '=' << item.second << '\n';
	}
	// An unchanged file keeps its time stamp and inode, so file watchers and backups see no change.
	const std::string content = text.str();
	if (holdsExactly(path, content))
		return true;
	std::string reason;
	if (!writeFileAtomically(path.str(), content, reason))
	{
		Log::error("BootConfig::save(): can't write \"%s\": %s\n", path.get(), reason.c_str());
		return false;
	}
	return true;
}

void BootConfig::reset()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	state().values = defaults();
}

bool BootConfig::contains(const char *key)
{
	if (!key)
		return false;
	std::lock_guard<std::mutex> lock(state().mutex);
	return state().values.count(trimmed(key)) != 0;
}

String BootConfig::getString(const char *key, const char *fallback)
{
	if (key)
	{
		std::lock_guard<std::mutex> lock(state().mutex);
		auto it = state().values.find(trimmed(key));
		if (it != state().values.end())
			return String(it->second);
	}
	return String(fallback);
}

void BootConfig::setString(const char *key, const char *value)
{
	// Keys and values are stored as the file would give them back, and nothing that would break
	// the line format is accepted.
	const std::string name = trimmed(key ? key : "");
	const std::string text = trimmed(value ? value : "");
	if (name.empty() || name[0] == '#' || name.find('=') != std::string::npos || hasLineBreak(name) ||
		hasLineBreak(text))
	{
		Log::warning("BootConfig::setString(): invalid key or value for \"%s\", ignored\n", key ? key : "");
		return;
	}
	std::lock_guard<std::mutex> lock(state().mutex);
	state().values[name] = text;
}

int BootConfig::getInt(const char *key, int fallback)
{
	if (!contains(key))
		return fallback;
	const std::string text = getString(key).str();
	errno = 0;
	char *end = nullptr;
	const long value = std::strtol(text.c_str(), &end, 10);
	if (text.empty() || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
		return fallback;
	return static_cast<int>(value);
}

void BootConfig::setInt(const char *key, int value)
{
	setString(key, std::to_string(value).c_str());
}

} // namespace Orvanta

namespace Orvanta
{

namespace
{

// An empty or blank value means "none": the key leaves the file rather than stand there empty. A
// value the file cannot hold removes the key too, so an old value never stays in its place.
void setOrRemove(const char *key, const char *value)
{
	const std::string text = trimmed(value ? value : "");
	if (!text.empty() && !hasLineBreak(text))
	{
		BootConfig::setString(key, text.c_str());
		return;
	}
	if (!text.empty())
		Log::warning("BootConfig: the value for \"%s\" holds a line break; the key is removed\n", key);
	std::lock_guard<std::mutex> lock(state().mutex);
	state().values.erase(key);
}

} // namespace

String BootConfig::getEditorScript() { return getString("editor_script"); }
void BootConfig::setEditorScript(const char *path) { setOrRemove("editor_script", path); }
String BootConfig::getEditorCache() { return getString("editor_cache"); }
void BootConfig::setEditorCache(const char *path) { setOrRemove("editor_cache", path); }
String BootConfig::getWindowTitle() { return getString("window_title"); }
void BootConfig::setWindowTitle(const char *title) { setOrRemove("window_title", title); }
String BootConfig::getWindowIconPath() { return getString("window_icon"); }
void BootConfig::setWindowIconPath(const char *path) { setOrRemove("window_icon", path); }

BootConfig::Snapshot BootConfig::snapshot()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	return Snapshot{String(state().path), state().values};
}

void BootConfig::restore(const Snapshot &snapshot)
{
	std::lock_guard<std::mutex> lock(state().mutex);
	state().path = snapshot.path.str();
	state().values = snapshot.values;
}

} // namespace Orvanta
