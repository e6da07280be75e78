#pragma once

#include <Orvanta/String.h>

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
};

} // namespace Orvanta
