#include "presenter/CSharpBuildNotice.h"

#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/wm/WindowManager.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>

#include <Orvanta/Log.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using OrvantaEditor::CSharpBuildNotice;
using OrvantaEditor::show_csharp_build_notice;

namespace
{

void run_deferred_deletes()
{
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the event loop for a while, so that a timer that should have been cancelled would fire.
void run_events_for(int ms)
{
	QTimer sentinel;
	sentinel.setSingleShot(true);
	QSignalSpy fired(&sentinel, &QTimer::timeout);
	sentinel.start(ms);
	ASSERT_TRUE(fired.wait(ms + 5000));
	run_deferred_deletes();
}

} // namespace

TEST(CSharpBuildNotice, TheResultDecidesTypeAndTexts)
{
	struct Case
	{
		bool success;
		int type;
		const char *title;
		const char *text;
	};
	const Case cases[] = {
		{true, NotifyWidget::TYPE_SUCCESS, "Project build successful", "All your C# components were built successfully."},
		{false, NotifyWidget::TYPE_ERROR, "Failed to build your project",
			"Errors were detected while building some of your C# components. Click this message for details."},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.title);
		QWidget parent;
		const CSharpBuildNotice notice = show_csharp_build_notice(c.success, &parent, {});
		ASSERT_TRUE(notice.notification);
		EXPECT_EQ(notice.notification->parent(), &parent);
		EXPECT_EQ(notice.notification->type(), c.type);
		EXPECT_EQ(notice.notification->title(), c.title);
		EXPECT_EQ(notice.notification->body(), c.text);
		EXPECT_FALSE(notice.notification->isHidden());
		ASSERT_TRUE(notice.timer);
		EXPECT_TRUE(notice.timer->isActive());
	}
}

TEST(CSharpBuildNotice, ItClosesItselfWhenItsTimeIsUp)
{
	QWidget parent;
	int console_shown = 0;
	const CSharpBuildNotice notice = show_csharp_build_notice(false, &parent, [&] { ++console_shown; }, 20);
	QSignalSpy destroyed(notice.notification.data(), &QObject::destroyed);
	ASSERT_TRUE(destroyed.wait(5000));
	run_deferred_deletes();
	EXPECT_FALSE(notice.timer);
	EXPECT_EQ(console_shown, 0);
}

TEST(CSharpBuildNotice, AClickBeforeTheTimeShowsTheConsoleAndCancelsTheTimer)
{
	QWidget parent;
	int console_shown = 0;
	const CSharpBuildNotice notice = show_csharp_build_notice(true, &parent, [&] { ++console_shown; }, 50);
	QSignalSpy destroyed(notice.notification.data(), &QObject::destroyed);
	emit notice.notification->clicked();
	EXPECT_EQ(console_shown, 1);
	ASSERT_TRUE(notice.timer);
	EXPECT_FALSE(notice.timer->isActive());

	run_events_for(150);
	EXPECT_FALSE(notice.notification);
	EXPECT_FALSE(notice.timer);
	EXPECT_EQ(destroyed.count(), 1);
	EXPECT_EQ(console_shown, 1);
}

TEST(CSharpBuildNotice, TwoResultsKeepTheirOwnTimers)
{
	QWidget parent;
	int first_clicks = 0;
	const CSharpBuildNotice first = show_csharp_build_notice(false, &parent, [&] { ++first_clicks; }, 60000);
	const CSharpBuildNotice second = show_csharp_build_notice(true, &parent, {}, 20);
	EXPECT_EQ(parent.findChildren<NotifyWidget *>().size(), 2);

	emit first.notification->clicked();
	run_deferred_deletes();
	EXPECT_FALSE(first.notification);
	ASSERT_TRUE(second.notification);
	ASSERT_TRUE(second.timer);
	EXPECT_TRUE(second.timer->isActive());

	QSignalSpy destroyed(second.notification.data(), &QObject::destroyed);
	ASSERT_TRUE(destroyed.wait(5000));
	EXPECT_EQ(first_clicks, 1);
}

TEST(CSharpBuildNotice, ANotificationGoneWithItsParentTakesItsTimerAlong)
{
	auto parent = std::make_unique<QWidget>();
	const CSharpBuildNotice notice = show_csharp_build_notice(false, parent.get(), {}, 30);
	parent.reset();
	EXPECT_FALSE(notice.notification);
	run_deferred_deletes();
	EXPECT_FALSE(notice.timer);
	run_events_for(90);
}

TEST(CSharpBuildNotice, TheConsoleIsShownAtItsLastLine)
{
	depr::gui.reset();
	auto main_window = std::make_unique<QMainWindow>();
	depr::gui.mainWindow = main_window.get();
	auto manager = std::make_unique<OrvantaEditor::WindowManager>();
	wm::WindowManagerPrivate *windows = depr::gui.windowManager;
	ASSERT_NE(windows, nullptr);
	main_window->setCentralWidget(windows);
	main_window->resize(800, 600);
	main_window->show();

	auto *console = new ConsoleWidget(main_window.get());
	ASSERT_TRUE(windows->add(console, OrvantaEditor::WindowManager::BottomArea));
	windows->show(console);
	for (int i = 0; i < 300; ++i)
		Orvanta::Log::message("line %d\n", i);
	console->update();
	QScrollBar *bar = console->findChild<QPlainTextEdit *>()->verticalScrollBar();
	ASSERT_GT(bar->maximum(), 0);
	bar->setValue(0);
	windows->hide(console);
	Orvanta::Log::message("the compiler's last word\n");

	const CSharpBuildNotice notice = show_csharp_build_notice(false, windows,
		[windows, console] { OrvantaEditor::show_console_at_end(windows, console); });
	emit notice.notification->clicked();

	EXPECT_TRUE(windows->isVisible(console));
	EXPECT_EQ(console->lines().last(), "the compiler's last word");
	EXPECT_EQ(bar->value(), bar->maximum());

	run_deferred_deletes();
	windows->remove(console);
	delete console;
	manager.reset();
	main_window.reset();
	depr::gui.reset();
}
