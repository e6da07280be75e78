#include <zedaraveri/core/Paths.h>

#include <Orvanta/Log.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace core
{

namespace
{

const QLatin1String guidPathPrefix("guid://");
const int guidTextLength = 40;

QString cleanAbsolute(const QString &path)
{
	return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

Orvanta::OGUID toGUID(const QString &text)
{
	QString digits = text;
	if (digits.startsWith(guidPathPrefix))
		digits.remove(0, guidPathPrefix.size());
	Orvanta::OGUID guid;
	if (digits.size() == guidTextLength)
		guid.setString(digits.toLatin1().constData());
	return guid;
}

bool ensureDirWritable(const QString &dir)
{
	if (dir.isEmpty())
	{
		Orvanta::Log::error("Cannot use a folder without a name.\n");
		return false;
	}
	if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir))
	{
		Orvanta::Log::error("Cannot create folder %s.\n", QDir::toNativeSeparators(dir).toUtf8().constData());
		return false;
	}
	// Permission bits do not tell (read-only mounts, ACLs, root): only a real file does.
	QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".write_probe_XXXXXX")));
	if (!probe.open())
	{
		Orvanta::Log::error("Folder %s is not writable: %s\n", QDir::toNativeSeparators(dir).toUtf8().constData(),
			probe.errorString().toUtf8().constData());
		return false;
	}
	probe.close();
	return probe.remove();
}

bool isNestedPath(const QString &parent, const QString &child)
{
	if (parent.isEmpty() || child.isEmpty())
		return false;
	const QString p = cleanAbsolute(parent);
	const QString c = cleanAbsolute(child);
	if (c == p)
		return true;
	const QString prefix = p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
	return c.startsWith(prefix);
}

bool areEqualPaths(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
	return QDir::fromNativeSeparators(a).compare(QDir::fromNativeSeparators(b), Qt::CaseInsensitive) == 0;
#else
	return a.toUtf8() == b.toUtf8();
#endif
}

QString getDirectoryPath(const QString &path)
{
	const QString normal = QDir::fromNativeSeparators(path);
	return normal.left(normal.lastIndexOf(QLatin1Char('/')) + 1);
}

QStringRef getDirectoryPathRef(const QString &path)
{
	const int slash = path.lastIndexOf(QLatin1Char('/'));
	return slash < 0 ? QStringRef() : path.leftRef(slash);
}

} // namespace core

namespace core
{

QString getExtension(const QString &path)
{
	const QString name = getBasename(path);
	const int dot = name.lastIndexOf(QLatin1Char('.'));
	return dot <= 0 ? QString() : name.mid(dot + 1);
}

QString getExtensionLowercase(const QString &path)
{
	return getExtension(path).toLower();
}

bool hasExtension(const QString &path, const QString &extension)
{
	const QString actual = getExtension(path);
	return !actual.isEmpty() && actual.compare(extension, Qt::CaseInsensitive) == 0;
}

QString setExtension(const QString &path, const QString &extension)
{
	const QString name = getBasename(path);
	const int dot = name.lastIndexOf(QLatin1Char('.'));
	QString stem = path;
	if (dot > 0)
		stem.chop(name.size() - dot);
	return extension.isEmpty() ? stem : stem + QLatin1Char('.') + extension;
}

QString getBasename(const QString &path)
{
	return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString pathname(const QString &path)
{
	return getDirectoryPath(path);
}

QString appendPath(const QString &path, const QString &part)
{
	if (path.isEmpty())
		return part;
	if (part.isEmpty())
		return path;
	const bool slashEnd = path.endsWith(QLatin1Char('/'));
	const bool slashStart = part.startsWith(QLatin1Char('/'));
	if (slashEnd && slashStart)
		return path + part.mid(1);
	if (slashEnd || slashStart)
		return path + part;
	return path + QLatin1Char('/') + part;
}

QString normalizeDirPath(const QString &path)
{
	if (path.isEmpty())
		return QString();
	QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
	if (!clean.endsWith(QLatin1Char('/')))
		clean += QLatin1Char('/');
	return clean;
}

QString makeUniqueFilename(const QString &path, const std::function<bool(const QString &name)> &accept)
{
	const QString name = getBasename(path);
	if (!accept || name.isEmpty())
		return QString();
	const int dot = name.lastIndexOf(QLatin1Char('.'));
	const int split = path.size() - name.size() + (dot > 0 ? dot : name.size());
	const QString stem = path.left(split);
	const QString extension = path.mid(split);
	for (int number = 1; number <= MAKE_UNIQUE_FILENAME_ATTEMPTS; ++number)
	{
		QString candidate = stem + QLatin1Char('_') + QString::number(number) + extension;
		if (accept(candidate))
			return candidate;
	}
	return QString();
}

} // namespace core
