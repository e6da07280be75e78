#include <packages/ui/ImportPackageWindow.h>

#include <packages/Package.h>

#include <zedaraveri/core/TreeModel.h>

#include <QCheckBox>

namespace pkg
{

namespace
{

// A click on a folder changes at most this many leaves before the list grows.
constexpr int CHANGED_LEAVES_RESERVE = 512;

bool is_own_guid(const Package::AssetRecord &record, const Orvanta::OGUID &guid)
{
	return guid == record.id || guid == record.source_runtime_id || record.descendants.contains(guid);
}

} // namespace

int ImportPackageWindow::leaf_of(const QModelIndex &index) const
{
	if (!index.isValid())
		return -1;
	return leaf_numbers_.value(model_->itemFromIndex(index), -1);
}

void ImportPackageWindow::build_needs()
{
	const int leaves = leaves_.size();
	needs_.clear();
	needs_.resize(leaves);
	if (!package_)
		return;

	Orvanta::HashMap<Orvanta::OGUID, int> leaf_by_guid;
	leaf_by_guid.reserve(leaves);
	for (int leaf = 0; leaf < leaves; ++leaf)
	{
		const Orvanta::OGUID guid = leaves_[leaf].row->data(GuidRole).value<Orvanta::OGUID>();
		if (!guid.isEmpty())
			leaf_by_guid.append(guid, leaf);
	}
	const int assets = package_->num_assets();
	for (int asset = 0; asset < assets; ++asset)
	{
		const Package::AssetRecord &record = package_->asset(asset);
		const int leaf = asset_leaves_[asset];
		if (record.source_runtime_id != record.id && !record.source_runtime_id.isEmpty())
			leaf_by_guid.append(record.source_runtime_id, leaf);
		for (const Orvanta::OGUID &descendant : record.descendants)
			leaf_by_guid.append(descendant, leaf);
	}

	Orvanta::Vector<Orvanta::Vector<int>> direct(needs_);
	for (int asset = 0; asset < assets; ++asset)
	{
		const int leaf = asset_leaves_[asset];
		// A red row is never imported, so it brings nothing in.
		if (leaves_[leaf].defective)
			continue;
		const Package::AssetRecord &record = package_->asset(asset);
		const auto add = [&](const Orvanta::OGUID &guid) {
			const auto found = leaf_by_guid.find(guid);
			if (found != leaf_by_guid.end() && !is_own_guid(record, guid))
				direct[leaf].append(found->second);
		};
		for (const Orvanta::OGUID &used : record.used)
			add(used);
		if (!record.parent.isEmpty())
			add(record.parent);
	}

	// The closure: every leaf reachable from the direct needs, each once. A chain of n assets makes
	// this quadratic, which is what the needs are.
	Orvanta::Vector<int> visited_by;
	visited_by.resize(leaves);
	for (int leaf = 0; leaf < leaves; ++leaf)
		visited_by[leaf] = -1;
	Orvanta::Vector<int> pending;
	for (int leaf = 0; leaf < leaves; ++leaf)
	{
		if (direct[leaf].empty())
			continue;
		Orvanta::Vector<int> &needs = needs_[leaf];
		pending = direct[leaf];
		while (!pending.empty())
		{
			const int needed = pending.last();
			pending.removeLast();
			if (visited_by[needed] == leaf)
				continue;
			visited_by[needed] = leaf;
			needs.append(needed);
			pending.append(direct[needed]);
		}
	}
}

void ImportPackageWindow::choose_used_leaves()
{
	need_count_.clear();
	need_count_.resize(leaves_.size());
	chosen_.clear();
	chosen_.resize(leaves_.size());
	for_each_used(*model_, QModelIndex(), [this](const QModelIndex &index) {
		const int leaf = leaf_of(index);
		if (leaf >= 0 && !leaves_[leaf].defective)
		{
			chosen_[leaf] = true;
			take_needs(leaf);
		}
		return true;
	});
}

void ImportPackageWindow::take_needs(int leaf)
{
	for (int needed : needs_[leaf])
	{
		if (++need_count_[needed] == 1 && force_dependencies_ && !chosen_[needed])
			mark(needed);
	}
}

void ImportPackageWindow::release_needs(int leaf)
{
	for (int needed : needs_[leaf])
	{
		if (need_count_[needed]-- == 1 && force_dependencies_ && !chosen_[needed])
			unmark(needed);
	}
}

void ImportPackageWindow::mark(int leaf)
{
	const QModelIndex index = model_->indexOf(leaves_[leaf].row);
	model_->setData(index, true, DependencyRole);
	model_->setData(index, false, CheckableRole);
	model_->setData(index, Qt::Checked, Qt::CheckStateRole);
}

void ImportPackageWindow::unmark(int leaf)
{
	const QModelIndex index = model_->indexOf(leaves_[leaf].row);
	model_->setData(index, false, DependencyRole);
	model_->setData(index, true, CheckableRole);
	model_->setData(index, Qt::Unchecked, Qt::CheckStateRole);
}

void ImportPackageWindow::check_state_changed(const QModelIndex &index, const QVector<int> &roles)
{
	if (busy_ || !roles.contains(Qt::CheckStateRole))
		return;
	const int state = index.data(UsedRole).toInt();
	// The row goes back to where it was, so that applying the state below finds it changed.
	busy_ = true;
	model_->setData(index, state == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
	busy_ = false;
	apply_user_state(index, state);
}

void ImportPackageWindow::apply_user_state(const QModelIndex &index, int state)
{
	const bool was_busy = busy_;
	busy_ = true;
	Orvanta::Vector<int> changed;
	changed.reserve(CHANGED_LEAVES_RESERVE);
	collect_changed_leaves(index, state, changed);
	if (state == Qt::Checked)
	{
		for (int leaf : changed)
			take_needs(leaf);
	}
	else
	{
		for (int leaf : changed)
		{
			release_needs(leaf);
			// Still needed by a chosen row: it stays in, as a dependency.
			if (force_dependencies_ && need_count_[leaf] > 0)
				mark(leaf);
		}
	}
	refresh_folders(QModelIndex());
	update_size();
	busy_ = was_busy;
}

void ImportPackageWindow::collect_changed_leaves(const QModelIndex &index, int state, Orvanta::Vector<int> &changed)
{
	const int leaf = leaf_of(index);
	if (leaf < 0)
	{
		const int rows = model_->rowCount(index);
		for (int row = 0; row < rows; ++row)
			collect_changed_leaves(model_->index(row, 0, index), state, changed);
		return;
	}
	if (leaves_[leaf].defective || (chosen_[leaf] != 0) == (state == Qt::Checked))
		return;
	model_->setData(index, state, Qt::CheckStateRole);
	chosen_[leaf] = state == Qt::Checked;
	changed.append(leaf);
}

ImportPackageWindow::FolderState ImportPackageWindow::refresh_folders(const QModelIndex &index)
{
	FolderState result;
	const int rows = model_->rowCount(index);
	for (int row = 0; row < rows; ++row)
	{
		const QModelIndex child = model_->index(row, 0, index);
		const int leaf = leaf_of(child);
		FolderState contribution;
		if (leaf < 0)
		{
			contribution = refresh_folders(child);
			model_->setData(child, contribution.used ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
			model_->setData(child, contribution.dependency, DependencyRole);
			model_->setData(child, !(contribution.dependency || contribution.empty), CheckableRole);
		}
		else if (leaves_[leaf].defective)
		{
			continue;
		}
		else
		{
			contribution.used = child.data(UsedRole).toInt() == Qt::Checked;
			contribution.dependency = child.data(DependencyRole).toBool();
			contribution.empty = false;
		}
		result.used = result.used || contribution.used;
		result.dependency = result.dependency || contribution.dependency;
		result.empty = result.empty && contribution.empty;
	}
	return result;
}

void ImportPackageWindow::force_dependencies_changed()
{
	const bool force = force_box_->isChecked();
	if (force == force_dependencies_)
		return;
	const bool was_busy = busy_;
	busy_ = true;
	force_dependencies_ = force;
	for (int leaf = 0; leaf < leaves_.size(); ++leaf)
	{
		if (chosen_[leaf] || leaves_[leaf].defective)
			continue;
		// Folders follow their rows in the refresh below.
		if (!force && leaves_[leaf].row->data(UsedRole).toInt() == Qt::Checked)
			unmark(leaf);
		else if (force && need_count_[leaf] > 0)
			mark(leaf);
	}
	refresh_folders(QModelIndex());
	update_size();
	busy_ = was_busy;
}

bool ImportPackageWindow::has_importable_leaf() const
{
	return !for_each_used(*model_, QModelIndex(), [this](const QModelIndex &index) {
		const int leaf = leaf_of(index);
		return leaf < 0 || leaves_[leaf].defective;
	});
}

} // namespace pkg
