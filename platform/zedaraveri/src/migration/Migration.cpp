#include <zedaraveri/migration/Migration.h>

#include <zedaraveri/migration/MigrationUtils.h>

#include <Orvanta/FileSystem.h>

#include <QFile>
#include <QFileInfo>

namespace migration
{

namespace
{
// A version is one short line; anything longer is not read whole.
constexpr qint64 maxVersionBytes = 256;
} // namespace

bool Migration::hasMigrateScripts()
{
	return QFileInfo(utils::getScriptsDir()).isDir();
}

QString Migration::getCoreAssetsVersionPath()
{
	const Orvanta::String data = Orvanta::FileSystem::getDataPath();
	if (data.empty())
		return QString();
	return QString::fromUtf8(data.get()) + QStringLiteral("core/core.version");
}

bool Migration::checkCoreAssets(QString &found)
{
	const QString current = QString::fromUtf8(utils::getCurrentVersion().get());
	const QString path = getCoreAssetsVersionPath();
	QFile file(path);
	if (path.isEmpty() || !file.exists())
	{
		found = current;
		return true;
	}
	if (!file.open(QIODevice::ReadOnly))
	{
		found = QString();
		return false;
	}
	const QByteArray head = file.read(maxVersionBytes);
	found = QString::fromUtf8(head.left(head.indexOf('\n') < 0 ? head.size() : head.indexOf('\n'))).trimmed();
	return found == current;
}

bool Migration::checkCoreAssets(Orvanta::String &found)
{
	QString text;
	const bool matches = checkCoreAssets(text);
	const QByteArray utf8 = text.toUtf8();
	found = Orvanta::String(utf8.constData(), size_t(utf8.size()));
	return matches;
}

} // namespace migration
