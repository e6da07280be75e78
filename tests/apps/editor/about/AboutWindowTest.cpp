#include "about/AboutWindow.h"

#include <zedaraveri/controls/EditorShortcuts.h>
#include <zedaraveri/widgets/BuildOnShow.h>

#include <Orvanta/Console.h>
#include <Orvanta/Log.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST(AboutWindow, VersionTextBracketsTheLastElevenCharactersAndNamesTheRelease)
{
	struct Case
	{
		const char *engine;
		const char *shown;
	};
	const Case cases[] = {
		{"Orvanta 3.4.0.2 2026-12-01 x64", "Orvanta 3.4.1 202(6-12-01 x64)"},
		{"Orvanta 2.9.0 build 1a2b3c4d5e6", "Orvanta 2.9.0 build (1a2b3c4d5e6)"},
		{"12345678901", "(12345678901)"},
		{"abc", "(abc)"},
		{"", "()"},
		// The bracket goes in first, so a version number it splits stays as it was.
		{"3.4.0.2 and 3.4.0.2 again!", "3.4.1 and 3.4(.0.2 again!)"},
		{"lower 3.4.0.20", "low(er 3.4.10)"},
	};
	for (const Case &c : cases)
		EXPECT_EQ(AboutWindow::versionText(QString::fromUtf8(c.engine)), QString::fromUtf8(c.shown)) << c.engine;
}

// The widgets as the first show builds them, without showing the window (which sets its shown size).
void build(AboutWindow &window)
{
	auto *lazy = window.findChild<widgets::BuildOnShow *>();
	ASSERT_NE(lazy, nullptr);
	lazy->ensureBuilt();
}

TEST(AboutWindow, ShowsTheRunningEngineVersionAndTheNotices)
{
	Orvanta::Console::setString("engine_version_info", "Orvanta 3.4.0.2 (abcdef1234)");
	AboutWindow window(nullptr);
	EXPECT_FALSE(window.isVisible());
	EXPECT_TRUE(window.windowFlags() & Qt::Tool);
	EXPECT_EQ(window.objectName(), QStringLiteral("AboutWindow"));
	EXPECT_EQ(window.windowTitle(), QStringLiteral("About ORVANTA 2"));
	EXPECT_TRUE(window.findChildren<QWidget *>().isEmpty());
	build(window);
	EXPECT_EQ(window.windowTitle(), QStringLiteral("About ORVANTA 2"));

	auto *info = window.findChild<QLabel *>(QStringLiteral("binary_info"));
	ASSERT_NE(info, nullptr);
	EXPECT_EQ(info->text(), QStringLiteral("Version: ") + AboutWindow::versionText("Orvanta 3.4.0.2 (abcdef1234)"));
	EXPECT_EQ(info->text(), QStringLiteral("Version: Orvanta 3.4.1 ((abcdef1234))"));

	auto *credits = window.findChild<QLabel *>(QStringLiteral("label_256"));
	ASSERT_NE(credits, nullptr);
	const QString text = credits->text();
	const QString link = EditorShortcuts::getUrl(EditorShortcuts::LINK_DOCUMENTATION).toString() + "/third_party";
	EXPECT_EQ(text.count(link), 2);
	EXPECT_GT(text.indexOf("Notices, terms, and conditions pertaining to third-party software"),
		text.indexOf("3rd-Party Libraries"));
	EXPECT_TRUE(text.endsWith("</table>"));
	EXPECT_EQ(text.count("%1"), 0);
	Orvanta::Console::clear();
}

TEST(AboutWindow, CreditsSectionsComeInOrder)
{
	AboutWindow window(nullptr);
	build(window);
	const QString text = window.findChild<QLabel *>(QStringLiteral("label_256"))->text();
	const char *sections[] = {"Programming", "Additional Programming", "Project Management",
		"Additional Project Management", "Quality Assurance", "Builds", "3D Assets", "GUI Design", "Documentation",
		"Special Thanks To:", "3rd-Party Libraries"};
	int previous = -1;
	for (const char *section : sections)
	{
		const int at = text.indexOf(QStringLiteral(">%1<").arg(QString::fromUtf8(section)));
		EXPECT_GT(at, previous) << section;
		previous = at;
	}
}

TEST(AboutWindow, FormWidgetsCarryTheirSettings)
{
	AboutWindow window(nullptr);
	build(window);
	auto *logo = window.findChild<QLabel *>(QStringLiteral("label"));
	auto *notice = window.findChild<QLabel *>(QStringLiteral("label_231"));
	auto *site = window.findChild<QLabel *>(QStringLiteral("label_232"));
	auto *credits = window.findChild<QLabel *>(QStringLiteral("label_256"));
	auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
	ASSERT_TRUE(logo && notice && site && credits && scroll);
	EXPECT_EQ(logo->font().pointSize(), 19);
	EXPECT_EQ(logo->alignment(), Qt::AlignCenter);
	EXPECT_EQ(notice->font().pointSize(), 7);
	EXPECT_EQ(site->font().pointSize(), 9);
	EXPECT_TRUE(site->openExternalLinks());
	EXPECT_TRUE(site->text().contains("#93D73B"));
	EXPECT_TRUE(credits->openExternalLinks());
	EXPECT_TRUE(credits->wordWrap());
	EXPECT_TRUE(scroll->widgetResizable());
	EXPECT_EQ(window.size(), QSize(634, 570));
}

TEST(AboutWindow, LogoIsBundledOnATransparentBackground)
{
	std::vector<std::string> warnings;
	const int listener = Orvanta::Log::addListener([&warnings](Orvanta::Log::Level level, const char *text) {
		if (level == Orvanta::Log::LEVEL_WARNING && std::string(text).find("About window:") == 0)
			warnings.push_back(text);
	});
	AboutWindow window(nullptr);
	build(window);
	Orvanta::Log::removeListener(listener);
	EXPECT_TRUE(warnings.empty()) << warnings.front();

	auto *logo = window.findChild<QLabel *>(QStringLiteral("label"));
	ASSERT_NE(logo, nullptr);
	const QPixmap pixmap = logo->pixmap(Qt::ReturnByValue);
	ASSERT_FALSE(pixmap.isNull());
	EXPECT_EQ(pixmap.size(), QSize(300, 90));

	const QImage image = pixmap.toImage();
	ASSERT_TRUE(image.hasAlphaChannel());
	for (const QPoint &corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 89), QPoint(299, 89)})
		EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
	// The mark on the left and the name across the middle and right are drawn.
	int opaqueLeft = 0;
	int opaqueRight = 0;
	for (int y = 0; y < 90; ++y)
		for (int x = 0; x < 300; ++x)
			if (qAlpha(image.pixel(x, y)) > 128)
				++(x < 90 ? opaqueLeft : opaqueRight);
	EXPECT_GT(opaqueLeft, 1000);
	EXPECT_GT(opaqueRight, 500);
}

TEST(AboutWindow, EveryShowingRestoresItsSize)
{
	AboutWindow window(nullptr);
	window.show();
	EXPECT_NE(window.findChild<QLabel *>(QStringLiteral("binary_info")), nullptr);
	EXPECT_EQ(window.size(), QSize(700, 600));
	window.resize(900, 300);
	window.hide();
	window.show();
	EXPECT_EQ(window.size(), QSize(700, 600));
}

} // namespace
