#include <zedaraveri/fs/Paths.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>

#include <QDir>
#include <QFileInfo>

namespace fs
{

namespace
{

QString text(const Orvanta::String &string)
{
	return QString::fromUtf8(string.get());
}

QString withSlash(const QString &dir)
{
	return dir.isEmpty() || dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

} // namespace

QString getDataPath()
{
	const QString engine = text(Orvanta::Engine::getDataPath());
	// The file system knows the data folder before the engine runs (and in tools without it).
	return withSlash(engine.isEmpty() ? text(Orvanta::FileSystem::getDataPath()) : engine);
}

QString getProjectPath()
{
	const QString engine = text(Orvanta::Engine::getProjectPath());
	if (!engine.isEmpty())
		return withSlash(engine);
	const QString data = getDataPath();
	if (data.isEmpty())
		return {};
	QDir project(data);
	return project.cdUp() ? withSlash(project.absolutePath()) : QString();
}

namespace
{

// path relative to base (a folder ending with '/'); "" for base itself, path unchanged outside it.
QString relativeTo(const QString &base, const QString &path)
{
	if (base.isEmpty() || QDir::isRelativePath(path))
		return path;
	const bool folder = path.endsWith(QLatin1Char('/'));
	const QString clean = QDir::cleanPath(path) + (folder ? QStringLiteral("/") : QString());
	if (withSlash(clean) == base)
		return {};
	return clean.startsWith(base) ? clean.mid(base.size()) : path;
}

} // namespace

QString relDataPath(const QString &path)
{
	return relativeTo(getDataPath(), path);
}

QString relProjectPath(const QString &path)
{
	return relativeTo(getProjectPath(), path);
}

QString absDataPath(const QString &relative)
{
	const QString data = getDataPath();
	return data.isEmpty() ? QString() : core::appendPath(data, relative);
}

QString realPath(const QString &path)
{
	if (path.isEmpty())
		return {};
	const QByteArray utf8 = path.toUtf8();
	if (Orvanta::FileSystem::isGUIDPath(utf8.constData()))
		return realPath(core::toGUID(path));
	if (!QDir::isRelativePath(path))
		return QDir::cleanPath(path) + (path.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString());
	const QString mounted = text(Orvanta::FileSystem::getAbsolutePath(utf8.constData()));
	if (!mounted.isEmpty() && !QDir::isRelativePath(mounted))
		return mounted;
	const QString data = getDataPath();
	return data.isEmpty() ? path : data + path;
}

QString realPath(const Orvanta::OGUID &guid)
{
	if (guid.isEmpty())
		return {};
	const QString known = text(Orvanta::FileSystem::getAbsolutePath(guid));
	if (!known.isEmpty())
		return known;
	if (const as::AssetManager *assets = depr::g.assetManager)
	{
		const as::Runtime runtime = assets->runtime(guid);
		if (!runtime.isNull())
			return runtime.path();
	}
	return {};
}

bool isWritable(const QString &path)
{
	QString current = realPath(path);
	if (current.isEmpty())
		return false;
	// A path that does not exist yet is writable when its nearest existing folder is.
	bool missing = false;
	while (!QFileInfo::exists(current))
	{
		const QString parent = QFileInfo(QDir::cleanPath(current)).path();
		if (parent == current || parent.isEmpty())
			return false;
		current = parent;
		missing = true;
	}
	const QFileInfo existing(current);
	if (!existing.isWritable() || (missing && !existing.isDir()))
		return false;
	// A read-only mount stays read-only to the editor even where the system would let it write.
	const Orvanta::Ptr<Orvanta::FileSystemMount> mount = Orvanta::FileSystem::getMount(current.toUtf8().constData());
	return !mount || mount->getAccess() == Orvanta::FileSystemMount::ACCESS_READWRITE;
}

QString virtualPathAsAbsolute(const QString &virtualPath)
{
	if (Orvanta::FileSystem::getDataPath().get()[0] == '\0')
		return {};
	const QString absolute = text(Orvanta::FileSystem::getAbsolutePath(virtualPath.toUtf8().constData()));
	return QDir::isRelativePath(absolute) ? QString() : absolute;
}

QString toSourcePath(const Orvanta::OGUID &guid)
{
	const as::AssetManager *assets = depr::g.assetManager;
	if (guid.isEmpty() || !assets)
		return {};
	if (assets->hasAsset(guid))
		return assets->filePath(guid);
	const Orvanta::OGUID owner = assets->assetGUIDByRuntimeGUID(guid);
	return owner.isEmpty() ? QString() : assets->filePath(owner);
}

QString toSourcePath(const QString &path)
{
	return path;
}

void openByGraphicalShell(const QString &path)
{
	const QString real = realPath(path);
	if (!real.isEmpty())
		Dialogs::openInViewer(real);
}

} // namespace fs
