#include <zedaraveri/core/PathDialogs.h>

// STUB: replaced by the real choosers.
namespace core
{
void PathDialogs::openDirectory(const Callback &callback, const QString &, const QString &) { callback(QString()); }
void PathDialogs::browseDirectory(const QString &, const Callback &callback, const QString &) { callback(QString()); }
void PathDialogs::browseFile(const QString &, const QString &, const Callback &callback, const QString &)
{
	callback(QString());
}
} // namespace core
