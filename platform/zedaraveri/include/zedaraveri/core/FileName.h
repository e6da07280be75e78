#pragma once

#include <QString>

namespace core
{

// Whether a single file name (no folder) can be created on every system a project may move to:
// not empty, not "." or "..", no '/', '\\', NUL or other control characters, none of < > : " | ? *,
// not ending with a dot or a space, not a reserved device name ("con", "nul", "com1", "lpt1", ...,
// with or without an extension, in any case), at most 255 bytes of UTF-8.
bool isValidFileName(const QString &name);
// UTF-8 text; null and bytes that are not UTF-8 are not valid.
bool isValidFileName(const char *name);

// A character no file name may hold: a path separator, NUL or another control character, or one of
// < > : " | ? *.
bool isForbiddenFileNameCharacter(QChar c);

// The name with every character that no file name may hold (path separators, NUL and other control
// characters, < > : " | ? *) replaced by replacement. It does not make a name valid on its own:
// "", "." and ".." come back as they are, and callers that build paths from the result refuse them.
QString convertToValidFileName(const QString &name, const QString &replacement);

} // namespace core
