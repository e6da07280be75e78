#include "FileSizeLimit.h"
#include "TempFolder.h"

#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/as/SafeFileBatch.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace
{

TEST(SafeFile, CreateNewNeverReplacesAFile)
{
	TempFolder folder;
	const QString path = folder.write("a.png.meta", "user's own file");
	QString error;
	EXPECT_FALSE(as::SafeFile::createNew(path, "generated", &error));
	EXPECT_EQ(error, QStringLiteral("File %1 exists already; it is left as it is.").arg(path));
	EXPECT_EQ(folder.read("a.png.meta"), "user's own file");
	// No temporary file is left behind.
	EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

	const QString fresh = folder.file("deep/er/b.png.meta");
	ASSERT_TRUE(as::SafeFile::createNew(fresh, "generated", &error)) << error.toStdString();
	EXPECT_EQ(folder.read("deep/er/b.png.meta"), "generated");
}

TEST(SafeFile, ReplaceLeavesAFileThatHoldsTheContentAlready)
{
	struct Writer
	{
		const char *name;
		std::function<bool(const QString &, const QByteArray &)> replace;
	};
	const Writer writers[] = {
		{"SafeFile", [](const QString &path, const QByteArray &bytes) { return as::SafeFile::replace(path, bytes); }},
		{"SafeFileBatch", [](const QString &path, const QByteArray &bytes) {
			 as::SafeFileBatch batch;
			 return batch.replace(path, bytes, nullptr) && batch.commit().isEmpty();
		 }},
	};
	const auto identity = [](const QString &path) {
		struct stat st = {};
		::stat(QFile::encodeName(path).constData(), &st);
		return std::make_pair(st.st_ino, st.st_mtim.tv_nsec + st.st_mtim.tv_sec * 1000000000LL);
	};
	for (const Writer &writer : writers)
	{
		SCOPED_TRACE(writer.name);
		TempFolder folder;
		const QString path = folder.write("world.world.meta", "{\"guid\": \"same\"}");
		const auto before = identity(path);
		ASSERT_TRUE(writer.replace(path, "{\"guid\": \"same\"}"));
		EXPECT_EQ(identity(path), before) << "not written again";
		ASSERT_TRUE(writer.replace(path, "{\"guid\": \"diff\"}"));
		EXPECT_EQ(folder.read("world.world.meta"), "{\"guid\": \"diff\"}") << "same size, other bytes";
		EXPECT_NE(identity(path).first, before.first);
		ASSERT_TRUE(writer.replace(path, "{\"guid\": \"diff\"}  "));
		EXPECT_EQ(folder.read("world.world.meta"), "{\"guid\": \"diff\"}  ") << "a longer file";
		EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
	}
}

TEST(SafeFile, ReplaceWritesTheWholeNewContent)
{
	TempFolder folder;
	const QString path = folder.write("index", "old content that is longer");
	ASSERT_TRUE(as::SafeFile::replace(path, "new"));
	EXPECT_EQ(folder.read("index"), "new");
	QString error;
	EXPECT_FALSE(as::SafeFile::replace(folder.file("index/inside"), "x", &error));
	EXPECT_FALSE(error.isEmpty());
	EXPECT_EQ(folder.read("index"), "new");
}

// The file keeps its permissions, and no temporary stays beside it, also when the write fails.
TEST(SafeFile, ReplaceKeepsPermissionsAndLeavesNoTemporary)
{
	TempFolder folder;
	const QString path = folder.write("settings", "old");
	ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
	const QFile::Permissions before = QFile::permissions(path);
	ASSERT_TRUE(as::SafeFile::replace(path, "new"));
	EXPECT_EQ(QFile::permissions(path), before);
	ASSERT_TRUE(QDir().mkpath(folder.file("taken")));
	EXPECT_FALSE(as::SafeFile::replace(folder.file("taken"), "a folder has this name"));
	EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
		(QStringList{"settings", "taken"}));
}

// Callers that word their own message learn which step failed; the old file stays in every case.
TEST(SafeFile, ReplaceTellsWhichStepFailed)
{
	using Failure = as::SafeFile::Failure;
	struct Case
	{
		const char *name;
		const char *target;
		bool diskFull;
		Failure failure;
	};
	const Case cases[] = {
		{"written", "index", false, Failure::NONE},
		{"unchanged", "same", false, Failure::NONE},
		{"no folder for the temporary", "index/inside", false, Failure::CREATE},
		{"the content cut short", "index", true, Failure::WRITE},
		{"a folder has the name", "taken", false, Failure::RENAME},
		// Renaming over it would work, and lose the user's pipe.
		{"a named pipe has the name", "pipe", false, Failure::RENAME},
	};
	for (const Case &c : cases)
	{
		TempFolder folder;
		folder.write("index", "old");
		folder.write("same", "a long enough content");
		ASSERT_TRUE(QDir().mkpath(folder.file("taken")));
		ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file("pipe")).constData(), 0600), 0);
		Failure failure = Failure::RENAME;
		QString error;
		bool written;
		{
			std::unique_ptr<FileSizeLimit> limit(c.diskFull ? new FileSizeLimit(4) : nullptr);
			written = as::SafeFile::replace(folder.file(c.target), "a long enough content", &error, &failure);
		}
		EXPECT_EQ(written, c.failure == Failure::NONE) << c.name;
		EXPECT_EQ(failure, c.failure) << c.name;
		EXPECT_EQ(error.isEmpty(), c.failure == Failure::NONE) << c.name;
		if (c.failure != Failure::NONE)
			EXPECT_EQ(folder.read("index"), "old") << c.name;
		struct stat pipe;
		EXPECT_TRUE(::lstat(QFile::encodeName(folder.file("pipe")).constData(), &pipe) == 0 && S_ISFIFO(pipe.st_mode))
			<< c.name;
	}
}

TEST(SafeFile, RenameAsideFindsAFreeNameAndMoveNewRefusesATakenOne)
{
	TempFolder folder;
	folder.write("a.meta.bad", "older damaged sidecar");
	const QString path = folder.write("a.meta", "damaged");
	const QString aside = as::SafeFile::renameAside(path, ".bad");
	EXPECT_EQ(aside, path + ".bad.1");
	EXPECT_EQ(folder.read("a.meta.bad"), "older damaged sidecar");
	EXPECT_EQ(folder.read("a.meta.bad.1"), "damaged");
	EXPECT_FALSE(folder.exists("a.meta"));

	folder.write("x", "x");
	folder.write("y", "y");
	QString error;
	EXPECT_FALSE(as::SafeFile::moveNew(folder.file("x"), folder.file("y"), &error));
	EXPECT_EQ(folder.read("y"), "y");
	EXPECT_TRUE(as::SafeFile::moveNew(folder.file("x"), folder.file("z")));
	EXPECT_EQ(folder.read("z"), "x");
}

TEST(SafeFileBatch, NamesFilesOnlyAtCommitAndNeverOverAFileThatAppeared)
{
	TempFolder folder;
	folder.write("owned.meta", "old");
	{
		as::SafeFileBatch batch;
		ASSERT_TRUE(batch.replace(folder.file("owned.meta"), "new", nullptr));
		ASSERT_TRUE(batch.createNew(folder.file("deep/fresh.meta"), "fresh", nullptr));
		ASSERT_TRUE(batch.createNew(folder.file("raced.meta"), "generated", nullptr));
		EXPECT_EQ(folder.read("owned.meta"), "old") << "nothing is named before commit";
		EXPECT_FALSE(folder.exists("deep/fresh.meta"));
		folder.write("raced.meta", "the user's, written meanwhile");

		const QVector<as::SafeFileBatch::Failure> failures = batch.commit();
		ASSERT_EQ(failures.size(), 1);
		EXPECT_EQ(failures[0].path, folder.file("raced.meta"));
		EXPECT_EQ(batch.pending(), 0);
	}
	EXPECT_EQ(folder.read("owned.meta"), "new");
	EXPECT_EQ(folder.read("deep/fresh.meta"), "fresh");
	EXPECT_EQ(folder.read("raced.meta"), "the user's, written meanwhile");
	QString error;
	as::SafeFileBatch refusing;
	EXPECT_FALSE(refusing.createNew(folder.file("owned.meta"), "x", &error)) << "an existing file is refused at once";
	EXPECT_EQ(folder.read("owned.meta"), "new");

	{
		as::SafeFileBatch dropped;
		ASSERT_TRUE(dropped.createNew(folder.file("never.meta"), "x", nullptr));
	}
	EXPECT_FALSE(folder.exists("never.meta"));
	const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
	EXPECT_EQ(left, QStringList({"owned.meta", "raced.meta"})) << "no temporary file is left";
}

TEST(SafeFileBatch, DiscardingDropsOnlyTheLaterFilesAndLeavesNoTemporary)
{
	TempFolder folder;
	as::SafeFileBatch batch;
	ASSERT_TRUE(batch.createNew(folder.file("kept"), "12", nullptr));
	ASSERT_TRUE(batch.createNew(folder.file("dropped"), "345", nullptr));
	ASSERT_TRUE(batch.createNew(folder.file("sub/dropped too"), "6789", nullptr));
	EXPECT_EQ(batch.pendingBytes(), 9);

	batch.discardAfter(1);
	EXPECT_EQ(batch.pending(), 1);
	EXPECT_EQ(batch.pendingBytes(), 2);
	EXPECT_TRUE(batch.commit().isEmpty());
	EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept"});
	EXPECT_EQ(QDir(folder.file("sub")).entryList(QDir::Files | QDir::Hidden), QStringList());
	EXPECT_EQ(folder.read("kept"), "12");

	ASSERT_TRUE(batch.createNew(folder.file("later"), "x", nullptr));
	batch.discard();
	EXPECT_TRUE(batch.commit().isEmpty());
	EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept"});
	EXPECT_EQ(batch.pendingBytes(), 0);
}

as::SafeFileBatch::FileIdentity identity(const QString &path)
{
	struct stat st;
	return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? as::SafeFileBatch::FileIdentity::of(st)
																  : as::SafeFileBatch::FileIdentity();
}

TEST(SafeFileBatch, AFileChangedAfterItWasReadKeepsTheOtherVersion)
{
	// Ways another program saves the file between its reading and the commit.
	const struct
	{
		const char *name;
		std::function<void(const QString &path)> change;
		QByteArray expected;
	} rows[] = {
		{"nobody", [](const QString &) {}, "new"},
		{"in place, longer", [](const QString &path) {
			 QFile file(path);
			 ASSERT_TRUE(file.open(QIODevice::Append));
			 file.write(" and more");
		 }, "old and more"},
		{"in place, same size, only the nanoseconds of its time differ", [](const QString &path) {
			 struct stat st;
			 ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
			 QFile file(path);
			 ASSERT_TRUE(file.open(QIODevice::ReadWrite));
			 file.write("OLD");
			 file.close();
			 struct timespec times[2] = {st.st_atim, st.st_mtim};
			 times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
			 ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
		 }, "OLD"},
		{"saved beside and renamed over, size and time alike", [](const QString &path) {
			 struct stat st;
			 ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
			 QFile file(path + ".saving");
			 ASSERT_TRUE(file.open(QIODevice::WriteOnly));
			 file.write("OLD");
			 file.close();
			 struct timespec times[2] = {st.st_atim, st.st_mtim};
			 ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path + ".saving").constData(), times, 0), 0);
			 ASSERT_EQ(::rename(QFile::encodeName(path + ".saving").constData(), QFile::encodeName(path).constData()), 0);
		 }, "OLD"},
	};
	for (const auto &row : rows)
	{
		TempFolder folder;
		const QString path = folder.write("stone.mat", "old");
		const as::SafeFileBatch::FileIdentity read = identity(path);
		as::SafeFileBatch batch;
		ASSERT_TRUE(batch.replaceExisting(path, "new", read, nullptr)) << row.name;
		row.change(path);
		const QVector<as::SafeFileBatch::Failure> failures = batch.commit();
		EXPECT_EQ(folder.read("stone.mat"), row.expected) << row.name;
		if (row.expected == "new")
			EXPECT_TRUE(failures.isEmpty()) << row.name;
		else
		{
			ASSERT_EQ(failures.size(), 1) << row.name;
			EXPECT_EQ(failures[0].error, QStringLiteral("File %1 changed meanwhile; left as it is.").arg(path)) << row.name;
		}
		EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"stone.mat"}))
			<< row.name << ": no temporary is left";
	}
}

TEST(SafeFileBatch, ReplacingAnExistingFileKeepsItsModeAndNeverMakesAGoneFileAgain)
{
	TempFolder folder;
	folder.write("kept.mat", "old");
	folder.write("gone.mat", "old");
	ASSERT_EQ(::chmod(QFile::encodeName(folder.file("kept.mat")).constData(), 0640), 0);
	{
		as::SafeFileBatch batch;
		ASSERT_TRUE(batch.replaceExisting(folder.file("kept.mat"), "new", identity(folder.file("kept.mat")), nullptr));
		ASSERT_TRUE(batch.replaceExisting(folder.file("gone.mat"), "new", identity(folder.file("gone.mat")), nullptr));
		ASSERT_TRUE(QFile::remove(folder.file("gone.mat")));

		const QVector<as::SafeFileBatch::Failure> failures = batch.commit();
		ASSERT_EQ(failures.size(), 1);
		EXPECT_EQ(failures[0].error, QStringLiteral("File %1 is gone; it is not made again.").arg(folder.file("gone.mat")));
	}
	EXPECT_EQ(folder.read("kept.mat"), "new");
	struct stat st;
	ASSERT_EQ(::stat(QFile::encodeName(folder.file("kept.mat")).constData(), &st), 0);
	EXPECT_EQ(st.st_mode & 07777, 0640u);
	const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
	EXPECT_EQ(left, QStringList({"kept.mat"})) << "neither the old content nor a temporary is left";
}

} // namespace
