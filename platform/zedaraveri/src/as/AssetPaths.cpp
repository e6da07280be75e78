#include <zedaraveri/as/AssetPaths.h>

#include <QDir>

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
	const bool addSlash = !root.endsWith(QLatin1Char('/'));
	// One allocation of the exact size: a session keeps one such path per runtime.
	QString path;
	path.reserve(root.size() + 1 + RUNTIMES_FOLDER.size() + 4 + text.size() + 1 + extension.size());
	path += root;
	if (addSlash)
		path += QLatin1Char('/');
	path += RUNTIMES_FOLDER;
	path += QLatin1Char('/');
	path += text.leftRef(2);
	path += QLatin1Char('/');
	path += text;
	if (!extension.isEmpty())
	{
		path += QLatin1Char('.');
		path += extension;
	}
	return path;
}

bool isMeshFile(const QString &path)
{
	return path.endsWith(QLatin1String(".mesh"), Qt::CaseInsensitive);
}

bool isPlainRuntimeExtension(const QString &extension)
{
	// Letters, digits and '_' only: no separator, no dot and no line break can reach a runtime's path.
	if (extension.size() > 16)
		return false;
	for (const QChar c : extension)
	{
		const ushort u = c.unicode();
		if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'))
			return false;
	}
	return true;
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
	// The engine's text form ("%08x" per word), written directly: a scan makes one per runtime.
	static const char digits[] = "0123456789abcdef";
	QString text(40, Qt::Uninitialized);
	QChar *out = text.data();
	for (int word = 0; word < 5; ++word)
	{
		const quint32 value = guid.word(word);
		for (int shift = 28; shift >= 0; shift -= 4)
			*out++ = QLatin1Char(digits[(value >> shift) & 0xf]);
	}
	return text;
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
