#include <zedaraveri/as_ui/Presenter.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/Log.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace as
{

namespace
{

// The folder a GUID names, or the folder holding its file; "" when it names nothing inside root.
QString folderOf(const Orvanta::OGUID &guid, const QString &root)
{
	const QString path = guid.isEmpty() ? QString() : fs::realPath(guid);
	if (path.isEmpty())
		return {};
	const QFileInfo info(path);
	const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
	return core::isNestedPath(root, folder) ? core::normalizeDirPath(folder) : QString();
}

// The file name a GUID's file offers in the dialog; "" for none or a folder.
QString fileNameOf(const Orvanta::OGUID &guid)
{
	const QString path = guid.isEmpty() ? QString() : fs::realPath(guid);
	return path.isEmpty() || QFileInfo(path).isDir() ? QString() : QFileInfo(path).fileName();
}

// Where a file written at the path would land: the links of its deepest existing folder followed, the
// rest of the path appended. "" when a link on the way leads nowhere, since what it would create
// could lie anywhere.
QString resolvedPath(const QString &absolute)
{
	QString existing = absolute;
	QStringList rest;
	for (QFileInfo info(existing); !info.exists(); info.setFile(existing))
	{
		const QString up = info.path();
		if (info.isSymLink() || up == existing)
			return {};
		rest.prepend(info.fileName());
		existing = up;
	}
	const QString canonical = QFileInfo(existing).canonicalFilePath();
	if (canonical.isEmpty())
		return {};
	return rest.isEmpty() ? canonical : core::appendPath(canonical, rest.join(QLatin1Char('/')));
}

// The chosen path as the callback gets it: absolute, cleaned, spelt from the data folder given; "" with
// the reason to show the user when it is refused. A relative answer is read from the data folder, where
// the dialog opened.
QString acceptedPath(const QString &chosen, const QString &data, const Filter *filter, bool new_name,
	QString &refusal)
{
	const QString absolute = QDir::cleanPath(QDir::isRelativePath(chosen) ? data + chosen : chosen);
	const QString shown = QDir::toNativeSeparators(absolute);
	const QString root = QFileInfo(data).canonicalFilePath();
	const QString resolved = resolvedPath(absolute);
	if (root.isEmpty() || resolved.isEmpty() || !core::isNestedPath(root, resolved))
	{
		refusal = Presenter::tr("%1 lies outside the project's data folder %2.\nChoose a place inside it.")
					  .arg(shown, QDir::toNativeSeparators(data));
		return {};
	}
	const QString path = QDir::cleanPath(data + QDir(root).relativeFilePath(resolved));
	const QFileInfo info(path);
	if (info.isDir())
		refusal = Presenter::tr("%1 is a folder.\nChoose a file name.").arg(shown);
	else if (!new_name && !info.exists())
		refusal = Presenter::tr("%1 does not exist.\nChoose an existing file.").arg(shown);
	else if (filter && !filter->isAcceptable(path))
		refusal = Presenter::tr("%1 cannot be chosen here.").arg(shown);
	return refusal.isEmpty() ? path : QString();
}

} // namespace

void Presenter::showSaveDialog(std::function<void(const QString &path)> callback, const QString &caption,
	const QStringList &name_filters, std::shared_ptr<Filter> filter, std::function<void()> cancelled,
	const Orvanta::OGUID &folder, const Orvanta::OGUID &proposed, bool new_name)
{
	if (!callback)
		return;
	const QString data = fs::getDataPath();
	if (data.isEmpty())
	{
		Orvanta::Log::warning("No project folder to save into\n");
		return;
	}
	QString start = folderOf(folder, data);
	if (start.isEmpty())
		start = folderOf(proposed, data);
	if (start.isEmpty())
		start = data;
	start += fileNameOf(proposed);

	const QString title = caption.isEmpty() ? tr("Save As") : caption;
	QWidget *parent = QApplication::activeWindow();
	const QString chosen = Dialogs::saveFile(parent, title, start, name_filters.join(QStringLiteral(";;")));
	if (chosen.isEmpty())
	{
		if (cancelled)
			cancelled();
		return;
	}
	QString refusal;
	const QString path = acceptedPath(chosen, data, filter.get(), new_name, refusal);
	if (path.isEmpty())
	{
		Dialogs::warning(parent, title, refusal);
		return;
	}
	callback(path);
}

} // namespace as
