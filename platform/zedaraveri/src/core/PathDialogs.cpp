#include <zedaraveri/core/PathDialogs.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/core/Paths.h>

#include <Orvanta/Log.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace core
{

namespace
{

void answer(const PathDialogs::Callback &callback, const QString &path)
{
	if (callback)
		callback(path);
}

QString cleanAbsolute(const QString &path)
{
	return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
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

void PathDialogs::openPaths(const PathsCallback &callback, const QString &caption, const QString &start,
	const QString &filter, const QStringList &excluded)
{
	const QStringList chosen = Dialogs::openFiles(QApplication::activeWindow(), caption, start, filter);
	QStringList paths;
	QSet<QString> seen;
	for (const QString &path : chosen)
	{
		if (path.isEmpty())
			continue;
		const QString absolute = cleanAbsolute(path);
		const auto folder = std::find_if(
			excluded.cbegin(), excluded.cend(), [&](const QString &f) { return isNestedPath(f, absolute); });
		if (folder != excluded.cend())
		{
			Orvanta::Log::warning("\"%s\" is left out: it lies in \"%s\".\n", absolute.toUtf8().constData(),
				cleanAbsolute(*folder).toUtf8().constData());
			continue;
		}
		if (!seen.contains(absolute))
		{
			seen.insert(absolute);
			paths.append(absolute);
		}
	}
	if (!paths.isEmpty() && callback)
		callback(paths);
}

void PathDialogs::openFiles(
	const PathsCallback &callback, const QString &caption, const QString &start, const QString &filter)
{
	openPaths(callback, caption, start, filter, QStringList());
}

QString PathDialogs::saveFile(const QString &caption, const QString &start, const QString &filter, int options,
	const QString &defaultSuffix)
{
	QWidget *parent = QApplication::activeWindow();
	QString path = Dialogs::saveFile(parent, caption, start, filter);
	if (path.isEmpty() || defaultSuffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
		return path;
	// "name." is a name without a suffix too; it must not become "name..<suffix>".
	if (path.endsWith(QLatin1Char('.')))
		path.chop(1);
	path += QLatin1Char('.') + defaultSuffix;
	// The dialog asked about the name as typed; the file now named may be another one that exists.
	if (!(options & QFileDialog::DontConfirmOverwrite) && QFileInfo::exists(path)
		&& Dialogs::question(parent, caption,
			   QCoreApplication::translate("core::PathDialogs", "%1 already exists.\nDo you want to replace it?")
				   .arg(QFileInfo(path).fileName()))
			!= QMessageBox::Yes)
		return QString();
	return path;
}

QString PathDialogs::openFile(const QString &caption, const QString &start, const QString &filter)
{
	return Dialogs::openFile(QApplication::activeWindow(), caption, start, filter);
}

} // namespace core
