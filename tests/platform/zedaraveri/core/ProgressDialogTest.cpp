#include <zedaraveri/core/ProgressDialog.h>

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Deletes what a test left shown, so the next test may show its own.
struct DialogCleanup
{
	~DialogCleanup() { delete core::ProgressDialog::current(); }
};

TEST(ProgressDialog, OnlyOneIsShownAtATime)
{
	DialogCleanup cleanup;
	QWidget parent;
	parent.show();
	core::ProgressDialog *first = core::ProgressDialog::showSingleDialog("Title", "Text", &parent);
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(core::ProgressDialog::current(), first);
	EXPECT_TRUE(first->isVisible());
	EXPECT_EQ(first->windowTitle(), QStringLiteral("Title"));
	EXPECT_EQ(first->text(), QStringLiteral("Text"));
	EXPECT_EQ(first->windowModality(), Qt::WindowModal);
	EXPECT_EQ(first->progress(), 0);

	EXPECT_EQ(core::ProgressDialog::showSingleDialog("Other", "Other", &parent), nullptr) << "one is shown";

	first->hide();
	EXPECT_EQ(core::ProgressDialog::current(), nullptr) << "a hidden dialog is no longer the one shown";
	core::ProgressDialog *second = core::ProgressDialog::showSingleDialog("Second", "Text", &parent);
	ASSERT_NE(second, nullptr);
	delete first;
	EXPECT_EQ(core::ProgressDialog::current(), second) << "deleting an older dialog leaves the shown one";
	delete second;
	EXPECT_EQ(core::ProgressDialog::current(), nullptr);
}

TEST(ProgressDialog, ProgressIsClampedToPercent)
{
	DialogCleanup cleanup;
	core::ProgressDialog *dialog = core::ProgressDialog::showSingleDialog("T", "x", nullptr);
	ASSERT_NE(dialog, nullptr);
	const int cases[][2] = {{42, 42}, {-5, 0}, {100, 100}, {250, 100}};
	for (const auto &c : cases)
	{
		dialog->setProgress(c[0]);
		EXPECT_EQ(dialog->progress(), c[1]) << c[0];
	}
	dialog->setText("Next step");
	EXPECT_EQ(dialog->text(), QStringLiteral("Next step"));
}

TEST(ProgressDialog, CancelReportsOnceAndLeavesTheDialogToItsOwner)
{
	DialogCleanup cleanup;
	core::ProgressDialog *dialog = core::ProgressDialog::showSingleDialog("T", "x", nullptr);
	ASSERT_NE(dialog, nullptr);
	QSignalSpy cancelled(dialog, &core::ProgressDialog::cancelled);
	QPushButton *button = dialog->findChild<QPushButton *>();
	ASSERT_NE(button, nullptr);

	button->click();
	EXPECT_EQ(cancelled.count(), 1);
	EXPECT_TRUE(dialog->isCancelled());
	EXPECT_FALSE(button->isEnabled());
	EXPECT_TRUE(dialog->isVisible()) << "the end of the work closes it, not the cancel";

	QTest::keyClick(dialog, Qt::Key_Escape);
	dialog->close();
	EXPECT_EQ(cancelled.count(), 1) << "Esc and close after a cancel report nothing more";
	EXPECT_TRUE(dialog->isVisible());
	EXPECT_EQ(core::ProgressDialog::current(), dialog);
}

TEST(ProgressDialog, EscAndClosingCancelToo)
{
	for (const bool byEscape : {true, false})
	{
		DialogCleanup cleanup;
		core::ProgressDialog *dialog = core::ProgressDialog::showSingleDialog("T", "x", nullptr);
		ASSERT_NE(dialog, nullptr);
		QSignalSpy cancelled(dialog, &core::ProgressDialog::cancelled);
		if (byEscape)
			QTest::keyClick(dialog, Qt::Key_Escape);
		else
			dialog->close();
		EXPECT_EQ(cancelled.count(), 1) << byEscape;
		EXPECT_TRUE(dialog->isVisible()) << byEscape;
	}
}

} // namespace
