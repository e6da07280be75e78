#pragma once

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

} // namespace Orvanta
