#include "TempFolder.h"

#include <zedaraveri/core/FileCacher.h>
#include <zedaraveri/core/FileCacherFileSystemDefault.h>
#include <zedaraveri/tbb/Queue.h>

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// A cacher over the disk whose cache folder the test can change between calls.
struct CacherFixture
{
	explicit CacherFixture(tbb::Queue *queue)
		: folder(std::make_shared<QString>())
		, cacher(std::make_unique<core::FileCacherFileSystemDefault>(queue),
			  [folder = folder] { return Orvanta::String(folder->toUtf8().constData()); })
	{
	}

	std::shared_ptr<QString> folder;
	core::FileCacher cacher;
};

// Collects what storeAsync reports.
class Outcome : public QObject
{
	Q_OBJECT

public:
	void report(bool stored, const QString &error)
	{
		this->stored = stored;
		this->error = error;
		Q_EMIT reported();
	}
	bool stored = false;
	QString error;

Q_SIGNALS:
	void reported();
};

TEST(FileCacher, StoredBytesReadBackUnderTheirKey)
{
	TempFolder temp;
	tbb::Queue queue;
	CacherFixture fixture(&queue);
	*fixture.folder = temp.path();
	core::FileCacher &cacher = fixture.cacher;

	const QByteArray bytes("\x00\x01 derived \xff", 12);
	const QString key = "guid://0123/preview?size=240 & mode=\"fast\"";
	EXPECT_FALSE(cacher.contains(key));
	QString error;
	ASSERT_TRUE(cacher.store(key, bytes, &error)) << error.toStdString();
	EXPECT_TRUE(cacher.contains(key));
	QByteArray read;
	ASSERT_TRUE(cacher.load(key, read, &error)) << error.toStdString();
	EXPECT_EQ(read, bytes);

	// Under the cache folder, whatever characters the key holds.
	const QString path = cacher.filePath(key);
	EXPECT_TRUE(path.startsWith(temp.path() + "/file_cacher/"));
	EXPECT_TRUE(QFileInfo(path).isFile());
	EXPECT_NE(cacher.filePath(key + " "), path);

	// Replacing keeps one file with the new content.
	ASSERT_TRUE(cacher.store(key, "second"));
	ASSERT_TRUE(cacher.load(key, read));
	EXPECT_EQ(read, "second");
	EXPECT_EQ(QDir(temp.path() + "/file_cacher").entryList(QDir::Files | QDir::Hidden).size(), 1);

	EXPECT_TRUE(cacher.remove(key));
	EXPECT_FALSE(cacher.contains(key));
	EXPECT_FALSE(cacher.load(key, read, &error));
	EXPECT_EQ(error, "Nothing is cached under \"" + key + "\".");
}

TEST(FileCacher, TheCacheFolderIsAskedOnEveryCall)
{
	TempFolder first;
	TempFolder second;
	tbb::Queue queue;
	CacherFixture fixture(&queue);
	*fixture.folder = first.path();
	ASSERT_TRUE(fixture.cacher.store("key", "one"));

	*fixture.folder = second.path();
	EXPECT_FALSE(fixture.cacher.contains("key"));
	ASSERT_TRUE(fixture.cacher.store("key", "two"));

	*fixture.folder = first.path();
	QByteArray read;
	ASSERT_TRUE(fixture.cacher.load("key", read));
	EXPECT_EQ(read, "one");
}

TEST(FileCacher, UnusableFoldersAndKeysAreRefusedAndNothingIsWritten)
{
	struct Case
	{
		const char *name;
		QString folder;
		QString key;
		QString error;
	};
	const Case cases[] = {
		{"no folder", "", "key", "The file cache has no usable folder (\"\"): it must be an absolute path."},
		{"relative folder", "cache/here", "key",
			"The file cache has no usable folder (\"cache/here\"): it must be an absolute path."},
		{"empty key", "/absolute", "", "The file cache was asked for an empty key."},
	};
	tbb::Queue queue;
	for (const Case &c : cases)
	{
		CacherFixture fixture(&queue);
		*fixture.folder = c.folder;
		QString error;
		EXPECT_TRUE(fixture.cacher.filePath(c.key, &error).isEmpty()) << c.name;
		EXPECT_EQ(error, c.error) << c.name;
		error.clear();
		EXPECT_FALSE(fixture.cacher.store(c.key, "bytes", &error)) << c.name;
		EXPECT_EQ(error, c.error) << c.name;
		QByteArray read = "untouched";
		EXPECT_FALSE(fixture.cacher.load(c.key, read)) << c.name;
		EXPECT_EQ(read, "untouched") << c.name;
		EXPECT_FALSE(fixture.cacher.contains(c.key)) << c.name;
		EXPECT_FALSE(fixture.cacher.remove(c.key)) << c.name;
	}
	EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("cache/here")));
}

TEST(FileCacher, AWriteThatCannotHappenIsReportedAndKeepsTheOldFile)
{
	TempFolder temp;
	tbb::Queue queue;
	CacherFixture fixture(&queue);
	// The cacher's folder name is taken by a file: no folder can be made there.
	temp.write("file_cacher", "a file in the way");
	*fixture.folder = temp.path();
	QString error;
	EXPECT_FALSE(fixture.cacher.store("key", "bytes", &error));
	EXPECT_TRUE(error.startsWith("Cannot create folder ")) << error.toStdString();
	EXPECT_EQ(temp.read("file_cacher"), "a file in the way");
}

TEST(FileCacher, StoreAsyncWritesOnTheQueueAndReportsOnTheGuiThread)
{
	TempFolder temp;
	tbb::Queue queue;
	CacherFixture fixture(&queue);
	*fixture.folder = temp.path();

	Outcome outcome;
	QSignalSpy reported(&outcome, &Outcome::reported);
	ASSERT_TRUE(fixture.cacher.storeAsync("async", "later", &outcome,
		[&outcome](bool stored, const QString &error) { outcome.report(stored, error); }));
	ASSERT_TRUE(reported.wait(10000));
	EXPECT_TRUE(outcome.stored);
	EXPECT_TRUE(outcome.error.isEmpty());
	QByteArray read;
	ASSERT_TRUE(fixture.cacher.load("async", read));
	EXPECT_EQ(read, "later");

	// Bad input: reported, nothing queued.
	*fixture.folder = "relative";
	reported.clear();
	EXPECT_FALSE(fixture.cacher.storeAsync("async", "x", &outcome,
		[&outcome](bool stored, const QString &error) { outcome.report(stored, error); }));
	ASSERT_TRUE(reported.wait(10000));
	EXPECT_FALSE(outcome.stored);
	EXPECT_EQ(outcome.error, "The file cache has no usable folder (\"relative\"): it must be an absolute path.");

	// A stopped queue: reported, nothing written.
	*fixture.folder = temp.path();
	queue.shutdown();
	reported.clear();
	EXPECT_FALSE(fixture.cacher.storeAsync("stopped", "x", &outcome,
		[&outcome](bool stored, const QString &error) { outcome.report(stored, error); }));
	ASSERT_TRUE(reported.wait(10000));
	EXPECT_FALSE(outcome.stored);
	EXPECT_EQ(outcome.error, "Cannot store \"stopped\" in the file cache: its worker has stopped.");
	EXPECT_FALSE(fixture.cacher.contains("stopped"));
}

TEST(FileCacher, AReceiverGoneBeforeTheReportIsNotCalled)
{
	TempFolder temp;
	tbb::Queue queue;
	CacherFixture fixture(&queue);
	*fixture.folder = temp.path();
	bool called = false;
	{
		QObject receiver;
		ASSERT_TRUE(fixture.cacher.storeAsync("gone", "x", &receiver, [&called](bool, const QString &) { called = true; }));
	}
	// Once a later report arrives, the earlier one has been delivered or dropped.
	Outcome outcome;
	QSignalSpy reported(&outcome, &Outcome::reported);
	ASSERT_TRUE(fixture.cacher.storeAsync("later", "y", &outcome,
		[&outcome](bool stored, const QString &error) { outcome.report(stored, error); }));
	ASSERT_TRUE(reported.wait(10000));
	EXPECT_FALSE(called);
	EXPECT_TRUE(fixture.cacher.contains("gone"));
}

} // namespace

#include "FileCacherTest.moc"
