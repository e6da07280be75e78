#include <packages/PackageImport.h>
#include <packages/addon/Presenter.h>

#include <Orvanta/Trace.h>

#include "TraceRecording.h"

#include "LogLines.h"

#include <QMainWindow>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

TEST(AddonPresenter, HistoryWindowIsBuiltOnFirstShowingAndGoesWithThePresenter)
{
	QMainWindow mainWindow;
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	auto *presenter = new pkg::addon::Presenter(nullptr, nullptr, &mainWindow, nullptr, nullptr);
	EXPECT_EQ(presenter->parent(), nullptr);
	EXPECT_EQ(presenter->window(), nullptr);
	presenter->show_window();
	QPointer<QWidget> window = presenter->window();
	ASSERT_NE(window, nullptr);
	EXPECT_TRUE(window->isVisible());
	EXPECT_EQ(window->windowTitle(), QStringLiteral("Trovehall Package History"));
	presenter->show_window();
	EXPECT_EQ(presenter->window(), window);
	delete presenter;
	EXPECT_EQ(window, nullptr);
	EXPECT_EQ(takeTrace(),
		(std::vector<std::string>{"created pkg::addon::Presenter", "destroyed pkg::addon::Presenter"}));
	Orvanta::Trace::setEnabled(false);
}

TEST(AddonPresenter, NeverShownDiesCleanly)
{
	QMainWindow mainWindow;
	auto presenter = std::make_unique<pkg::addon::Presenter>(nullptr, nullptr, &mainWindow, nullptr, nullptr);
	QSignalSpy showPlugin(presenter.get(), &pkg::addon::Presenter::showPlugin);
	EXPECT_TRUE(showPlugin.isValid());
	presenter.reset();
}

TEST(PackageImport, UnknownGuidIsLoggedAndTheCallableNotRun)
{
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	bool closed = false;
	const Orvanta::OGUID guid(1, 2, 3, 4, 5);
	pkg::import_package_by_guid(nullptr, nullptr, nullptr, guid, [&closed] { closed = true; });
	EXPECT_FALSE(closed);
	EXPECT_EQ(errors.countStartingWith(
				  QStringLiteral("Packages: no package file for GUID %1").arg(guid.makeString().get())),
		1);
}

} // namespace
