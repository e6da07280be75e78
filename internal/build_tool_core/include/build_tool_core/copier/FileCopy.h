#pragma once

#include <QString>

#include <functional>

namespace build
{

// Copies a regular file to a target that must not exist yet, keeping its permission bits (less
// the umask, as cp does). The kernel copies the bytes where it can (copy_file_range), so nothing
// passes through this process. On failure the half-written target is removed and `error` says
// why; a target that existed before is never touched. `cancelled` is asked between large chunks.
bool copy_new_file(const QString &source, const QString &target, QString *error = nullptr,
	const std::function<bool()> &cancelled = {});

} // namespace build
