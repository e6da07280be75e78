#include <build_tool_core/combiner/CollisionChooser.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using build::CollisionChoice;

namespace
{

QMessageBox *open_box(std::optional<CollisionChoice> &answer)
{
	build::message_box_collision_chooser()(
		{QStringLiteral("/p/a.txt"), QStringLiteral("/p/b.txt"), QStringLiteral("docs/a.txt")},
		[&answer](CollisionChoice choice) {
			if (!answer)
				answer = choice;
		});
	for (QWidget *widget : QApplication::topLevelWidgets())
		if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
			return box;
	return nullptr;
}

QAbstractButton *button(QMessageBox *box, const QString &text)
{
	for (QAbstractButton *candidate : box->buttons())
		if (candidate->text() == text)
			return candidate;
	return nullptr;
}

TEST(MessageBoxCollisionChooser, AsksWithTheTwoAnswers)
{
	for (const auto &[text, expected] : {std::pair{"Use First", CollisionChoice::First}, std::pair{"Use Second", CollisionChoice::Second}})
	{
		std::optional<CollisionChoice> answer;
		QMessageBox *box = open_box(answer);
		ASSERT_TRUE(box);
		EXPECT_EQ(box->windowTitle(), "Output File Collision");
		EXPECT_TRUE(box->informativeText().contains("/p/b.txt"));
		ASSERT_TRUE(button(box, text));
		button(box, text)->click();
		ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
		EXPECT_EQ(*answer, expected) << text;
		QTest::qWaitFor([&] { return !box->isVisible(); }, 5000);
	}
}

TEST(MessageBoxCollisionChooser, ClosingWithoutAButtonKeepsTheFirstFile)
{
	std::optional<CollisionChoice> answer;
	QMessageBox *box = open_box(answer);
	ASSERT_TRUE(box);
	QTest::keyClick(box, Qt::Key_Escape);
	ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
	EXPECT_EQ(*answer, CollisionChoice::First);

	std::optional<CollisionChoice> destroyed_answer;
	box = open_box(destroyed_answer);
	ASSERT_TRUE(box);
	delete box;
	ASSERT_TRUE(destroyed_answer.has_value());
	EXPECT_EQ(*destroyed_answer, CollisionChoice::First);
}

} // namespace
