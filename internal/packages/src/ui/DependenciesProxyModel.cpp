#include <packages/ui/ModelItem.h>

namespace pkg
{

DependenciesProxyModel::DependenciesProxyModel(QObject *parent)
	: QSortFilterProxyModel(parent)
{
}

void DependenciesProxyModel::set_show_dependencies(bool show)
{
	if (show == show_dependencies_)
		return;
	show_dependencies_ = show;
	invalidateFilter();
}

bool DependenciesProxyModel::filterAcceptsRow(int source_row, const QModelIndex &source_parent) const
{
	if (show_dependencies_)
		return true;
	return !sourceModel()->index(source_row, 0, source_parent).data(DependencyRole).toBool();
}

} // namespace pkg
