#pragma once

#include <QImage>

class QString;

namespace OrvantaEditor
{

// Decodes a picture whose format is known (the editor's own PNG resources) with that format's own
// handler. A read that leaves the format to Qt loads every image-format plug-in the first time,
// which start-up pays for before anything is on screen. A file in another format, or none, gives a
// null image rather than a guess.
QImage read_picture(const QString &path, const char *format);

} // namespace OrvantaEditor
