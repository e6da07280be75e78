#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/settings/Settings.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/settings/UserProjectSettings.h>

#include "LogLines.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace
{

const QByteArray layout("\x00\x01\xff\x10layout", 10);
const QHash<QString, QVariant> cameras{{"Scene 1", "pos=1,2,3"}, {"Scene 2", "pos=4,5,6"}};

class UserProjectSettingsTest : public ::testing::Test
{
protected:
	void SetUp() override { ASSERT_TRUE(settings::initialize(editor_.config(), folder_.file("data/.editor2/settings"))); }
	void TearDown() override { settings::shutdown(); }

	TempFolder folder_;
	EditorSettings editor_{folder_.file("config/Editor.ini")};
};

TEST_F(UserProjectSettingsTest, ValuesRoundTripBesideTheProjectSettings)
{
	{
		UserProjectSettings settings;
		ASSERT_TRUE(settings.init(&editor_));
		EXPECT_TRUE(settings.isInitialized());
		EXPECT_EQ(settings.path(), folder_.file("data/.editor2/user_settings"));
		UserProjectSection *section = settings.editor();
		section->viewportLayout().set(layout);
		section->viewportStates().set(cameras);
		section->worldTreeState().set(QByteArray("tree"));
		section->lastWorld().set("guid://0123");
		section->defenderOffer().set(false);
		section->set("zoom", 1.25f);
		section->set("count", 3);
		section->set("title", "Gr\xc3\xbc\xc3\x9f" "e");
		section->set("anything", QVariant(QStringList{"a", "b"}));
		editor_.editor()->setBackgroundUpdate(true);
		ASSERT_TRUE(settings.shutdown(&editor_));
		EXPECT_FALSE(settings.isInitialized());
	}
	// shutdown writes the editor settings too.
	EXPECT_TRUE(EditorSettings(folder_.file("config/Editor.ini")).editor()->getBackgroundUpdate());

	UserProjectSettings settings;
	ASSERT_TRUE(settings.init(&editor_));
	const UserProjectSection *section = settings.editor();
	EXPECT_EQ(section->viewportLayout().getBytes(), layout);
	EXPECT_EQ(section->viewportStates().getVariantHash(), cameras);
	EXPECT_EQ(section->worldTreeState().getBytes(), "tree");
	EXPECT_EQ(section->lastWorld().getString(), "guid://0123");
	EXPECT_FALSE(section->defenderOffer().getBool(true));
	EXPECT_EQ(section->getFloat("zoom", 0.0f), 1.25f);
	EXPECT_EQ(section->getInt("count", 0), 3);
	EXPECT_EQ(section->getString("title", ""), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e"));
	EXPECT_EQ(section->getVariant("anything", QVariant()).toStringList(), QStringList({"a", "b"}));
	EXPECT_TRUE(section->exists("count"));
	EXPECT_FALSE(section->exists("missing"));
}

TEST_F(UserProjectSettingsTest, ValuesOfAnotherTypeReadAsTheDefault)
{
	UserProjectSettings settings;
	ASSERT_TRUE(settings.init(&editor_));
	UserProjectSection *section = settings.editor();
	section->set("text", QString("abc"));
	section->set("map", QVariant(QVariantMap{{"a", 1}}));
	const QHash<QString, QVariant> def{{"d", 0}};
	EXPECT_EQ(section->getBytes("text", "def"), "def");
	EXPECT_EQ(section->getVariantHash("text", def), def);
	EXPECT_EQ(section->getVariantHash("map", def), (QHash<QString, QVariant>{{"a", 1}}));
	EXPECT_EQ(section->getFloat("text", 2.0f), 2.0f);
	EXPECT_TRUE(section->defenderOffer().getBool(true));
	EXPECT_EQ(section->lastWorld().getString(), "");
}

TEST_F(UserProjectSettingsTest, DestructorSavesWhatShutdownDidNot)
{
	{
		UserProjectSettings settings;
		ASSERT_TRUE(settings.init(&editor_));
		settings.editor()->lastWorld().set("guid://beef");
	}
	UserProjectSettings settings;
	ASSERT_TRUE(settings.init(&editor_));
	EXPECT_EQ(settings.editor()->lastWorld().getString(), "guid://beef");
}

TEST_F(UserProjectSettingsTest, InitTwiceIsRefused)
{
	UserProjectSettings settings;
	ASSERT_TRUE(settings.init(&editor_));
	settings.editor()->set("count", 5);
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	EXPECT_FALSE(settings.init(&editor_));
	EXPECT_EQ(errors.countStartingWith("The user project settings are already open"), 1);
	EXPECT_EQ(settings.editor()->getInt("count", 0), 5);
}

TEST(UserProjectSettings, BeforeTheProjectSettingsItStaysInMemory)
{
	TempFolder folder;
	EditorSettings editor(folder.file("Editor.ini"));
	UserProjectSettings settings;
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	EXPECT_FALSE(settings.init(&editor));
	EXPECT_EQ(errors.lines(), QStringList({"The user project settings cannot open before the project settings.\n"}));
	EXPECT_FALSE(settings.isInitialized());
	EXPECT_EQ(settings.path(), "");
	EXPECT_TRUE(settings.editor()->defenderOffer().getBool(true));
	settings.editor()->set("count", 1);
	EXPECT_TRUE(settings.shutdown(nullptr));
	EXPECT_FALSE(folder.exists(".editor2/user_settings"));
}

} // namespace
