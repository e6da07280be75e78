#include <zedaraveri/migration/Migration.h>

#include <zedaraveri/core/RegularFile.h>
#include <zedaraveri/migration/MigrationUtils.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include <QDir>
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
	if (path.isEmpty() || !QFileInfo::exists(path))
	{
		found = current;
		return true;
	}
	QFile file;
	if (!core::openRegularFile(file, path, nullptr))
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

Migration::~Migration()
{
	cleanup();
}

bool Migration::init(const Orvanta::String & /*engineVersion*/)
{
	cleanup();
	const QString folder = utils::getMigrationDir();
	if (folder.isEmpty())
	{
		Orvanta::Log::warning("Migration: no data folder to work in.\n");
		return false;
	}
	// Whatever an earlier run left there must not be taken for this run's files.
	utils::cleanMigrationDir();
	if (QFileInfo::exists(folder) || !QDir().mkpath(folder))
	{
		Orvanta::Log::warning("Migration: cannot make the working folder %s.\n", folder.toUtf8().constData());
		return false;
	}
	workingDir_ = Orvanta::String(folder.toUtf8().toStdString());
	return true;
}

bool Migration::migrate()
{
	return !workingDir_.empty();
}

void Migration::cleanup()
{
	if (workingDir_.empty())
		return;
	utils::cleanMigrationDir();
	workingDir_ = Orvanta::String();
}

} // namespace migration
