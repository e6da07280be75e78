#include "cleaner/model/IgnoreList.h"

#include "FileSizeLimit.h"
#include "LogLines.h"
#include "TempFolder.h"

#include <Orvanta/FileSystem.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <ostream>

static void PrintTo(const QString &text, std::ostream *out)
{
	*out << '"' << text.toStdString() << '"';
}

static void PrintTo(const QStringList &list, std::ostream *out)
{
	*out << '[' << list.join(QStringLiteral("|")).toStdString() << ']';
}

namespace
{

const QString FILE_NAME = QStringLiteral("data/.editor2/.cleanerignore");

// A data folder the engine's file system knows, as a running editor has it.
class IgnoreListTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		QDir().mkpath(folder.file(QStringLiteral("data")));
		Orvanta::FileSystem::setDataPath(folder.file(QStringLiteral("data")).toUtf8().constData());
	}
	void TearDown() override { Orvanta::FileSystem::setDataPath(""); }

	QString filePath() const { return folder.file(FILE_NAME); }
	void writeFile(const QByteArray &bytes) const { folder.write(FILE_NAME, bytes); }
	QByteArray fileBytes() const { return folder.read(FILE_NAME); }
	bool fileExists() const { return QFileInfo::exists(filePath()); }

	TempFolder folder;
};

TEST_F(IgnoreListTest, DefaultListPutsScreenshotsFirstThenTheKeptTypesSorted)
{
	// Properties, tracks, spline graphs, the three settings, worlds, texts, C# components and play presets.
	const QStringList expected = {"/screenshots/*", "*.brush", "*.cs", "*.csplay", "*.csv", "*.json", "*.md",
		"*.physics", "*.prop", "*.render", "*.sound", "*.spl", "*.track", "*.txt", "*.world", "*.xml"};
	EXPECT_EQ(cleaner::default_ignore_list(), expected);
}

TEST_F(IgnoreListTest, LoadsTheFileLineByLine)
{
	struct Case
	{
		const char *name;
		QByteArray bytes;
		QStringList expected;
	};
	const Case cases[] = {
		{"one pattern a line", "/levels/*\n*.png", {"/levels/*", "*.png"}},
		{"an empty file is one empty pattern", "", {""}},
		{"a trailing line end gives a last empty pattern", "*.png\n", {"*.png", ""}},
		{"empty lines and blanks are kept", "\n  *.png \n\n", {"", "  *.png ", "", ""}},
		{"CRLF line ends", "/levels/*\r\n*.png\r\n", {"/levels/*", "*.png", ""}},
		{"CR line ends", "/levels/*\r*.png", {"/levels/*", "*.png"}},
		{"UTF-8", "/d\xc3\xa9j\xc3\xa0/*", {QString::fromUtf8("/d\xc3\xa9j\xc3\xa0/*")}},
		{"bytes that are not UTF-8 read as replacement characters", "a\xff.png\nb",
			{QStringLiteral("a") + QChar(QChar::ReplacementCharacter) + QStringLiteral(".png"), "b"}},
	};
	for (const Case &c : cases)
	{
		writeFile(c.bytes);
		QString error;
		EXPECT_EQ(cleaner::load_ignore_list(&error), c.expected) << c.name;
		EXPECT_TRUE(error.isEmpty()) << c.name;
	}
	QFile::remove(filePath());
	EXPECT_EQ(cleaner::load_ignore_list(), cleaner::default_ignore_list()) << "no file: the default list";
}

TEST_F(IgnoreListTest, PatternsAreTheLinesTheDialogsEditorShows)
{
	const QString texts[] = {
		"a\r\nb",
		"a\rb",
		"a\r\r\nb\n\r",
		QStringLiteral("a") + QChar(QChar::LineSeparator) + "b" + QChar(QChar::ParagraphSeparator) + "c",
		QStringLiteral("a") + QChar(0xFDD0) + "b" + QChar(0xFDD1) + "c",
		QStringLiteral("no") + QChar(QChar::Nbsp) + "break\ttab",
		"",
		"\n",
	};
	for (const QString &text : texts)
	{
		QTextDocument document;
		document.setPlainText(text);
		EXPECT_EQ(cleaner::split_ignore_text(text), document.toPlainText().split('\n')) << text.toStdString();
	}
}

TEST_F(IgnoreListTest, AFileLargerThanAMebibyteIsReadWhole)
{
	QStringList patterns;
	QByteArray bytes;
	for (int i = 0; bytes.size() <= (3 << 19); ++i)
	{
		patterns << QStringLiteral("/levels/level_%1/*").arg(i, 6, 10, QLatin1Char('0'));
		bytes += patterns.last().toUtf8() + '\n';
	}
	patterns << QStringLiteral("/past/the/first/mebibyte/*");
	bytes += patterns.last().toUtf8();
	writeFile(bytes);
	EXPECT_EQ(cleaner::load_ignore_list(), patterns);
}

TEST_F(IgnoreListTest, AFileThatCannotBeReadGivesTheDefaultsSaysWhyAndStaysAsItIs)
{
	struct Case
	{
		const char *name;
		std::function<void(const QString &path)> make;
		QString reason;
	};
	const Case cases[] = {
		{"larger than the limit",
			[](const QString &path) {
				QFile file(path);
				ASSERT_TRUE(file.open(QIODevice::WriteOnly));
				ASSERT_TRUE(file.resize(cleaner::MAX_IGNORE_FILE_SIZE + 1)); // sparse: no disk used
			},
			"larger than the 16.0 MB allowed"},
		{"a pipe, which would never end",
			[](const QString &path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
			"not a regular file"},
	};
	for (const Case &c : cases)
	{
		QDir().mkpath(QFileInfo(filePath()).path());
		QFile::remove(filePath());
		c.make(filePath());
		const QFileInfo before(filePath());
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);

		QString error;
		EXPECT_EQ(cleaner::load_ignore_list(&error), cleaner::default_ignore_list()) << c.name;
		EXPECT_TRUE(error.contains(c.reason)) << c.name << ": " << error.toStdString();
		EXPECT_TRUE(error.contains(filePath())) << c.name;
		EXPECT_EQ(warnings.countStartingWith(QStringLiteral("Cleaner: the default ignore list is used.")), 1) << c.name;

		const QFileInfo after(filePath());
		EXPECT_EQ(after.size(), before.size()) << c.name;
		EXPECT_EQ(after.lastModified(), before.lastModified()) << c.name;
	}
}

TEST_F(IgnoreListTest, SavesWhatDiffersFromTheDefaultAndRemovesTheFileOtherwise)
{
	QStringList reordered = cleaner::default_ignore_list();
	reordered.move(0, reordered.size() - 1);
	const QStringList defaults = cleaner::default_ignore_list();
	const QByteArray defaultBytes = defaults.join('\n').toUtf8();
	struct Case
	{
		const char *name;
		QStringList patterns;
		QByteArray stored; // null: no file
	};
	const Case cases[] = {
		{"a list of its own, no line end after the last line", {"/levels/*", "*.png"}, "/levels/*\n*.png"},
		{"a last empty pattern is a trailing line end", {"*.png", ""}, "*.png\n"},
		{"one empty pattern is an empty file", {""}, QByteArray("", 0)},
		{"the reordered default list", reordered, reordered.join('\n').toUtf8()},
		{"the default list", defaults, QByteArray()},
		{"the default list with a blank line", defaults + QStringList{""}, defaultBytes + '\n'},
	};
	for (const Case &c : cases)
	{
		for (bool existing : {false, true})
		{
			QDir(folder.file(QStringLiteral("data/.editor2"))).removeRecursively();
			if (existing)
				writeFile("/old/*");
			ASSERT_TRUE(cleaner::save_ignore_list(c.patterns)) << c.name;
			if (c.stored.isNull())
			{
				EXPECT_FALSE(fileExists()) << c.name << (existing ? ", file there before" : "");
				continue;
			}
			ASSERT_TRUE(fileExists()) << c.name << (existing ? ", file there before" : "");
			EXPECT_EQ(fileBytes(), c.stored) << c.name;
			EXPECT_EQ(cleaner::load_ignore_list(), c.patterns) << c.name << ", read back";
		}
	}
}

TEST_F(IgnoreListTest, AnUnchangedListIsNotWrittenAgain)
{
	const QStringList patterns = {"/levels/*", "*.png"};
	ASSERT_TRUE(cleaner::save_ignore_list(patterns));
	struct stat before = {};
	ASSERT_EQ(stat(QFile::encodeName(filePath()).constData(), &before), 0);

	ASSERT_TRUE(cleaner::save_ignore_list(patterns));
	struct stat after = {};
	ASSERT_EQ(stat(QFile::encodeName(filePath()).constData(), &after), 0);
	EXPECT_EQ(after.st_ino, before.st_ino) << "a write goes through a new file renamed over the old one";
	EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
	EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);

	ASSERT_TRUE(cleaner::save_ignore_list({"*.png"}));
	ASSERT_EQ(stat(QFile::encodeName(filePath()).constData(), &after), 0);
	EXPECT_NE(after.st_ino, before.st_ino) << "a changed list is written";
}

TEST_F(IgnoreListTest, AFailedWriteSaysSoIsLoggedAndLeavesTheOldFile)
{
	struct Case
	{
		const char *name;
		std::function<void()> breakDisk;
		std::function<void()> repairDisk;
		QByteArray before; // null: no file
		QString reason;
	};
	const QString editorFolder = folder.file(QStringLiteral("data/.editor2"));
	std::unique_ptr<FileSizeLimit> limit;
	const Case cases[] = {
		{"a full disk", [&] { limit = std::make_unique<FileSizeLimit>(4); }, [&] { limit.reset(); }, "/old/*",
			"Disk full?"},
		{"the folder is a file", [&] { folder.write(QStringLiteral("data/.editor2"), "x"); },
			[&] { QFile::remove(editorFolder); }, QByteArray(), "Cannot create folder"},
	};
	for (const Case &c : cases)
	{
		QDir(editorFolder).removeRecursively();
		if (!c.before.isNull())
			writeFile(c.before);
		c.breakDisk();
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		QString error;
		const bool saved = cleaner::save_ignore_list({"/levels/*", "*.png"}, &error);
		c.repairDisk();

		EXPECT_FALSE(saved) << c.name;
		EXPECT_TRUE(error.contains(c.reason)) << c.name << ": " << error.toStdString();
		EXPECT_EQ(errors.lines(), QStringList({QStringLiteral("Cleaner: ") + error + QLatin1Char('\n')})) << c.name;
		if (c.before.isNull())
			EXPECT_FALSE(fileExists()) << c.name;
		else
			EXPECT_EQ(fileBytes(), c.before) << c.name;
		EXPECT_EQ(QDir(QFileInfo(filePath()).path()).entryList(QDir::Files | QDir::Hidden).size(), c.before.isNull() ? 0 : 1)
			<< c.name << ": no temporary left beside";
	}
}

TEST_F(IgnoreListTest, WithoutADataFolderNothingIsReadOrWritten)
{
	writeFile("/levels/*");
	Orvanta::FileSystem::setDataPath("");
	EXPECT_EQ(cleaner::ignore_file_path(), QString());
	EXPECT_EQ(cleaner::load_ignore_list(), cleaner::default_ignore_list());
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	EXPECT_FALSE(cleaner::save_ignore_list({"*.png"}));
	EXPECT_EQ(errors.lines().size(), 1);
	EXPECT_EQ(fileBytes(), "/levels/*");
}

TEST_F(IgnoreListTest, MatchPathsStartWithASlashAndAreRelativeToTheDataFolder)
{
	const QString data = folder.file(QStringLiteral("data/"));
	EXPECT_EQ(cleaner::ignore_file_path(), filePath());
	EXPECT_EQ(cleaner::ignore_path(data + QStringLiteral("textures/a.png")), QStringLiteral("/textures/a.png"));
	EXPECT_EQ(cleaner::ignore_path(data + QStringLiteral("a.world")), QStringLiteral("/a.world"));
}

} // namespace
