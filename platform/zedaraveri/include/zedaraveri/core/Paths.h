#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

namespace core
{

// The GUID of its 40-digit text or of the engine's GUID path ("guid://<40 digits>"); anything else
// (other text, surrounding spaces) gives the empty GUID.
Orvanta::OGUID toGUID(const QString &text);

// Creates the folder when it is missing, then proves it writable by creating and removing a
// temporary file in it. False, with one logged line, when either fails.
bool ensureDirWritable(const QString &dir);

// Whether child is parent itself or lies inside it. Both are compared as cleaned absolute paths and
// by whole names ("/a/bc" is not inside "/a/b"); an empty path is inside nothing.
bool isNestedPath(const QString &parent, const QString &child);

// The folder part of a path, ending with '/' ("/a/b/c.txt" -> "/a/b/", "/a/b/" -> "/a/b/");
// "" for a bare name.
QString getDirectoryPath(const QString &path);

} // namespace core
