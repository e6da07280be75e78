#include "FileSizeLimit.h"
#include "TempFolder.h"

#include <build_tool_core/copier/FileCopy.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(CopyNewFile, CopiesTheBytesAndPermissionBits)
{
	TempFolder folder;
	QByteArray content(5 << 20, '\0');
	for (int i = 0; i < content.size(); i++)
		content[i] = char(i * 7 + i / 4096);
	const QString source = folder.write("a.bin", content);
	ASSERT_TRUE(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
	QString error;
	ASSERT_TRUE(build::copy_new_file(source, folder.file("b.bin"), &error)) << error.toStdString();
	EXPECT_EQ(folder.read("b.bin"), content);
	EXPECT_TRUE(QFileInfo(folder.file("b.bin")).permissions() & QFile::ExeOwner);
	ASSERT_TRUE(build::copy_new_file(folder.write("empty", ""), folder.file("empty.copy")));
	EXPECT_TRUE(folder.exists("empty.copy"));
}

TEST(CopyNewFile, RefusesWithTheReasonAndTouchesNothing)
{
	TempFolder folder;
	const QString source = folder.write("a.txt", "new");
	folder.write("taken.txt", "old");
	QDir(folder.path()).mkdir("dir");
	const struct
	{
		QString source;
		QString target;
		const char *reason;
	} cases[] = {
		{source, folder.file("taken.txt"), "File exists"},
		{folder.file("missing.txt"), folder.file("x.txt"), "No such file or directory"},
		{folder.file("dir"), folder.file("y.txt"), "Is a directory"},
		{source, folder.file("no/such/folder.txt"), "No such file or directory"},
	};
	for (const auto &c : cases)
	{
		QString error;
		EXPECT_FALSE(build::copy_new_file(c.source, c.target, &error)) << c.reason;
		EXPECT_EQ(error, c.reason);
	}
	EXPECT_EQ(folder.read("taken.txt"), "old");
	EXPECT_FALSE(folder.exists("x.txt"));
	EXPECT_FALSE(folder.exists("y.txt"));
}

TEST(CopyNewFile, AFailedOrCancelledCopyRemovesWhatItWrote)
{
	TempFolder folder;
	const QString source = folder.write("big.bin", QByteArray(3 << 20, 'x'));
	QString error;
	{
		FileSizeLimit limit(1 << 20);
		EXPECT_FALSE(build::copy_new_file(source, folder.file("full.bin"), &error));
	}
	EXPECT_EQ(error, "File too large");
	EXPECT_FALSE(folder.exists("full.bin"));

	EXPECT_FALSE(build::copy_new_file(source, folder.file("cancelled.bin"), &error, [] { return true; }));
	EXPECT_EQ(error, "Operation canceled");
	EXPECT_FALSE(folder.exists("cancelled.bin"));
}
