#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

// Sets (or unsets) an environment variable for one test and puts the old value back.
class ScopedEnvironment
{
public:
	ScopedEnvironment(const char *name, const std::optional<QByteArray> &value);
	~ScopedEnvironment();

	ScopedEnvironment(const ScopedEnvironment &) = delete;
	ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
	const char *name_;
	bool had_;
	QByteArray old_;
};

// Polls the condition, processing events in between, until it holds or the time is up.
bool wait_until(const std::function<bool()> &condition, int timeout_ms);

// True once the process is gone or only its exit status is left.
bool process_has_ended(qint64 pid);

// The regular files of a folder, name -> content.
std::map<QString, QByteArray> files_in(const QString &folder);
