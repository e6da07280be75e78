#include <os/FileManager.h>

#include <QDir>

#include <gtest/gtest.h>

namespace
{

struct Recorded
{
	int show_items_calls = 0;
	QStringList uris;
	QString startup_id;
	int open_folder_calls = 0;
	QUrl folder;
};

os::FileManagerCalls recording_calls(Recorded &recorded, bool show_items_result, bool open_folder_result)
{
	os::FileManagerCalls calls;
	calls.showItems = [&recorded, show_items_result](const QStringList &uris, const QString &startup_id) {
		++recorded.show_items_calls;
		recorded.uris = uris;
		recorded.startup_id = startup_id;
		return show_items_result;
	};
	calls.openFolder = [&recorded, open_folder_result](const QUrl &folder) {
		++recorded.open_folder_calls;
		recorded.folder = folder;
		return open_folder_result;
	};
	return calls;
}

struct ShowCase
{
	const char *name;
	bool show_items_works;
	bool open_folder_works;
	bool expected_result;
	int expected_open_folder_calls;
};

void PrintTo(const ShowCase &c, std::ostream *out)
{
	*out << c.name;
}

class ShowInFileManager : public ::testing::TestWithParam<ShowCase>
{
};

TEST_P(ShowInFileManager, AsksTheFileManagerThenFallsBackToTheFolder)
{
	const ShowCase &c = GetParam();
	Recorded recorded;
	const bool result = os::showInFileManager(QStringLiteral("/tmp/dumps dir/editor crash #1.dmp"),
		recording_calls(recorded, c.show_items_works, c.open_folder_works));

	EXPECT_EQ(result, c.expected_result);
	EXPECT_EQ(recorded.show_items_calls, 1);
	EXPECT_EQ(recorded.uris, QStringList{QStringLiteral("file:///tmp/dumps%20dir/editor%20crash%20%231.dmp")});
	EXPECT_EQ(recorded.startup_id, QString());
	EXPECT_EQ(recorded.open_folder_calls, c.expected_open_folder_calls);
	if (c.expected_open_folder_calls)
	{
		EXPECT_EQ(recorded.folder, QUrl::fromLocalFile(QStringLiteral("/tmp/dumps dir")));
	}
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ShowInFileManager,
	::testing::Values(ShowCase{"FileManagerAnswers", true, false, true, 0},
		ShowCase{"FolderOpensInstead", false, true, true, 1}, ShowCase{"NothingWorks", false, false, false, 1}),
	[](const ::testing::TestParamInfo<ShowCase> &info) { return info.param.name; });

TEST(ShowInFileManagerInput, ARelativePathIsShownFromTheWorkingFolder)
{
	Recorded recorded;
	EXPECT_TRUE(os::showInFileManager(QStringLiteral("dumps/a.dmp"), recording_calls(recorded, true, false)));
	EXPECT_EQ(recorded.uris, QStringList{QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("dumps/a.dmp"))).toString()});
}

TEST(ShowInFileManagerInput, AnEmptyPathDoesNothing)
{
	Recorded recorded;
	EXPECT_FALSE(os::showInFileManager(QString(), recording_calls(recorded, true, true)));
	EXPECT_EQ(recorded.show_items_calls, 0);
	EXPECT_EQ(recorded.open_folder_calls, 0);
}

} // namespace
