#include <packages/ui/ExportPackageWindow.h>

#include "OrvantaText.h"

#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/core/TreeModel.h>

#include <Orvanta/Log.h>

#include <QCheckBox>

#include <algorithm>

namespace pkg
{

namespace
{

bool used(const ModelItem *row)
{
	return row->data(UsedRole).toInt() == Qt::Checked;
}

// The rows' maps have no order of their own; the preset lists them by path so that saving the same
// tree twice writes the same file.
template <class Info>
void sort_by_path(Orvanta::Vector<Info> &list)
{
	std::sort(list.begin(), list.end(), [](const Info &a, const Info &b) { return a.path < b.path; });
}

} // namespace

preset::Data ExportPackageWindow::gather_preset() const
{
	preset::Data data;
	data.version = preset::LATEST_VERSION;
	data.include_dependencies = include_dependencies_box_->checkState() == Qt::Checked;
	for (const auto &entry : asset_rows_)
	{
		const ModelItem *row = entry.second;
		data.assets.append({entry.first, to_orvanta_string(row->path()), used(row), row->dependency()});
	}
	for (const auto &entry : file_rows_)
		data.files.append({entry.first, used(entry.second)});
	for (const auto &entry : folder_rows_)
	{
		const QModelIndex shown = proxy_->mapFromSource(model_->indexOf(entry.second));
		data.dirs.append({entry.first, used(entry.second), shown.isValid() && view_->isExpanded(shown)});
	}
	sort_by_path(data.assets);
	sort_by_path(data.files);
	sort_by_path(data.dirs);
	return data;
}

void ExportPackageWindow::apply_preset(const preset::Data &data)
{
	include_dependencies_box_->setChecked(data.include_dependencies);
	proxy_->set_show_dependencies(data.include_dependencies);

	// Through the model so the view repaints; the window's own reaction waits for the folders below.
	busy_ = true;
	const auto set_used = [this](ModelItem *row, bool value) {
		model_->setData(model_->indexOf(row), value ? Qt::Checked : Qt::Unchecked, UsedRole);
	};
	for (const preset::Data::AssetInfo &asset : data.assets)
	{
		if (ModelItem *row = asset_rows_.value(asset.guid))
			set_used(row, asset.used);
		else if (asset.is_dependency)
			Orvanta::Log::warning("Package preset: can't find asset dependency %s for path %s\n",
				asset.guid.makeString().get(), asset.path.get());
		else
			Orvanta::Log::warning("Package preset: can't find asset %s for path %s\n", asset.guid.makeString().get(),
				asset.path.get());
	}
	for (const preset::Data::FileInfo &file : data.files)
	{
		if (ModelItem *row = file_rows_.value(file.path))
			set_used(row, file.used);
		else
			Orvanta::Log::warning("Package preset: can't find file %s\n", file.path.get());
	}
	for (const preset::Data::DirInfo &dir : data.dirs)
	{
		ModelItem *row = folder_rows_.value(dir.path);
		if (!row)
		{
			Orvanta::Log::warning("Package preset: can't find dir %s\n", dir.path.get());
			continue;
		}
		const QModelIndex shown = proxy_->mapFromSource(model_->indexOf(row));
		if (shown.isValid())
			view_->setExpanded(shown, dir.expanded);
		set_used(row, dir.used);
	}

	proxy_->set_show_dependencies(include_dependencies_box_->isChecked());
	update_folders_check_state(*proxy_, QModelIndex());
	busy_ = false;
	update_size();
}

} // namespace pkg
