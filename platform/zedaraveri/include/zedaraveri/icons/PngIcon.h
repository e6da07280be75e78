#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

class QString;

namespace icons
{

// Decodes a picture whose format is known with that format's handler alone. Leaving the format to
// Qt has every image-format plug-in loaded and asked about the file the first time, which costs
// start-up several milliseconds. A file in another format, or none, gives a null image.
QImage readPicture(const QString &path, const char *format);

// The editor's own PNG pictures, read as PNG.
QImage readPng(const QString &path);
QPixmap pngPixmap(const QString &path);

// What QIcon(path) gives for a PNG file, decoded when first shown rather than now, and without
// loading any image-format plug-in. As with QIcon(path), a missing or unreadable file gives an
// icon without pictures that is not null; an empty path gives a null icon.
QIcon pngIcon(const QString &path);

} // namespace icons
