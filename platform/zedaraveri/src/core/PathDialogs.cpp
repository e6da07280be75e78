#include <zedaraveri/core/PathDialogs.h>

#include <zedaraveri/Dialogs.h>

#include <QApplication>

namespace core
{

namespace
{

void answer(const PathDialogs::Callback &callback, const QString &path)
{
	if (callback)
		callback(path);
}

} // namespace

void PathDialogs::openDirectory(const Callback &callback, const QString &caption, const QString &start)
{
	answer(callback, Dialogs::existingDirectory(QApplication::activeWindow(), caption, start));
}

void PathDialogs::browseDirectory(const QString &caption, const Callback &callback, const QString &start)
{
	openDirectory(callback, caption, start);
}

void PathDialogs::browseFile(const QString &caption, const QString &filter, const Callback &callback,
	const QString &start)
{
	answer(callback, Dialogs::openFile(QApplication::activeWindow(), caption, start, filter));
}

} // namespace core

// STUB below: replaced by the platform helper.
namespace core
{
void PathDialogs::openPaths(const PathsCallback &, const QString &, const QString &, const QString &, const QStringList &)
{
}
QString PathDialogs::saveFile(const QString &, const QString &, const QString &, int, const QString &)
{
	return QString();
}
QString PathDialogs::openFile(const QString &, const QString &, const QString &)
{
	return QString();
}
} // namespace core
