#include "QtMessages.h"
#include "QtPrinters.h"
#include "TempFolder.h"

#include <build_tool_core/OptionsFile.h>
#include <build_tool_core/OptionsLoad.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace
{

using namespace build;

// The engine log's error lines while it exists.
class EngineErrors
{
public:
	EngineErrors()
	{
		id_ = Orvanta::Log::addListener([this](Orvanta::Log::Level level, const char *text) {
			if (level != Orvanta::Log::LEVEL_ERROR)
				return;
			std::lock_guard<std::mutex> lock(mutex_);
			lines_.emplace_back(text);
		});
	}
	~EngineErrors() { Orvanta::Log::removeListener(id_); }
	std::vector<std::string> lines() const
	{
		std::lock_guard<std::mutex> lock(mutex_);
		return lines_;
	}

private:
	mutable std::mutex mutex_;
	std::vector<std::string> lines_;
	int id_ = 0;
};

class OptionsFileTest : public ::testing::Test
{
protected:
	QString file() const { return folder.file("data/.editor2/.assemblytool"); }
	QStringList editorFolder() const
	{
		return QDir(folder.file("data/.editor2")).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
	}
	TempFolder folder;
};

TEST_F(OptionsFileTest, ThePathIsInTheDataFolder)
{
	EXPECT_EQ(OptionsFile::path(), "");
	Orvanta::FileSystem::setDataPath(folder.file("data").toUtf8().constData());
	EXPECT_EQ(OptionsFile::path(), folder.file("data") + "/.editor2/.assemblytool");
	Orvanta::FileSystem::setDataPath("");
}

TEST_F(OptionsFileTest, WriteThenReadGivesTheObject)
{
	const QJsonObject object{{"name", "Demo"}, {"selected_res", 3}, {"rules", QJsonArray{}}};
	QtMessages messages;
	ASSERT_TRUE(OptionsFile::write(file(), object)) << "the folder is created";
	EXPECT_EQ(OptionsFile::read(file()), object);
	EXPECT_EQ(QJsonDocument::fromJson(folder.read("data/.editor2/.assemblytool")).object(), object);
	EXPECT_TRUE(folder.read("data/.editor2/.assemblytool").contains("\n    \"name\": \"Demo\""))
		<< "indented, as Qt writes it";
	EXPECT_EQ(editorFolder(), QStringList{".assemblytool"}) << "no temporary file is left";
	EXPECT_EQ(messages.count(), 0);
}

TEST_F(OptionsFileTest, AMissingFileReadsEmptyQuietly)
{
	QtMessages messages;
	EXPECT_TRUE(OptionsFile::read(file()).isEmpty());
	EXPECT_TRUE(OptionsFile::read("").isEmpty());
	EXPECT_EQ(messages.count(), 0);
}

TEST_F(OptionsFileTest, ADamagedFileIsReportedAndKeptBeforeItIsReplaced)
{
	struct Row
	{
		const char *name;
		QByteArray content;
	};
	const Row rows[] = {
		{"cut short", "{\"name\": \"De"},
		{"empty", ""},
		{"an array", "[1, 2]"},
		{"not JSON", "name=Demo"},
	};
	for (const Row &row : rows)
	{
		TempFolder fresh;
		const QString path = fresh.write("data/.editor2/.assemblytool", row.content);
		QtMessages messages;
		EXPECT_TRUE(OptionsFile::read(path).isEmpty()) << row.name;
		ASSERT_EQ(messages.warnings().size(), 1) << row.name;
		EXPECT_TRUE(messages.warnings().first().startsWith("[Build Tool] The options file (" + path + ") cannot be read: "))
			<< messages.warnings().first().toStdString();
		EXPECT_EQ(fresh.read("data/.editor2/.assemblytool"), row.content) << "reading changes nothing";

		const QJsonObject object{{"name", "New"}};
		ASSERT_TRUE(OptionsFile::write(path, object)) << row.name;
		EXPECT_EQ(fresh.read("data/.editor2/.assemblytool.bak"), row.content) << row.name;
		EXPECT_EQ(OptionsFile::read(path), object) << row.name;
		EXPECT_EQ(messages.warnings().size(), 2) << row.name << ": the backup is announced";

		// The next save replaces a readable file and leaves the backup alone.
		ASSERT_TRUE(OptionsFile::write(path, QJsonObject{{"name", "Newer"}}));
		EXPECT_EQ(fresh.read("data/.editor2/.assemblytool.bak"), row.content) << row.name;
	}
}

TEST_F(OptionsFileTest, AnEarlierBackupIsNeverOverwritten)
{
	folder.write("data/.editor2/.assemblytool.bak", "first damage");
	folder.write("data/.editor2/.assemblytool", "second damage");
	ASSERT_TRUE(OptionsFile::write(file(), QJsonObject{{"name", "x"}}));
	EXPECT_EQ(folder.read("data/.editor2/.assemblytool.bak"), "first damage");
	EXPECT_EQ(folder.read("data/.editor2/.assemblytool.bak.1"), "second damage");
}

TEST_F(OptionsFileTest, AFailedWriteIsASoftAssertionAndStillCleansTheOptions)
{
	// A folder where the file should be cannot be replaced by a file.
	QDir().mkpath(file());
	folder.write("data/.editor2/.assemblytool/keep.txt", "user file");
	UserOptions options;
	options.setProjectName("Demo");
	ASSERT_TRUE(options.dirty);

	EngineErrors errors;
	QtMessages messages;
	EXPECT_FALSE(save_user_options(options, file()));
	EXPECT_FALSE(options.dirty) << "the next change tries again";
	ASSERT_EQ(errors.lines().size(), 1u);
	EXPECT_EQ(errors.lines().front().rfind("SOFT ASSERT: \"result\" in file ", 0), 0u) << errors.lines().front();
	EXPECT_NE(errors.lines().front().find("OptionsFile.cpp, line "), std::string::npos);
	ASSERT_EQ(messages.warnings().size(), 1);
	EXPECT_TRUE(messages.warnings().first().startsWith("[Build Tool] The options are not saved: "));
	EXPECT_EQ(folder.read("data/.editor2/.assemblytool/keep.txt"), "user file");

	EXPECT_FALSE(OptionsFile::write("", QJsonObject{{"name", "x"}})) << "no data folder";
}

TEST_F(OptionsFileTest, AnOversizedFileIsNotRead)
{
	const QString path = folder.write("data/.editor2/.assemblytool", QByteArray(OptionsFile::max_file_size + 1, ' '));
	QtMessages messages;
	EXPECT_TRUE(OptionsFile::read(path).isEmpty());
	EXPECT_EQ(messages.warnings().size(), 1);
	ASSERT_TRUE(OptionsFile::write(path, QJsonObject{{"name", "x"}}));
	EXPECT_EQ(QFileInfo(path + ".bak").size(), OptionsFile::max_file_size + 1);
}

} // namespace
