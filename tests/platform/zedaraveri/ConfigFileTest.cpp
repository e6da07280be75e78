#include <zedaraveri/ConfigFile.h>

#include "FileSizeLimit.h"
#include "LogLines.h"
#include "TempFolder.h"

#include <QDir>
#include <QSettings>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace
{

using Read = std::function<QVariant(const ConfigFile &)>;

struct RoundTripCase
{
	const char *name;
	QString key;
	QVariant value;
	Read read;
	QVariant expected;
};

TEST(ConfigFile, ValuesRoundTripThroughTheFile)
{
	const QVariantHash renamerParams{{"prefix", "Rock_"}, {"start", 3}, {"keepCase", true}};
	const QByteArray bytes("\x00\x01\xff=\n[", 6);
	const RoundTripCase cases[] = {
		{"int", "count", 42, [](const ConfigFile &f) { return f.getInt("count", -1); }, 42},
		{"negative int", "offset", -7, [](const ConfigFile &f) { return f.getInt("offset", 0); }, -7},
		{"true", "enabled", true, [](const ConfigFile &f) { return f.getBool("enabled", false); }, true},
		{"false", "hidden", false, [](const ConfigFile &f) { return f.getBool("hidden", true); }, false},
		{"double", "ratio", 0.125, [](const ConfigFile &f) { return f.getDouble("ratio", -1.0); }, 0.125},
		{"string with INI syntax", "title", QString::fromUtf8("Grüße, \"a\" = [b]; c"),
			[](const ConfigFile &f) { return f.getString("title", "default"); },
			QString::fromUtf8("Grüße, \"a\" = [b]; c")},
		{"empty string", "blank", QString(""), [](const ConfigFile &f) { return f.getString("blank", "default"); },
			QString("")},
		{"grouped key", "Editor/last_world", "worlds/main.world",
			[](const ConfigFile &f) { return f.getString("Editor/last_world", ""); }, "worlds/main.world"},
		{"variant hash", "renamer", renamerParams, [](const ConfigFile &f) { return f.getVariant("renamer"); },
			renamerParams},
		{"bytes", "blob", bytes, [](const ConfigFile &f) { return f.getVariant("blob"); }, bytes},
	};

	TempFolder folder;
	const QString path = folder.file("nested/folder/settings.ini");
	ConfigFile written(path);
	EXPECT_FALSE(written.isModified());
	for (const RoundTripCase &c : cases)
		written.set(c.key, c.value);
	EXPECT_TRUE(written.isModified());
	ASSERT_TRUE(written.save()) << written.errorString().toStdString();
	EXPECT_FALSE(written.isModified());
	EXPECT_TRUE(written.errorString().isEmpty());

	const ConfigFile read(path);
	EXPECT_TRUE(read.errorString().isEmpty()) << read.errorString().toStdString();
	for (const RoundTripCase &c : cases)
	{
		EXPECT_EQ(c.read(written), c.expected) << c.name << " (in memory)";
		EXPECT_EQ(c.read(read), c.expected) << c.name << " (read back)";
	}
}

struct JunkCase
{
	const char *name;
	QByteArray fileText;
	Read read;
	QVariant expected;
};

TEST(ConfigFile, JunkValuesReadAsTheDefault)
{
	const JunkCase cases[] = {
		{"int with trailing text", "[General]\ncount=12abc\n", [](const ConfigFile &f) { return f.getInt("count", 7); },
			7},
		{"int from a fraction", "[General]\ncount=1.5\n", [](const ConfigFile &f) { return f.getInt("count", 7); }, 7},
		{"int overflow", "[General]\ncount=99999999999\n", [](const ConfigFile &f) { return f.getInt("count", 7); },
			7},
		{"int from a list", "[General]\ncount=1, 2\n", [](const ConfigFile &f) { return f.getInt("count", 7); }, 7},
		{"bool word, default true", "[General]\nflag=maybe\n",
			[](const ConfigFile &f) { return f.getBool("flag", true); }, true},
		{"bool word, default false", "[General]\nflag=maybe\n",
			[](const ConfigFile &f) { return f.getBool("flag", false); }, false},
		{"bool empty", "[General]\nflag=\n", [](const ConfigFile &f) { return f.getBool("flag", true); }, true},
		{"double nan", "[General]\nratio=nan\n", [](const ConfigFile &f) { return f.getDouble("ratio", 2.5); }, 2.5},
		{"double inf", "[General]\nratio=inf\n", [](const ConfigFile &f) { return f.getDouble("ratio", 2.5); }, 2.5},
		{"double with a decimal comma", "[General]\nratio=1,5\n",
			[](const ConfigFile &f) { return f.getDouble("ratio", 2.5); }, 2.5},
		{"string from a list", "[General]\nname=a, b\n",
			[](const ConfigFile &f) { return f.getString("name", "default"); }, "default"},
		{"string from bytes", "[General]\nname=@ByteArray(abc)\n",
			[](const ConfigFile &f) { return f.getString("name", "default"); }, "default"},
		{"undecodable variant", "[General]\nblob=@Variant(garbage)\n",
			[](const ConfigFile &f) { return f.getVariant("blob", "default"); }, "default"},
		{"missing key", "[General]\nother=1\n", [](const ConfigFile &f) { return f.getInt("count", 7); }, 7},
	};
	for (const JunkCase &c : cases)
	{
		TempFolder folder;
		const ConfigFile file(folder.write("junk.ini", c.fileText));
		EXPECT_EQ(c.read(file), c.expected) << c.name;
	}
}

TEST(ConfigFile, DamagedFileKeepsTheReadableEntriesAndSaysWhy)
{
	TempFolder folder;
	const QString path = folder.write("damaged.ini", "[Good]\nkey=1\n[Broken\n=x\n");
	const ConfigFile file(path);
	EXPECT_EQ(file.getInt("Good/key", 0), 1);
	EXPECT_EQ(file.errorString(),
		QString("File %1 is damaged: the entries that could not be read are ignored.").arg(path));
}

TEST(ConfigFile, AValueClaimingAHugeSizeGivesDefaultsAndKeepsTheFile)
{
	TempFolder folder;
	// A stored list whose count is 2^31 - 1: decoding it would allocate that many entries.
	const QByteArray damaged("[General]\nk=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\nn=3\n");
	const QString path = folder.write("huge.ini", damaged);
	ConfigFile file(path);
	EXPECT_EQ(file.getInt("n", 7), 7);
	EXPECT_TRUE(file.errorString().contains("is damaged and was not read")) << qPrintable(file.errorString());

	file.set("n", 4);
	ASSERT_TRUE(file.save()) << qPrintable(file.errorString());
	EXPECT_EQ(folder.read("huge.ini.bak"), damaged);
	EXPECT_EQ(ConfigFile(path).getInt("n", 0), 4);
}

// Stored values that Qt's decoders would read without bound (looping for minutes, allocating
// gigabytes, then crashing) are found before Qt decodes anything: nothing of the file is used.
TEST(ConfigFile, StoredValuesQtCannotDecodeSafelyGiveDefaultsAndAreKeptAside)
{
	QByteArray deepList;
	for (int i = 0; i < 17; ++i)
		deepList += "\\0\\0\\0\\t\\0\\0\\0\\x1";
	const struct
	{
		const char *name;
		QByteArray fileText;
		QString reason;
	} cases[] = {
		// A project's settings file as found: a polygon of three billion points.
		{"polygon", QByteArray("[G]\nlayout=@Variant(\\0\\0\\0\\\xb7\xb7\xb7x2)\n"),
			"line 2: a value of type 86, which the settings never hold"},
		{"map holding a list of 2^30 texts", "[Editor]\nlanguage=ru\n[Windows]\n"
			"layout=@Variant(\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\x2\\0\\x63\\0\\0\\0\\v\\x40\\0\\0\\0)\n",
			"line 4: a list claiming 1073741824 entries, more than its 0 bytes can hold"},
		{"text longer than the value", "[General]\nn=3\ns=@Variant(\\0\\0\\0\\n\\x7f\\xff\\xff\\xff)\n",
			"line 3: a value claiming 2147483647 bytes, more than the 0 left"},
		{"custom type by name", "[General]\nr=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5QRect\\0)\n",
			"line 2: a value of type 127, which the settings never hold"},
		{"date", "[General]\nd=@DateTime(\\0\\0\\0\\x10\\0)\n", "line 2: a date, which the settings never hold"},
		{"entry of a comma list", "[General]\nl=a, @Variant(\\0\\0\\0\\xb7\\xff\\xff\\xff\\xff)\n",
			"line 2: a value of type 86, which the settings never hold"},
		{"quoted, across an escaped line break", "[General]\nn=3\nq=\"@Variant(\\0\\0\\0\\xb7\\\n\\xff\\xff\\xff\\xff)\"\n",
			"line 3: a value of type 86, which the settings never hold"},
		{"lists nested 17 deep", "[General]\nn=3\nk=@Variant(" + deepList + "\\0\\0\\0\\x1\\x1)\n",
			"line 3: values nested deeper than 16 levels"},
	};
	for (const auto &c : cases)
	{
		TempFolder folder;
		const QString path = folder.write("settings", c.fileText);
		ConfigFile file(path);
		EXPECT_EQ(file.keys(), QStringList()) << c.name;
		EXPECT_EQ(file.getInt("n", 7), 7) << c.name;
		EXPECT_EQ(file.errorString().toStdString(),
			QString("File %1 is damaged and was not read (%2); it is kept as %1.bak when the settings are saved.")
				.arg(path, c.reason)
				.toStdString())
			<< c.name;

		file.set("n", 4);
		ASSERT_TRUE(file.save()) << c.name << ": " << qPrintable(file.errorString());
		EXPECT_EQ(folder.read("settings.bak"), c.fileText) << c.name;
		const ConfigFile saved(path);
		EXPECT_EQ(saved.getInt("n", 0), 4) << c.name;
		EXPECT_EQ(saved.errorString(), "") << c.name;
	}
}

// The check finds a stored value wherever Qt's reader finds one: behind quotes, escapes, commas,
// comments, line continuations and section lines. A character (a type the settings never hold, but
// one Qt decodes harmlessly) is hidden in random files; whenever Qt decodes it, the file is refused.
TEST(ConfigFile, StoredValuesAreFoundWhereverQtFindsThem)
{
	const char pieces[][8] = {"\\", "\"", ",", ";", "=", "\n", "\r", " ", "\t", "[", "]", "x", "0", "7", "a", "@"};
	std::mt19937 random(20261212);
	TempFolder folder;
	int hidden = 0;
	for (int round = 0; round < 150; ++round)
	{
		QByteArray text;
		const int parts = 1 + int(random() % 4);
		for (int part = 0; part < parts; ++part)
		{
			for (int n = int(random() % 6); n > 0; --n)
				text += pieces[random() % (sizeof(pieces) / sizeof(pieces[0]))];
			text += "k" + QByteArray::number(part) + "=";
			for (int n = int(random() % 3); n > 0; --n)
				text += pieces[random() % (sizeof(pieces) / sizeof(pieces[0]))];
			text += "@Variant(\\0\\0\\0\\a\\0A)";
		}
		const QString path = folder.write(QString("settings%1").arg(round), text);
		bool decoded = false;
		QSettings reader(path, QSettings::IniFormat);
		for (const QString &key : reader.allKeys())
		{
			const QVariant value = reader.value(key);
			decoded = decoded || value.userType() == QMetaType::QChar;
			for (const QVariant &entry : value.toList())
				decoded = decoded || entry.userType() == QMetaType::QChar;
		}
		if (!decoded)
			continue;
		++hidden;
		EXPECT_TRUE(ConfigFile(path).errorString().contains("a value of type 7, which the settings never hold"))
			<< text.toPercentEncoding().toStdString();
	}
	EXPECT_GT(hidden, 40);
}

// The check lets through every kind of value the editor stores: window layouts, forms, floats,
// hashes of texts, nested lists, empty and null values.
TEST(ConfigFile, EveryKindOfValueTheEditorStoresPassesTheCheck)
{
	QVariantMap layout;
	layout.insert("format", "wm");
	layout.insert("version", 3);
	layout.insert("mainWindow", QByteArray("\x00\x00\x00\xff state", 10));
	layout.insert("central", QStringList{"Viewport 1", "Viewport 2"});
	layout.insert("currentCentral", "Viewport 1");
	QVariantMap form;
	form.insert("size", QSize(640, 480));
	form.insert("geometry", QByteArray(300, '\x01'));
	form.insert("place", QRect(1, 2, 3, 4));
	form.insert("corner", QPoint(-5, 6));
	form.insert("scale", QSizeF(0.5, 2.0));
	form.insert("anchor", QPointF(1.5, -2.5));
	form.insert("area", QRectF(0.5, 0.5, 10, 20));
	form.insert("nothing", QVariant());
	form.insert("null text", QString());
	const QVariantHash texts{{"left", "Top"}, {"right", QString::fromUtf8("Pérspective")}};
	const QVariantList nested{QVariantList{QVariantMap{{"k", QVariantList{1, 2.5, true, qlonglong(-3)}}}}};
	const std::pair<const char *, QVariant> values[] = {
		{"Windows/layout", layout},
		{"Forms/settings_window", form},
		{"Viewports/names", texts},
		{"ratio", QVariant(float(0.25f))},
		{"one entry", QVariantList{QVariant(QByteArray("x"))}},
		{"nested", nested},
		{"bytes", QByteArray("@Variant(\\0\\0\\0\\xb7)")},
		{"text like a stored value", QString("@Variant(\\0\\0\\0\\xb7)")},
	};
	TempFolder folder;
	const QString path = folder.file("Editor.ini");
	ConfigFile written(path);
	for (const auto &value : values)
		written.set(value.first, value.second);
	ASSERT_TRUE(written.save()) << qPrintable(written.errorString());

	const ConfigFile read(path);
	EXPECT_EQ(read.errorString(), "");
	for (const auto &value : values)
		EXPECT_EQ(read.getVariant(value.first), value.second) << value.first;
}

TEST(ConfigFile, FileLargerThanSettingsMayBeIsNotReadAndKeptAside)
{
	TempFolder folder;
	const QString path = folder.write("settings", "[General]\nn=3\n");
	// Sparse: 1 GB on the disk costs nothing, and reading it would cost a minute.
	ASSERT_TRUE(QFile::resize(path, qint64(1) << 30));
	ConfigFile file(path);
	EXPECT_EQ(file.getInt("n", 7), 7);
	EXPECT_EQ(file.errorString().toStdString(),
		QString("File %1 is damaged and was not read (the file is 1.00 GB, larger than the 16.0 MB allowed); it is "
				"kept as %1.bak when the settings are saved.")
			.arg(path)
			.toStdString());
	file.set("n", 4);
	ASSERT_TRUE(file.save()) << qPrintable(file.errorString());
	EXPECT_EQ(QFileInfo(path + ".bak").size(), qint64(1) << 30);
	EXPECT_EQ(ConfigFile(path).getInt("n", 0), 4);
}

TEST(ConfigFile, RemoveDropsTheKeyFromTheFile)
{
	TempFolder folder;
	const QString path = folder.file("settings.ini");
	{
		ConfigFile file(path);
		file.set("keep", 1);
		file.set("drop", 2);
		ASSERT_TRUE(file.save());
	}
	ConfigFile file(path);
	file.remove("missing");
	EXPECT_FALSE(file.isModified());
	file.remove("drop");
	EXPECT_TRUE(file.isModified());
	ASSERT_TRUE(file.save());

	const ConfigFile read(path);
	EXPECT_FALSE(read.contains("drop"));
	EXPECT_EQ(read.getInt("keep", 0), 1);
	EXPECT_FALSE(folder.read("settings.ini").contains("drop"));
}

TEST(ConfigFile, KeysAreStoredInTheFormTheFileUses)
{
	TempFolder folder;
	ConfigFile file(folder.file("settings.ini"));
	file.set("/Editor//language/", "de");
	file.set("Windows\\layout", 3);
	EXPECT_EQ(file.getString("Editor/language", ""), "de");
	EXPECT_EQ(file.getInt("Windows/layout", 0), 3);
	EXPECT_EQ(file.keys(), (QStringList{"Editor/language", "Windows/layout"}));
}

TEST(ConfigFile, EmptyKeyIsRefused)
{
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	TempFolder folder;
	ConfigFile file(folder.file("settings.ini"));
	for (const QString &key : {QString(), QString("/"), QString("//")})
	{
		file.set(key, 1);
		EXPECT_TRUE(file.keys().isEmpty()) << key.toStdString();
	}
	EXPECT_FALSE(file.isModified());
	EXPECT_EQ(errors.countStartingWith("SOFT ASSERT: \"!name.isEmpty()\""), 3);
}

TEST(ConfigFile, SaveIntoAFolderThatCannotBeCreatedFails)
{
	TempFolder folder;
	folder.write("blocker", "a file where the folder should be");
	const QString path = folder.file("blocker/settings.ini");
	ConfigFile file(path);
	file.set("key", 1);
	EXPECT_FALSE(file.save());
	EXPECT_EQ(file.errorString(),
		QString("Cannot write file %1: cannot create folder %2.").arg(path, folder.file("blocker")));
	EXPECT_TRUE(file.isModified());
}

TEST(ConfigFile, FailedSaveLeavesTheOldFileAndCanBeRetried)
{
	TempFolder folder;
	const QByteArray old = "[General]\nold=1\n";
	const QString path = folder.write("settings.ini", old);
	ConfigFile file(path);
	file.set("big", QString(4096, QLatin1Char('x')));
	{
		FileSizeLimit diskFull(512);
		EXPECT_FALSE(file.save());
	}
	EXPECT_EQ(file.errorString(), QString("Cannot write file %1. Disk full?").arg(path));
	EXPECT_EQ(folder.read("settings.ini"), old);
	EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});

	ASSERT_TRUE(file.save());
	EXPECT_TRUE(file.errorString().isEmpty());
	EXPECT_EQ(ConfigFile(path).getString("big", "").size(), 4096);
	EXPECT_EQ(ConfigFile(path).getInt("old", 0), 1);
}

} // namespace
