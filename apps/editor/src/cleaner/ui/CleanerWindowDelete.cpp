#include "cleaner/ui/CleanerWindow.h"

#include "cleaner/model/IgnoreList.h"
#include "cleaner/model/LostRuntimes.h"
#include "cleaner/model/LostRuntimesTableModel.h"
#include "cleaner/model/UnusedAssetScope.h"
#include "cleaner/model/UnusedAssetsTableModel.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/FileInfo.h>
#include <zedaraveri/as/AssetOperationChecker.h>
#include <zedaraveri/core/WildcardMatcher.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/widgets/BuildOnShow.h>

#include <Orvanta/HashSet.h>
#include <Orvanta/Log.h>

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTableView>

namespace cleaner
{

namespace
{

// A folder listed as empty may have been filled since the analysis; removeDir would take it all.
bool is_still_empty(const QString &folder)
{
	const QString path = fs::realPath(folder);
	const QDir dir(path);
	return QFileInfo(path).isDir()
		&& dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
}

// A listed folder may come from an older analysis or another mount: only a project folder the
// editor can write, outside the system folders, is ever removed.
bool is_removable_folder(const as::AssetManager &assets, const QString &folder)
{
	const as::FileInfo info = assets.dirInfo(folder);
	return info.type == as::FileInfo::TYPE_FOLDER && info.kind == as::FileInfo::KIND_PROJECT && !info.isReadOnly()
		&& info.flag2 == 0;
}

} // namespace

void CleanerWindow::delete_selected_unused()
{
	lazy_->ensureBuilt();
	QTableView *view = views_[UNUSED_ASSETS];
	delete_listed(view->selectionModel()->selectedIndexes());
	OrvantaEditor::Selection::clear();
	view->selectionModel()->clearSelection();
}

void CleanerWindow::delete_listed_unused()
{
	lazy_->ensureBuilt();
	QModelIndexList indexes;
	for (int row = 0; row < unused_model_->rowCount(); ++row)
		indexes.append(unused_model_->index(row, 0));
	delete_listed(indexes);
	OrvantaEditor::Selection::clear();
	views_[UNUSED_ASSETS]->selectionModel()->clearSelection();
}

Orvanta::Vector<Orvanta::OGUID> CleanerWindow::still_deletable(const Orvanta::Vector<Orvanta::OGUID> &guids) const
{
	const core::WildcardMatcher ignored(load_ignore_list());
	const Orvanta::HashSet<Orvanta::OGUID> registered = registered_assets();
	Orvanta::Vector<Orvanta::OGUID> deletable;
	for (const Orvanta::OGUID &guid : guids)
	{
		if (!assets_->hasAsset(guid))
			continue;
		const QString path = assets_->filePath(guid);
		if (!may_list_unused(*assets_, QString(), guid))
			Orvanta::Log::message("Cleaner: kept %s: the editor may not delete it.\n", path.toUtf8().constData());
		else if (registered.contains(guid))
			Orvanta::Log::message("Cleaner: kept %s: another tool uses it.\n", path.toUtf8().constData());
		else if (ignored.exactMatch(ignore_path(*assets_, guid)))
			Orvanta::Log::message("Cleaner: kept %s: the ignore list names it.\n", path.toUtf8().constData());
		else
			deletable.append(guid);
	}
	return deletable;
}

void CleanerWindow::delete_listed(const QModelIndexList &indexes)
{
	if (!assets_)
		return;
	Orvanta::Vector<Orvanta::OGUID> listed;
	Orvanta::HashSet<Orvanta::OGUID> seen;
	Orvanta::Vector<QString> folders;
	Orvanta::HashSet<QString> seenFolders;
	for (const QModelIndex &index : indexes)
	{
		const Orvanta::OGUID guid = index.data(UnusedAssetsTableModel::GUID_ROLE).value<Orvanta::OGUID>();
		if (!guid.isEmpty() && seen.append(guid))
			listed.append(guid);
		const QString folder =
			QString::fromUtf8(index.data(UnusedAssetsTableModel::FOLDER_ROLE).value<Orvanta::String>().get());
		if (folder.isEmpty() || !seenFolders.append(folder))
			continue;
		if (is_removable_folder(*assets_, folder))
			folders.append(folder);
		else
			Orvanta::Log::message("Cleaner: kept the folder %s: the editor may not delete it.\n", folder.toUtf8().constData());
	}
	if (listed.empty() && folders.empty())
		return;
	const Orvanta::Vector<Orvanta::OGUID> guids = still_deletable(listed);
	if (guids.empty() && folders.empty())
		return;

	Orvanta::Vector<as::MessageInfo> messages = assets_->checkRemove(guids, folders);
	if (messages.empty())
		messages.append(as::AssetOperationCheckerDefault::deleteAssetsPermanentlyMessage());
	if (!Dialogs::confirm(dialog_parent_, messages))
		return;
	for (const Orvanta::OGUID &guid : guids)
		assets_->remove(guid);
	for (const QString &folder : folders)
	{
		if (is_still_empty(folder))
			assets_->removeDir(folder);
		else
			Orvanta::Log::message("Cleaner: kept the folder %s: it is no longer empty.\n", folder.toUtf8().constData());
	}
}

void CleanerWindow::delete_selected_runtimes()
{
	lazy_->ensureBuilt();
	Orvanta::Vector<QString> paths;
	Orvanta::HashSet<QString> seen;
	for (const QModelIndex &index : views_[LOST_RUNTIMES]->selectionModel()->selectedIndexes())
	{
		const QString path = index.siblingAtColumn(0).data(Qt::DisplayRole).toString();
		if (!path.isEmpty() && seen.append(path))
			paths.append(path);
	}
	remove_runtimes(paths);
}

void CleanerWindow::delete_listed_runtimes()
{
	lazy_->ensureBuilt();
	// A runtime with several referrers has a row for each; it goes once.
	Orvanta::Vector<QString> paths;
	Orvanta::HashSet<QString> seen;
	for (const LostRuntimeRow &row : lost_runtimes_model_->rows())
		if (!row.runtime_path.isEmpty() && seen.append(row.runtime_path))
			paths.append(row.runtime_path);
	remove_runtimes(paths);
}

void CleanerWindow::remove_runtimes(const Orvanta::Vector<QString> &paths)
{
	if (paths.empty())
		return;
	// A runtime that stays keeps its rows, so the table never shows a failure as done.
	Orvanta::HashSet<QString> removed;
	for (const QString &path : paths)
		if (remove_runtime(Orvanta::String(path.toUtf8().constData())) || !QFileInfo::exists(path))
			removed.append(path);
	lost_runtimes_model_->remove_paths(removed);
	prune_runtime_dirs();
}

} // namespace cleaner
