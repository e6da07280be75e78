#pragma once

#include <QByteArray>
#include <QString>

namespace terrain
{

// The content of a landscape layer map with no layers and no size yet (docs/FORMATS.md, ".lmap").
QByteArray emptyLandscapeMapContent();

// Writes an empty landscape layer map into folder (absolute) under fileName, or under the first free
// "<name>_1.<ext>", "<name>_2.<ext>", ... when that is taken; an existing file is never replaced.
// The absolute path of the new file, or "" with a logged error when the folder is missing or not
// writable or the name is no valid file name. The file is not imported: the caller does that.
QString createEmptyLandscapeMap(const QString &folder, const QString &fileName);

} // namespace terrain
