#pragma once

#include <QByteArray>
#include <QString>

namespace build
{

// Creates a new file exclusively in `folder` (the system's temporary folder when empty), named
// "<prefix>.XXXXXX<suffix>", with the bytes in it; its path, or empty when it could not be written.
// The caller removes it.
QString write_temp_file(const QString &folder, const QString &prefix, const QString &suffix, const QByteArray &bytes);
// The same with a copy of the file, its permissions included; empty on failure.
QString copy_to_temp_file(const QString &folder, const QString &prefix, const QString &suffix, const QString &source);

} // namespace build
