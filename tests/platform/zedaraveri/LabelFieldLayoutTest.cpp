#include <zedaraveri/ElidedLabel.h>
#include <zedaraveri/LabelFieldLayout.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

// Three rows: a plain field, a line edit and button in a nested layout, and a wide row.
struct Form
{
	Form()
	{
		layout = new LabelFieldLayout(&window);
		firstLabel = new QLabel("Build Type");
		first = new QLineEdit;
		folderLabel = new QLabel("Build Folder");
		folderRow = new QHBoxLayout;
		folder = new QLineEdit;
		browse = new QToolButton;
		folderRow->addWidget(folder);
		folderRow->addWidget(browse);
		wide = new QLineEdit;
		layout->addRow(firstLabel, first);
		layout->addRow(folderLabel, folderRow);
		layout->addWideRow(wide);
	}

	QWidget window;
	LabelFieldLayout *layout;
	QLabel *firstLabel;
	QLineEdit *first;
	QLabel *folderLabel;
	QHBoxLayout *folderRow;
	QLineEdit *folder;
	QToolButton *browse;
	QLineEdit *wide;
};

TEST(LabelFieldLayout, HidingARowHidesEveryWidgetOfItAndTakesNoHeight)
{
	Form form;
	ASSERT_EQ(form.layout->rows(), 3);
	const int fullHeight = form.layout->sizeHint().height();

	// The same form without its folder row, for the height a hidden row must not add.
	QWidget shorter;
	auto *shorterLayout = new LabelFieldLayout(&shorter);
	shorterLayout->addRow(new QLabel("Build Type"), new QLineEdit);
	shorterLayout->addWideRow(new QLineEdit);
	const int shorterHeight = shorterLayout->sizeHint().height();
	ASSERT_LT(shorterHeight, fullHeight);

	form.layout->setVisibleRow(1, false);
	EXPECT_FALSE(form.layout->isRowVisible(1));
	EXPECT_TRUE(form.layout->isRowVisible(0));
	for (QWidget *w : std::initializer_list<QWidget *>{form.folderLabel, form.folder, form.browse})
		EXPECT_TRUE(w->isHidden()) << w->metaObject()->className();
	EXPECT_FALSE(form.first->isHidden());
	EXPECT_FALSE(form.wide->isHidden());
	EXPECT_EQ(form.layout->sizeHint().height(), shorterHeight);

	form.layout->setVisibleRow(1, true);
	EXPECT_TRUE(form.layout->isRowVisible(1));
	for (QWidget *w : std::initializer_list<QWidget *>{form.folderLabel, form.folder, form.browse})
		EXPECT_FALSE(w->isHidden());
	EXPECT_EQ(form.layout->sizeHint().height(), fullHeight);

	form.layout->setVisibleRow(2, false);
	EXPECT_TRUE(form.wide->isHidden()) << "a wide row hides too";
}

TEST(LabelFieldLayout, ShowingARowBeforeTheLayoutHasAWidgetOpensNoWindows)
{
	auto *layout = new LabelFieldLayout;
	auto *label = new QLabel("Build Type");
	auto *field = new QLineEdit;
	layout->addRow(label, field);
	layout->setVisibleRow(0, false);
	layout->setVisibleRow(0, true);
	EXPECT_TRUE(layout->isRowVisible(0));
	for (QWidget *w : std::initializer_list<QWidget *>{label, field})
		EXPECT_FALSE(w->isVisible()) << w->metaObject()->className() << " became a window";

	QWidget window;
	window.setLayout(layout);
	window.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
	EXPECT_TRUE(QTest::qWaitFor([&] { return label->isVisible() && field->isVisible(); }))
		<< "the row shows once the layout has its widget";
}

TEST(LabelFieldLayout, UnknownRowsAreIgnored)
{
	Form form;
	for (int row : {-1, 3, 100})
	{
		form.layout->setVisibleRow(row, false);
		EXPECT_FALSE(form.layout->isRowVisible(row)) << row;
	}
	for (int row = 0; row < form.layout->rows(); ++row)
		EXPECT_TRUE(form.layout->isRowVisible(row)) << row;
}

TEST(LabelFieldLayout, RowOfFindsLabelsFieldsAndWhatLiesInsideThem)
{
	Form form;
	auto *insideField = new QLabel("inside", form.wide);
	QLineEdit elsewhere;
	struct Case
	{
		const char *name;
		const QWidget *widget;
		int row;
	};
	const Case cases[] = {
		{"label", form.firstLabel, 0},
		{"field", form.first, 0},
		{"label of a nested row", form.folderLabel, 1},
		{"widget of a nested layout", form.browse, 1},
		{"wide field", form.wide, 2},
		{"child of a field", insideField, 2},
		{"widget of another form", &elsewhere, -1},
		{"the form itself", &form.window, -1},
		{"null", nullptr, -1},
	};
	for (const Case &c : cases)
		EXPECT_EQ(form.layout->rowOf(c.widget), c.row) << c.name;
}

TEST(LabelFieldLayout, LabelShareSetsTheColumnStretches)
{
	struct Case
	{
		int asked;
		int share;
	};
	const Case cases[] = {{50, 50}, {30, 30}, {0, 1}, {-20, 1}, {100, 99}, {250, 99}};
	for (const Case &c : cases)
	{
		Form form;
		form.layout->setLabelShare(c.asked);
		EXPECT_EQ(form.layout->labelShare(), c.share) << c.asked;
		EXPECT_EQ(form.layout->columnStretch(0), c.share) << c.asked;
		EXPECT_EQ(form.layout->columnStretch(1), 100 - c.share) << c.asked;
	}
	Form fresh;
	EXPECT_EQ(fresh.layout->columnStretch(0), 30);
	EXPECT_EQ(fresh.layout->columnStretch(1), 70);
}

TEST(LabelFieldLayout, AtItsSizeHintEveryLabelShowsWhole)
{
	for (int share : {30, 50})
	{
		SCOPED_TRACE(share);
		QWidget window;
		auto *layout = new LabelFieldLayout(&window);
		layout->setLabelShare(share);
		auto *wide = new ElidedLabel(&window);
		wide->setText(QStringLiteral("Application Icon Of The Build"));
		layout->addRow(wide, new QLineEdit(&window));
		layout->addRow(new QLabel(QStringLiteral("Name"), &window), new QLineEdit(&window));
		window.resize(window.sizeHint());
		window.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
		EXPECT_EQ(wide->elidedText(), wide->text());
	}
}

} // namespace
