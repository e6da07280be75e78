#include "SettingsStartup.h"

#include "CacheFolderGuard.h"

#include <Orvanta/BootConfig.h>
#include <Orvanta/Dir.h>
#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/migration/Migration.h>
#include <zedaraveri/migration/MigrationUtils.h>
#include <zedaraveri/settings/SettingManager.h>
#include <zedaraveri/settings/Settings.h>
#include <zedaraveri/settings/UserSettings.h>
#include <zedaraveri/settings/UserSettingsGroup.h>

#include <QCoreApplication>

namespace OrvantaEditor
{

namespace
{

Orvanta::String utf8(const QString &text)
{
	return Orvanta::String(text.toUtf8().toStdString());
}

class MigrationProjectSettings : public migration::utils::SettingsInterface
{
public:
	void setBool(const char *key, bool value) override
	{
		UserSettingsGroup group(prefix);
		group.settings()->setBool(group.key(key).get(), value);
	}

	bool getBool(const char *key, bool def) const override
	{
		UserSettingsGroup group(prefix);
		return group.settings()->getBool(group.key(key).get(), def);
	}

	void setString(const char *key, const char *value) override
	{
		UserSettingsGroup group(prefix);
		group.settings()->setString(group.key(key).get(), value);
	}

	Orvanta::String getString(const char *key, const char *def) const override
	{
		UserSettingsGroup group(prefix);
		return group.settings()->getString(group.key(key).get(), def);
	}

private:
	static constexpr const char *prefix = "OrvantaEditor/Migration/";
};

} // namespace

Orvanta::String settings_file_path(const Orvanta::String &project_folder)
{
	return Orvanta::String::joinPaths(project_folder, ".editor2/settings");
}

bool init_settings(EditorSettings *editor_settings, const Orvanta::String &project_folder)
{
	return settings::initialize(editor_settings->config(), settings_file_path(project_folder).get());
}

bool remove_user_cache_dir(EditorSettings *editor_settings)
{
	if (!editor_settings)
		return false;
	const QString folder =
		QString::fromUtf8(Orvanta::String::normalizeDirPath(utf8(editor_settings->editor()->getUserCacheDir())).get());
	// The cache folder is user-configurable and deleted recursively: never let it reach user data.
	const QStringList protected_folders = {QString::fromUtf8(Orvanta::Engine::getProjectPath().get()),
		QString::fromUtf8(Orvanta::Engine::getDataPath().get()), QCoreApplication::applicationDirPath()};
	const QString refusal =
		cache_folder_refusal_on_disk(folder, EditorSection::getDefaultCacheDirectory(), protected_folders);
	if (!refusal.isEmpty())
	{
		Orvanta::Log::warning("OrvantaEditor: the user cache folder is not removed: %s\n", qPrintable(refusal));
		return false;
	}
	return Orvanta::Dir::rmdir(folder.toUtf8().constData(), true);
}

void registered_asset_extensions(Orvanta::Vector<Orvanta::String> &extensions, int asset_type)
{
	for (const QString &extension : as::getRegisteredExtensions(as::AssetType(asset_type)))
		extensions.append(utf8(extension));
}

Orvanta::Vector<Orvanta::String> supported_migration_extensions()
{
	Orvanta::Vector<Orvanta::String> extensions;
	for (int type : {1, 2, 3, 4, 5, 8, 9, 10, 13, 14, 15, 16, 17, 18, 20, 24, 26, 27})
		registered_asset_extensions(extensions, type);
	for (const QString &extension : as::getAllowedExtensionsForConfigsDirectory())
		extensions.append(utf8(extension));
	for (const char *extension : {"texture", "proj", "sync"})
		extensions.append(extension);
	return extensions;
}

std::unique_ptr<migration::utils::SettingsInterface> make_migration_project_settings()
{
	return std::make_unique<MigrationProjectSettings>();
}

bool init_migration(const char *version, QString &error)
{
	if (!migration::utils::initSettings(make_migration_project_settings()))
	{
		error = QStringLiteral("Can't init migration settings.");
		return false;
	}
	migration::utils::setCurrentVersion(version);
	// The library takes the sidecar extension without its dot.
	QString meta = as::META_EXTENSION;
	if (meta.startsWith(QLatin1Char('.')))
		meta.remove(0, 1);
	migration::utils::setAssetExtension(meta.toUtf8().constData());
	migration::utils::setVersionedFilesExtensions({utf8(meta)});
	migration::utils::setSupportedExtensions(supported_migration_extensions());
	migration::utils::setIgnoredDirs({".runtimes/"});
	// Checked before the migration folder is emptied: a start that stops leaves the project as it was.
	Orvanta::String found;
	if (!migration::Migration::hasMigrateScripts())
		error = QStringLiteral("Can't find migration scripts.");
	else if (!migration::Migration::checkCoreAssets(found))
		error = QString::asprintf("Bad asset version in core assets.\nGot: %s, Expected %s\n", found.get(), version);
	if (!error.isEmpty())
	{
		// Nothing stays set up: shutdown finds no migration to end.
		migration::utils::shutdownSettings();
		return false;
	}
	migration::utils::cleanMigrationDir();
	return true;
}

void create_default_boot_config()
{
	if (Orvanta::FileSystem::isFileExist("configs/default.boot"))
		return;
	// Writes the engine's defaults once, then goes back to the editor's own configuration.
	const Orvanta::String current = Orvanta::BootConfig::getPath();
	Orvanta::BootConfig::save();
	Orvanta::BootConfig::setPath("configs/default.boot");
	Orvanta::BootConfig::reset();
	Orvanta::BootConfig::save();
	Orvanta::BootConfig::setPath(current.get());
	Orvanta::BootConfig::load();
}

void shutdown_settings()
{
	settings::shutdown();
}

void shutdown_migration()
{
	migration::utils::cleanMigrationDir();
	migration::utils::shutdownSettings();
}

} // namespace OrvantaEditor
