#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/settings/SettingManager.h>
#include <zedaraveri/settings/Settings.h>
#include <zedaraveri/settings/SettingsParameters.h>
#include <zedaraveri/settings/UserSettings.h>

#include "FileSizeLimit.h"
#include "LogLines.h"
#include "TempFolder.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

using OrvantaEditor::SettingManager;

namespace
{

const Orvanta::OGUID guid(0x01234567, 0x89abcdef, 0x02468ace, 0x13579bdf, 0xfedcba98);
const char *const group = "OrvantaEditor.Generic";

// Every test leaves the process-wide store closed, whatever it did.
class SettingManagerTest : public ::testing::Test
{
protected:
	void TearDown() override { settings::shutdown(); }

	TempFolder folder_;
	// An editor settings file in the temporary folder, so the user settings land beside it.
	ConfigFile editorConfig_{folder_.file("config/Editor.ini")};
	QString projectFile_ = folder_.file("project/data/.editor2/settings");
};

TEST_F(SettingManagerTest, ClosedStoreGivesDefaultsAndRefusesWrites)
{
	ASSERT_FALSE(SettingManager::isInitialized());
	EXPECT_EQ(SettingManager::projectSettingsPath(), "");
	const auto params = SettingManager::projectSettings(group);
	ASSERT_NE(params, nullptr);
	OrvantaEditor::UserSettings *user = SettingManager::userSettings();
	ASSERT_NE(user, nullptr);

	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	params->setInt("thumbnail_size", 64);
	user->setBool("OrvantaEditor/Migration/done", true);
	EXPECT_EQ(params->getInt("thumbnail_size", 240), 240);
	EXPECT_TRUE(user->getBool("OrvantaEditor/Migration/done", true));
	EXPECT_FALSE(user->getBool("OrvantaEditor/Migration/done", false));
	EXPECT_EQ(user->getString("k", "d").str(), "d");
	EXPECT_EQ(params->getString("k", nullptr).str(), "");
	EXPECT_EQ(errors.lines(), QStringList({
		"The project settings are not open: \"OrvantaEditor.Generic/thumbnail_size\" is not stored.\n",
		"The user settings are not open: \"OrvantaEditor/Migration/done\" is not stored.\n"}));
}

TEST_F(SettingManagerTest, ValuesRoundTripThroughBothFiles)
{
	ASSERT_TRUE(settings::initialize(&editorConfig_, projectFile_));
	EXPECT_TRUE(SettingManager::isInitialized());
	EXPECT_EQ(SettingManager::projectSettingsPath(), projectFile_);
	EXPECT_EQ(SettingManager::userSettingsPath(), folder_.file("config/User.ini"));
	{
		const auto params = SettingManager::projectSettings(group);
		params->setInt("thumbnail_size", 128);
		params->setFloat("scale", 0.1f);
		params->setBool("flag", true);
		params->setGUID("world", guid);
		params->setString("user_text_file_extensions", "txt/md/");
		params->setString("greeting", "Gr\xc3\xbc\xc3\x9f" "e, world");
		params->setString("gone", "x");
		params->remove("gone");
		OrvantaEditor::UserSettings *user = SettingManager::userSettings();
		user->setInt("OrvantaEditor/VideoGrabber/fps", 30);
		user->setFloat("OrvantaEditor/VideoGrabber/scale", -2.5f);
		user->setBool("OrvantaEditor/Migration/done", true);
		user->setGUID("OrvantaEditor/Last/guid", guid);
		user->setString("OrvantaEditor/VideoGrabber/folder", "/tmp/a b");
	}
	ASSERT_TRUE(settings::shutdown());
	EXPECT_FALSE(SettingManager::isInitialized());
	EXPECT_TRUE(folder_.read("project/data/.editor2/settings").contains("[OrvantaEditor.Generic]"));
	EXPECT_TRUE(folder_.exists("config/User.ini"));

	ASSERT_TRUE(settings::initialize(&editorConfig_, projectFile_));
	const auto params = SettingManager::projectSettings(group);
	EXPECT_EQ(params->getInt("thumbnail_size", 240), 128);
	EXPECT_EQ(params->getFloat("scale", 0.0f), 0.1f);
	EXPECT_TRUE(params->getBool("flag", false));
	EXPECT_EQ(params->getGUID("world", Orvanta::OGUID()), guid);
	EXPECT_EQ(params->getString("user_text_file_extensions").str(), "txt/md/");
	EXPECT_EQ(params->getString("greeting").str(), "Gr\xc3\xbc\xc3\x9f" "e, world");
	EXPECT_FALSE(params->contains("gone"));
	EXPECT_EQ(SettingManager::projectSettings("Other")->getInt("thumbnail_size", 7), 7);
	OrvantaEditor::UserSettings *user = SettingManager::userSettings();
	EXPECT_EQ(user->getInt("OrvantaEditor/VideoGrabber/fps", 0), 30);
	EXPECT_EQ(user->getFloat("OrvantaEditor/VideoGrabber/scale", 0.0f), -2.5f);
	EXPECT_TRUE(user->getBool("OrvantaEditor/Migration/done", false));
	EXPECT_EQ(user->getGUID("OrvantaEditor/Last/guid", Orvanta::OGUID()), guid);
	EXPECT_EQ(user->getString("OrvantaEditor/VideoGrabber/folder", "").str(), "/tmp/a b");
}

TEST_F(SettingManagerTest, BadOpeningIsRefusedAndChangesNothing)
{
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	EXPECT_FALSE(settings::initialize(&editorConfig_, QString()));
	EXPECT_FALSE(settings::initialize(&editorConfig_, static_cast<const char *>(nullptr)));
	EXPECT_FALSE(SettingManager::isInitialized());
	EXPECT_EQ(errors.countStartingWith("The settings cannot open: no project settings file was given."), 2);

	ASSERT_TRUE(settings::initialize(&editorConfig_, projectFile_));
	SettingManager::projectSettings(group)->setInt("thumbnail_size", 99);
	EXPECT_FALSE(settings::initialize(&editorConfig_, folder_.file("other/settings")));
	EXPECT_EQ(errors.countStartingWith("The settings are already open"), 1);
	EXPECT_EQ(SettingManager::projectSettingsPath(), projectFile_);
	EXPECT_EQ(SettingManager::projectSettings(group)->getInt("thumbnail_size", 240), 99);
}

TEST_F(SettingManagerTest, GroupKeptPastShutdownIsDetachedNotDangling)
{
	ASSERT_TRUE(settings::initialize(&editorConfig_, projectFile_));
	const auto params = SettingManager::projectSettings(group);
	params->setInt("thumbnail_size", 64);
	EXPECT_TRUE(params->isAttached());
	ASSERT_TRUE(settings::shutdown());

	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	EXPECT_FALSE(params->isAttached());
	EXPECT_EQ(params->getInt("thumbnail_size", 240), 240);
	params->setInt("thumbnail_size", 32);
	params->remove("thumbnail_size");
	EXPECT_EQ(errors.lines().size(), 2);
	EXPECT_TRUE(folder_.read("project/data/.editor2/settings").contains("thumbnail_size=64"));
}

struct JunkCase
{
	const char *name;
	std::function<bool(const OrvantaEditor::SettingsParameters &)> readsDefault;
};

TEST_F(SettingManagerTest, JunkValuesReadAsDefaults)
{
	folder_.write("project/data/.editor2/settings",
		"[OrvantaEditor.Generic]\n"
		"int_text=abc\nint_huge=99999999999\nint_fraction=2.5\n"
		"float_text=fast\nfloat_nan=nan\nfloat_huge=1e300\n"
		"bool_text=maybe\nguid_short=0123\nguid_hex=zz234567890123456789012345678901234567890\n"
		"list=a, b\n");
	ASSERT_TRUE(settings::initialize(&editorConfig_, projectFile_));
	const auto params = SettingManager::projectSettings(group);
	const JunkCase cases[] = {
		{"int as text", [](auto &p) { return p.getInt("int_text", 240) == 240; }},
		{"int too large", [](auto &p) { return p.getInt("int_huge", 240) == 240; }},
		{"int with a fraction", [](auto &p) { return p.getInt("int_fraction", 240) == 240; }},
		{"float as text", [](auto &p) { return p.getFloat("float_text", 1.5f) == 1.5f; }},
		{"float not a number", [](auto &p) { return p.getFloat("float_nan", 1.5f) == 1.5f; }},
		{"float out of range", [](auto &p) { return p.getFloat("float_huge", 1.5f) == 1.5f; }},
		{"bool as a word", [](auto &p) { return p.getBool("bool_text", true) && !p.getBool("bool_text", false); }},
		{"guid too short", [](auto &p) { return p.getGUID("guid_short", guid) == guid; }},
		{"guid not hexadecimal", [](auto &p) { return p.getGUID("guid_hex", guid) == guid; }},
		{"string stored as a list", [](auto &p) { return p.getString("list", "d").str() == "d"; }},
		{"guid stored as an int", [](auto &p) { return p.getGUID("int_huge", guid) == guid; }},
	};
	for (const JunkCase &c : cases)
		EXPECT_TRUE(c.readsDefault(*params)) << c.name;
}

TEST_F(SettingManagerTest, GuidReadsFromItsTextOrItsGuidPath)
{
	folder_.write("project/data/.editor2/settings",
		"[OrvantaEditor.Generic]\n"
		"guid_text=0123456789abcdef02468ace13579bdffedcba98\n"
		"guid_path=guid://0123456789ABCDEF02468ACE13579BDFFEDCBA98\n"
		"guid_empty=0000000000000000000000000000000000000000\n");
	ASSERT_TRUE(settings::initialize(&editorConfig_, projectFile_));
	const auto params = SettingManager::projectSettings(group);
	EXPECT_EQ(params->getGUID("guid_text", Orvanta::OGUID()), guid);
	EXPECT_EQ(params->getGUID("guid_path", Orvanta::OGUID()), guid);
	// The empty GUID is no value: the default stands.
	EXPECT_EQ(params->getGUID("guid_empty", guid), guid);
}

TEST_F(SettingManagerTest, UntouchedStoreWritesNoFile)
{
	ASSERT_TRUE(settings::initialize(&editorConfig_, projectFile_));
	EXPECT_EQ(SettingManager::projectSettings(group)->getInt("thumbnail_size", 240), 240);
	ASSERT_TRUE(settings::shutdown());
	EXPECT_FALSE(folder_.exists("project/data/.editor2/settings"));
	EXPECT_FALSE(folder_.exists("config/User.ini"));
}

TEST_F(SettingManagerTest, FailedSaveIsReportedAndKeepsTheOldFile)
{
	const QByteArray old = "[OrvantaEditor.Generic]\nthumbnail_size=64\n";
	folder_.write("project/data/.editor2/settings", old);
	ASSERT_TRUE(settings::initialize(&editorConfig_, projectFile_));
	SettingManager::projectSettings(group)->setString("big", QByteArray(4096, 'x').constData());
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	{
		FileSizeLimit diskFull(512);
		EXPECT_FALSE(settings::shutdown());
	}
	EXPECT_EQ(errors.lines(), QStringList({QString("Cannot write file %1. Disk full?\n").arg(projectFile_)}));
	EXPECT_EQ(folder_.read("project/data/.editor2/settings"), old);
	EXPECT_FALSE(SettingManager::isInitialized());
}

// A project can bring a damaged settings file with it; this one, as found, made Qt build a polygon of
// three billion points at every start.
TEST_F(SettingManagerTest, DamagedProjectFileGivesDefaultsAndIsKeptAside)
{
	const QByteArray damaged("[G]\nlayout=@Variant(\\0\\0\\0\\\xb7\xb7\xb7x2)\n");
	ASSERT_EQ(damaged.size(), 34);
	folder_.write("project/data/.editor2/settings", damaged);
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	ASSERT_TRUE(settings::initialize(&editorConfig_, projectFile_));
	EXPECT_EQ(warnings.lines(),
		QStringList{QString("File %1 is damaged and was not read (line 2: a value of type 86, which the settings "
							"never hold); it is kept as %1.bak when the settings are saved.\n")
						.arg(projectFile_)});
	EXPECT_EQ(SettingManager::projectSettings("G")->getString("layout", "default").str(), "default");
	SettingManager::projectSettings(group)->setInt("thumbnail_size", 64);
	ASSERT_TRUE(settings::shutdown());
	EXPECT_EQ(folder_.read("project/data/.editor2/settings.bak"), damaged);
	ASSERT_TRUE(settings::initialize(&editorConfig_, projectFile_));
	EXPECT_EQ(SettingManager::projectSettings(group)->getInt("thumbnail_size", 240), 64);
}

TEST_F(SettingManagerTest, WithoutEditorSettingsTheUserFileIsTheUsersOwn)
{
	QStandardPaths::setTestModeEnabled(true);
	ASSERT_TRUE(settings::initialize(nullptr, projectFile_));
	EXPECT_EQ(SettingManager::userSettingsPath(),
		QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Orvanta/User.ini");
	QStandardPaths::setTestModeEnabled(false);
}

} // namespace
