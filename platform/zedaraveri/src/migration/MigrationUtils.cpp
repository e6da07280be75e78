#include <zedaraveri/migration/MigrationUtils.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace migration
{
namespace utils
{

namespace
{

struct State
{
	std::unique_ptr<SettingsInterface> settings;
	Orvanta::String currentVersion;
	Orvanta::String assetExtension;
	Orvanta::Vector<Orvanta::String> versionedFilesExtensions;
	Orvanta::Vector<Orvanta::String> supportedExtensions;
	Orvanta::Vector<Orvanta::String> ignoredDirs;
	QString scriptsDir;
};

State &state()
{
	static State s;
	return s;
}

QString asFolder(const QString &path)
{
	QString folder = QDir::cleanPath(path);
	if (!folder.endsWith(QLatin1Char('/')))
		folder += QLatin1Char('/');
	return folder;
}

} // namespace

bool initSettings(std::unique_ptr<SettingsInterface> settings)
{
	if (!settings)
	{
		Orvanta::Log::error("Migration settings: none were given.\n");
		return false;
	}
	if (state().settings)
	{
		Orvanta::Log::error("Migration settings are already set.\n");
		return false;
	}
	state().settings = std::move(settings);
	return true;
}

SettingsInterface *getSettings()
{
	return state().settings.get();
}

void shutdownSettings()
{
	state().settings.reset();
}

bool isEnabled()
{
	const SettingsInterface *settings = state().settings.get();
	return settings && settings->getBool("enabled", false);
}

void setCurrentVersion(const char *version)
{
	state().currentVersion = Orvanta::String(version);
}

Orvanta::String getCurrentVersion()
{
	return state().currentVersion;
}

void setAssetExtension(const char *extension)
{
	state().assetExtension = Orvanta::String(extension);
}

Orvanta::String getAssetExtension()
{
	return state().assetExtension;
}

void setVersionedFilesExtensions(const Orvanta::Vector<Orvanta::String> &extensions)
{
	state().versionedFilesExtensions = extensions;
}

Orvanta::Vector<Orvanta::String> getVersionedFilesExtensions()
{
	return state().versionedFilesExtensions;
}

void setSupportedExtensions(const Orvanta::Vector<Orvanta::String> &extensions)
{
	state().supportedExtensions = extensions;
}

Orvanta::Vector<Orvanta::String> getSupportedExtensions()
{
	return state().supportedExtensions;
}

void setIgnoredDirs(const Orvanta::Vector<Orvanta::String> &dirs)
{
	state().ignoredDirs = dirs;
}

Orvanta::Vector<Orvanta::String> getIgnoredDirs()
{
	return state().ignoredDirs;
}

QString getScriptsDir()
{
	if (!state().scriptsDir.isEmpty())
		return state().scriptsDir;
	return asFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../migration"));
}

void setScriptsDir(const QString &folder)
{
	state().scriptsDir = folder.isEmpty() ? QString() : asFolder(folder);
}

QString getMigrationDir()
{
	const Orvanta::String data = Orvanta::FileSystem::getDataPath();
	if (data.empty())
		return QString();
	return asFolder(QString::fromUtf8(data.get()) + QStringLiteral("/.editor2/migration_work"));
}

void cleanMigrationDir()
{
	const QString folder = getMigrationDir();
	if (folder.isEmpty())
		return;
	const QString path = QDir::cleanPath(folder);
	const QFileInfo info(path);
	// A link in its place is removed itself: deleting through it would empty its target.
	if (info.isSymLink())
	{
		if (!QFile::remove(path))
			Orvanta::Log::warning("Cannot remove the migration folder link %s.\n", path.toUtf8().constData());
		return;
	}
	if (info.isDir() && !QDir(path).removeRecursively())
		Orvanta::Log::warning("Cannot empty the migration folder %s.\n", path.toUtf8().constData());
}

} // namespace utils
} // namespace migration
