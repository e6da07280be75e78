#include <packages/ui/ModelItem.h>

#include <zedaraveri/core/Paths.h>

#include <QAbstractItemModel>

namespace pkg
{

namespace
{

using Visit = std::function<bool(const QModelIndex &)>;

// False once fn has asked to stop, so that every level of the recursion unwinds.
bool walk(const QAbstractItemModel &model, const QModelIndex &parent, bool used_only, const Visit &fn)
{
	const int rows = model.rowCount(parent);
	for (int row = 0; row < rows; ++row)
	{
		const QModelIndex child = model.index(row, 0, parent);
		if (used_only && child.data(UsedRole).toInt() != Qt::Checked)
			continue;
		if (!fn(child) || !walk(model, child, used_only, fn))
			return false;
	}
	return true;
}

bool is_user_checkable(const QModelIndex &index)
{
	return index.flags().testFlag(Qt::ItemIsUserCheckable);
}

// 2 when any user-checkable child of parent is used, else 0.
int used_state_of_children(const QAbstractItemModel &model, const QModelIndex &parent)
{
	const int rows = model.rowCount(parent);
	for (int row = 0; row < rows; ++row)
	{
		const QModelIndex child = model.index(row, 0, parent);
		if (is_user_checkable(child) && child.data(UsedRole).toInt() == Qt::Checked)
			return Qt::Checked;
	}
	return Qt::Unchecked;
}

} // namespace

bool package_path_less(const QString &a, const QString &b)
{
	const int folders = core::getDirectoryPathRef(a).compare(core::getDirectoryPathRef(b), Qt::CaseInsensitive);
	if (folders != 0)
		return folders < 0;
	return a.compare(b, Qt::CaseInsensitive) < 0;
}

bool is_leaf(const QModelIndex &index)
{
	const QVariant dir = index.data(DirRole);
	return dir.isValid() && dir.toInt() == 0;
}

bool is_folder(const QModelIndex &index)
{
	return !is_leaf(index);
}

bool for_each_used(const QAbstractItemModel &model, const QModelIndex &parent, const Visit &fn)
{
	return walk(model, parent, true, fn);
}

bool for_each_item(const QAbstractItemModel &model, const QModelIndex &parent, const Visit &fn)
{
	return walk(model, parent, false, fn);
}

uint64_t used_size(const QAbstractItemModel &model, const QModelIndex &parent)
{
	uint64_t size = 0;
	for_each_used(model, parent, [&size](const QModelIndex &index) {
		size += index.data(SizeRole).toULongLong();
		return true;
	});
	return size;
}

bool has_used_leaf(const QAbstractItemModel &model, const QModelIndex &parent)
{
	return !for_each_used(model, parent, [](const QModelIndex &index) { return !is_leaf(index); });
}

void set_check_state_down(QAbstractItemModel &model, const QModelIndex &index, Qt::CheckState state)
{
	if (is_leaf(index))
	{
		model.setData(index, static_cast<int>(state), Qt::CheckStateRole);
		return;
	}
	const int rows = model.rowCount(index);
	for (int row = 0; row < rows; ++row)
	{
		const QModelIndex child = model.index(row, 0, index);
		if (is_user_checkable(child))
			set_check_state_down(model, child, state);
	}
	model.setData(index, used_state_of_children(model, index), Qt::CheckStateRole);
}

void update_parents_check_state(QAbstractItemModel &model, const QModelIndex &index)
{
	for (QModelIndex parent = model.parent(index); parent.isValid(); parent = model.parent(parent))
		model.setData(parent, used_state_of_children(model, parent), Qt::CheckStateRole);
}

int update_folders_check_state(QAbstractItemModel &model, const QModelIndex &index)
{
	int result = Qt::Unchecked;
	const int rows = model.rowCount(index);
	for (int row = 0; row < rows; ++row)
	{
		const QModelIndex child = model.index(row, 0, index);
		if (!is_user_checkable(child))
			continue;
		int state = Qt::Unchecked;
		if (is_leaf(child))
		{
			state = child.data(UsedRole).toInt();
		}
		else
		{
			state = update_folders_check_state(model, child);
			model.setData(child, state, Qt::CheckStateRole);
		}
		if (state == Qt::Checked)
			result = Qt::Checked;
	}
	return result;
}

bool update_folder_dependency(ModelItem *item)
{
	bool dependency = true;
	for (int row = 0; row < item->childCount(); ++row)
	{
		core::TreeItem *child = item->child(row);
		auto *child_item = dynamic_cast<ModelItem *>(child);
		const bool child_dependency = child->childCount() == 0 || !child_item
			? child->data(DependencyRole).toBool()
			: update_folder_dependency(child_item);
		dependency = dependency && child_dependency;
	}
	item->set_dependency(dependency);
	return dependency;
}

} // namespace pkg
