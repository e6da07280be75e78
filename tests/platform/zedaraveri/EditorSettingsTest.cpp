#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/WindowsSection.h>

#include "FileSizeLimit.h"
#include "LogLines.h"
#include "TempFolder.h"

#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>

namespace
{

const QVariantMap layout{{"docks", QStringList{"Console", "Assets"}}, {"splitter", 0.3}, {"version", 2}};
const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03\x00\x00", 8);
const QByteArray historyGeometry("\x01\xd9\xd0\xcb\x00\x03\x00\x07", 8);

TEST(EditorSettings, ValuesRoundTripThroughTheFile)
{
	TempFolder folder;
	const QString path = folder.file("Editor.ini");
	{
		EditorSettings settings(path);
		settings.editor()->setLanguageName("de");
		settings.windows()->setLayout(layout);
		settings.windows()->setGeometry(geometry);
		settings.windows()->setPackageHistoryGeometry(historyGeometry);
		settings.saveForm("ImpostorGrabber", QVariantMap{{"size", 512}});
		ASSERT_TRUE(settings.sync()) << settings.errorString().toStdString();
		EXPECT_TRUE(settings.errorString().isEmpty());
	}
	EditorSettings settings(path);
	EXPECT_EQ(settings.path(), path);
	EXPECT_EQ(settings.editor()->getLanguageName(), "de");
	EXPECT_EQ(settings.windows()->getLayout(), QVariant(layout));
	EXPECT_EQ(settings.windows()->getGeometry(), geometry);
	EXPECT_EQ(settings.windows()->getPackageHistoryGeometry(), historyGeometry);
	EXPECT_EQ(settings.loadForm("ImpostorGrabber"), QVariant(QVariantMap{{"size", 512}}));
	EXPECT_FALSE(settings.loadForm("Missing").isValid());
}

TEST(EditorSettings, DestructorWritesWhatWasNotSynced)
{
	TempFolder folder;
	const QString path = folder.file("Editor.ini");
	{
		EditorSettings settings(path);
		settings.windows()->setGeometry(geometry);
	}
	EXPECT_EQ(EditorSettings(path).windows()->getGeometry(), geometry);
}

TEST(EditorSettings, ResetLanguageRemovesTheEntryFromTheFile)
{
	TempFolder folder;
	const QString path = folder.write("Editor.ini", "[Editor]\nlanguage=xx\n[Windows]\nlayout=1\n");
	{
		EditorSettings settings(path);
		EXPECT_EQ(settings.editor()->getLanguageName(), "xx");
		settings.editor()->resetLanguageNameCompletely();
		EXPECT_EQ(settings.editor()->getLanguageName(), "");
		ASSERT_TRUE(settings.sync());
	}
	EXPECT_FALSE(folder.read("Editor.ini").contains("language"));
	EXPECT_TRUE(folder.read("Editor.ini").contains("layout"));
}

struct JunkCase
{
	const char *name;
	QByteArray fileText;
	std::function<bool(EditorSettings &)> readsDefault;
};

TEST(EditorSettings, JunkValuesReadAsDefaults)
{
	const JunkCase cases[] = {
		{"language as a list", "[Editor]\nlanguage=de, ru\n",
			[](EditorSettings &s) { return s.editor()->getLanguageName().isEmpty(); }},
		{"language as bytes", "[Editor]\nlanguage=@ByteArray(de)\n",
			[](EditorSettings &s) { return s.editor()->getLanguageName().isEmpty(); }},
		{"geometry as text", "[Windows]\ngeometry=hello\n",
			[](EditorSettings &s) { return s.windows()->getGeometry().isEmpty(); }},
		{"geometry undecodable", "[Windows]\ngeometry=@Variant(garbage)\n",
			[](EditorSettings &s) { return s.windows()->getGeometry().isEmpty(); }},
		{"history geometry as text", "[Windows]\nTrovehallPackageHistory=hello\n",
			[](EditorSettings &s) { return s.windows()->getPackageHistoryGeometry().isEmpty(); }},
		{"layout undecodable", "[Windows]\nlayout=@Variant(garbage)\n",
			[](EditorSettings &s) { return !s.windows()->getLayout().isValid(); }},
		{"binary garbage", QByteArray("\x00\xff\xfe[\x01\n=\n", 8),
			[](EditorSettings &s) { return s.editor()->getLanguageName().isEmpty(); }},
	};
	for (const JunkCase &c : cases)
	{
		TempFolder folder;
		EditorSettings settings(folder.write("Editor.ini", c.fileText));
		EXPECT_TRUE(c.readsDefault(settings)) << c.name;
	}
}

TEST(EditorSettings, DamagedFileIsReportedAsAWarning)
{
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	TempFolder folder;
	const QString path = folder.write("Editor.ini", "[Editor]\nlanguage=ru\n[Broken\n=x\n");
	EditorSettings settings(path);
	const QString message = QString("File %1 is damaged: the entries that could not be read are ignored.").arg(path);
	EXPECT_EQ(settings.errorString(), message);
	EXPECT_EQ(warnings.lines(), QStringList{message + "\n"});
	EXPECT_EQ(settings.editor()->getLanguageName(), "ru");
}

// A saved window layout whose list of central windows claims 2^30 names: Qt would try to make room for
// them all while reading the file, at every start.
TEST(EditorSettings, FileWithAValueQtCannotDecodeSafelyIsKeptAsideWithAWarning)
{
	const QByteArray damaged = "[Editor]\nlanguage=ru\nshow_tooltips=true\n"
							   "[Forms]\nsettings_window=@Variant(\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\b\\0s\\0i\\0z\\0"
							   "e\\0\\0\\0\\x15\\0\\0\\x2\\x80\\0\\0\\x1\\xe0)\n"
							   "[Windows]\ngeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3\\0\\0)\n"
							   "layout=@Variant(\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\xe\\0\\x63\\0\\x65\\0n\\0t\\0r\\0"
							   "\\x61\\0l\\0\\0\\0\\v\\x40\\0\\0\\0)\n";
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	TempFolder folder;
	const QString path = folder.write("Editor.ini", damaged);
	const QString message = QString("File %1 is damaged and was not read (line 8: a list claiming 1073741824 entries, "
									"more than its 0 bytes can hold); it is kept as %1.bak when the settings are saved.")
								.arg(path);
	{
		EditorSettings settings(path);
		EXPECT_EQ(warnings.lines(), QStringList{message + "\n"});
		EXPECT_EQ(settings.editor()->getLanguageName(), "");
		EXPECT_FALSE(settings.windows()->getLayout().isValid());
		EXPECT_TRUE(settings.windows()->getGeometry().isEmpty());
		settings.editor()->setLanguageName("de");
		ASSERT_TRUE(settings.sync()) << settings.errorString().toStdString();
	}
	EXPECT_EQ(folder.read("Editor.ini.bak"), damaged);
	EditorSettings reopened(path);
	EXPECT_EQ(reopened.errorString(), "");
	EXPECT_EQ(reopened.editor()->getLanguageName(), "de");
}

TEST(EditorSettings, DefaultFileIsInTheUserConfigFolder)
{
	TempFolder folder;
	const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
	qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
	{
		EXPECT_EQ(EditorSettings::defaultPath(), folder.file("Orvanta/Editor.ini"));
		EditorSettings settings;
		settings.editor()->setLanguageName("zh");
		EXPECT_TRUE(settings.sync());
	}
	if (oldConfigHome.isNull())
		qunsetenv("XDG_CONFIG_HOME");
	else
		qputenv("XDG_CONFIG_HOME", oldConfigHome);
	EXPECT_EQ(EditorSettings(folder.file("Orvanta/Editor.ini")).editor()->getLanguageName(), "zh");
}

TEST(EditorSettings, SyncIntoAnUnwritableFolderFailsWithAMessage)
{
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	TempFolder folder;
	folder.write("blocker", "a file where the folder should be");
	const QString path = folder.file("blocker/Editor.ini");
	EditorSettings settings(path);
	settings.editor()->setLanguageName("de");
	EXPECT_FALSE(settings.sync());
	const QString message = QString("Cannot write file %1: cannot create folder %2.").arg(path, folder.file("blocker"));
	EXPECT_EQ(settings.errorString(), message);
	EXPECT_EQ(errors.lines(), QStringList{message + "\n"});
}

TEST(EditorSettings, FailedSyncKeepsTheOldFileAndALaterSyncSucceeds)
{
	TempFolder folder;
	const QByteArray old = "[Editor]\nlanguage=ru\n";
	const QString path = folder.write("Editor.ini", old);
	EditorSettings settings(path);
	settings.windows()->setLayout(QString(4096, QLatin1Char('x')));
	{
		FileSizeLimit diskFull(512);
		EXPECT_FALSE(settings.sync());
	}
	EXPECT_EQ(settings.errorString(), QString("Cannot write file %1. Disk full?").arg(path));
	EXPECT_EQ(folder.read("Editor.ini"), old);

	// Once there is room again the pending change is written and the error is gone.
	EXPECT_TRUE(settings.sync());
	EXPECT_TRUE(settings.errorString().isEmpty());
	EXPECT_EQ(EditorSettings(path).windows()->getLayout().toString().size(), 4096);
}

TEST(EditorSettings, FormWithoutAKeyIsRefused)
{
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	TempFolder folder;
	EditorSettings settings(folder.file("Editor.ini"));
	settings.saveForm("", QVariantMap{{"size", 1}});
	EXPECT_FALSE(settings.loadForm("").isValid());
	EXPECT_EQ(errors.countStartingWith("SOFT ASSERT: \"!key.isEmpty()\""), 1);
}

} // namespace
