#include "ExportPaths.h"
#include "QtMessages.h"

#include <gtest/gtest.h>

TEST(ExportPaths, OnlyPathsBelowTheProjectFolderPass)
{
	const QString project = QStringLiteral("/home/u/project/");
	const struct
	{
		const char *path;
		const char *kept;
	} cases[] = {
		{"/home/u/project/data/a.mat", "/home/u/project/data/a.mat"},
		{"/home/u/project/notes/", "/home/u/project/notes"},
		{"/home/u/project/a/../b.txt", "/home/u/project/b.txt"},
		{"/home/u/project/data/grüße.txt", "/home/u/project/data/grüße.txt"},
		{"/home/u/project", ""},
		{"/home/u/project/", ""},
		{"/home/u/project/.", ""},
		{"/home/u/project2/x.txt", ""},
		{"/home/u/projectx", ""},
		{"/home/u/project/../other/x.txt", ""},
		{"/home/u/Project/x.txt", ""},
		{"data/a.mat", ""},
		{"", ""},
	};
	for (const auto &c : cases)
	{
		QtMessages messages;
		const QString path = QString::fromUtf8(c.path);
		const QString kept = QString::fromUtf8(c.kept);
		EXPECT_EQ(pkg::inside_project(path, project), kept) << c.path;
		const QStringList expected =
			kept.isEmpty() ? QStringList{QStringLiteral("Path outside of project ") + path} : QStringList();
		EXPECT_EQ(messages.warnings(), expected) << c.path;
	}
}
