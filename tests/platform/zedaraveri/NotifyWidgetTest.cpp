#include <zedaraveri/NotifyWidget.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{

TEST(NotifyWidget, ShowsItsTypeTitleAndRichBody)
{
	QWidget parent;
	NotifyWidget notice(NotifyWidget::TYPE_WARNING, "Title", "Body <b>bold</b>", &parent);
	EXPECT_EQ(notice.type(), NotifyWidget::TYPE_WARNING);
	EXPECT_EQ(notice.title(), QStringLiteral("Title"));
	EXPECT_EQ(notice.body(), QStringLiteral("Body <b>bold</b>"));
	const auto *body = notice.findChild<QLabel *>(QStringLiteral("body"));
	ASSERT_NE(body, nullptr);
	EXPECT_EQ(body->textFormat(), Qt::RichText);
	const auto *title = notice.findChild<QLabel *>(QStringLiteral("title"));
	ASSERT_NE(title, nullptr);
	EXPECT_TRUE(title->font().bold());
	EXPECT_EQ(title->textFormat(), Qt::PlainText);
}

TEST(NotifyWidget, AClickOnItOrItsTextsIsAClickButNotOneAChildButtonTakes)
{
	QWidget parent;
	parent.resize(600, 400);
	auto *notice = new NotifyWidget(NotifyWidget::TYPE_SUCCESS, "Title", "Body", &parent);
	auto *button = new QPushButton("Yes", notice);
	notice->layout()->addWidget(button);
	parent.show();
	notice->show();
	QSignalSpy clicked(notice, &NotifyWidget::clicked);
	QSignalSpy pressed(button, &QPushButton::clicked);

	QTest::mouseClick(button, Qt::LeftButton);
	EXPECT_EQ(pressed.count(), 1);
	EXPECT_EQ(clicked.count(), 0) << "the button took that click";

	QTest::mouseClick(notice, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
	EXPECT_EQ(clicked.count(), 1);
	auto *body = notice->findChild<QLabel *>(QStringLiteral("body"));
	QTest::mouseClick(notice, Qt::LeftButton, Qt::NoModifier, body->geometry().center());
	EXPECT_EQ(clicked.count(), 2) << "a click on the body text";
	QTest::mouseClick(notice, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
	EXPECT_EQ(clicked.count(), 2) << "only the left button";
}

TEST(NotifyWidget, SitsInTheParentsBottomRightCornerAndFollowsItsResizes)
{
	QWidget parent;
	parent.resize(600, 400);
	auto *notice = new NotifyWidget(NotifyWidget::TYPE_INFO, "Title", "Body", &parent);
	parent.show();
	notice->show();
	const int right = 600 - notice->geometry().right() - 1;
	const int bottom = 400 - notice->geometry().bottom() - 1;
	EXPECT_EQ(right, 10);
	EXPECT_EQ(bottom, 10);

	parent.resize(800, 500);
	EXPECT_EQ(800 - notice->geometry().right() - 1, 10);
	EXPECT_EQ(500 - notice->geometry().bottom() - 1, 10);
}

} // namespace
