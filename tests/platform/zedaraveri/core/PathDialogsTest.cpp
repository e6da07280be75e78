#include "LogLines.h"
#include "TempFolder.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/core/PathDialogs.h>

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// A window the choosers find as the active one, so the parent they pass can be checked.
class ActiveWindow
{
public:
	ActiveWindow()
	{
		window.show();
		QApplication::setActiveWindow(&window);
		active = QTest::qWaitForWindowActive(&window);
	}
	QWidget window;
	bool active = false;
};

struct Asked
{
	QString kind;
	QWidget *parent = nullptr;
	QString caption;
	QString dir;
	QString filter;
};

void expectAsked(const Asked &asked, const Asked &expected)
{
	EXPECT_EQ(asked.kind, expected.kind);
	EXPECT_EQ(asked.parent, expected.parent);
	EXPECT_EQ(asked.caption, expected.caption);
	EXPECT_EQ(asked.dir, expected.dir);
	EXPECT_EQ(asked.filter, expected.filter);
}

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
		{"open a file",
			[](const core::PathDialogs::Callback &cb) {
				const QString path = core::PathDialogs::openFile("Caption", "/start", "*.opackagepreset");
				if (cb)
					cb(path);
			},
			"file", "*.opackagepreset", "/home/user/a.opackagepreset"},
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
			expectAsked(asked, {c.kind, &window, "Caption", "/start", c.filter});
			EXPECT_EQ(answered, 1);
			EXPECT_EQ(received, given);
		}
		c.call(core::PathDialogs::Callback()); // no callback: nothing to call
	}
}

TEST(PathDialogs, OpenPathsLeavesOutExcludedFoldersOpenFilesNothingAndBothAnswerOnlyWithSomethingLeft)
{
	ActiveWindow active;
	ASSERT_TRUE(active.active);
	Asked asked;
	QStringList chosen;
	Dialogs::Functions answers;
	answers.openFiles = [&](QWidget *parent, const QString &caption, const QString &dir, const QString &filter) {
		asked = {"files", parent, caption, dir, filter};
		return chosen;
	};
	const Dialogs::Override override(answers);
	const QStringList excluded = {"/proj/data", "/proj/cache/", ""};

	struct Case
	{
		const char *name;
		QStringList chosen;
		bool answered;
		QStringList paths;
		int warnings;
		bool openFiles = false;
	};
	const Case cases[] = {
		{"cancelled", {}, false, {}, 0},
		{"outside every excluded folder", {"/other/a.txt", "/proj/database.txt"}, true,
			{"/other/a.txt", "/proj/database.txt"}, 0},
		{"inside, equal to and beside excluded folders",
			{"/proj/data/x.png", "/other/a.txt", "/proj/data", "/proj/cache/deep/y.bin", "/proj/cache",
				"/proj/data_old/z.txt"},
			true, {"/other/a.txt", "/proj/data_old/z.txt"}, 4},
		{"a path named twice, once not cleaned", {"/other/a.txt", "/other/./b/../a.txt", "/proj/data/../x"}, true,
			{"/other/a.txt", "/proj/x"}, 0},
		{"everything excluded", {"/proj/data/x.png", "/proj/data/y/"}, false, {}, 2},
		{"open files: cancelled", {}, false, {}, 0, true},
		{"open files: no folder is excluded", {"/proj/data/x.png", "/other/a.txt"}, true,
			{"/proj/data/x.png", "/other/a.txt"}, 0, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		chosen = c.chosen;
		asked = Asked();
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		int calls = 0;
		QStringList received;
		const auto answer = [&](const QStringList &paths) {
			++calls;
			received = paths;
		};
		if (c.openFiles)
			core::PathDialogs::openFiles(answer, "Add Files", "/start", "Any (*)");
		else
			core::PathDialogs::openPaths(answer, "Add Files", "/start", "Any (*)", excluded);
		expectAsked(asked, {"files", &active.window, "Add Files", "/start", "Any (*)"});
		EXPECT_EQ(calls, c.answered ? 1 : 0);
		EXPECT_EQ(received, c.paths);
		EXPECT_EQ(warnings.lines().size(), c.warnings) << warnings.lines().join("").toStdString();
	}
}

TEST(PathDialogs, SaveFileAddsTheDefaultSuffixAndAsksBeforeThatNameReplacesAFile)
{
	ActiveWindow active;
	ASSERT_TRUE(active.active);
	TempFolder folder;
	const QString existing = folder.write("taken.opackage", "a package");

	Asked asked;
	QString chosen;
	int questions = 0;
	QMessageBox::StandardButton reply = QMessageBox::No;
	QString questionText;
	Dialogs::Functions answers;
	answers.saveFile = [&](QWidget *parent, const QString &caption, const QString &dir, const QString &filter) {
		asked = {"save", parent, caption, dir, filter};
		return chosen;
	};
	answers.message = [&](const Dialogs::Message &message) {
		++questions;
		questionText = message.text;
		return int(reply);
	};
	const Dialogs::Override override(answers);

	const int noConfirm = int(QFileDialog::DontConfirmOverwrite);
	struct Case
	{
		const char *name;
		QString chosen;
		QString suffix;
		int options;
		QMessageBox::StandardButton reply;
		QString result;
		int questions;
	};
	const QString base = folder.path() + "/";
	const Case cases[] = {
		{"cancelled", "", "opackage", 0, QMessageBox::No, "", 0},
		{"a new name without suffix", base + "new", "opackage", 0, QMessageBox::No, base + "new.opackage", 0},
		{"a name with its own suffix", base + "new.zip", "opackage", 0, QMessageBox::No, base + "new.zip", 0},
		{"a name ending in a dot", base + "new.", "opackage", 0, QMessageBox::No, base + "new.opackage", 0},
		{"no default suffix", base + "new", "", 0, QMessageBox::No, base + "new", 0},
		{"the suffixed name exists: replace", base + "taken", "opackage", 0, QMessageBox::Yes, existing, 1},
		{"the suffixed name exists: keep it", base + "taken", "opackage", 0, QMessageBox::No, "", 1},
		{"the suffixed name exists, no confirmation asked", base + "taken", "opackage", noConfirm, QMessageBox::No,
			existing, 0},
		// The dialog itself asked about a name it returned as typed.
		{"the typed name exists", existing, "opackage", 0, QMessageBox::No, existing, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		chosen = c.chosen;
		reply = c.reply;
		questions = 0;
		asked = Asked();
		EXPECT_EQ(core::PathDialogs::saveFile("Save Package as", "/home", "Package files (*.opackage)", c.options,
					  c.suffix),
			c.result);
		expectAsked(asked, {"save", &active.window, "Save Package as", "/home", "Package files (*.opackage)"});
		EXPECT_EQ(questions, c.questions);
		if (c.questions)
			EXPECT_EQ(questionText, "taken.opackage already exists.\nDo you want to replace it?");
	}
	EXPECT_EQ(folder.read("taken.opackage"), "a package");
}

} // namespace
