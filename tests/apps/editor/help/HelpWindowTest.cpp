#include "help/HelpWindow.h"

#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/controls/EditorShortcuts.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/Log.h>

#include "TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

struct HelpWindowFixture : ::testing::Test
{
	TempFolder folder;
	std::unique_ptr<EditorSettings> settings =
		std::make_unique<EditorSettings>(folder.file(QStringLiteral("Editor.ini")));
	QMainWindow mainWindow;
};

using HelpWindowTest = HelpWindowFixture;

TEST_F(HelpWindowTest, ShowAtStartupOpensOnlyOnTheFirstCallAndOnlyWhenAsked)
{
	struct Case
	{
		bool option;
		int calls;
		int expectedOpens;
	};
	const Case cases[] = {{true, 1, 1}, {true, 2, 1}, {false, 1, 0}, {false, 2, 0}};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << "option " << c.option << ", calls " << c.calls);
		HelpWindow window(settings.get(), &mainWindow);
		window.setShowAtStartup(c.option);
		int opens = 0;
		window.setOpenRequest([&opens] { ++opens; });
		for (int i = 0; i < c.calls; ++i)
			window.showAtStartup();
		EXPECT_EQ(opens, c.expectedOpens);
	}
}

TEST_F(HelpWindowTest, SecondCallDoesNothingEvenAfterTheOptionIsSwitchedOn)
{
	HelpWindow window(settings.get(), &mainWindow);
	window.setShowAtStartup(false);
	int opens = 0;
	window.setOpenRequest([&opens] { ++opens; });
	window.showAtStartup();
	window.setShowAtStartup(true);
	window.showAtStartup();
	EXPECT_EQ(opens, 0);
}

TEST_F(HelpWindowTest, AlreadyVisibleWindowIsNotOpenedAgain)
{
	HelpWindow window(settings.get(), &mainWindow);
	int opens = 0;
	window.setOpenRequest([&opens] { ++opens; });
	window.show();
	window.showAtStartup();
	EXPECT_EQ(opens, 0);
}

TEST_F(HelpWindowTest, WithoutAnOpenRequestTheWindowShowsItself)
{
	HelpWindow window(settings.get(), &mainWindow);
	window.showAtStartup();
	EXPECT_TRUE(window.isVisible());
}

TEST_F(HelpWindowTest, CheckBoxStoresTheOptionThatSurvivesARestart)
{
	{
		HelpWindow window(settings.get(), &mainWindow);
		window.show();
		auto *check = window.findChild<QCheckBox *>(QStringLiteral("showAtStartupCheck"));
		ASSERT_NE(check, nullptr);
		EXPECT_EQ(check->text(), QStringLiteral("Show this at startup"));
		EXPECT_TRUE(check->isChecked());
		check->setChecked(false);
		EXPECT_FALSE(HelpWindow::isShownAtStartup(settings.get()));
	}
	settings.reset();
	settings = std::make_unique<EditorSettings>(folder.file(QStringLiteral("Editor.ini")));
	EXPECT_FALSE(HelpWindow::isShownAtStartup(settings.get()));
	HelpWindow window(settings.get(), &mainWindow);
	window.show();
	EXPECT_FALSE(window.findChild<QCheckBox *>(QStringLiteral("showAtStartupCheck"))->isChecked());
}

TEST_F(HelpWindowTest, EachButtonOpensItsPage)
{
	EditorShortcuts shortcuts;
	QList<QUrl> opened;
	shortcuts.setUrlOpener([&opened](const QUrl &url) {
		opened.append(url);
		return true;
	});
	depr::g.editorShortcuts = &shortcuts;
	HelpWindow window(settings.get(), &mainWindow);
	window.show();

	struct Case
	{
		const char *title;
		EditorShortcuts::Link link;
	};
	const Case cases[] = {
		{"DISCORD", EditorShortcuts::LINK_DISCORD},
		{"GETTING STARTED", EditorShortcuts::LINK_GETTING_STARTED},
		{"VIDEO TUTORIALS", EditorShortcuts::LINK_VIDEO_TUTORIALS},
		{"ONLINE DOCS", EditorShortcuts::LINK_DOCUMENTATION},
		{"FORUM", EditorShortcuts::LINK_FORUMS},
	};
	for (int i = 0; i < 5; ++i)
	{
		SCOPED_TRACE(cases[i].title);
		auto *button = window.findChild<QPushButton *>(QStringLiteral("linkButton%1").arg(i));
		ASSERT_NE(button, nullptr);
		const QList<QLabel *> labels = button->findChildren<QLabel *>();
		ASSERT_EQ(labels.size(), 2);
		EXPECT_EQ(labels[0]->text(), QString::fromUtf8(cases[i].title));
		EXPECT_FALSE(button->toolTip().isEmpty());
		EXPECT_TRUE(button->styleSheet().contains(":/images/help_window/"));
		opened.clear();
		QTest::mousePress(button, Qt::LeftButton);
		QTest::mouseRelease(button, Qt::LeftButton);
		EXPECT_EQ(opened, QList<QUrl>{EditorShortcuts::getUrl(cases[i].link)});
	}
	depr::g.editorShortcuts = nullptr;
}

TEST_F(HelpWindowTest, EveryButtonPictureIsBundledAtTheButtonSizeWithADarkTextArea)
{
	std::vector<std::string> warnings;
	const int listener = Orvanta::Log::addListener([&warnings](Orvanta::Log::Level level, const char *text) {
		if (level == Orvanta::Log::LEVEL_WARNING && std::string(text).find("Help window:") == 0)
			warnings.push_back(text);
	});
	HelpWindow window(settings.get(), &mainWindow);
	// A window that is never shown decodes none of its pictures: it has no buttons to carry them.
	EXPECT_TRUE(window.findChildren<QPushButton *>().isEmpty());
	window.show();
	Orvanta::Log::removeListener(listener);
	EXPECT_TRUE(warnings.empty()) << warnings.front();

	for (int i = 0; i < 5; ++i)
	{
		auto *button = window.findChild<QPushButton *>(QStringLiteral("linkButton%1").arg(i));
		ASSERT_NE(button, nullptr);
		// The pictures exactly as the window's style sheet names them: normal first, then hover.
		QStringList paths;
		auto urls = QRegularExpression(QStringLiteral("url\\(([^)]+)\\)")).globalMatch(button->styleSheet());
		while (urls.hasNext())
			paths << urls.next().captured(1);
		ASSERT_EQ(paths.size(), 2) << qPrintable(button->styleSheet());

		QImage pictures[2];
		for (int state = 0; state < 2; ++state)
		{
			SCOPED_TRACE(qPrintable(paths[state]));
			QImage &image = pictures[state];
			ASSERT_TRUE(image.load(paths[state]));
			EXPECT_EQ(image.size(), QSize(220, 320));
			// White title and text are laid over everything from y 180 down.
			for (const QPoint &p : {QPoint(20, 185), QPoint(110, 200), QPoint(40, 260), QPoint(200, 310)})
				EXPECT_LT(QColor(image.pixel(p)).lightness(), 70) << p.x() << "," << p.y();
			// A symbol stands out from the dark card in the upper part.
			int bright = 0;
			for (int y = 40; y < 140; ++y)
				for (int x = 60; x < 160; ++x)
					bright += QColor(image.pixel(x, y)).lightness() > 110 ? 1 : 0;
			EXPECT_GT(bright, 1000);
		}
		// Normal is tinted blue, hover green.
		const QColor normalTop = pictures[0].pixelColor(110, 10);
		const QColor hoverTop = pictures[1].pixelColor(110, 10);
		EXPECT_GT(normalTop.blue(), normalTop.green());
		EXPECT_GT(hoverTop.green(), hoverTop.blue());
	}
}

TEST_F(HelpWindowTest, ButtonsWithoutTheShortcutsServiceDoNothing)
{
	ASSERT_EQ(depr::g.editorShortcuts, nullptr);
	HelpWindow window(settings.get(), &mainWindow);
	window.show();
	for (QPushButton *button : window.findChildren<QPushButton *>())
		QTest::mouseClick(button, Qt::LeftButton);
	SUCCEED();
}

TEST_F(HelpWindowTest, RestartNoticeFollowsTheChosenLanguage)
{
	settings->editor()->setLanguageName(QStringLiteral("de"));
	HelpWindow window(settings.get(), &mainWindow);
	window.show();
	QComboBox *combo = window.languageCombo();
	EXPECT_EQ(combo->currentData().toString(), QStringLiteral("de"));
	EXPECT_FALSE(window.restartNotice()->isVisibleTo(&window));
	EXPECT_EQ(window.restartNotice()->text(),
		QStringLiteral("You've changed language settings, please restart OrvantaEditor to apply your changes!"));

	// Chosen in the combo: written at once.
	const int russian = combo->findData(QStringLiteral("ru"));
	ASSERT_GE(russian, 0);
	combo->setCurrentIndex(russian);
	emit combo->activated(russian);
	EXPECT_EQ(settings->editor()->getLanguageName(), QStringLiteral("ru"));
	EXPECT_TRUE(window.restartNotice()->isVisibleTo(&window));

	// Changed elsewhere: the next refresh picks it up.
	settings->editor()->setLanguageName(QStringLiteral("de"));
	QTRY_VERIFY_WITH_TIMEOUT(!window.restartNotice()->isVisibleTo(&window), 2000);
	EXPECT_EQ(combo->currentData().toString(), QStringLiteral("de"));
}

TEST_F(HelpWindowTest, UnsetLanguageIsEnglish)
{
	HelpWindow window(settings.get(), &mainWindow);
	window.show();
	EXPECT_EQ(window.languageCombo()->currentData().toString(), QStringLiteral("en"));
	EXPECT_FALSE(window.restartNotice()->isVisibleTo(&window));
	EXPECT_EQ(window.languageCombo()->count(), 4);
}

TEST_F(HelpWindowTest, RefreshRunsOnlyWhileVisible)
{
	HelpWindow window(settings.get(), &mainWindow);
	EXPECT_FALSE(window.isRefreshing());
	window.show();
	EXPECT_TRUE(window.isRefreshing());
	window.hide();
	EXPECT_FALSE(window.isRefreshing());
}

TEST_F(HelpWindowTest, CentredOnlyOnTheFirstShowing)
{
	HelpWindow window(settings.get(), &mainWindow);
	window.show();
	const QRect screen = mainWindow.screen()->availableGeometry();
	// Rounding of odd sizes on both axes puts the centre a few pixels off.
	EXPECT_LE((window.geometry().center() - screen.center()).manhattanLength(), 4);
	window.move(screen.topLeft() + QPoint(5, 7));
	window.hide();
	window.show();
	EXPECT_EQ(window.pos(), screen.topLeft() + QPoint(5, 7));
}

TEST_F(HelpWindowTest, ALanguageChangedBeforeTheFirstShowingIsCentredWithItsRestartNotice)
{
	HelpWindow window(settings.get(), &mainWindow);
	settings->editor()->setLanguageName(QStringLiteral("de"));
	window.show();
	QCoreApplication::processEvents();
	ASSERT_TRUE(window.restartNotice()->isVisible());
	const QRect screen = mainWindow.screen()->availableGeometry();
	EXPECT_LE((window.geometry().center() - screen.center()).manhattanLength(), 4);
	EXPECT_TRUE(window.rect().contains(window.restartNotice()->geometry())) << "the notice is inside the window";
}

TEST_F(HelpWindowTest, FormIsBuiltOnlyWhenTheWindowFirstShows)
{
	settings->editor()->setLanguageName(QStringLiteral("ru"));
	HelpWindow window(settings.get(), &mainWindow);
	HelpWindow builtBefore(settings.get(), &mainWindow);
	builtBefore.languageCombo();
	QCoreApplication::processEvents();
	// What the editor does with a window it never opens builds nothing.
	window.setShowAtStartup(false);
	window.showAtStartup();
	window.hide();
	EXPECT_FALSE(window.isRefreshing());
	EXPECT_FALSE(HelpWindow::isShownAtStartup(settings.get()));
	EXPECT_TRUE(window.findChildren<QWidget *>().isEmpty());
	EXPECT_EQ(window.layout(), nullptr);

	// The language changed while the window was hidden: the notice shows at once.
	settings->editor()->setLanguageName(QStringLiteral("zh"));
	window.show();
	QStringList buttons;
	for (QPushButton *button : window.findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
		buttons << button->objectName();
	EXPECT_EQ(buttons, (QStringList{"linkButton0", "linkButton1", "linkButton2", "linkButton3", "linkButton4"}));
	const QList<QCheckBox *> checks = window.findChildren<QCheckBox *>();
	ASSERT_EQ(checks.size(), 1);
	EXPECT_FALSE(checks[0]->isChecked());
	EXPECT_TRUE(checks[0]->isVisible());
	const QList<QComboBox *> combos = window.findChildren<QComboBox *>();
	ASSERT_EQ(combos.size(), 1);
	EXPECT_EQ(combos[0], window.languageCombo());
	QStringList entries;
	for (int i = 0; i < combos[0]->count(); ++i)
		entries << combos[0]->itemText(i) + QLatin1Char('=') + combos[0]->itemData(i).toString();
	EXPECT_EQ(entries, (QStringList{QStringLiteral("English=en"), QStringLiteral("Deutsch=de"),
						   QString::fromUtf8("Русский=ru"), QString::fromUtf8("中文=zh")}));
	EXPECT_EQ(combos[0]->currentData().toString(), QStringLiteral("zh"));
	EXPECT_TRUE(window.restartNotice()->isVisible());
	// The form sized the window as it showed, as one built long before it.
	EXPECT_GE(window.width(), 5 * 220);
	builtBefore.show();
	EXPECT_EQ(window.size(), builtBefore.size());
}

TEST_F(HelpWindowTest, AccessorsBuildTheFormOfAHiddenWindow)
{
	HelpWindow window(settings.get(), &mainWindow);
	ASSERT_NE(window.restartNotice(), nullptr);
	EXPECT_TRUE(window.restartNotice()->isHidden());
	EXPECT_EQ(window.findChildren<QComboBox *>(), QList<QComboBox *>{window.languageCombo()});
	EXPECT_FALSE(window.isVisible());
	EXPECT_FALSE(window.isRefreshing());
}

TEST_F(HelpWindowTest, WindowShape)
{
	HelpWindow window(settings.get(), &mainWindow);
	EXPECT_EQ(window.objectName(), QStringLiteral("HelpWindow"));
	EXPECT_EQ(window.windowTitle(), QStringLiteral("Help"));
	EXPECT_TRUE(window.windowFlags() & Qt::Tool);
	EXPECT_FALSE(window.isVisible());
}

} // namespace
