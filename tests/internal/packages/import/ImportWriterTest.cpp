#include "ImportWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

Orvanta::Vector<unsigned char> bytes_of(const QByteArray &text)
{
	Orvanta::Vector<unsigned char> bytes;
	for (const char c : text)
		bytes.append(static_cast<unsigned char>(c));
	return bytes;
}

QByteArray read(const QString &path)
{
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void put(const QString &path, const QByteArray &content)
{
	QFile file(path);
	ASSERT_TRUE(file.open(QIODevice::WriteOnly));
	file.write(content);
}

// Every name in the folder, temporaries included.
QStringList names(const QString &dir)
{
	return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

struct Outcome
{
	bool ran = false;
	QStringList failures;
};

pkg::ImportWriter::Done record(Outcome &outcome)
{
	return [&outcome](const QStringList &failures) {
		outcome.ran = true;
		outcome.failures = failures;
	};
}

TEST(ImportWriter, AGroupIsNamedWholeOrNotAtAll)
{
	QTemporaryDir dir;
	const QString a = dir.filePath("a.txt"), b = dir.filePath("b.txt");
	pkg::ImportWriter writer(100, 1 << 20);
	Outcome first, second;
	writer.begin_group();
	ASSERT_TRUE(writer.write(a, bytes_of("a"), nullptr));
	ASSERT_TRUE(writer.write(a + ".meta", bytes_of("ma"), nullptr));
	writer.end_group(record(first));
	writer.begin_group();
	ASSERT_TRUE(writer.write(b, bytes_of("b"), nullptr));
	ASSERT_TRUE(writer.write(b + ".meta", bytes_of("mb"), nullptr));
	writer.end_group(record(second));
	EXPECT_FALSE(QFileInfo::exists(a)) << "nothing is named before the commit";
	EXPECT_FALSE(first.ran);
	put(b + ".meta", "the user's, written meanwhile");

	writer.commit();

	ASSERT_TRUE(first.ran);
	EXPECT_EQ(first.failures, QStringList());
	ASSERT_TRUE(second.ran);
	EXPECT_EQ(second.failures, QStringList{QStringLiteral("File %1 exists already; it is left as it is.").arg(b + ".meta")});
	EXPECT_EQ(read(a), "a");
	EXPECT_EQ(read(a + ".meta"), "ma");
	EXPECT_EQ(read(b + ".meta"), "the user's, written meanwhile");
	EXPECT_EQ(names(dir.path()), (QStringList{"a.txt", "a.txt.meta", "b.txt.meta"}))
		<< "the half that took its name is gone again, and no temporary is left";
}

TEST(ImportWriter, PendingNamesAndTheFoldersBelowThemCountAsTaken)
{
	QTemporaryDir dir;
	const QString taken = dir.filePath("x/a");
	pkg::ImportWriter writer(100, 1 << 20);
	writer.begin_group();
	ASSERT_TRUE(writer.write(taken, bytes_of("a"), nullptr));
	writer.end_group(nullptr);

	const struct
	{
		const char *path;
		bool pending;
	} rows[] = {{"x/a", true}, {"x/a/b/c.txt", true}, {"x/ab", false}, {"x", false}, {"y/a", false}};
	for (const auto &row : rows)
		EXPECT_EQ(writer.is_pending_on_way(dir.filePath(row.path)), row.pending) << row.path;

	QString error;
	writer.begin_group();
	EXPECT_FALSE(writer.write(taken, bytes_of("again"), &error));
	EXPECT_EQ(error, QStringLiteral("File %1 exists already; it is left as it is.").arg(taken));
	writer.drop_group();

	// A dropped group leaves neither its names nor its temporaries.
	writer.begin_group();
	ASSERT_TRUE(writer.write(dir.filePath("x/dropped"), bytes_of("d"), nullptr));
	writer.drop_group();
	EXPECT_FALSE(writer.is_pending_on_way(dir.filePath("x/dropped")));
	EXPECT_EQ(names(dir.filePath("x")).size(), 1) << names(dir.filePath("x")).join(", ").toStdString();

	writer.commit();
	EXPECT_FALSE(writer.is_pending_on_way(taken));
	EXPECT_EQ(names(dir.filePath("x")), QStringList{"a"});
	EXPECT_EQ(read(taken), "a");
}

TEST(ImportWriter, AFullChunkIsNamedAndWhatIsPendingGoesWithTheWriter)
{
	const struct
	{
		const char *name;
		int max_files;
		qint64 max_bytes;
	} limits[] = {{"by files", 2, 1 << 20}, {"by bytes", 100, 5}};
	for (const auto &limit : limits)
	{
		SCOPED_TRACE(limit.name);
		QTemporaryDir dir;
		Outcome outcomes[3];
		{
			pkg::ImportWriter writer(limit.max_files, limit.max_bytes);
			const char *names_written[] = {"one", "two", "three"};
			for (int i = 0; i < 3; i++)
			{
				writer.begin_group();
				ASSERT_TRUE(writer.write(dir.filePath(names_written[i]), bytes_of("abc"), nullptr));
				writer.end_group(record(outcomes[i]));
				writer.commit_if_full();
			}
			// The full chunk is named on the side; until its groups are told its names stay taken.
			EXPECT_TRUE(writer.is_pending_on_way(dir.filePath("one")));
			EXPECT_TRUE(writer.is_pending_on_way(dir.filePath("three")));
		}
		EXPECT_TRUE(outcomes[0].ran && outcomes[1].ran) << "the writer waits for the chunk being named";
		EXPECT_EQ(outcomes[1].failures, QStringList());
		EXPECT_FALSE(outcomes[2].ran);
		EXPECT_EQ(names(dir.path()), (QStringList{"one", "two"})) << "the third never takes its name";
	}
}

} // namespace
