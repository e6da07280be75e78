#include <packages/PackageImport.h>
#include <packages/PackagePresenter.h>
#include <packages/addon/Presenter.h>

#include <Orvanta/Trace.h>

#include "TraceRecording.h"

#include "LogLines.h"

#include <QMainWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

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

TEST(PackagePresenter, ShowsItsWindowAndEndsWhenItCloses)
{
	QMainWindow mainWindow;
	const Orvanta::Vector<Orvanta::OGUID> assets{Orvanta::OGUID(1, 2, 3, 4, 5)};
	const Orvanta::Vector<QString> paths{QStringLiteral("textures/a.png")};
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	QPointer<pkg::PackagePresenter> presenter =
		pkg::create_package_presenter(nullptr, nullptr, nullptr, &mainWindow, assets, paths);
	ASSERT_NE(presenter, nullptr);
	ASSERT_NE(presenter->window(), nullptr);
	EXPECT_TRUE(presenter->window()->isVisible());
	EXPECT_EQ(presenter->initialAssets().size(), 1);
	EXPECT_EQ(presenter->initialPaths().size(), 1);

	presenter->window()->close();
	ASSERT_TRUE(QTest::qWaitFor([&] { return presenter.isNull(); }, 2000));
	EXPECT_EQ(takeTrace(),
		(std::vector<std::string>{"created pkg::PackagePresenter", "destroyed pkg::PackagePresenter"}));
	Orvanta::Trace::setEnabled(false);
}

TEST(PackagePresenter, DeletedDirectlyTakesItsWindow)
{
	QMainWindow mainWindow;
	auto *presenter = pkg::create_package_presenter(nullptr, nullptr, nullptr, &mainWindow, {}, {});
	QPointer<QWidget> window = presenter->window();
	delete presenter;
	EXPECT_TRUE(window.isNull());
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
	pkg::import_packages(nullptr, nullptr);
}

} // namespace
