#include "CleanerFixture.h"

#include "FolderListing.h"
#include "TempFolder.h"

#include "cleaner/model/LostAssetsTableModel.h"
#include "cleaner/model/LostRuntimesTableModel.h"
#include "cleaner/model/UnusedAssetsTableModel.h"

#include <zedaraveri/core/ProgressDialog.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/FileSystemMount.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace
{

using Tab = cleaner::CleanerWindow::Tab;

// Makes every walk of window a slow one under control; walks counts the walks made.
std::shared_ptr<SlowWalker::Control> slowWalks(cleaner::CleanerWindow &window, int &walks)
{
	auto control = std::make_shared<SlowWalker::Control>();
	window.set_walker_factory([control, &walks] {
		++walks;
		return std::make_unique<SlowWalker>(control);
	});
	return control;
}

TEST_F(CleanerFixture, EachTabListsWhatItsWalkFound)
{
	QDir().mkpath(project.root() + "levels/empty");
	project.manager().rescan();
	project.manager().waitForScan();

	ASSERT_TRUE(refresh(Tab::UNUSED_ASSETS));
	// The world is kept by the default ignore list, and everything it reaches with it.
	EXPECT_EQ(unusedRows(), (QStringList{"stone_child.mat", "unused.png", "levels/empty"}));
	EXPECT_TRUE(lostAssetRows().isEmpty());

	ASSERT_TRUE(refresh(Tab::LOST_ASSETS));
	EXPECT_EQ(lostAssetRows(), (QStringList{"missing in meadow.world ghost#7"}));
	// Each run replaces its own tab only.
	EXPECT_EQ(unusedRows().size(), 3);

	EXPECT_TRUE(window->runtimes_status()->text().isEmpty()) << "nothing said before a Refresh";
	ASSERT_TRUE(refresh(Tab::LOST_RUNTIMES));
	EXPECT_TRUE(lostRuntimeRows().isEmpty());
	EXPECT_EQ(lostAssetRows().size(), 1);
	EXPECT_EQ(window->runtimes_status()->text(),
		"Runtime files nothing refers to: 0 removed. Sidecars without their runtime: 0 removed.");
}

TEST_F(CleanerFixture, LostRuntimesAreListedByReferrerAndTheUnreferencedRemoved)
{
	// The lost runtimes lie in a writable mount of their own; the data folder holds none.
	TempFolder data;
	TempFolder extra;
	Orvanta::FileSystem::setDataPath(data.path().toUtf8().constData());
	engine::EngineFileSystem::setInstance(&engineFiles);
	const QString missing = QString::fromUtf8(project.guid("missing").makeString().get());
	const QString referenced = extra.write(".runtimes/" + missing.left(2) + "/" + missing + ".mesh", "mesh");
	extra.write(".runtimes/" + missing.left(2) + "/" + missing + ".mesh.meta", "{}");
	const QString unreferenced = extra.write(".runtimes/cd/cdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcd.mesh", "mesh");
	extra.write(".runtimes/cd/cdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcdcd.mesh.meta", "{}");
	const QString orphanMeta = extra.write(".runtimes/ef/efefefefefefefefefefefefefefefefefefefef.mesh.meta", "{}");
	const Orvanta::Ptr<Orvanta::FileSystemMount> mount = Orvanta::FileSystem::mountFolder(
		extra.path().toUtf8().constData(), "extra", Orvanta::FileSystemMount::ACCESS_READWRITE);
	ASSERT_NE(mount, nullptr);

	ASSERT_TRUE(refresh(Tab::LOST_RUNTIMES));

	EXPECT_EQ(lostRuntimeRows(), (QStringList{referenced + " by meadow ghost#7"}));
	EXPECT_TRUE(QFile::exists(referenced));
	for (const QString &gone : {unreferenced, unreferenced + ".meta", orphanMeta, extra.path() + "/.runtimes/cd",
			 extra.path() + "/.runtimes/ef"})
		EXPECT_FALSE(QFile::exists(gone)) << gone.toStdString();
	// Deleted without a question, so said on screen.
	EXPECT_EQ(window->runtimes_status()->text(),
		"Runtime files nothing refers to: 1 removed. Sidecars without their runtime: 1 removed.");
	EXPECT_TRUE(window->runtimes_delete_listed_button()->isEnabled());
}

TEST_F(CleanerFixture, TargetDirectoryNarrowsUnusedAndLostAssets)
{
	window->set_target_directory(Tab::UNUSED_ASSETS, project.root() + "textures/");
	ASSERT_TRUE(refresh(Tab::UNUSED_ASSETS));
	EXPECT_EQ(unusedRows(), (QStringList{"unused.png"}));

	window->set_target_directory(Tab::LOST_ASSETS, project.root() + "materials/");
	ASSERT_TRUE(refresh(Tab::LOST_ASSETS));
	EXPECT_TRUE(lostAssetRows().isEmpty());
	window->reset_target_directory(Tab::LOST_ASSETS);
	ASSERT_TRUE(refresh(Tab::LOST_ASSETS));
	EXPECT_EQ(lostAssetRows().size(), 1);
}

TEST_F(CleanerFixture, ARunKeepsTheTargetItStartedWith)
{
	// The field changes while the walk runs: the rows still answer the folder that was walked.
	const struct
	{
		Tab tab;
		QString target;
		QStringList rows;
	} runs[] = {
		{Tab::UNUSED_ASSETS, "textures/", {"unused.png"}},
		{Tab::LOST_ASSETS, "materials/", {}},
	};
	for (const auto &run : runs)
	{
		window->set_target_directory(run.tab, project.root() + run.target);
		QSignalSpy finished(window.get(), &cleaner::CleanerWindow::analysisFinished);
		window->run_analysis(run.tab);
		ASSERT_TRUE(window->is_analysis_running());
		window->reset_target_directory(run.tab);
		ASSERT_TRUE(finished.wait(60000));
		EXPECT_TRUE(finished.first().at(1).toBool());
		EXPECT_EQ(run.tab == Tab::UNUSED_ASSETS ? unusedRows() : lostAssetRows(), run.rows) << run.tab;
	}
}

TEST_F(CleanerFixture, AssetsOtherToolsUseAreNeverListed)
{
	const Orvanta::OGUID unused = project.guid("unused.png");
	window->add_used_asset("Build Tool", unused);
	window->add_used_asset("Build Tool", unused);
	window->remove_used_assets("Terrain");
	ASSERT_TRUE(refresh(Tab::UNUSED_ASSETS));
	EXPECT_EQ(unusedRows(), (QStringList{"stone_child.mat"}));

	window->remove_used_assets("Build Tool");
	ASSERT_TRUE(refresh(Tab::UNUSED_ASSETS));
	EXPECT_EQ(unusedRows(), (QStringList{"stone_child.mat", "unused.png"}));
}

// A game loads by name what its XML lists: such a file keeps what it names, by path or by tail, and
// so does a file of an extension the project declares text.
TEST_F(CleanerFixture, NamesInTheProjectsOwnDataFilesKeepWhatTheyName)
{
	project.write("levels/names.xml", "<level>\n  <picture file=\"textures/unused.png\"/>\n</level>\n");
	project.write("levels/keep.cfgx", "child = \"stone_child.mat\"\n");
	project.manager().rescan();
	project.manager().waitForScan();
	const QStringList candidates{"stone_child.mat", "unused.png"};
	// Names are matched against the paths the engine knows, registered as the editor's assets phase does.
	for (const char *path : {"materials/stone_child.mat", "textures/unused.png"})
		ASSERT_TRUE(Orvanta::FileSystem::addGUID(
			(project.root() + path).toUtf8().constData(), project.guid(QFileInfo(path).fileName())))
			<< path;

	const struct
	{
		Orvanta::Vector<Orvanta::String> declared;
		QStringList listed;
	} cases[] = {
		{{}, {"stone_child.mat"}},
		{{"cfgx"}, {}},
	};
	for (const auto &c : cases)
	{
		settings.setUserTextFileExtensions(c.declared);
		ASSERT_TRUE(refresh(Tab::UNUSED_ASSETS));
		QStringList listed = unusedRows();
		// The data files themselves are nobody's business here.
		listed.erase(std::remove_if(listed.begin(), listed.end(),
						 [&candidates](const QString &row) { return !candidates.contains(row); }),
			listed.end());
		EXPECT_EQ(listed, c.listed) << c.declared.size();
	}
	for (const QString &name : candidates)
		Orvanta::FileSystem::removeGUID(project.guid(name));
}

TEST_F(CleanerFixture, ThumbnailsAreMadeForUnusedRowsOnScreen)
{
	listRows({"unused.png"}, {});
	window->setParent(nullptr);
	window->resize(500, 400);
	window->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
	const struct
	{
		const char *name;
		QString asset;
		bool visibleBefore;
		bool visible;
	} rows[] = {
		{"a listed row on screen", "unused.png", false, true},
		{"an asset the table does not list", "grass.png", false, false},
		{"another view already shows it", "grass.png", true, true},
	};
	for (const auto &row : rows)
	{
		bool visible = row.visibleBefore;
		bool handled = false;
		Q_EMIT window->thumbnail_provider()->filter(visible, handled, project.guid(row.asset));
		EXPECT_TRUE(handled) << row.name;
		EXPECT_EQ(visible, row.visible) << row.name;
	}
	window->tabs()->setCurrentIndex(1);
	bool visible = false;
	bool handled = false;
	Q_EMIT window->thumbnail_provider()->filter(visible, handled, project.guid("unused.png"));
	EXPECT_FALSE(visible) << "a row of a hidden page";
}

TEST_F(CleanerFixture, ASecondRefreshWhileOneRunsStartsNothing)
{
	int walks = 0;
	const std::shared_ptr<SlowWalker::Control> control = slowWalks(*window, walks);
	QSignalSpy finished(window.get(), &cleaner::CleanerWindow::analysisFinished);
	window->run_analysis(Tab::UNUSED_ASSETS);
	ASSERT_TRUE(window->is_analysis_running());
	core::ProgressDialog *dialog = core::ProgressDialog::current();
	ASSERT_NE(dialog, nullptr);
	EXPECT_EQ(dialog->windowTitle(), "Cleaner");
	EXPECT_EQ(dialog->text(), "Analyzing assets in your project. Please wait.\nThis process may take some time "
							  "depending on the project's size.");

	for (Tab tab : {Tab::UNUSED_ASSETS, Tab::LOST_ASSETS, Tab::LOST_RUNTIMES})
	{
		window->run_analysis(tab);
		EXPECT_EQ(core::ProgressDialog::current(), dialog);
	}
	EXPECT_EQ(walks, 1);

	control->released = true;
	ASSERT_TRUE(finished.wait(20000));
	EXPECT_EQ(finished.first().at(0).toInt(), int(Tab::UNUSED_ASSETS));
	EXPECT_TRUE(finished.first().at(1).toBool());
	EXPECT_FALSE(window->is_analysis_running());
	EXPECT_EQ(core::ProgressDialog::current(), nullptr);
	window->run_analysis(Tab::LOST_ASSETS);
	EXPECT_EQ(walks, 2);
	ASSERT_TRUE(finished.wait(20000));
}

TEST_F(CleanerFixture, AnAnalysisRunsUntilItsJobEndsEvenWithoutItsDialog)
{
	int walks = 0;
	const std::shared_ptr<SlowWalker::Control> control = slowWalks(*window, walks);
	QSignalSpy finished(window.get(), &cleaner::CleanerWindow::analysisFinished);
	window->run_analysis(Tab::UNUSED_ASSETS);
	ASSERT_TRUE(QTest::qWaitFor([&control] { return bool(control->started); }, 20000));
	// As when the dialog's parent goes first.
	delete core::ProgressDialog::current();

	EXPECT_TRUE(window->is_analysis_running());
	window->run_analysis(Tab::LOST_ASSETS);
	EXPECT_EQ(walks, 1);
	EXPECT_EQ(core::ProgressDialog::current(), nullptr);

	control->released = true;
	ASSERT_TRUE(finished.wait(20000));
	ASSERT_EQ(finished.size(), 1);
	EXPECT_EQ(finished.first().at(0).toInt(), int(Tab::UNUSED_ASSETS));
	EXPECT_FALSE(window->is_analysis_running());
	window->run_analysis(Tab::LOST_ASSETS);
	EXPECT_EQ(walks, 2);
	ASSERT_TRUE(finished.wait(20000));
}

TEST_F(CleanerFixture, ClosingTheWindowDuringAWalkCancelsIt)
{
	int walks = 0;
	const std::shared_ptr<SlowWalker::Control> control = slowWalks(*window, walks);
	const QStringList before = listing(project.root());
	window->run_analysis(Tab::LOST_RUNTIMES);
	ASSERT_TRUE(QTest::qWaitFor([&control] { return bool(control->started); }, 20000));
	window.reset();
	EXPECT_EQ(core::ProgressDialog::current(), nullptr);
	ASSERT_TRUE(QTest::qWaitFor([&control] { return bool(control->ended); }, 20000));
	EXPECT_TRUE(control->interrupted);
	// The walk's end reaches no window and deletes nothing.
	QCoreApplication::processEvents();
	EXPECT_EQ(listing(project.root()), before);
}

TEST_F(CleanerFixture, ACancelledWalkLeavesEveryTableAndFileAsTheyWere)
{
	// Rows of earlier runs, and a lost runtime that a finished walk with no records would delete.
	const QString runtimeDir = project.root() + ".runtimes/ab/";
	QDir().mkpath(runtimeDir);
	const QString runtime = runtimeDir + "abababababababababababababababababababab.texture";
	QFile(runtime).open(QIODevice::WriteOnly);
	QFile(runtime + ".meta").open(QIODevice::WriteOnly);
	Orvanta::Vector<Orvanta::String> folders;
	window->unused_model()->set_rows({project.guid("unused.png")}, folders);
	window->lost_assets_model()->set_rows({{project.guid("missing"), project.guid("meadow.world"), "ghost", 7}});
	cleaner::LostRuntimeRow lost;
	lost.runtime_path = runtime;
	lost.asset = "meadow";
	window->lost_runtimes_model()->append(lost);
	const QStringList before = listing(project.root());
	const QStringList rowsBefore = unusedRows() + lostAssetRows() + lostRuntimeRows();

	auto control = std::make_shared<SlowWalker::Control>();
	window->set_walker_factory([control] { return std::make_unique<SlowWalker>(control); });
	QSignalSpy finished(window.get(), &cleaner::CleanerWindow::analysisFinished);
	for (Tab tab : {Tab::UNUSED_ASSETS, Tab::LOST_ASSETS, Tab::LOST_RUNTIMES})
	{
		control->started = false;
		window->run_analysis(tab);
		ASSERT_TRUE(window->is_analysis_running());
		ASSERT_TRUE(QTest::qWaitFor([&control] { return bool(control->started); }, 20000));
		core::ProgressDialog::current()->cancel();
		ASSERT_TRUE(finished.wait(20000));
		const QList<QVariant> report = finished.takeFirst();
		EXPECT_EQ(report.at(0).toInt(), int(tab));
		EXPECT_FALSE(report.at(1).toBool());
		EXPECT_FALSE(window->is_analysis_running());
		EXPECT_EQ(unusedRows() + lostAssetRows() + lostRuntimeRows(), rowsBefore) << tab;
		EXPECT_EQ(listing(project.root()), before) << tab;
	}
}

} // namespace
