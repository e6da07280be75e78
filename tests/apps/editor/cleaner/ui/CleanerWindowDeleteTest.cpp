#include "CleanerFixture.h"

#include "FolderListing.h"
#include "LogLines.h"
#include "TempFolder.h"

#include "cleaner/model/LostRuntimesTableModel.h"
#include "cleaner/model/UnusedAssetsTableModel.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/FileSystemMount.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTableView>

namespace
{

using Tab = cleaner::CleanerWindow::Tab;

class CleanerDeleteTest : public CleanerFixture
{
protected:
	void SetUp() override
	{
		CleanerFixture::SetUp();
		QDir().mkpath(project.root() + "levels/empty");
		QDir().mkpath(project.root() + "levels/other");
		project.manager().rescan();
		project.manager().waitForScan();
		QObject::connect(&project.manager(), &as::AssetManager::removed, window.get(),
			[this](const as::Asset &, const QString &path) { removals.append("asset " + fs::relDataPath(path)); });
		QObject::connect(&project.manager(), &as::AssetManager::dirRemoved, window.get(),
			[this](const as::FileInfo &info) { removals.append("folder " + fs::relDataPath(info.path)); });
	}

	// Answers the confirmation and records what it was shown.
	Dialogs::Functions answer(bool agree)
	{
		Dialogs::Functions functions;
		functions.confirm = [this, agree](QWidget *, const Orvanta::Vector<as::MessageInfo> &messages) {
			confirmations.append(int(messages.size()));
			return agree;
		};
		return functions;
	}

	QStringList removals;
	QList<int> confirmations;
};

TEST_F(CleanerDeleteTest, DeletesListedAssetsThenFoldersOnlyWhenConfirmed)
{
	// Declined rows first: they must leave the project for the rows after them.
	const struct
	{
		bool agree;
		bool listed; // Delete Listed, else Delete Selected of every row
		QStringList assets;
		QString folder;
		QStringList removals;
	} rows[] = {
		{false, true, {"unused.png", "stone_child.mat"}, "levels/empty", {}},
		{false, false, {"unused.png", "stone_child.mat"}, "levels/empty", {}},
		{true, false, {"unused.png"}, "levels/empty", {"asset textures/unused.png", "folder levels/empty"}},
		{true, true, {"stone_child.mat"}, "levels/other", {"asset materials/stone_child.mat", "folder levels/other"}},
	};
	for (const auto &row : rows)
	{
		SCOPED_TRACE(QStringLiteral("agree %1 listed %2").arg(row.agree).arg(row.listed).toStdString());
		removals.clear();
		confirmations.clear();
		listRows(row.assets, {row.folder});
		const QStringList before = listing(project.root());
		QTableView *view = window->view(Tab::UNUSED_ASSETS);
		view->selectAll();
		const Dialogs::Override dialogs(answer(row.agree));

		if (row.listed)
			window->delete_listed_unused();
		else
			window->delete_selected_unused();

		EXPECT_EQ(confirmations, QList<int>{1});
		EXPECT_EQ(removals, row.removals);
		EXPECT_FALSE(view->selectionModel()->hasSelection());
		if (row.agree)
		{
			for (const QString &asset : row.assets)
				EXPECT_FALSE(project.manager().hasAsset(project.guid(asset)));
			EXPECT_FALSE(QFile::exists(project.root() + row.folder));
			EXPECT_EQ(window->unused_model()->rowCount(), 0);
			EXPECT_FALSE(window->unused_delete_listed_button()->isEnabled());
		}
		else
		{
			EXPECT_EQ(listing(project.root()), before);
			EXPECT_EQ(window->unused_model()->rowCount(), row.assets.size() + 1);
		}
	}
	EXPECT_FALSE(QFile::exists(project.root() + "textures/unused.png"));
	EXPECT_FALSE(QFile::exists(project.root() + "textures/unused.png.meta"));
	EXPECT_TRUE(QFile::exists(project.root() + "textures/grass.png"));
}

TEST_F(CleanerDeleteTest, KeepsAFolderFilledSinceTheAnalysis)
{
	listRows({}, {"levels/empty"});
	project.write("levels/empty/notes.txt", "new");
	LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
	const Dialogs::Override dialogs(answer(true));
	window->delete_listed_unused();
	EXPECT_TRUE(QFile::exists(project.root() + "levels/empty/notes.txt"));
	EXPECT_TRUE(removals.isEmpty());
	EXPECT_EQ(messages.countStartingWith("Cleaner: kept the folder " + project.root() + "levels/empty"), 1);
}

TEST_F(CleanerDeleteTest, RemovesOnlyProjectFoldersTheEditorMayWrite)
{
	// Rows no analysis of this project would list, as from an older one or a hand-filled table.
	QDir().mkpath(project.root() + "configs/empty");
	QDir().mkpath(project.root() + "core/empty");
	project.manager().rescan();
	project.manager().waitForScan();
	const QStringList kept = {"configs/empty", "core/empty", "missing"};
	listRows({}, QStringList{"levels/empty"} + kept);
	LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
	const Dialogs::Override dialogs(answer(true));
	window->delete_listed_unused();
	EXPECT_EQ(removals, (QStringList{"folder levels/empty"}));
	for (const QString &folder : kept)
	{
		EXPECT_EQ(messages.countStartingWith("Cleaner: kept the folder " + project.root() + folder), 1)
			<< folder.toStdString();
		if (folder != "missing")
			EXPECT_TRUE(QFileInfo(project.root() + folder).isDir()) << folder.toStdString();
	}
}

TEST_F(CleanerDeleteTest, NeverDeletesWhatIsUsedOrIgnoredSinceTheAnalysis)
{
	// A row left from an earlier analysis: the registry and the ignore list are asked again.
	const struct
	{
		const char *name;
		QString asset;
		bool registered;
	} rows[] = {
		{"registered by another tool", "unused.png", true},
		{"a world, which the ignore list names", "meadow.world", false},
	};
	for (const auto &row : rows)
	{
		SCOPED_TRACE(row.name);
		confirmations.clear();
		listRows({row.asset}, {});
		if (row.registered)
			window->add_used_asset("Build Tool", project.guid(row.asset));
		const QStringList before = listing(project.root());
		LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
		const Dialogs::Override dialogs(answer(true));
		window->delete_listed_unused();
		EXPECT_TRUE(confirmations.isEmpty());
		EXPECT_EQ(listing(project.root()), before);
		EXPECT_EQ(messages.countStartingWith("Cleaner: kept "), 1);
		window->remove_used_assets("Build Tool");
	}
}

TEST_F(CleanerDeleteTest, ContextMenuDeleteWithNothingSelectedAsksNothing)
{
	listRows({"unused.png"}, {});
	const Dialogs::Override dialogs(answer(true));
	window->delete_selected_unused();
	EXPECT_TRUE(confirmations.isEmpty());
	EXPECT_TRUE(removals.isEmpty());
}

TEST_F(CleanerDeleteTest, DeleteButtonsFollowTheirTables)
{
	QPushButton *selected = window->unused_delete_selected_button();
	QPushButton *listed = window->unused_delete_listed_button();
	EXPECT_FALSE(selected->isEnabled());
	EXPECT_FALSE(listed->isEnabled());
	listRows({"unused.png", "stone_child.mat"}, {});
	EXPECT_TRUE(listed->isEnabled());
	window->view(Tab::UNUSED_ASSETS)->selectRow(0);
	EXPECT_TRUE(selected->isEnabled());
	// Rows leave as the assets go; the last one disables Delete Listed.
	project.manager().remove(project.guid("unused.png"));
	EXPECT_TRUE(listed->isEnabled());
	project.manager().remove(project.guid("stone_child.mat"));
	EXPECT_FALSE(listed->isEnabled());
	EXPECT_FALSE(selected->isEnabled());

	QPushButton *runtimesListed = window->runtimes_delete_listed_button();
	EXPECT_FALSE(runtimesListed->isEnabled());
	cleaner::LostRuntimeRow row;
	row.runtime_path = project.root() + ".runtimes/ab/abababababababababababababababababababab";
	window->lost_runtimes_model()->append(row);
	EXPECT_TRUE(runtimesListed->isEnabled());
	window->lost_runtimes_model()->clear();
	EXPECT_FALSE(runtimesListed->isEnabled());
}

TEST_F(CleanerDeleteTest, LostRuntimesGoOnceEachAndStayListedWhenTheyStay)
{
	// A writable mount beside the data folder, with its own runtimes.
	TempFolder extra;
	const QString runtimes = extra.path() + "/.runtimes/ab/";
	const QString shared = extra.write(".runtimes/ab/abababababababababababababababababababab.texture", "runtime");
	const QString single = extra.write(".runtimes/ab/abcdabcdabcdabcdabcdabcdabcdabcdabcdabcd.texture", "runtime");
	for (const QString &path : {shared, single})
		extra.write(path.mid(extra.path().size() + 1) + ".meta", "{}");
	TempFolder data;
	Orvanta::FileSystem::setDataPath(data.path().toUtf8().constData());
	engine::EngineFileSystem::setInstance(&engineFiles);
	const Orvanta::Ptr<Orvanta::FileSystemMount> mount = Orvanta::FileSystem::mountFolder(
		extra.path().toUtf8().constData(), "extra", Orvanta::FileSystemMount::ACCESS_READWRITE);
	ASSERT_NE(mount, nullptr);
	// Outside every ".runtimes": refused, so its row stays.
	const QString stray = extra.write("textures/grass.png", "image");
	for (const QString &path : {shared, shared, single, stray})
	{
		cleaner::LostRuntimeRow row;
		row.runtime_path = path;
		window->lost_runtimes_model()->append(row);
	}
	LogLines errors(Orvanta::Log::LEVEL_ERROR);

	window->delete_listed_runtimes();

	EXPECT_FALSE(QFile::exists(shared));
	EXPECT_FALSE(QFile::exists(shared + ".meta"));
	EXPECT_FALSE(QFile::exists(single));
	EXPECT_FALSE(QFile::exists(runtimes));
	EXPECT_TRUE(QFile::exists(stray));
	EXPECT_EQ(errors.countStartingWith("Can't remove runtime " + shared), 0);
	ASSERT_EQ(window->lost_runtimes_model()->rowCount(), 1);
	EXPECT_EQ(window->lost_runtimes_model()->rows()[0].runtime_path, stray);
}

TEST_F(CleanerDeleteTest, BrowseOffersRealProjectFoldersOutsideCore)
{
	std::shared_ptr<as::Filter> offered;
	Dialogs::Functions functions;
	functions.browseDirectory = [this, &offered](const Dialogs::PathCallback &callback,
									std::shared_ptr<as::Filter> filter, const QString &title,
									const Orvanta::OGUID &selected, Dialogs::DialogMode) {
		EXPECT_EQ(title, "Select Directory");
		EXPECT_TRUE(selected.isEmpty());
		offered = std::move(filter);
		callback(project.root() + "materials/");
	};
	const Dialogs::Override dialogs(functions);
	QToolButton *browse = nullptr;
	for (QToolButton *button : window->tabs()->widget(1)->findChildren<QToolButton *>())
		if (button->toolTip() == "Select a target directory to be checked")
			browse = button;
	ASSERT_NE(browse, nullptr);
	browse->click();
	EXPECT_EQ(window->directory_field(Tab::LOST_ASSETS)->text(), "data/materials/");
	EXPECT_TRUE(window->target_directory(Tab::UNUSED_ASSETS).isEmpty());

	ASSERT_NE(offered, nullptr);
	project.write("core/shaders/readme.txt", "sdk");
	const struct
	{
		QString path;
		bool offeredToo;
	} rows[] = {
		{project.root() + "materials/", true},
		{project.root() + "levels/empty", true},
		{project.root() + "core/", false},
		{project.root() + "core/shaders", false},
		{project.root() + "textures/grass.png", false},
		{project.root() + "missing/", false},
		{QDir::tempPath() + "/", false},
	};
	for (const auto &row : rows)
	{
		EXPECT_EQ(offered->isFiltered(row.path), row.offeredToo) << row.path.toStdString();
		EXPECT_EQ(offered->isAcceptable(row.path), row.offeredToo) << row.path.toStdString();
	}
}

TEST_F(CleanerDeleteTest, TargetDirectoryShowsItsPlaceInData)
{
	const struct
	{
		QString chosen;
		QString field;
		QString target;
	} rows[] = {
		{project.root() + "textures/", "data/textures/", project.root() + "textures/"},
		{project.root() + "levels/empty", "data/levels/empty/", project.root() + "levels/empty"},
		// The data folder itself is the whole project, as Reset.
		{project.root(), "", ""},
		{project.root().chopped(1), "", ""},
	};
	for (Tab tab : {Tab::UNUSED_ASSETS, Tab::LOST_ASSETS, Tab::LOST_RUNTIMES})
		for (const auto &row : rows)
		{
			window->set_target_directory(tab, project.root() + "materials/");
			window->set_target_directory(tab, row.chosen);
			EXPECT_EQ(window->directory_field(tab)->text(), row.field) << row.chosen.toStdString();
			EXPECT_EQ(window->target_directory(tab), row.target) << row.chosen.toStdString();
		}
	window->reset_target_directory(Tab::UNUSED_ASSETS);
	EXPECT_TRUE(window->directory_field(Tab::UNUSED_ASSETS)->text().isEmpty());
	EXPECT_TRUE(window->target_directory(Tab::UNUSED_ASSETS).isEmpty());
}

} // namespace
