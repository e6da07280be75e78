#include <zedaraveri/ConfirmDialog.h>
#include <zedaraveri/Dialogs.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

using Level = as::MessageInfo::Level;

TEST(ConfirmDialog, AForbiddingMessageLeavesOnlyOkAndTheAnswerNo)
{
	struct Case
	{
		const char *name;
		Orvanta::Vector<as::MessageInfo> messages;
		bool forbidden;
		QStringList shownInOrder;
	};
	const Case cases[] = {
		{"information only", {{Level::LEVEL_INFO, "i"}}, false, {"i"}},
		{"warning first", {{Level::LEVEL_INFO, "i"}, {Level::LEVEL_WARNING, "w"}}, false, {"w", "i"}},
		{"one forbidding among others",
			{{Level::LEVEL_INFO, "i"}, {Level::LEVEL_FORBIDDEN, "f"}, {Level::LEVEL_WARNING, "w"}}, true,
			{"f", "w", "i"}},
	};
	for (const Case &c : cases)
	{
		ConfirmDialog dialog(c.messages);
		EXPECT_EQ(dialog.isForbidden(), c.forbidden) << c.name;
		QStringList shown;
		for (const QLabel *label : dialog.findChildren<QLabel *>(QStringLiteral("message")))
			shown << label->text();
		EXPECT_EQ(shown, c.shownInOrder) << c.name;

		const QList<QAbstractButton *> buttons = dialog.buttons()->buttons();
		if (c.forbidden)
		{
			ASSERT_EQ(buttons.size(), 1) << c.name;
			EXPECT_EQ(dialog.buttons()->standardButton(buttons[0]), QDialogButtonBox::Ok) << c.name;
			// Even a dialog that somehow ended accepted does not let the operation go on.
			EXPECT_FALSE(dialog.goesOn(QDialog::Accepted)) << c.name;
			buttons[0]->click();
			EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.name;
		}
		else
		{
			ASSERT_NE(dialog.buttons()->button(QDialogButtonBox::Yes), nullptr) << c.name;
			ASSERT_NE(dialog.buttons()->button(QDialogButtonBox::No), nullptr) << c.name;
			EXPECT_TRUE(dialog.goesOn(QDialog::Accepted)) << c.name;
			EXPECT_FALSE(dialog.goesOn(QDialog::Rejected)) << c.name;
			dialog.buttons()->button(QDialogButtonBox::Yes)->click();
			EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.name;
		}
	}
}

TEST(ConfirmDialog, NoMessagesMeansNothingToAsk)
{
	EXPECT_TRUE(ConfirmDialog::ask(nullptr, {}));
}

TEST(ConfirmDialog, MessageTextsAreShownAsTheyStand)
{
	ConfirmDialog dialog({{Level::LEVEL_WARNING, "<b>not bold</b>"}});
	const auto labels = dialog.findChildren<QLabel *>(QStringLiteral("message"));
	ASSERT_EQ(labels.size(), 1);
	EXPECT_EQ(labels[0]->textFormat(), Qt::PlainText);
}

} // namespace
