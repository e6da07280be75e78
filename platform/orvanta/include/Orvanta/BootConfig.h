#pragma once

#include <Orvanta/String.h>

#include <map>
#include <string>

namespace Orvanta
{

// The boot configuration: a "key=value" text file, "#" starts a comment. A relative path is taken
// from the data folder. A damaged line is skipped with a warning. Save writes beside and renames.
class BootConfig
{
public:
	static String getPath();
	static void setPath(const char *path);
	static bool load();
	static bool save();
	// Back to the engine's defaults (the file is not touched).
	static void reset();

	static bool contains(const char *key);
	static String getString(const char *key, const char *fallback = "");
	static void setString(const char *key, const char *value);
	static int getInt(const char *key, int fallback = 0);
	static void setInt(const char *key, int value);

	// The keys a build and the player read (docs/FORMATS.md, "Boot configuration"). A null or empty
	// value removes the key.
	// "editor_script": the script the editor runs beside the world, data-relative.
	static String getEditorScript();
	static void setEditorScript(const char *path);
	// "editor_cache": the editor's cache file, data-relative.
	static String getEditorCache();
	static void setEditorCache(const char *path);
	// "window_title": the title of the player's window (UTF-8).
	static String getWindowTitle();
	static void setWindowTitle(const char *title);
	// "window_icon": the image of the player's window icon, data-relative.
	static String getWindowIconPath();
	static void setWindowIconPath(const char *path);

	// The configuration as it stands in memory (path and values), to be put back exactly after a
	// tool has switched to another file: no file is read or written for it.
	struct Snapshot
	{
		String path;
		std::map<std::string, std::string> values;
	};
	static Snapshot snapshot();
	static void restore(const Snapshot &snapshot);
};

} // namespace Orvanta
