#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

#include <functional>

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

// Whether two paths name the same file as the system compares names: byte for byte on Linux, where
// names are case-sensitive; no cleaning ("/a//b" is not "/a/b").
bool areEqualPaths(const QString &a, const QString &b);

// The folder part of a path, ending with '/' ("/a/b/c.txt" -> "/a/b/", "/a/b/" -> "/a/b/");
// "" for a bare name.
QString getDirectoryPath(const QString &path);
// The folder part of a path without copying it and without the trailing '/' ("a/b/c.txt" -> "a/b");
// empty for a bare name. The path must outlive the result.
QStringRef getDirectoryPathRef(const QString &path);
// The extension of a path's file name, without the dot, as written ("a/b.tar.gz" -> "gz"); "" when the
// name has none (".hidden" has none either: a leading dot starts the name).
QString getExtension(const QString &path);
// getExtension in lower case, for lookups by file type ("a/B.PNG" -> "png").
QString getExtensionLowercase(const QString &path);
// Whether the file name's extension is extension (without the dot), in any case ("a/b.JPG" has "jpg").
bool hasExtension(const QString &path, const QString &extension);
// The path with its file name's extension replaced (extension without the dot; "" removes it).
QString setExtension(const QString &path, const QString &extension);
// The file name with its extension ("/a/b/c.txt" -> "c.txt"); "" for a path ending with '/'.
QString getBasename(const QString &path);
// The folder part, as getDirectoryPath: "/a/b/c.txt" -> "/a/b/".
QString pathname(const QString &path);
// part appended to path with exactly one '/' between them; an empty side gives the other.
QString appendPath(const QString &path, const QString &part);
// '/'-separated, cleaned, ending with '/'; "" stays "".
QString normalizeDirPath(const QString &path);

// The first of "<name>_1.<ext>", "<name>_2.<ext>", ... beside path that accept takes; the path itself
// is not tried. The number goes before the last extension as getExtension sees it ("x.tar.gz" ->
// "x.tar_1.gz"); a name without one gets it at the end ("README" -> "README_1", ".hidden" ->
// ".hidden_1"). "" when accept is empty, the path names no file, or none of the first
// MAKE_UNIQUE_FILENAME_ATTEMPTS numbers is taken.
constexpr int MAKE_UNIQUE_FILENAME_ATTEMPTS = 100000;
QString makeUniqueFilename(const QString &path, const std::function<bool(const QString &name)> &accept);

} // namespace core
