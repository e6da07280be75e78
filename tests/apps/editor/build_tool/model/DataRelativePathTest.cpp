#include "build_tool/model/DataRelativePath.h"

#include "TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{

using build::data_relative_path;

TEST(DataRelativePath, KeepsOnlyWhatLiesInsideTheDataFolder)
{
	TempFolder temp;
	temp.write("project/data/levels/a.world", "a");
	temp.write("project/data2/b.txt", "b");
	temp.write("outside/c.txt", "c");
	ASSERT_TRUE(QFile::link(temp.file("project/data"), temp.file("linked")));
	ASSERT_TRUE(QFile::link(temp.file("outside"), temp.file("project/data/escape")));
	const QString root = temp.path() + QLatin1Char('/');
	const QString data = root + QStringLiteral("project/data/");

	struct Case
	{
		const char *chosen;
		bool directory;
		const char *expected;
	};
	const Case cases[] = {
		{"project/data/levels", true, "levels/"},
		{"project/data/levels/", true, "levels/"},
		{"project/data/levels/a.world", false, "levels/a.world"},
		{"project/data/levels/../levels/a.world", false, "levels/a.world"},
		{"project/data/not_yet/", true, "not_yet/"},
		{"project/data", true, ""},
		{"project/data/", true, ""},
		{"project/data/../data2/b.txt", false, ""},
		{"project/data2/b.txt", false, ""},
		{"outside/c.txt", false, ""},
		{"linked/levels", true, "levels/"},
		{"linked/levels/a.world", false, "levels/a.world"},
		{"linked", true, ""},
		// Inside the data folder by name, which is how the packer walks it.
		{"project/data/escape/c.txt", false, "escape/c.txt"},
	};
	for (const Case &c : cases)
		EXPECT_EQ(data_relative_path(data, root + QString::fromUtf8(c.chosen), c.directory), QString::fromUtf8(c.expected))
			<< c.chosen;

	// A data folder named through a link accepts the chooser's resolved paths.
	EXPECT_EQ(data_relative_path(root + QStringLiteral("linked/"), data + QStringLiteral("levels"), true),
		QStringLiteral("levels/"));
	EXPECT_EQ(data_relative_path(data, QStringLiteral("levels/a.world"), false), QString());
	EXPECT_EQ(data_relative_path(QString(), data + QStringLiteral("levels"), true), QString());
	EXPECT_EQ(data_relative_path(data, QString(), true), QString());
}

TEST(DataRelativePath, AnExtensionLosesOneLeadingDot)
{
	const std::pair<const char *, const char *> cases[] = {
		{"cache", "cache"}, {".cache", "cache"}, {"..cache", ".cache"}, {".", ""}, {"", ""}, {"tar.gz", "tar.gz"}};
	for (const auto &c : cases)
		EXPECT_EQ(build::extension_without_dot(QString::fromUtf8(c.first)), QString::fromUtf8(c.second)) << c.first;
}

} // namespace
