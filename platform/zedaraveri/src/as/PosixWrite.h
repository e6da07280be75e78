#pragma once

#include <QByteArray>
#include <QString>

namespace as
{

// The system calls the single and the batched safe writes share.
namespace posix
{

QString errnoText(int code);
// Writes all the bytes, retrying interrupted and short writes; false on an error (errno tells).
bool writeAll(int fd, const QByteArray &bytes);
// Gives `from` the name `to` unless that name is taken; 0, or the errno of the failure.
int renameNoReplace(const QByteArray &from, const QByteArray &to);

} // namespace posix

} // namespace as
