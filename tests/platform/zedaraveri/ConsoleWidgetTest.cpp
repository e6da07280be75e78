#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/EditorSettings.h>

#include "TempFolder.h"

#include <Orvanta/Console.h>
#include <Orvanta/Log.h>

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{

QLineEdit *inputOf(ConsoleWidget &console)
{
	return console.findChild<QLineEdit *>();
}

void type(ConsoleWidget &console, const QString &line)
{
	QTest::keyClicks(inputOf(console), line);
	QTest::keyClick(inputOf(console), Qt::Key_Return);
}

TEST(ConsoleWidget, ShowsLinesLoggedOnAnotherThreadAfterUpdate)
{
	ConsoleWidget console(nullptr);
	std::thread worker([] {
		for (int i = 0; i < 3; ++i)
			Orvanta::Log::message("worker line %d\n", i);
		Orvanta::Log::warning("two\nlines\n");
	});
	worker.join();
	EXPECT_FALSE(console.lines().contains("worker line 0"));

	console.update();
	const QStringList lines = console.lines();
	const int first = lines.indexOf("worker line 0");
	ASSERT_GE(first, 0) << lines.join('|').toStdString();
	EXPECT_EQ(lines.mid(first, 5), (QStringList{"worker line 0", "worker line 1", "worker line 2", "two", "lines"}));
}

TEST(ConsoleWidget, KeepsOnlyTheNewestLines)
{
	ConsoleWidget console(nullptr);
	QStringList many;
	for (int i = 0; i < ConsoleWidget::maxLines + 10; ++i)
		many.append(QString::number(i));
	// One log entry of many lines: the limit applies to lines, not to entries.
	Orvanta::Log::message("%s\n", many.join('\n').toUtf8().constData());
	console.update();
	const QStringList lines = console.lines();
	EXPECT_LE(lines.size(), ConsoleWidget::maxLines);
	EXPECT_EQ(lines.last(), many.last());
	EXPECT_FALSE(lines.contains("9"));
}

TEST(ConsoleWidget, RunsATypedCommandAndEchoesIt)
{
	std::vector<std::string> received;
	Orvanta::Console::addCommand("zv_console_test", "records its arguments", [&received](int argc, const char **argv) {
		received.assign(argv, argv + argc);
		Orvanta::Log::message("zv_console_test ran\n");
	});
	ConsoleWidget console(nullptr);
	Orvanta::Log::message("logged before the command\n");

	type(console, "  zv_console_test alpha beta ");

	EXPECT_EQ(received, (std::vector<std::string>{"zv_console_test", "alpha", "beta"}));
	EXPECT_TRUE(inputOf(console)->text().isEmpty());
	const QStringList lines = console.lines();
	const int before = lines.indexOf("logged before the command");
	const int echo = lines.indexOf("> zv_console_test alpha beta");
	const int output = lines.indexOf("zv_console_test ran");
	EXPECT_GE(before, 0);
	EXPECT_GT(echo, before);
	EXPECT_GT(output, echo);
	Orvanta::Console::removeCommand("zv_console_test");
}

TEST(ConsoleWidget, UnknownCommandShowsTheConsoleError)
{
	ConsoleWidget console(nullptr);
	type(console, "zv_no_such_command 1");
	const QStringList lines = console.lines();
	const int echo = lines.indexOf("> zv_no_such_command 1");
	ASSERT_GE(echo, 0);
	EXPECT_EQ(lines.indexOf("Unknown console command or variable \"zv_no_such_command\""), echo + 1);
	EXPECT_EQ(console.history(), QStringList{"zv_no_such_command 1"});
}

struct HistoryStep
{
	Qt::Key key;
	const char *expectedInput;
};

TEST(ConsoleWidget, UpAndDownBrowseTheHistory)
{
	ConsoleWidget console(nullptr);
	type(console, "first");
	type(console, "second");
	type(console, "second"); // a repeat is kept once
	type(console, "   ");      // blank lines are not commands
	EXPECT_EQ(console.history(), (QStringList{"first", "second"}));

	QTest::keyClicks(inputOf(console), "draft");
	const HistoryStep steps[] = {
		{Qt::Key_Up, "second"},
		{Qt::Key_Up, "first"},
		{Qt::Key_Up, "first"},
		{Qt::Key_Down, "second"},
		{Qt::Key_Down, "draft"},
		{Qt::Key_Down, "draft"},
		{Qt::Key_Up, "second"},
	};
	for (const HistoryStep &step : steps)
	{
		QTest::keyClick(inputOf(console), step.key);
		EXPECT_EQ(inputOf(console)->text(), step.expectedInput);
	}
}

TEST(ConsoleWidget, HistorySurvivesInTheSettingsFile)
{
	const QStringList histories[] = {{"only one"}, {"first", "with, comma", "last"}};
	for (const QStringList &history : histories)
	{
		TempFolder folder;
		const QString path = folder.file("Editor.ini");
		{
			EditorSettings settings(path);
			ConsoleWidget console(nullptr);
			for (const QString &command : history)
				type(console, command);
			console.shutdown(&settings);
		}
		EditorSettings settings(path);
		ConsoleWidget console(nullptr);
		console.restoreHistory(&settings);
		EXPECT_EQ(console.history(), history);
	}
}

} // namespace
