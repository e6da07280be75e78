#pragma once

#include <QString>

namespace build
{

// The form the packer compares excluded entries in: a chosen file or folder inside the data
// folder relative to it, a folder with a trailing "/". Empty when the path lies outside the data
// folder or is the data folder itself. Both paths are absolute; links are resolved when the plain
// paths do not nest.
QString data_relative_path(const QString &dataFolder, const QString &chosen, bool directory);

// A typed excluded folder or file in the form the packer compares: an absolute path inside the
// data folder becomes relative, and a folder ends with "/"; otherwise the text stays as typed.
QString typed_excluded_path(const QString &dataFolder, const QString &text, bool directory);

// Whether a chosen path is the data folder itself (links resolved).
bool is_data_folder(const QString &dataFolder, const QString &chosen);

// An extension as the packer compares it: without one leading ".".
QString extension_without_dot(const QString &text);

} // namespace build
