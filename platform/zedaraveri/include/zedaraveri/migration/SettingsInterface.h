#pragma once

#include <Orvanta/String.h>

namespace migration
{
namespace utils
{

// Where the migration keeps its own flags and texts between runs (keys are UTF-8 C strings). The
// editor supplies the implementation; the migration calls these in this order of declaration.
class SettingsInterface
{
public:
	virtual ~SettingsInterface() = default;

	virtual void setBool(const char *key, bool value) = 0;
	virtual bool getBool(const char *key, bool def) const = 0;
	virtual void setString(const char *key, const char *value) = 0;
	virtual Orvanta::String getString(const char *key, const char *def) const = 0;
};

} // namespace utils
} // namespace migration
