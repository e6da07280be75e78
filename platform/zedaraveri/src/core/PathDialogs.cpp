#include <zedaraveri/core/PathDialogs.h>

#include <zedaraveri/Dialogs.h>

// STUB: replaced by the real choosers.
namespace core
{
void PathDialogs::openDirectory(const Callback &callback, const QString &caption, const QString &start)
{
	callback(Dialogs::existingDirectory(nullptr, caption, start));
}
void PathDialogs::browseDirectory(const QString &caption, const Callback &callback, const QString &start)
{
	callback(Dialogs::existingDirectory(nullptr, caption, start));
}
void PathDialogs::browseFile(const QString &caption, const QString &filter, const Callback &callback,
	const QString &start)
{
	callback(Dialogs::openFile(nullptr, caption, start, filter));
}
} // namespace core
