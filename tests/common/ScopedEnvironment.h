#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// Sets (or, given no value, unsets) an environment variable for one test and puts the old value back.
class ScopedEnvironment
{
public:
	ScopedEnvironment(const char *name, const std::optional<QByteArray> &value)
		: name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
	{
		if (value)
			qputenv(name, *value);
		else
			qunsetenv(name);
	}
	~ScopedEnvironment()
	{
		if (had_)
			qputenv(name_, old_);
		else
			qunsetenv(name_);
	}
	ScopedEnvironment(const ScopedEnvironment &) = delete;
	ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
	const char *name_;
	bool had_;
	QByteArray old_;
};
