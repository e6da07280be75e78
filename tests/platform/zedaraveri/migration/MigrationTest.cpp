#include <zedaraveri/migration/Migration.h>
#include <zedaraveri/migration/MigrationUtils.h>

#include <Orvanta/FileSystem.h>

#include "LogLines.h"
#include "TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace utils = migration::utils;

namespace
{

class RecordingSettings : public utils::SettingsInterface
{
public:
	void setBool(const char *key, bool value) override { bools[key] = value; }
	bool getBool(const char *key, bool def) const override { return bools.count(key) ? bools.at(key) : def; }
	void setString(const char *key, const char *value) override { strings[key] = value; }
	Orvanta::String getString(const char *key, const char *def) const override
	{
		return strings.count(key) ? Orvanta::String(strings.at(key).c_str()) : Orvanta::String(def);
	}

	std::map<std::string, bool> bools;
	std::map<std::string, std::string> strings;
};

// The migration keeps process-wide state: every test starts and ends without settings, data
// folder or scripts folder.
class MigrationTest : public ::testing::Test
{
protected:
	void SetUp() override { reset(); }
	void TearDown() override { reset(); }
	static void reset()
	{
		utils::shutdownSettings();
		utils::setScriptsDir(QString());
		utils::setCurrentVersion("");
		Orvanta::FileSystem::setDataPath("");
	}

	TempFolder folder_;
};

TEST_F(MigrationTest, SettingsAreTakenOnceAndGivenBackAtShutdown)
{
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	EXPECT_FALSE(utils::initSettings(nullptr));
	EXPECT_EQ(utils::getSettings(), nullptr);

	auto first = std::make_unique<RecordingSettings>();
	RecordingSettings *held = first.get();
	ASSERT_TRUE(utils::initSettings(std::move(first)));
	EXPECT_EQ(utils::getSettings(), held);
	EXPECT_FALSE(utils::initSettings(std::make_unique<RecordingSettings>()));
	EXPECT_EQ(utils::getSettings(), held);
	EXPECT_EQ(errors.lines(), QStringList({"Migration settings: none were given.\n",
		"Migration settings are already set.\n"}));

	utils::getSettings()->setBool("done", true);
	EXPECT_TRUE(held->bools.at("done"));

	utils::shutdownSettings();
	EXPECT_EQ(utils::getSettings(), nullptr);
	EXPECT_TRUE(utils::initSettings(std::make_unique<RecordingSettings>()));
}

TEST_F(MigrationTest, ConfigurationIsRecordedAsGiven)
{
	const Orvanta::Vector<Orvanta::String> versioned{"meta"};
	const Orvanta::Vector<Orvanta::String> supported{"png", "mesh", "world", "texture", "proj", "sync"};
	const Orvanta::Vector<Orvanta::String> ignored{".runtimes/"};
	utils::setCurrentVersion("3.4.1");
	utils::setAssetExtension("meta");
	utils::setVersionedFilesExtensions(versioned);
	utils::setSupportedExtensions(supported);
	utils::setIgnoredDirs(ignored);
	EXPECT_EQ(utils::getCurrentVersion().str(), "3.4.1");
	EXPECT_EQ(utils::getAssetExtension().str(), "meta");
	EXPECT_EQ(utils::getVersionedFilesExtensions(), versioned);
	EXPECT_EQ(utils::getSupportedExtensions(), supported);
	EXPECT_EQ(utils::getIgnoredDirs(), ignored);
}

TEST_F(MigrationTest, ScriptsArePresentWhenTheirFolderIs)
{
	EXPECT_EQ(utils::getScriptsDir(), QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../migration") + "/");
	folder_.write("file-not-folder", "x");
	folder_.write("migration/3.4.1.script", "x");
	QDir().mkpath(folder_.file("empty"));
	const std::pair<QString, bool> cases[] = {
		{folder_.file("migration"), true},
		{folder_.file("empty"), true},
		{folder_.file("missing"), false},
		{folder_.file("file-not-folder"), false},
	};
	for (const auto &c : cases)
	{
		utils::setScriptsDir(c.first);
		EXPECT_EQ(migration::Migration::hasMigrateScripts(), c.second) << c.first.toStdString();
	}
}

struct VersionCase
{
	const char *name;
	QByteArray file; // null: no version file
	bool matches;
	QString found;
};

TEST_F(MigrationTest, CoreAssetsVersionIsComparedWithTheCurrentOne)
{
	const QByteArray longLine(1000, '9');
	const VersionCase cases[] = {
		{"no version file", QByteArray(), true, "3.4.1"},
		{"same version", "3.4.1\n", true, "3.4.1"},
		{"same version, blanks and CR", "  3.4.1 \r\n", true, "3.4.1"},
		{"older version, more lines", "3.3.0\nbuilt by someone\n", false, "3.3.0"},
		{"empty file", "", false, ""},
		{"one long line", longLine, false, QString(256, '9')},
	};
	utils::setCurrentVersion("3.4.1");
	QDir().mkpath(folder_.file("data/core"));
	Orvanta::FileSystem::setDataPath(folder_.file("data").toUtf8().constData());
	EXPECT_EQ(migration::Migration::getCoreAssetsVersionPath(), folder_.file("data/core/core.version"));
	for (const VersionCase &c : cases)
	{
		QFile::remove(folder_.file("data/core/core.version"));
		if (!c.file.isNull())
			folder_.write("data/core/core.version", c.file);
		Orvanta::String found("stale");
		EXPECT_EQ(migration::Migration::checkCoreAssets(found), c.matches) << c.name;
		EXPECT_EQ(QString::fromUtf8(found.get()), c.found) << c.name;
	}
}

TEST_F(MigrationTest, WithoutADataFolderTheCoreAssetsAreTheEditorsOwn)
{
	utils::setCurrentVersion("3.4.1");
	QString found;
	EXPECT_TRUE(migration::Migration::checkCoreAssets(found));
	EXPECT_EQ(found, "3.4.1");
	EXPECT_EQ(utils::getMigrationDir(), "");
	utils::cleanMigrationDir();
}

TEST_F(MigrationTest, CleaningRemovesTheScratchFolderButNothingItLinksTo)
{
	folder_.write("outside/keep.txt", "user data");
	folder_.write("data/.editor2/migration_work/a.tmp", "x");
	folder_.write("data/.editor2/migration_work/deep/b.tmp", "x");
	folder_.write("data/.editor2/settings", "[G]\nk=1\n");
	ASSERT_TRUE(QFile::link(folder_.file("outside"), folder_.file("data/.editor2/migration_work/link")));
	Orvanta::FileSystem::setDataPath(folder_.file("data").toUtf8().constData());
	EXPECT_EQ(utils::getMigrationDir(), folder_.file("data/.editor2/migration_work/"));

	utils::cleanMigrationDir();
	EXPECT_FALSE(folder_.exists("data/.editor2/migration_work"));
	EXPECT_TRUE(folder_.exists("data/.editor2/settings"));
	EXPECT_EQ(folder_.read("outside/keep.txt"), "user data");
	utils::cleanMigrationDir(); // nothing left to clean

	// The scratch folder itself a link: the link goes, its target stays whole.
	ASSERT_TRUE(QFile::link(folder_.file("outside"), folder_.file("data/.editor2/migration_work")));
	utils::cleanMigrationDir();
	EXPECT_FALSE(QFileInfo(folder_.file("data/.editor2/migration_work")).isSymLink());
	EXPECT_EQ(folder_.read("outside/keep.txt"), "user data");
}

TEST_F(MigrationTest, EnabledOnlyWhenTheSettingsTurnItOn)
{
	EXPECT_FALSE(utils::isEnabled());
	auto settings = std::make_unique<RecordingSettings>();
	RecordingSettings *held = settings.get();
	ASSERT_TRUE(utils::initSettings(std::move(settings)));
	EXPECT_FALSE(utils::isEnabled());
	held->bools["enabled"] = true;
	EXPECT_TRUE(utils::isEnabled());
	held->bools["enabled"] = false;
	EXPECT_FALSE(utils::isEnabled());
	held->bools["enabled"] = true;
	utils::shutdownSettings();
	EXPECT_FALSE(utils::isEnabled());
}

TEST_F(MigrationTest, RunWorksInAFreshFolderAndLeavesNothingBehind)
{
	folder_.write("data/.editor2/migration_work/stale/left.tmp", "from an earlier run");
	folder_.write("data/.editor2/settings", "[G]\nk=1\n");
	Orvanta::FileSystem::setDataPath(folder_.file("data").toUtf8().constData());
	const QString work = folder_.file("data/.editor2/migration_work/");
	{
		migration::Migration run;
		EXPECT_FALSE(run.migrate()); // not started
		ASSERT_TRUE(run.init(""));
		EXPECT_EQ(QString::fromUtf8(run.getWorkingDir().get()), work);
		EXPECT_TRUE(QDir(work).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
		folder_.write("data/.editor2/migration_work/data/a.mat", "{}");
		EXPECT_TRUE(run.migrate());
		EXPECT_EQ(folder_.read("data/.editor2/migration_work/data/a.mat"), "{}");
		run.cleanup();
		EXPECT_FALSE(folder_.exists("data/.editor2/migration_work"));
		EXPECT_TRUE(run.getWorkingDir().empty());
		run.cleanup(); // nothing left

		// A run dropped without cleanup still takes its folder along.
		ASSERT_TRUE(run.init(""));
		folder_.write("data/.editor2/migration_work/b.mat", "{}");
	}
	EXPECT_FALSE(folder_.exists("data/.editor2/migration_work"));
	EXPECT_EQ(folder_.read("data/.editor2/settings"), "[G]\nk=1\n");
}

TEST_F(MigrationTest, InitFailsWithAMessageWhereNoFolderCanBeMade)
{
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	migration::Migration run;
	EXPECT_FALSE(run.init("")); // no data folder
	EXPECT_EQ(warnings.countStartingWith("Migration: no data folder"), 1);

	// ".editor2" is a file, so nothing can be made below it.
	folder_.write("data/.editor2", "not a folder");
	Orvanta::FileSystem::setDataPath(folder_.file("data").toUtf8().constData());
	EXPECT_FALSE(run.init(""));
	EXPECT_EQ(warnings.countStartingWith("Migration: cannot make the working folder"), 1);
	EXPECT_TRUE(run.getWorkingDir().empty());
	EXPECT_FALSE(run.migrate());
	EXPECT_EQ(folder_.read("data/.editor2"), "not a folder");
}

} // namespace
