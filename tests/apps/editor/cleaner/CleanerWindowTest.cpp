#include "cleaner/ui/CleanerWindow.h"
#include "cleaner/ui/SimilarTab.h"

#include <Orvanta/Trace.h>

#include "TraceRecording.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace
{

cleaner::CleanerWindow *makeWindow(QMainWindow *mainWindow)
{
	return new cleaner::CleanerWindow(nullptr, nullptr, nullptr, nullptr, mainWindow, nullptr,
		"/data/", mainWindow);
}

// The window in the main window, both on screen.
cleaner::CleanerWindow *makeShownWindow(QMainWindow *mainWindow)
{
	cleaner::CleanerWindow *window = makeWindow(mainWindow);
	mainWindow->setCentralWidget(window);
	mainWindow->show();
	return window;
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

TEST(CleanerWindow, ShowsOnePagePerAnalysisThenTheSimilarAssets)
{
	QMainWindow mainWindow;
	std::unique_ptr<cleaner::CleanerWindow> window(makeShownWindow(&mainWindow));
	EXPECT_EQ(window->objectName(), "CleanerWindow");
	QTabWidget *tabs = window->tabs();
	ASSERT_EQ(tabs->count(), 4);
	EXPECT_EQ(tabs->tabText(3), "Similar Assets");
	ASSERT_NE(window->similar_tab()->widget(), nullptr);
	EXPECT_EQ(tabs->widget(3), window->similar_tab()->widget());
	const QStringList titles = {"Unused Assets", "Lost Assets", "Lost Runtimes"};
	for (int tab = 0; tab < 3; ++tab)
	{
		const auto which = cleaner::CleanerWindow::Tab(tab);
		EXPECT_EQ(tabs->tabText(tab), titles[tab]);
		QPushButton *refresh = window->refresh_button(which);
		ASSERT_NE(refresh, nullptr);
		EXPECT_TRUE(tabs->widget(tab)->isAncestorOf(refresh));
		EXPECT_EQ(refresh->text(), "Refresh");
		EXPECT_GE(refresh->minimumWidth(), 160);
		QLineEdit *field = window->directory_field(which);
		EXPECT_EQ(field->placeholderText(), "data/");
		EXPECT_TRUE(field->isReadOnly());
		QTableView *view = window->view(which);
		EXPECT_TRUE(tabs->widget(tab)->isAncestorOf(view));
		EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
		EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection);
		EXPECT_FALSE(view->verticalHeader()->isVisible());
		EXPECT_TRUE(view->isVisible() || tab != tabs->currentIndex());
	}
	for (QPushButton *button : {window->unused_delete_selected_button(), window->unused_delete_listed_button(),
			 window->runtimes_delete_selected_button(), window->runtimes_delete_listed_button()})
		EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
	EXPECT_FALSE(window->is_analysis_running());
	// Without a dependency walk nothing starts.
	window->run_analysis(cleaner::CleanerWindow::UNUSED_ASSETS);
	EXPECT_FALSE(window->is_analysis_running());
}

TEST(CleanerWindow, ForwardsTheSimilarTabsAssetLists)
{
	QMainWindow mainWindow;
	std::unique_ptr<cleaner::CleanerWindow> window(makeShownWindow(&mainWindow));
	cleaner::SimilarTab *similar = window->similar_tab();
	using Signal = void (cleaner::CleanerWindow::*)(const Orvanta::Vector<Orvanta::OGUID> &);
	using TabSignal = void (cleaner::SimilarTab::*)(const Orvanta::Vector<Orvanta::OGUID> &);
	const struct
	{
		TabSignal from;
		Signal to;
	} rows[] = {
		{&cleaner::SimilarTab::showWhoUsesAssets, &cleaner::CleanerWindow::showWhoUsesAssets},
		{&cleaner::SimilarTab::showWhatNodesUseAssets, &cleaner::CleanerWindow::showWhatNodesUseAssets},
		{&cleaner::SimilarTab::showWhatAssetsUsed, &cleaner::CleanerWindow::showWhatAssetsUsed},
		{&cleaner::SimilarTab::replaceAssets, &cleaner::CleanerWindow::replaceAssets},
	};
	const Orvanta::Vector<Orvanta::OGUID> guids = {Orvanta::OGUID(1, 2, 3, 4, 5)};
	for (const auto &row : rows)
	{
		std::vector<int> heard(4, 0);
		for (int i = 0; i < 4; ++i)
			QObject::connect(window.get(), rows[i].to, window.get(),
				[&heard, i, &guids](const Orvanta::Vector<Orvanta::OGUID> &got) { heard[i] += got == guids ? 1 : 100; });
		(similar->*row.from)(guids);
		for (int i = 0; i < 4; ++i)
			EXPECT_EQ(heard[i], &row == &rows[i] ? 1 : 0) << i;
		window->disconnect(window.get());
	}
}

// The widgets are built when the window first shows; what was set before is there then, as it would
// be had it been set after.
TEST(CleanerWindow, BuildsItsPagesWhenFirstShown)
{
	QMainWindow early;
	std::unique_ptr<cleaner::CleanerWindow> window(makeWindow(&early));
	const QString chosen = QStringLiteral("/elsewhere/textures/");
	window->set_target_directory(cleaner::CleanerWindow::LOST_RUNTIMES, chosen);
	EXPECT_EQ(window->findChild<QTabWidget *>(), nullptr);
	early.setCentralWidget(window.get());
	early.show();
	ASSERT_NE(window->findChild<QTabWidget *>(), nullptr);
	EXPECT_TRUE(window->findChild<QTabWidget *>()->isVisible());

	QMainWindow late;
	std::unique_ptr<cleaner::CleanerWindow> shown(makeShownWindow(&late));
	shown->set_target_directory(cleaner::CleanerWindow::LOST_RUNTIMES, chosen);
	const QString expected = shown->directory_field(cleaner::CleanerWindow::LOST_RUNTIMES)->text();
	EXPECT_FALSE(expected.isEmpty());
	EXPECT_EQ(window->directory_field(cleaner::CleanerWindow::LOST_RUNTIMES)->text(), expected);
	EXPECT_EQ(window->target_directory(cleaner::CleanerWindow::LOST_RUNTIMES), chosen);
	EXPECT_TRUE(window->directory_field(cleaner::CleanerWindow::UNUSED_ASSETS)->text().isEmpty());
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
