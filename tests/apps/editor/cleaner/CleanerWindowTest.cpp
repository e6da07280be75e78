#include "cleaner/ui/CleanerWindow.h"

#include <Orvanta/Trace.h>

#include "TraceRecording.h"

#include <QMainWindow>

#include <gtest/gtest.h>

namespace
{

cleaner::CleanerWindow *makeWindow(QMainWindow *mainWindow)
{
	return new cleaner::CleanerWindow(nullptr, nullptr, nullptr, nullptr, mainWindow, nullptr,
		"/data/", mainWindow);
}

TEST(CleanerWindow, RecordsItsLife)
{
	QMainWindow mainWindow;
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	cleaner::CleanerWindow *window = makeWindow(&mainWindow);
	EXPECT_FALSE(window->isVisible());
	EXPECT_EQ(window->windowTitle(), QStringLiteral("Cleaner"));
	delete window;
	EXPECT_EQ(takeTrace(),
		(std::vector<std::string>{"created cleaner::CleanerWindow", "destroyed cleaner::CleanerWindow"}));
	Orvanta::Trace::setEnabled(false);
}

TEST(CleanerWindow, ExternallyUsedAssetsFollowTheirOwners)
{
	QMainWindow mainWindow;
	std::unique_ptr<cleaner::CleanerWindow> window(makeWindow(&mainWindow));
	const Orvanta::OGUID a(1, 2, 3, 4, 5);
	const Orvanta::OGUID b(6, 7, 8, 9, 10);
	const Orvanta::OGUID c(11, 12, 13, 14, 15);

	window->add_used_asset("terrain", a);
	window->add_used_asset("terrain", a);
	window->add_used_asset("grass", a);
	window->add_used_asset("grass", b);
	window->add_used_asset(nullptr, c);
	EXPECT_TRUE(window->isUsedExternally(a));
	EXPECT_TRUE(window->isUsedExternally(b));
	EXPECT_FALSE(window->isUsedExternally(c));

	window->remove_used_assets("unknown");
	window->remove_used_assets(nullptr);
	EXPECT_TRUE(window->isUsedExternally(b));

	// Another owner still holds a.
	window->remove_used_assets("terrain");
	EXPECT_TRUE(window->isUsedExternally(a));
	window->remove_used_assets("grass");
	EXPECT_FALSE(window->isUsedExternally(a));
	EXPECT_FALSE(window->isUsedExternally(b));
}

} // namespace
