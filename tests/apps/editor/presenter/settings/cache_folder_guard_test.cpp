#include "TempFolder.h"
#include "presenter/CacheFolderGuard.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace OrvantaEditor;

TEST(CacheFolderGuard, RefusesEverythingButAFolderInsideTheCache)
{
	const QString root = QStringLiteral("/home/ann/.cache/Orvanta/Editor/");
	const QString home = QStringLiteral("/home/ann");
	const QStringList kept = {QStringLiteral("/home/ann/projects/meadow/"),
		QStringLiteral("/home/ann/projects/meadow/data/"), QStringLiteral("/opt/orvanta/bin")};
	struct Row
	{
		const char *folder;
		bool allowed;
	};
	const Row rows[] = {
		{"/home/ann/.cache/Orvanta/Editor/user/", true},
		{"/home/ann/.cache/Orvanta/Editor/user", true},
		{"/home/ann/.cache/Orvanta/Editor/a/b/../c/", true},
		{"", false},
		{"   ", false},
		{"/", false},
		{"//", false},
		{"relative/cache/", false},
		{"/home/ann", false},
		{"/home/ann/", false},
		{"/home/ann/.cache/Orvanta/Editor/", false},       // the root itself
		{"/home/ann/.cache/Orvanta/Editor/../../", false}, // climbs out
		{"/home/ann/projects/meadow/", false},
		{"/home/ann/projects/", false}, // a parent of the project
		{"/opt/orvanta/bin/", false},
		{"/tmp/elsewhere/", false},
		{"/home/ann/.cache/Orvanta/EditorX/", false}, // a sibling that shares the root's prefix
	};
	for (const Row &row : rows)
	{
		const QString refusal = cache_folder_refusal(QString::fromUtf8(row.folder), root, home, kept);
		EXPECT_EQ(refusal.isEmpty(), row.allowed) << row.folder << ": " << qPrintable(refusal);
	}
	EXPECT_FALSE(cache_folder_refusal(QStringLiteral("/home/ann/.cache/Orvanta/Editor/user/"), QString(), home, kept)
					 .isEmpty());
}

TEST(CacheFolderGuard, RefusesAFolderReachedThroughALink)
{
	TempFolder folder;
	const QString root = folder.file(QStringLiteral("cache/"));
	QDir().mkpath(root + QStringLiteral("user"));
	QDir().mkpath(folder.file(QStringLiteral("precious")));
	ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("precious")), root + QStringLiteral("linked")));

	EXPECT_TRUE(cache_folder_refusal_on_disk(root + QStringLiteral("user/"), root, {}).isEmpty());
	EXPECT_TRUE(cache_folder_refusal_on_disk(root + QStringLiteral("not_yet_made/"), root, {}).isEmpty());
	EXPECT_FALSE(cache_folder_refusal_on_disk(root + QStringLiteral("linked/"), root, {}).isEmpty());
	EXPECT_FALSE(cache_folder_refusal_on_disk(root + QStringLiteral("linked/inner/"), root, {}).isEmpty());
}
