#include "crash/CrashReport.h"

#include <QPushButton>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using OrvantaEditor::ask_crash_report;
using OrvantaEditor::finish_crash_report;

namespace
{

const QString dump_path = QStringLiteral("/opt/editor/editor_crash_dump_7a3c90e4.dmp");

// Runs the application's event loop as the editor does, with `work` as its first event; a watchdog
// ends a loop that nothing else ends, with the code 42.
int run_event_loop_with(const std::function<void()> &work)
{
	QTimer watchdog;
	watchdog.setSingleShot(true);
	QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(42); });
	watchdog.start(30000);
	QTimer::singleShot(0, qApp, work);
	return QCoreApplication::exec();
}

struct FinishCase
{
	const char *name;
	QMessageBox::StandardButton answer;
	bool shown;
};

void PrintTo(const FinishCase &c, std::ostream *out)
{
	*out << c.name;
}

class CrashReportFinish : public ::testing::TestWithParam<FinishCase>
{
};

TEST_P(CrashReportFinish, OpensTheFolderOnlyOnOkAndAlwaysExitsWithZero)
{
	QStringList shown;
	const int exit_code = run_event_loop_with([&] {
		finish_crash_report(GetParam().answer, dump_path, [&](const QString &path) { shown.append(path); });
	});
	EXPECT_EQ(exit_code, 0);
	EXPECT_EQ(shown, GetParam().shown ? QStringList{dump_path} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Answers, CrashReportFinish,
	::testing::Values(FinishCase{"Ok", QMessageBox::Ok, true}, FinishCase{"Cancel", QMessageBox::Cancel, false}),
	[](const ::testing::TestParamInfo<FinishCase> &info) { return info.param.name; });

// What the box looked like when the user answered it.
struct SeenBox
{
	bool seen = false;
	QString title;
	QString text;
	QMessageBox::Icon icon = QMessageBox::NoIcon;
	QMessageBox::StandardButtons buttons;
	QMessageBox::StandardButton default_button = QMessageBox::NoButton;
	bool has_parent = true;
};

enum class UserAction
{
	ClickOk,
	ClickCancel,
	PressEscape,
};

// Answers the first message box that shows up, polling for it while the box runs its own loop.
class BoxAnswerer : public QObject
{
public:
	BoxAnswerer(UserAction action, SeenBox &seen) : action_(action), seen_(seen)
	{
		connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::answer);
		poll_.start(10);
	}

private:
	void answer()
	{
		auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
		if (!box || !box->isVisible())
			return;
		poll_.stop();
		seen_.seen = true;
		seen_.title = box->windowTitle();
		seen_.text = box->text();
		seen_.icon = box->icon();
		seen_.buttons = box->standardButtons();
		seen_.default_button = box->standardButton(box->defaultButton());
		seen_.has_parent = box->parentWidget() != nullptr;
		switch (action_)
		{
		case UserAction::ClickOk: box->button(QMessageBox::Ok)->click(); break;
		case UserAction::ClickCancel: box->button(QMessageBox::Cancel)->click(); break;
		case UserAction::PressEscape: QTest::keyClick(box, Qt::Key_Escape); break;
		}
	}

	UserAction action_;
	SeenBox &seen_;
	QTimer poll_;
};

struct AskCase
{
	const char *name;
	UserAction action;
	QMessageBox::StandardButton expected;
};

void PrintTo(const AskCase &c, std::ostream *out)
{
	*out << c.name;
}

class CrashReportBox : public ::testing::TestWithParam<AskCase>
{
};

TEST_P(CrashReportBox, NamesTheDumpAndReturnsTheAnswer)
{
	SeenBox seen;
	BoxAnswerer answerer(GetParam().action, seen);

	EXPECT_EQ(ask_crash_report(dump_path), GetParam().expected);

	ASSERT_TRUE(seen.seen);
	EXPECT_EQ(seen.title, QStringLiteral("OrvantaEditor Crash"));
	EXPECT_EQ(seen.text, QStringLiteral("Unfortunately, OrvantaEditor has crashed, we are sorry for the inconvenience caused.\n"
										"A crash dump has been saved to:\n/opt/editor/editor_crash_dump_7a3c90e4.dmp\n\n"
										"Do you want to open the crash dump folder?"));
	EXPECT_EQ(seen.icon, QMessageBox::Critical);
	EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
	EXPECT_EQ(seen.default_button, QMessageBox::Cancel);
	EXPECT_FALSE(seen.has_parent);
}

INSTANTIATE_TEST_SUITE_P(Answers, CrashReportBox,
	::testing::Values(AskCase{"Ok", UserAction::ClickOk, QMessageBox::Ok},
		AskCase{"Cancel", UserAction::ClickCancel, QMessageBox::Cancel},
		AskCase{"EscapeMeansCancel", UserAction::PressEscape, QMessageBox::Cancel}),
	[](const ::testing::TestParamInfo<AskCase> &info) { return info.param.name; });

TEST(CrashReport, CancelInTheWholeReportEndsTheLoopWithZero)
{
	SeenBox seen;
	BoxAnswerer answerer(UserAction::ClickCancel, seen);
	const int exit_code = run_event_loop_with([] { OrvantaEditor::show_crash_report(dump_path); });
	EXPECT_TRUE(seen.seen);
	EXPECT_EQ(exit_code, 0);
}

} // namespace
