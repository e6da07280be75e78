#include "build_tool/ui/CopyRulesWidget.h"

#include "build_tool/model/CopyRulesModel.h"
#include "build_tool/ui/ListTable.h"

#include "PathChooserAnswers.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

namespace
{

using build::CopyRule;
using build::CopyRuleList;
using build::CopyRulesWidget;

QList<int> selected_rows_and_columns(const QTableView *view)
{
	QList<int> cells;
	for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
		cells << index.row() * 10 + index.column();
	std::sort(cells.begin(), cells.end());
	return cells;
}

TEST(CopyRulesWidget, SetRulesShowsThemAndEmitsOnce)
{
	CopyRulesWidget widget;
	QSignalSpy changed(&widget, &CopyRulesWidget::dataChanged);
	widget.set_rules({{"/src/a", "a"}, {"/src/b", "b"}});
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(widget.view()->model()->rowCount(), 2);
	EXPECT_EQ(widget.view()->model()->index(1, 0).data().toString(), QStringLiteral("/src/b"));
}

TEST(CopyRulesWidget, AddLineAppendsAnEmptyRuleAndSelectsItsRow)
{
	for (const CopyRuleList &start : {CopyRuleList{}, CopyRuleList{{"/src/a", "a"}, {"/src/b", "b"}}})
	{
		CopyRulesWidget widget;
		widget.set_rules(start);
		QSignalSpy changed(&widget, &CopyRulesWidget::dataChanged);
		widget.add_line();
		const int last = start.size();
		ASSERT_EQ(widget.rules().size(), last + 1);
		EXPECT_EQ(widget.rules().last(), CopyRule());
		EXPECT_EQ(widget.view()->model()->rowCount(), last + 1);
		EXPECT_EQ(changed.count(), 1);
		EXPECT_EQ(selected_rows_and_columns(widget.view()), (QList<int>{last * 10, last * 10 + 1}));
	}
}

TEST(CopyRulesWidget, RemoveLineTakesOnlyARowThatExists)
{
	const CopyRuleList start{{"/src/a", "a"}, {"/src/b", "b"}, {"/src/c", "c"}};
	struct Case
	{
		int row;
		CopyRuleList after;
		int emitted;
	};
	const Case cases[] = {
		{-1, start, 0},
		{3, start, 0},
		{0, {start[1], start[2]}, 1},
		{1, {start[0], start[2]}, 1},
		{2, {start[0], start[1]}, 1},
	};
	for (const Case &c : cases)
	{
		CopyRulesWidget widget;
		widget.set_rules(start);
		QSignalSpy changed(&widget, &CopyRulesWidget::dataChanged);
		widget.remove_line(c.row);
		EXPECT_EQ(widget.rules(), c.after) << c.row;
		EXPECT_EQ(widget.view()->model()->rowCount(), c.after.size()) << c.row;
		EXPECT_EQ(changed.count(), c.emitted) << c.row;
	}
}

TEST(CopyRulesWidget, EditsReachTheListAndEmitOnlyWhenTheTextChanges)
{
	CopyRulesWidget widget;
	widget.set_rules({{"/src/a", "a"}});
	QSignalSpy changed(&widget, &CopyRulesWidget::dataChanged);
	QAbstractItemModel *model = widget.view()->model();
	EXPECT_TRUE(model->setData(model->index(0, 1), QStringLiteral("a"), Qt::EditRole));
	EXPECT_EQ(changed.count(), 0);
	EXPECT_TRUE(model->setData(model->index(0, 1), QStringLiteral("docs/"), Qt::EditRole));
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(widget.rules()[0].to, QStringLiteral("docs/"));
}

TEST(CopyRulesWidget, TheRemoveMenuNeedsARowUnderTheCursorAndASelection)
{
	CopyRulesWidget widget;
	widget.resize(500, 300);
	widget.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
	widget.set_rules({{"/src/a", "a"}, {"/src/b", "b"}});
	QTableView *view = widget.view();
	const QPoint overRow0 = view->visualRect(view->model()->index(0, 1)).center();
	const QPoint belowRows = view->visualRect(view->model()->index(1, 1)).center() + QPoint(0, 200);

	EXPECT_EQ(build::row_to_remove(view, overRow0), -1);
	widget.select_line(1);
	EXPECT_EQ(build::row_to_remove(view, overRow0), 1);
	EXPECT_EQ(build::row_to_remove(view, belowRows), -1);
}

class CopyRulesFolderButton : public ::testing::Test
{
protected:
	void SetUp() override
	{
		widget.resize(600, 300);
		widget.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
		widget.set_rules(start);
	}

	const CopyRuleList start{{"/home/u/notes.txt", "notes.txt"}, {"/home/u/b.txt", "b.txt"}};
	CopyRulesWidget widget;
	PathChooserAnswers chooser;
};

TEST_F(CopyRulesFolderButton, OnlyThePressOnTheButtonOfTheSourceCellChooses)
{
	struct Case
	{
		const char *name;
		int column;
		bool onButton;
		QString answer;
		QString fromAfter;
		int emitted;
		Qt::MouseButton button = Qt::LeftButton;
	};
	const Case cases[] = {
		{"button, a file chosen", 0, true, "/home/u/other.txt", "/home/u/other.txt", 1},
		{"button, cancelled", 0, true, "", "/home/u/notes.txt", 0},
		{"button, the same file", 0, true, "/home/u/notes.txt", "/home/u/notes.txt", 0},
		{"source cell off the button", 0, false, "/home/u/other.txt", "/home/u/notes.txt", 0},
		{"right end of the target cell", 1, true, "/home/u/other.txt", "/home/u/notes.txt", 0},
		{"button, right-clicked", 0, true, "/home/u/other.txt", "/home/u/notes.txt", 0, Qt::RightButton},
		{"button, middle-clicked", 0, true, "/home/u/other.txt", "/home/u/notes.txt", 0, Qt::MiddleButton},
	};
	for (const Case &c : cases)
	{
		widget.set_rules(start);
		chooser = PathChooserAnswers();
		chooser.answer = c.answer;
		const auto answering = chooser.install();
		QSignalSpy changed(&widget, &CopyRulesWidget::dataChanged);
		click_cell(widget.view(), 0, c.column, c.onButton, c.button);
		const bool chooses = c.column == 0 && c.onButton && c.button == Qt::LeftButton;
		EXPECT_EQ(chooser.fileStarts, chooses ? QStringList{"/home/u/notes.txt"} : QStringList()) << c.name;
		EXPECT_TRUE(chooser.folderStarts.isEmpty()) << c.name;
		EXPECT_EQ(widget.rules()[0].from, c.fromAfter) << c.name;
		EXPECT_EQ(widget.rules()[0].to, QStringLiteral("notes.txt")) << c.name;
		EXPECT_EQ(widget.rules()[1], start[1]) << c.name;
		EXPECT_EQ(changed.count(), c.emitted) << c.name;
	}
}

TEST_F(CopyRulesFolderButton, AChoiceForARowRemovedMeanwhileIsDropped)
{
	chooser.answer = QStringLiteral("/home/u/other.txt");
	chooser.whileOpen = [this] { widget.remove_line(0); };
	const auto answering = chooser.install();
	QSignalSpy changed(&widget, &CopyRulesWidget::dataChanged);
	click_cell(widget.view(), 0, 0, true);
	EXPECT_EQ(chooser.choosers(), 1);
	EXPECT_EQ(widget.rules(), (CopyRuleList{start[1]}));
	EXPECT_EQ(changed.count(), 1);
}

} // namespace
