#include "platform/WindowsDefenderDisabler.h"

#include "LogLines.h"

#include <zedaraveri/NotifyWidget.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/settings/UserProjectSettings.h>

#include <Orvanta/Console.h>
#include <Orvanta/Log.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using OrvantaEditor::WindowsDefenderDisabler;

namespace
{

struct OfferCall
{
	QStringList folders;
	double seconds;
};

// An advisor whose offer is recorded instead of shown.
struct RecordedAdvisor
{
	explicit RecordedAdvisor(UserProjectSettings *settings) : advisor(settings)
	{
		advisor.set_offer([this](QWidget *, UserProjectSettings *, const QStringList &folders, double seconds) {
			offers.push_back({folders, seconds});
		});
	}
	WindowsDefenderDisabler advisor;
	std::vector<OfferCall> offers;
};

struct ElevatedCall
{
	QString program;
	QString arguments;
};

void run_deferred_deletes()
{
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPushButton *button(NotifyWidget *notification, const QString &text)
{
	for (QPushButton *candidate : notification->findChildren<QPushButton *>())
		if (candidate->text() == text)
			return candidate;
	return nullptr;
}

} // namespace

TEST(WindowsDefenderDisabler, TheTimeIsReadFromTheFilesystemLine)
{
	const double unchanged = 0.0;
	struct Case
	{
		const char *line;
		double seconds;
		bool offered;
	};
	const Case cases[] = {
		{"Filesystem initialization (Time: 30000.0ms, Files: 12)\n", 30.0, false},
		{"Filesystem initialization (Time: 30001ms, Files: 12)\n", 30.001, true},
		{"Filesystem initialization (Time: 45.5s, Files: 3)\n", 45.5, true},
		{"Filesystem initialization (Time: 31, Files: 3)\n", 31.0, true},
		{"Filesystem initialization (Time: garbage, Files: 3)\n", unchanged, false},
		{"Filesystem initialization (Time: -45000ms, Files: 3)\n", unchanged, false},
		{"Filesystem initialization (Time: nanms, Files: 3)\n", unchanged, false},
		{"Filesystem initialization (Time: infs, Files: 3)\n", unchanged, false},
		{"Filesystem initialization (Time:", unchanged, false},
		{"filesystem initialization (Time: 45.5s, Files: 3)\n", unchanged, false},
		{"", unchanged, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.line);
		UserProjectSettings settings;
		RecordedAdvisor recorded(&settings);
		recorded.advisor.onLogLine(c.line, Orvanta::Log::LEVEL_MESSAGE);
		EXPECT_DOUBLE_EQ(recorded.advisor.startup_time(), c.seconds);
		recorded.advisor.check(nullptr, {QStringLiteral("/p/game/")});
		ASSERT_EQ(recorded.offers.size(), c.offered ? 1u : 0u);
		if (c.offered)
		{
			EXPECT_EQ(recorded.offers[0].folders, QStringList{"/p/game"});
			EXPECT_DOUBLE_EQ(recorded.offers[0].seconds, c.seconds);
		}
	}
}

TEST(WindowsDefenderDisabler, ALineWithoutTheSeparatorIsASoftAssertionAndKeepsTheTime)
{
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	UserProjectSettings settings;
	RecordedAdvisor recorded(&settings);
	recorded.advisor.onLogLine("Filesystem initialization (Time: 45.5s)\n", Orvanta::Log::LEVEL_MESSAGE);
	EXPECT_DOUBLE_EQ(recorded.advisor.startup_time(), 0.0);
	ASSERT_EQ(errors.lines().size(), 1);
	EXPECT_TRUE(errors.lines()[0].startsWith("SOFT ASSERT: \"time_substr_end\" in file ")) << errors.lines()[0].toStdString();
	// The line counted: the advisor listens no more.
	EXPECT_FALSE(recorded.advisor.is_subscribed());
}

TEST(WindowsDefenderDisabler, OnlyTheFirstMatchingLineOfTheConsoleOutputCounts)
{
	UserProjectSettings settings;
	RecordedAdvisor recorded(&settings);
	ASSERT_TRUE(recorded.advisor.is_subscribed());
	const int subscribers = Orvanta::Console::getEventOutput().size();

	Orvanta::Log::message("Filesystem mounted\n");
	EXPECT_TRUE(recorded.advisor.is_subscribed());
	Orvanta::Log::message("Filesystem initialization (Time: 45500.0ms, Files: 7)\n");
	EXPECT_FALSE(recorded.advisor.is_subscribed());
	EXPECT_EQ(Orvanta::Console::getEventOutput().size(), subscribers - 1);
	recorded.advisor.onLogLine("Filesystem initialization (Time: 2ms, Files: 7)\n", Orvanta::Log::LEVEL_MESSAGE);
	EXPECT_DOUBLE_EQ(recorded.advisor.startup_time(), 45.5);
}

TEST(WindowsDefenderDisabler, TheAskFlagDecidesSubscriptionAndOffer)
{
	UserProjectSettings off;
	off.editor()->defenderOffer().set(false);
	{
		const int subscribers = Orvanta::Console::getEventOutput().size();
		RecordedAdvisor recorded(&off);
		EXPECT_FALSE(recorded.advisor.is_subscribed());
		EXPECT_EQ(Orvanta::Console::getEventOutput().size(), subscribers);
		recorded.advisor.onLogLine("Filesystem initialization (Time: 45.5s, Files: 3)\n", 0);
		recorded.advisor.check(nullptr, {QStringLiteral("/p")});
		EXPECT_TRUE(recorded.offers.empty());
	}
	{
		// Turned off between start-up and the check.
		UserProjectSettings settings;
		RecordedAdvisor recorded(&settings);
		recorded.advisor.onLogLine("Filesystem initialization (Time: 45.5s, Files: 3)\n", 0);
		settings.editor()->defenderOffer().set(false);
		recorded.advisor.check(nullptr, {QStringLiteral("/p")});
		EXPECT_TRUE(recorded.offers.empty());
	}
	{
		// The check ends the subscription even when nothing was read.
		UserProjectSettings settings;
		RecordedAdvisor recorded(&settings);
		recorded.advisor.check(nullptr, {QStringLiteral("/p")});
		EXPECT_FALSE(recorded.advisor.is_subscribed());
		EXPECT_TRUE(recorded.offers.empty());
	}
}

TEST(WindowsDefenderDisabler, FoldersLoseOneTrailingSeparator)
{
	EXPECT_EQ(WindowsDefenderDisabler::normalized_folder("/p/game/"), "/p/game");
	EXPECT_EQ(WindowsDefenderDisabler::normalized_folder("C:\\A\\"), "C:\\A");
	EXPECT_EQ(WindowsDefenderDisabler::normalized_folder("D:\\B"), "D:\\B");
	EXPECT_EQ(WindowsDefenderDisabler::normalized_folder("/"), "/");
}

TEST(WindowsDefenderDisabler, TheCommandQuotesEveryPathAsOneLiteral)
{
	const QString start = "-NonInteractive -Command Add-MpPreference -ExclusionPath ";
	struct Case
	{
		QStringList folders;
		QString arguments; // empty: refused
	};
	const Case cases[] = {
		{{WindowsDefenderDisabler::normalized_folder("C:\\A\\"), "D:\\B"}, start + "'C:\\A','D:\\B'"},
		{{"C:\\Users\\O'Brien\\game"}, start + "'C:\\Users\\O''Brien\\game'"},
		{{"x';Remove-Item C:\\ -Recurse;'"}, start + "'x'';Remove-Item C:\\ -Recurse;'''"},
		// PowerShell also ends a literal at the typographic single quotes.
		{{QString::fromUtf8("C:\\a\xe2\x80\x99;calc;\xe2\x80\x98")},
			start + QString::fromUtf8("'C:\\a\xe2\x80\x99\xe2\x80\x99;calc;\xe2\x80\x98\xe2\x80\x98'")},
		{{"C:\\a\nb"}, QString()},
		{{"C:\\ok", QString("C:\\a") + QChar(0x1b) + "b"}, QString()},
		{{"C:\\a\"b"}, QString()},
		{{}, QString()},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.folders.join('|').toStdString());
		QString error;
		EXPECT_EQ(WindowsDefenderDisabler::exclusion_arguments(c.folders, &error), c.arguments);
		EXPECT_EQ(error.isEmpty(), !c.arguments.isEmpty());
	}
}

TEST(WindowsDefenderDisabler, TheNotificationEscapesThePathsAndOffersTheChoice)
{
	QWidget parent;
	UserProjectSettings settings;
	NotifyWidget *notification = WindowsDefenderDisabler::showNotification(
		&parent, &settings, {"/p/<b>game</b>&co", "/d/data"}, [](const QString &, const QString &) { return true; });
	ASSERT_NE(notification, nullptr);
	EXPECT_EQ(notification->parent(), &parent);
	EXPECT_EQ(notification->type(), NotifyWidget::TYPE_WARNING);
	EXPECT_EQ(notification->title(), "Editor startup takes too much time.");
	EXPECT_EQ(notification->body(),
		"This may be caused by Windows Defender (Microsoft Defender), do you want to disable Defender checks for the "
		"following paths?<ul><li><b>/p/&lt;b&gt;game&lt;/b&gt;&amp;co</b></li><li><b>/d/data</b></li></ul>");
	QCheckBox *dontAsk = notification->findChild<QCheckBox *>();
	ASSERT_NE(dontAsk, nullptr);
	EXPECT_EQ(dontAsk->text(), "Don't ask again");
	EXPECT_FALSE(dontAsk->isChecked());
	for (QWidget *widget : {static_cast<QWidget *>(dontAsk), static_cast<QWidget *>(button(notification, "Yes")),
			 static_cast<QWidget *>(button(notification, "No"))})
	{
		ASSERT_NE(widget, nullptr);
		EXPECT_EQ(widget->styleSheet(), "color: white");
	}
	delete notification;
}

TEST(WindowsDefenderDisabler, EachButtonStoresTheNegatedCheckBoxAndClosesTheNotification)
{
	struct Case
	{
		bool dontAsk;
		const char *button;
		bool flag;
		bool elevated;
	};
	const Case cases[] = {
		{true, "Yes", false, true},
		{true, "No", false, false},
		{false, "Yes", true, true},
		{false, "No", true, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << "don't ask " << c.dontAsk << ", " << c.button);
		QWidget parent;
		UserProjectSettings settings;
		std::vector<ElevatedCall> elevated;
		QPointer<NotifyWidget> notification;
		{
			// The notification outlives the advisor that showed it.
			WindowsDefenderDisabler advisor(&settings);
			advisor.set_offer([&](QWidget *p, UserProjectSettings *s, const QStringList &folders, double) {
				notification = WindowsDefenderDisabler::showNotification(p, s, folders,
					[&elevated](const QString &program, const QString &arguments) {
						elevated.push_back({program, arguments});
						return true;
					});
			});
			advisor.onLogLine("Filesystem initialization (Time: 45.5s, Files: 3)\n", 0);
			advisor.check(&parent, {"C:\\A\\", "D:\\O'B"});
		}
		ASSERT_TRUE(notification);
		notification->findChild<QCheckBox *>()->setChecked(c.dontAsk);
		button(notification, c.button)->click();
		run_deferred_deletes();

		EXPECT_FALSE(notification);
		EXPECT_EQ(settings.editor()->defenderOffer().getBool(!c.flag), c.flag);
		ASSERT_EQ(elevated.size(), c.elevated ? 1u : 0u);
		if (c.elevated)
		{
			EXPECT_EQ(elevated[0].program, "powershell");
			EXPECT_EQ(elevated[0].arguments,
				"-NonInteractive -Command Add-MpPreference -ExclusionPath 'C:\\A','D:\\O''B'");
		}
	}
}

TEST(WindowsDefenderDisabler, YesWithAControlCharacterInAPathStartsNothingButKeepsTheAnswer)
{
	QWidget parent;
	UserProjectSettings settings;
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	int elevated = 0;
	QPointer<NotifyWidget> notification = WindowsDefenderDisabler::showNotification(&parent, &settings,
		{"C:\\a\rb"}, [&elevated](const QString &, const QString &) { return ++elevated > 0; });
	notification->findChild<QCheckBox *>()->setChecked(true);
	button(notification, "Yes")->click();
	run_deferred_deletes();
	EXPECT_EQ(elevated, 0);
	EXPECT_FALSE(notification);
	EXPECT_FALSE(settings.editor()->defenderOffer().getBool(true));
	ASSERT_EQ(warnings.lines().size(), 1);
	EXPECT_EQ(warnings.lines()[0],
		"Defender exclusion not started: the path \"C:\\a?b\" holds a control character or a double quote\n");
}

TEST(WindowsDefenderDisabler, OnLinuxTheOfferIsOneWarningAndNoWindow)
{
	QWidget parent;
	UserProjectSettings settings;
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	WindowsDefenderDisabler advisor(&settings);
	advisor.onLogLine("Filesystem initialization (Time: 45500.0ms, Files: 3)\n", 0);
	advisor.check(&parent, {"/p/game/", "/d/data/"});

	ASSERT_EQ(warnings.lines().size(), 1);
	EXPECT_EQ(warnings.lines()[0], "Editor startup takes too much time. File system initialization: 45.5 s. Folders "
								   "read: \"/p/game\", \"/d/data\"\n");
	EXPECT_TRUE(parent.findChildren<NotifyWidget *>().isEmpty());
	EXPECT_TRUE(settings.editor()->defenderOffer().getBool(true));
}
