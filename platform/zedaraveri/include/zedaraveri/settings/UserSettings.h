#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>

#include <memory>

class ConfigFile;

namespace OrvantaEditor
{

// The user's own settings, shared by every project: a flat store of typed values under
// slash-separated keys (UTF-8 C strings), kept in memory and written at settings::shutdown().
// Without a file (before settings::initialize or after shutdown) reads give the default and
// writes are refused with a logged error, so a late caller cannot lose or corrupt anything.
// A value stored under another type reads as the default. GUI thread only.
class UserSettings
{
public:
	explicit UserSettings(std::shared_ptr<ConfigFile> file = nullptr);

	void setInt(const char *key, int value);
	int getInt(const char *key, int def) const;
	void setFloat(const char *key, float value);
	float getFloat(const char *key, float def) const;
	void setBool(const char *key, bool value);
	bool getBool(const char *key, bool def) const;
	// Stored as the GUID's text.
	void setGUID(const char *key, const Orvanta::OGUID &value);
	Orvanta::OGUID getGUID(const char *key, const Orvanta::OGUID &def) const;
	// A null value stores "".
	void setString(const char *key, const char *value);
	// A null default reads as "".
	Orvanta::String getString(const char *key, const char *def) const;

	bool contains(const char *key) const;
	void remove(const char *key);

	// The file behind the store; null when detached.
	const std::shared_ptr<ConfigFile> &file() const { return file_; }
	void setFile(std::shared_ptr<ConfigFile> file);

private:
	bool writable(const char *key) const;

	std::shared_ptr<ConfigFile> file_;
};

} // namespace OrvantaEditor
