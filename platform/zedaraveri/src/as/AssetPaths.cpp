#include <zedaraveri/as/AssetPaths.h>

#include <QDir>
#include <QRegularExpression>

namespace as
{

const QString META_EXTENSION = QStringLiteral(".meta");
const QString RUNTIMES_FOLDER = QStringLiteral(".runtimes");
const QString EDITOR_FOLDER = QStringLiteral(".editor2");
const QString BAD_META_SUFFIX = QStringLiteral(".bad");

QString addAExt(const QString &path)
{
	return path + META_EXTENSION;
}

QString removeAExt(const QString &metaPath)
{
	if (!metaPath.endsWith(META_EXTENSION) || metaPath.size() == META_EXTENSION.size())
		return QString();
	return metaPath.left(metaPath.size() - META_EXTENSION.size());
}

QString runtimeFilePath(const QString &root, const Orvanta::OGUID &guid, const QString &extension)
{
	const QString text = guidToText(guid);
	QString path = root;
	if (!path.endsWith(QLatin1Char('/')))
		path += QLatin1Char('/');
	path += RUNTIMES_FOLDER + QLatin1Char('/') + text.leftRef(2) + QLatin1Char('/') + text;
	if (!extension.isEmpty())
		path += QLatin1Char('.') + extension;
	return path;
}

bool isPlainRuntimeExtension(const QString &extension)
{
	static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]{0,16}$"));
	return plain.match(extension).hasMatch();
}

Orvanta::OGUID runtimeGuidFromFileName(const QString &fileName)
{
	QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
	const int dot = name.indexOf(QLatin1Char('.'));
	if (dot >= 0)
		name.truncate(dot);
	return guidFromText(name);
}

QString guidToText(const Orvanta::OGUID &guid)
{
	if (guid.isEmpty())
		return QString();
	return QString::fromLatin1(guid.makeString().get());
}

Orvanta::OGUID guidFromText(const QString &text)
{
	Orvanta::OGUID guid;
	if (text.size() == 40)
		guid.setString(text.toLatin1().constData());
	return guid;
}

QString guidToReference(const Orvanta::OGUID &guid)
{
	return QStringLiteral("guid://") + guidToText(guid);
}

QString cleanPath(const QString &path)
{
	if (path.isEmpty())
		return path;
	return QDir::cleanPath(path);
}

QString parentPath(const QString &path)
{
	const int slash = path.lastIndexOf(QLatin1Char('/'));
	if (slash < 0)
		return QString();
	if (slash == 0)
		return QStringLiteral("/");
	return path.left(slash);
}

QString completeBaseName(const QString &path)
{
	QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
	const int dot = name.lastIndexOf(QLatin1Char('.'));
	if (dot > 0)
		name.truncate(dot);
	return name;
}

bool isInsideFolder(const QString &folder, const QString &path)
{
	const QString f = cleanPath(folder);
	const QString p = cleanPath(path);
	if (f.isEmpty() || p.isEmpty())
		return false;
	if (p == f)
		return true;
	if (f == QLatin1String("/"))
		return p.startsWith(QLatin1Char('/'));
	return p.startsWith(f) && p.at(f.size()) == QLatin1Char('/');
}

} // namespace as
