#include "build_tool/ui/PathDelegate.h"

#include "PathChooserAnswers.h"

#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace
{

using build::PathDelegate;

TEST(PathDelegate, InstallGivesTheViewTheDelegateAndTheHoverItDrawsFrom)
{
	QTableView view;
	QStandardItemModel model(1, 2);
	model.setData(model.index(0, 0), QStringLiteral("/start/file.txt"));
	view.setModel(&model);
	view.resize(400, 200);
	ASSERT_FALSE(view.hasMouseTracking());

	PathDelegate *delegate = PathDelegate::install(&view, true);
	EXPECT_EQ(view.itemDelegate(), delegate);
	EXPECT_EQ(delegate->parent(), &view);
	// Without tracking the folder button would only show while a mouse button is held.
	EXPECT_TRUE(view.hasMouseTracking());

	view.show();
	PathChooserAnswers answers;
	answers.answer = QStringLiteral("/chosen/other.txt");
	const auto chooser = answers.install();
	click_cell(&view, 0, 0, true);
	EXPECT_EQ(answers.fileStarts, QStringList{QStringLiteral("/start/file.txt")});
	EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("/chosen/other.txt"));
}

} // namespace
