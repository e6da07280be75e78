#include "TempFolder.h"
#include "presenter/DependenciesPresenterSettings.h"
#include "presenter/SettingsStartup.h"

#include <Orvanta/FileSystem.h>

#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/migration/MigrationUtils.h>
#include <zedaraveri/migration/SettingsInterface.h>
#include <zedaraveri/EditorSection.h>
#include <zedaraveri/settings/SettingManager.h>
#include <zedaraveri/settings/SettingsParameters.h>
#include <zedaraveri/settings/Settings.h>
#include <zedaraveri/settings/UserSettings.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace OrvantaEditor;

namespace
{

std::vector<std::string> to_std(const Orvanta::Vector<Orvanta::String> &list)
{
	std::vector<std::string> result;
	for (const Orvanta::String &s : list)
		result.push_back(s.get());
	return result;
}

Orvanta::Vector<Orvanta::String> strings(std::initializer_list<const char *> items)
{
	Orvanta::Vector<Orvanta::String> list;
	for (const char *item : items)
		list.append(item);
	return list;
}

// A project with its settings store open, as after the start of the asset phase.
class SettingsStore : public ::testing::Test
{
protected:
	void SetUp() override
	{
		qputenv("XDG_CONFIG_HOME", folder.file(QStringLiteral("config")).toUtf8());
		qputenv("XDG_CACHE_HOME", folder.file(QStringLiteral("cache")).toUtf8());
		QDir().mkpath(folder.file(QStringLiteral("project/data/core")));
		QDir().mkpath(folder.file(QStringLiteral("scripts")));
		Orvanta::FileSystem::setDataPath(folder.file(QStringLiteral("project/data")).toUtf8().constData());
		migration::utils::setScriptsDir(folder.file(QStringLiteral("scripts")));
		settings = std::make_unique<EditorSettings>(folder.file(QStringLiteral("config/Orvanta/Editor.ini")));
		ASSERT_TRUE(init_settings(settings.get(), folder.file(QStringLiteral("project/")).toUtf8().constData()));
	}

	void TearDown() override
	{
		shutdown_migration();
		shutdown_settings();
		migration::utils::setScriptsDir(QString());
		Orvanta::FileSystem::setDataPath("");
	}

	TempFolder folder;
	std::unique_ptr<EditorSettings> settings;
};

TEST_F(SettingsStore, OpensTheProjectSettingsFile)
{
	EXPECT_EQ(std::string(settings_file_path("/p/meadow/").get()), "/p/meadow/.editor2/settings");
	EXPECT_TRUE(SettingManager::isInitialized());
	EXPECT_EQ(SettingManager::projectSettingsPath(), folder.file(QStringLiteral("project/.editor2/settings")));
}

TEST_F(SettingsStore, MigrationStartsWhenScriptsAndCoreAssetsAreCurrent)
{
	QString error;
	EXPECT_TRUE(init_migration("3.4.1", error)) << qPrintable(error);
	EXPECT_EQ(std::string(migration::utils::getCurrentVersion().get()), "3.4.1");
	EXPECT_EQ(to_std(migration::utils::getIgnoredDirs()), std::vector<std::string>{".runtimes/"});
	EXPECT_EQ(to_std(migration::utils::getVersionedFilesExtensions()), std::vector<std::string>{"meta"});
}

TEST_F(SettingsStore, MigrationFailuresNameTheirCause)
{
	struct Row
	{
		const char *name;
		std::function<void()> arrange;
		QString error;
	};
	const Row rows[] = {
		{"settings already held",
			[] { migration::utils::initSettings(make_migration_project_settings()); },
			QStringLiteral("Can't init migration settings.")},
		{"no scripts", [this] { migration::utils::setScriptsDir(folder.file(QStringLiteral("no_scripts"))); },
			QStringLiteral("Can't find migration scripts.")},
		{"old core assets",
			[this] { folder.write(QStringLiteral("project/data/core/core.version"), "3.3.0\n"); },
			QStringLiteral("Bad asset version in core assets.\nGot: 3.3.0, Expected 3.4.1\n")},
	};
	for (const Row &row : rows)
	{
		row.arrange();
		QString error;
		EXPECT_FALSE(init_migration("3.4.1", error)) << row.name;
		EXPECT_EQ(error, row.error) << row.name;
		shutdown_migration();
		migration::utils::setScriptsDir(folder.file(QStringLiteral("scripts")));
		QFile::remove(folder.file(QStringLiteral("project/data/core/core.version")));
	}
}

TEST_F(SettingsStore, MigrationValuesLiveUnderTheirUserSettingsPrefix)
{
	auto migration_settings = make_migration_project_settings();
	migration_settings->setBool("asked", true);
	migration_settings->setString("last", "3.4.0");
	EXPECT_TRUE(SettingManager::userSettings()->getBool("OrvantaEditor/Migration/asked", false));
	EXPECT_EQ(std::string(SettingManager::userSettings()->getString("OrvantaEditor/Migration/last", "").get()),
		"3.4.0");
	EXPECT_TRUE(migration_settings->getBool("asked", false));
	EXPECT_EQ(std::string(migration_settings->getString("never", "fallback").get()), "fallback");
}

TEST(SupportedMigrationExtensions, TypesInOrderThenConfigsThenEngineFiles)
{
	std::vector<std::string> expected;
	for (int type : {1, 2, 3, 4, 5, 8, 9, 10, 13, 14, 15, 16, 17, 18, 20, 24, 26, 27})
		for (const QString &e : as::getRegisteredExtensions(as::AssetType(type)))
			expected.push_back(e.toStdString());
	for (const QString &e : as::getAllowedExtensionsForConfigsDirectory())
		expected.push_back(e.toStdString());
	expected.insert(expected.end(), {"texture", "proj", "sync"});
	EXPECT_EQ(to_std(supported_migration_extensions()), expected);
	EXPECT_GT(expected.size(), 3u);
}

TEST_F(SettingsStore, UserTextFileExtensionsAreCleanedAndStored)
{
	apps_utils::DependenciesPresenterSettings extensions;
	auto parameters = SettingManager::projectSettings("OrvantaEditor.Generic");
	struct Row
	{
		Orvanta::Vector<Orvanta::String> given;
		const char *stored; // nullptr: the key is gone
		std::vector<std::string> read;
	};
	const Row rows[] = {
		{strings({" TXT ", "md/", ""}), "txt/md/", {"txt", "md"}},
		{strings({}), nullptr, {}},
		{strings({"/"}), nullptr, {}},
		{strings({"a:b", "con", "Log"}), "log/", {"log"}},
	};
	for (const Row &row : rows)
	{
		extensions.setUserTextFileExtensions(row.given);
		if (row.stored)
			EXPECT_EQ(std::string(parameters->getString("user_text_file_extensions").get()), row.stored);
		else
			EXPECT_FALSE(parameters->contains("user_text_file_extensions"));
		EXPECT_EQ(to_std(extensions.getUserTextFileExtensions()), row.read);
	}
	// A hand-edited value gets the same cleaning and never yields an empty extension.
	parameters->setString("user_text_file_extensions", "TXT//md/ /");
	EXPECT_EQ(to_std(extensions.getUserTextFileExtensions()), (std::vector<std::string>{"txt", "md"}));
}

TEST_F(SettingsStore, UserCacheFolderIsEmptiedAtStart)
{
	const QString cache = settings->editor()->getUserCacheDir();
	ASSERT_FALSE(cache.isEmpty());
	QDir().mkpath(cache + QStringLiteral("deep/inside"));
	QFile f(cache + QStringLiteral("deep/inside/scratch.bin"));
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.close();

	EXPECT_TRUE(remove_user_cache_dir(settings.get()));
	EXPECT_FALSE(QDir(cache).exists());
	EXPECT_FALSE(remove_user_cache_dir(settings.get())); // already gone: nothing to do, no harm
}

} // namespace
