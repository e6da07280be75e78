#pragma once

#include "ScopedEnvironment.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>


// Polls the condition, processing events in between, until it holds or the time is up.
bool wait_until(const std::function<bool()> &condition, int timeout_ms);

// True once the process is gone or only its exit status is left.
bool process_has_ended(qint64 pid);

// The regular files of a folder, name -> content.
std::map<QString, QByteArray> files_in(const QString &folder);
