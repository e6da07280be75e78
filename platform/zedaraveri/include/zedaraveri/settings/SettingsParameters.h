#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>

#include <QString>

#include <memory>

class ConfigFile;

namespace OrvantaEditor
{

// One group of the project settings (".editor2/settings"), e.g. "OrvantaEditor.Generic": typed
// values under keys (UTF-8 C strings) inside the group. It holds the project file weakly: once the
// settings store is shut down (or before it opened) reads give the default and writes are refused
// with a logged error, so a holder that outlives the store never touches freed memory.
// A value stored under another type reads as the default. GUI thread only.
class SettingsParameters
{
public:
	SettingsParameters(std::weak_ptr<ConfigFile> file, const QString &group);

	const QString &group() const { return group_; }
	// Whether the project file is still open.
	bool isAttached() const { return !file_.expired(); }

	void setInt(const char *key, int value);
	int getInt(const char *key, int def) const;
	void setFloat(const char *key, float value);
	float getFloat(const char *key, float def) const;
	void setBool(const char *key, bool value);
	bool getBool(const char *key, bool def) const;
	void setGUID(const char *key, const Orvanta::OGUID &value);
	Orvanta::OGUID getGUID(const char *key, const Orvanta::OGUID &def) const;
	// A null value stores "".
	void setString(const char *key, const char *value);
	// A null default reads as "".
	Orvanta::String getString(const char *key, const char *def = nullptr) const;

	bool contains(const char *key) const;
	void remove(const char *key);

private:
	QString fullKey(const char *key) const;
	std::shared_ptr<ConfigFile> writableFile(const char *key) const;

	std::weak_ptr<ConfigFile> file_;
	QString group_;
};

} // namespace OrvantaEditor
