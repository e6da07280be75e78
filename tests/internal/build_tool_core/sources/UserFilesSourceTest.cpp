#include "QtMessages.h"
#include "SourceTesting.h"

#include <build_tool_core/sources/UserFilesSource.h>

#include <gtest/gtest.h>

using namespace source_testing;
using pipeline_testing::RecordingListener;
using build::CopyRule;
using build::FileList;
using build::UserFilesSource;

namespace
{

// What the rules add (sources relative to the folder) and the warnings they give.
struct Outcome
{
	Pairs files;
	QStringList warnings;
};

Outcome collect(const TempFolder &folder, const build::CopyRuleList &rules)
{
	QtMessages messages;
	UserFilesSource source(rules);
	RecordingListener listener;
	FileList files;
	EXPECT_TRUE(source.collect(&listener, nullptr, files));
	EXPECT_EQ(listener.descriptions(), QStringList{"Preparing user files."});
	EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{1, 1}}));
	return {relative(files, folder.path()), messages.warnings()};
}

} // namespace

TEST(UserFilesSource, NormalisesSourcesAndTargets)
{
	const struct
	{
		const char *from;
		const char *to;
		const char *normal_from;
		const char *normal_to;
	} cases[] = {
		{"C:\\p\\readme.txt", "docs\\notes.txt", "C:/p/readme.txt", "docs/notes.txt"},
		{"/p//a////b", "x//y", "/p/a/b", "x/y"},
		{"/", "/", "", ""},
		{"//", "/y", "", "y"},
		{"/p/a", "//y", "/p/a", "y"},
		{"/p/a", "../x/../y", "/p/a", "../x/y"},
		{"/p/a", "a/../../b", "/p/a", "a/b"},
		{"/p/a", "a/../../../b", "/p/a", "a/b"},
		{"", "", "", ""},
	};
	for (const auto &c : cases)
	{
		UserFilesSource source(build::CopyRuleList{{c.from, c.to}});
		ASSERT_EQ(source.rules().size(), 1);
		EXPECT_EQ(source.rules()[0].from, c.normal_from) << c.from;
		EXPECT_EQ(source.rules()[0].to, c.normal_to) << c.to;
	}
}

TEST(UserFilesSource, TurnsEachKindOfRuleIntoEntries)
{
	TempFolder folder;
	touch(folder, {"p/readme.txt", "p/LICENSE", "p/assets/a.png", "p/assets/b.jpg", "p/assets/sub/c.png",
					  "p/assets/icons.png/d.png", "p/assets/icons.png/e.txt", "p/assets/.hidden.png", "p/docs/x/y.md",
					  "p/docs/z.md"});
	const QString p = folder.file("p");
	const struct
	{
		QString from;
		QString to;
		Pairs files;
		QStringList warnings;
	} cases[] = {
		{p + "/readme.txt", "docs/notes.txt", {{"p/readme.txt", "docs/notes.txt"}}, {}},
		{p + "/readme.txt", "docs", {{"p/readme.txt", "docs/readme.txt"}}, {}},
		{p + "/readme.txt", "docs/", {{"p/readme.txt", "docs/readme.txt"}}, {}},
		{p + "/readme.txt", "NOTES.TXT", {{"p/readme.txt", "NOTES.TXT"}}, {}},
		{p + "/readme.txt", "", {{"p/readme.txt", "readme.txt"}}, {}},
		{p + "/LICENSE", "COPYING", {{"p/LICENSE", "COPYING"}}, {}},
		{p + "/LICENSE", "legal/", {{"p/LICENSE", "legal/LICENSE"}}, {}},
		{p + "/docs", "", {{"p/docs/x/y.md", "x/y.md"}, {"p/docs/z.md", "z.md"}}, {}},
		{p + "/docs/", "manual", {{"p/docs/x/y.md", "manual/x/y.md"}, {"p/docs/z.md", "manual/z.md"}}, {}},
		// The pattern applies to folders as well: only *.png folders are entered.
		{p + "/assets/*.png", "img",
			{{"p/assets/a.png", "img/a.png"}, {"p/assets/icons.png/d.png", "img/icons.png/d.png"}}, {}},
		{p + "/assets/*.png;*.jpg", "img",
			{{"p/assets/a.png", "img/a.png"}, {"p/assets/b.jpg", "img/b.jpg"},
				{"p/assets/icons.png/d.png", "img/icons.png/d.png"}},
			{}},
		{p + "/ass*/a.png", "img", {}, {"[Build Tool] No files will be copied from this path (" + p + "/ass*/a.png)."}},
		{p + "/assets/*.gif", "img", {}, {"[Build Tool] No files will be copied from this path (" + p + "/assets/*.gif)."}},
		{"nowhere/*.png", "img", {}, {"[Build Tool] Path (and/or wildcard) not recognized (nowhere/*.png)."}},
		{"", "img", {}, {}},
	};
	for (const auto &c : cases)
	{
		const Outcome outcome = collect(folder, {{c.from, c.to}});
		EXPECT_EQ(outcome.files, c.files) << c.from.toStdString() << " -> " << c.to.toStdString();
		EXPECT_EQ(outcome.warnings, c.warnings) << c.from.toStdString();
	}
}

TEST(UserFilesSource, AnEmptyFolderWarnsThatNothingWillBeCopied)
{
	TempFolder folder;
	ASSERT_TRUE(QDir(folder.path()).mkpath("empty/sub"));
	const QString from = folder.file("empty");
	EXPECT_EQ(collect(folder, {{from, "x"}}).warnings,
		QStringList{"[Build Tool] No files will be copied from this path (" + from + ")."});
}

TEST(UserFilesSource, ATargetThatLeavesTheBuildFolderIsRefused)
{
	TempFolder folder;
	touch(folder, {"p/readme.txt"});
	const QString from = folder.file("p/readme.txt");
	for (const char *to : {"../x/../y", "..", "../readme.txt", "C:/Windows/readme.txt", "..\\up.txt"})
	{
		const Outcome outcome = collect(folder, {{from, to}, {from, "kept.txt"}});
		EXPECT_EQ(outcome.files, (Pairs{{"p/readme.txt", "kept.txt"}})) << to;
		ASSERT_EQ(outcome.warnings.size(), 1) << to;
		EXPECT_TRUE(outcome.warnings[0].contains("its target leaves the build folder")) << to;
	}
}

TEST(UserFilesSource, BackslashesInASourceWorkLikeSlashes)
{
	TempFolder folder;
	touch(folder, {"p/sub/readme.txt"});
	QString from = folder.file("p/sub/readme.txt");
	from.replace('/', '\\');
	EXPECT_EQ(collect(folder, {{from, "docs/"}}).files, (Pairs{{"p/sub/readme.txt", "docs/readme.txt"}}));
}
