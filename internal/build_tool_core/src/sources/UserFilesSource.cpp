#include <build_tool_core/sources/UserFilesSource.h>

#include <build_tool_core/TargetPath.h>

#include <zedaraveri/core/ProgressListener.h>

#include <QDebug>
#include <QFileInfo>

namespace build
{

namespace
{

void replace_all(QString &text, const QString &what, const QString &with)
{
	while (text.contains(what))
		text.replace(what, with);
}

QString extension_lowercase(const QString &path)
{
	return QFileInfo(path).suffix().toLower();
}

QString with_slash(const QString &folder)
{
	return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

UserFilesSource::UserFilesSource(const CopyRuleList &rules)
{
	for (const CopyRule &rule : rules)
		rules_.append({normalize_from(rule.from), normalize_to(rule.to)});
}

UserFilesSource::~UserFilesSource() = default;

QString UserFilesSource::normalize_from(const QString &from)
{
	QString path = from;
	path.replace(QLatin1Char('\\'), QLatin1Char('/'));
	replace_all(path, QStringLiteral("//"), QStringLiteral("/"));
	return path == QLatin1String("/") ? QString() : path;
}

QString UserFilesSource::normalize_to(const QString &to)
{
	QString path = normalize_from(to);
	replace_all(path, QStringLiteral("/../"), QStringLiteral("/"));
	if (path.startsWith(QLatin1Char('/')))
		path.remove(0, 1);
	return path;
}

bool UserFilesSource::skips_target(const QString &to)
{
	const QString target = normalize_to(to);
	return !target.isEmpty() && !is_safe_target(target);
}

bool UserFilesSource::collect(core::ProgressListener *listener, PostOperationQueue *, FileList &out)
{
	listener->setDescription(tr("Preparing user files."));
	for (const CopyRule &rule : rules_)
		apply(rule, out);
	return listener->setValue(1, 1);
}

void UserFilesSource::apply(const CopyRule &rule, FileList &out) const
{
	if (rule.from.isEmpty())
		return;
	if (skips_target(rule.to))
	{
		qWarning().noquote()
			<< tr("[Build Tool] The copy rule from (%1) to (%2) is skipped: its target leaves the build folder.")
				   .arg(rule.from, rule.to);
		return;
	}
	const QFileInfo info(rule.from);
	if (info.isFile())
	{
		add_file(rule.from, rule.to, out);
		return;
	}
	if (info.isDir())
	{
		if (add_folder(rule.from, QString(), rule.to, out) == 0)
			qWarning().noquote() << tr("[Build Tool] No files will be copied from this path (%1).").arg(rule.from);
		return;
	}

	// A folder followed by a pattern: the base is the longest prefix, ending at a "/", that exists.
	QString base;
	for (int slash = rule.from.indexOf(QLatin1Char('/'), 1); slash >= 0;
		 slash = rule.from.indexOf(QLatin1Char('/'), slash + 1))
	{
		const QString prefix = rule.from.left(slash + 1);
		if (!QDir(prefix).exists())
			break;
		base = prefix;
	}
	if (base.isEmpty())
	{
		qWarning().noquote() << tr("[Build Tool] Path (and/or wildcard) not recognized (%1).").arg(rule.from);
		return;
	}
	if (add_folder(base, rule.from.mid(base.size()), rule.to, out) == 0)
		qWarning().noquote() << tr("[Build Tool] No files will be copied from this path (%1).").arg(rule.from);
}

void UserFilesSource::add_file(const QString &from, const QString &to, FileList &out) const
{
	const QString source = QFileInfo(from).absoluteFilePath();
	const QString name = QFileInfo(from).fileName();
	if (to.isEmpty())
		out.append({source, name});
	else if (extension_lowercase(from) == extension_lowercase(to) && !to.endsWith(QLatin1Char('/')))
		out.append({source, to});
	else
		out.append({source, with_slash(to) + name});
}

int UserFilesSource::add_folder(const QString &folder, const QString &pattern, const QString &to, FileList &out) const
{
	// Targets are cut by the folder's length, so it must be in the form Qt gives absolute paths.
	const QString dir = with_slash(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
	QStringList filters = QDir::nameFiltersFromString(pattern);
	filters.removeAll(QString());
	QDir listing(dir);
	listing.setNameFilters(filters);
	return add_level(listing, dir.size(), with_slash(to), out);
}

int UserFilesSource::add_level(const QDir &dir, int cut, const QString &target, FileList &out) const
{
	int added = 0;
	// Without QDir::AllDirs the name filters apply to folders too: "*.png" enters only *.png folders.
	const QFileInfoList entries =
		dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
	for (const QFileInfo &info : entries)
	{
		if (!info.isFile())
			continue;
		const QString abs = info.absoluteFilePath();
		out.append({abs, target + abs.mid(cut)});
		added++;
	}
	for (const QFileInfo &info : entries)
	{
		if (!info.isDir())
			continue;
		QDir sub(info.absoluteFilePath());
		sub.setNameFilters(dir.nameFilters());
		added += add_level(sub, cut, target, out);
	}
	return added;
}

} // namespace build
