#include <zedaraveri/Dialogs.h>
#include <zedaraveri/core/PathDialogs.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{

struct Asked
{
	QString kind;
	QWidget *parent = nullptr;
	QString caption;
	QString dir;
	QString filter;
};

TEST(PathDialogs, ChoosersAskThroughTheSeamOverTheActiveWindowAndAnswerThePathOrNothing)
{
	QWidget window;
	window.show();
	QApplication::setActiveWindow(&window);
	ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

	Asked asked;
	QString answer;
	Dialogs::Functions answers;
	answers.existingDirectory = [&](QWidget *parent, const QString &caption, const QString &dir) {
		asked = {"folder", parent, caption, dir, QString()};
		return answer;
	};
	answers.openFile = [&](QWidget *parent, const QString &caption, const QString &dir, const QString &filter) {
		asked = {"file", parent, caption, dir, filter};
		return answer;
	};
	const Dialogs::Override override(answers);

	using Call = std::function<void(const core::PathDialogs::Callback &)>;
	struct Case
	{
		const char *name;
		Call call;
		QString kind;
		QString filter;
		QString answer;
	};
	const Case cases[] = {
		{"open a folder",
			[](const core::PathDialogs::Callback &cb) { core::PathDialogs::openDirectory(cb, "Caption", "/start"); },
			"folder", QString(), "/home/user/builds"},
		{"browse a folder",
			[](const core::PathDialogs::Callback &cb) { core::PathDialogs::browseDirectory("Caption", cb, "/start"); },
			"folder", QString(), "/tmp/out"},
		{"browse a file",
			[](const core::PathDialogs::Callback &cb) {
				core::PathDialogs::browseFile("Caption", "All Files (*)", cb, "/start");
			},
			"file", "All Files (*)", "/tmp/out/readme.txt"},
	};
	for (const Case &c : cases)
	{
		for (const QString &given : {c.answer, QString()})
		{
			SCOPED_TRACE(std::string(c.name) + (given.isEmpty() ? " (cancelled)" : ""));
			answer = given;
			asked = Asked();
			int answered = 0;
			QString received = "unset";
			c.call([&](const QString &path) {
				++answered;
				received = path;
			});
			EXPECT_EQ(asked.kind, c.kind);
			EXPECT_EQ(asked.parent, &window);
			EXPECT_EQ(asked.caption, "Caption");
			EXPECT_EQ(asked.dir, "/start");
			EXPECT_EQ(asked.filter, c.filter);
			EXPECT_EQ(answered, 1);
			EXPECT_EQ(received, given);
		}
		c.call(core::PathDialogs::Callback()); // no callback: nothing to call
	}
}

} // namespace
