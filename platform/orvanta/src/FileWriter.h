#pragma once

#include <functional>
#include <string>

namespace Orvanta
{

// Writes `bytes` beside `path` under a hidden temporary name holding the writer's process id
// (".<name>.<pid>-<token>.tmp", which a later start removes once that process is gone), puts them
// on the disk and renames the temporary over the file, so a crash, a full disk or an unwritable
// folder never leaves a half-written file and never touches an older one. The folder is made when
// missing; an existing file's permissions are kept. False, with the system's reason, when any step
// fails; the temporary is then removed. Safe on any thread.
bool writeFileAtomically(const std::string &path, const std::string &bytes, std::string &reason);

// The same, with the content written by fill into the temporary's descriptor (positioned at its
// start; fill may seek, and leaves it open): a large file goes to the disk as it is made, never whole
// in memory. fill returns false with its reason to give up; nothing is then renamed.
using FileFiller = std::function<bool(int fd, std::string &reason)>;
bool writeFileAtomically(const std::string &path, const FileFiller &fill, std::string &reason);

} // namespace Orvanta
