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

// As the two above, but never over a file: the temporary takes the path only if nothing is there
// (an atomic no-replace rename, or a hard link where the file system has no such rename), so a file
// that appears meanwhile stays as it is. False, with "the file already exists", when there is one;
// the temporary is removed then as on every failure. A new file gets the mode 0644.
bool writeNewFileAtomically(const std::string &path, const std::string &bytes, std::string &reason);
bool writeNewFileAtomically(const std::string &path, const FileFiller &fill, std::string &reason);

} // namespace Orvanta
