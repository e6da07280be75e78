#include <zedaraveri/core/FileName.h>
#include <zedaraveri/core/FileNameValidator.h>

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

TEST(FileName, ConvertReplacesOnlyCharactersNoFileNameMayHold)
{
	struct Case
	{
		QString name;
		QString replacement;
		QString expected;
	};
	const Case cases[] = {
		{"MyGame", "_", "MyGame"},
		{"a/b", "_", "a_b"},
		{"a/b", "", "ab"},
		{"a\\b", "-", "a-b"},
		{"x<y>:z\"w|v?u*t", "", "xyzwvut"},
		{QString("tab\there\nnul") + QChar(0) + QChar(0x7f), "_", "tab_here_nul__"},
		{"/", "", ""},
		// What stays a problem is the caller's to refuse.
		{"..", "_", ".."},
		{".", "_", "."},
		{"  ", "_", "  "},
		{"con", "_", "con"},
		{"", "_", ""},
		{QString::fromUtf8("Spiel für 名前 😀"), "_", QString::fromUtf8("Spiel für 名前 😀")},
		{QString::fromUtf8("名/前"), "·", QString::fromUtf8("名·前")},
		{"a/b", "//", "a//b"},
	};
	for (const Case &c : cases)
		EXPECT_EQ(core::convertToValidFileName(c.name, c.replacement), c.expected) << c.name.toStdString();
}

TEST(FileNameValidator, DropsForbiddenCharactersKeepsTheCursorAndWantsAName)
{
	struct Case
	{
		QString input;
		int pos;
		QString text;
		int cursor;
		QValidator::State state;
	};
	const Case cases[] = {
		{"MyGame", 6, "MyGame", 6, QValidator::Acceptable},
		{"a/b", 2, "ab", 1, QValidator::Acceptable},
		{"a/b", 3, "ab", 2, QValidator::Acceptable},
		{"ab|c", 2, "abc", 2, QValidator::Acceptable},
		{"<a>", 1, "a", 0, QValidator::Acceptable},
		{"/", 1, "", 0, QValidator::Intermediate},
		{"", 0, "", 0, QValidator::Intermediate},
		{"..", 2, "..", 2, QValidator::Acceptable},
		{".", 1, ".", 1, QValidator::Acceptable},
		{"  ", 2, "  ", 2, QValidator::Acceptable},
		{"con", 3, "con", 3, QValidator::Acceptable},
		{QString::fromUtf8("名前?"), 3, QString::fromUtf8("名前"), 2, QValidator::Acceptable},
		{"a*", 99, "a", 1, QValidator::Acceptable},
	};
	core::FileNameValidator validator;
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.input.toStdString());
		QString text = c.input;
		int pos = c.pos;
		EXPECT_EQ(validator.validate(text, pos), c.state);
		EXPECT_EQ(text, c.text);
		EXPECT_EQ(pos, c.cursor);
		QString fixed = c.input;
		validator.fixup(fixed);
		EXPECT_EQ(fixed, c.text);
	}
}

TEST(FileNameValidator, TypingAndPastingIntoALineEditLeaveAValidName)
{
	QLineEdit edit;
	edit.setValidator(new core::FileNameValidator(&edit));
	QTest::keyClicks(&edit, "my/game:1");
	EXPECT_EQ(edit.text(), "mygame1");
	EXPECT_EQ(edit.cursorPosition(), 7);
	edit.setCursorPosition(2);
	edit.insert("*?");
	EXPECT_EQ(edit.text(), "mygame1");
	EXPECT_EQ(edit.cursorPosition(), 2);
	EXPECT_TRUE(edit.hasAcceptableInput());
	edit.clear();
	EXPECT_FALSE(edit.hasAcceptableInput());
}

} // namespace
