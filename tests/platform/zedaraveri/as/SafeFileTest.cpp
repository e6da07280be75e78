#include "TempFolder.h"

#include <zedaraveri/as/SafeFile.h>

#include <QDir>
#include <QFileInfo>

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

} // namespace
