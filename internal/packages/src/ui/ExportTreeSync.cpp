#include <packages/ui/ExportPackageWindow.h>

#include "OrvantaText.h"

#include <packages/DepGraph.h>

#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/Dir.h>
#include <Orvanta/String.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace pkg
{

namespace
{

template <class Key, class Value>
Orvanta::Vector<Key> keys_of(const Orvanta::HashMap<Key, Value> &map)
{
	Orvanta::Vector<Key> keys;
	keys.reserve(map.size());
	for (const auto &entry : map)
		keys.append(entry.first);
	return keys;
}

void erase_row(ModelItem *row)
{
	row->parent()->erase(row);
}

} // namespace

bool export_record_less(const ExportRecord &a, const ExportRecord &b)
{
	return package_path_less(a.relative_path, b.relative_path);
}

void ExportPackageWindow::build_tree()
{
	bool changed = prune_rows();
	changed = merge_records(make_records()) || changed;

	auto *root = static_cast<ModelItem *>(model_->root());
	update_folder_dependency(root);
	// Folder flags change on the items without a signal: rows hidden as dependencies are looked at again.
	if (changed && !proxy_->show_dependencies())
		proxy_->invalidate();

	if (!expanded_once_ && root->childCount() > 0)
	{
		expanded_once_ = true;
		view_->expandAll();
	}

	// The folders follow their rows; a folder that turns used must not push that into rows the user
	// switched off, so this is no user change.
	busy_ = true;
	update_folders_check_state(*proxy_, QModelIndex());
	busy_ = false;
	update_size();
}

bool ExportPackageWindow::prune_rows()
{
	if (asset_rows_.empty() && file_rows_.empty() && folder_rows_.empty())
		return false;
	bool changed = false;

	for (const Orvanta::OGUID &guid : keys_of(asset_rows_))
	{
		const bool known = asset_manager_ && !asset_manager_->fileInfo(guid).isNull();
		if (graph_ && graph_->lookup_guid(guid) && known)
			continue;
		erase_row(asset_rows_.value(guid));
		asset_rows_.remove(guid);
		forget_pending_thumbnail(guid);
		changed = true;
	}

	for (const Orvanta::String &path : keys_of(file_rows_))
	{
		if (graph_ && graph_->lookup_path(path) && Orvanta::Dir::isFile(path.get()))
			continue;
		erase_row(file_rows_.value(path));
		file_rows_.remove(path);
		changed = true;
	}

	// From the last key to the first, a folder comes before the folders holding it, so a folder
	// emptied here empties its parent in the same pass.
	Orvanta::Vector<Orvanta::String> folders = keys_of(folder_rows_);
	std::sort(folders.begin(), folders.end());
	const QString data_path = fs::getDataPath();
	for (int i = folders.size() - 1; i >= 0; --i)
	{
		ModelItem *folder = folder_rows_.value(folders[i]);
		if (!folder)
			continue;
		const QString path = to_qstring(folders[i]);
		const bool exists = !data_path.isEmpty() && path.startsWith(data_path)
			? asset_manager_ && !asset_manager_->dirInfo(path).isNull()
			: Orvanta::Dir::isDir(folders[i].get());
		if (folder->childCount() > 0 && exists)
			continue;
		forget_rows_below(folder);
		erase_row(folder);
		folder_rows_.remove(folders[i]);
		changed = true;
	}
	return changed;
}

void ExportPackageWindow::forget_rows_below(const ModelItem *folder)
{
	for (int row = 0; row < folder->childCount(); ++row)
	{
		const auto *item = static_cast<const ModelItem *>(folder->child(row));
		if (item->is_dir())
		{
			forget_rows_below(item);
			folder_rows_.remove(to_orvanta_string(item->path()));
			continue;
		}
		const Orvanta::OGUID guid = static_cast<const AssetModelItem *>(item)->guid();
		if (guid.isEmpty())
			file_rows_.remove(to_orvanta_string(item->path()));
		else
		{
			asset_rows_.remove(guid);
			forget_pending_thumbnail(guid);
		}
	}
}

Orvanta::Vector<ExportRecord> ExportPackageWindow::make_records() const
{
	Orvanta::Vector<ExportRecord> records;
	if (!graph_)
		return records;
	records.reserve(graph_->roots().size() + graph_->dependencies().size() + graph_->files().size());

	const QString csharp_components =
		asset_manager_ ? asset_manager_->rootPath() + QStringLiteral("csharp_components.prop") : QString();
	const auto add_asset = [&](const Orvanta::OGUID &guid, bool dependency) {
		const as::FileInfo info = asset_manager_ ? asset_manager_->fileInfo(guid) : as::FileInfo();
		if (info.path.isEmpty())
		{
			core::printAssertMessage("!finfo.filePath().isEmpty()", __FILE__, __LINE__);
			return;
		}
		records.append({info.path, fs::relProjectPath(info.path), static_cast<uint64_t>(std::max<qint64>(info.size, 0)),
			guid, dependency});
	};
	for (const Orvanta::OGUID &guid : graph_->roots())
		add_asset(guid, false);
	for (const Orvanta::OGUID &guid : graph_->dependencies())
	{
		if (asset_manager_ && (asset_manager_->filePath(guid) == csharp_components || asset_manager_->isCore(guid)))
			continue;
		add_asset(guid, true);
	}
	for (const Orvanta::String &file : graph_->files())
	{
		// A file gone from the disk stays in the graph; its row must not come back right after pruning.
		const QString path = to_qstring(file);
		const QFileInfo info(path);
		if (!info.isFile())
			continue;
		records.append({path, fs::relProjectPath(path), static_cast<uint64_t>(std::max<qint64>(info.size(), 0)),
			Orvanta::OGUID(), false});
	}
	std::sort(records.begin(), records.end(), export_record_less);
	return records;
}

bool ExportPackageWindow::merge_records(const Orvanta::Vector<ExportRecord> &records)
{
	QString base = fs::getProjectPath();
	base.chop(1);
	bool changed = false;
	for (const ExportRecord &record : records)
	{
		if (record.guid.isEmpty())
		{
			if (file_rows_.contains(to_orvanta_string(record.path)))
				continue;
		}
		else if (ModelItem *row = asset_rows_.value(record.guid))
		{
			changed = row->setData(record.dependency, DependencyRole) || changed;
			continue;
		}

		auto *row = new AssetModelItem(record.path, icon_function(), record.guid, record.size, record.dependency);
		folder_row(record, base)->pushBack(row);
		if (record.guid.isEmpty())
			file_rows_.append(to_orvanta_string(record.path), row);
		else
			asset_rows_.append(record.guid, row);
		changed = true;
	}
	return changed;
}

ModelItem *ExportPackageWindow::folder_row(const ExportRecord &record, const QString &base)
{
	auto *parent = static_cast<ModelItem *>(model_->root());
	// A path outside the project has no folders of the project to go in.
	if (QDir::isAbsolutePath(record.relative_path))
		return parent;
	const QStringRef folder_part = core::getDirectoryPathRef(record.relative_path);
	if (folder_part.isEmpty())
		return parent;
	QString key = base;
	for (const QStringRef &component : folder_part.split(QLatin1Char('/'), Qt::SkipEmptyParts))
	{
		key += QLatin1Char('/');
		key += component;
		const Orvanta::String utf8_key = to_orvanta_string(key);
		ModelItem *folder = folder_rows_.value(utf8_key);
		if (!folder)
		{
			folder = new DirModelItem(key, icon_function());
			parent->pushBack(folder);
			folder_rows_.append(utf8_key, folder);
		}
		parent = folder;
	}
	return parent;
}

} // namespace pkg
