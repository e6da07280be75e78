#include "build_tool/ui/ExecutableFileFilterProxyModel.h"

#include "build_tool/model/ExecutableFilter.h"

#include <QFileSystemModel>

namespace build
{

ExecutableFileFilterProxyModel::ExecutableFileFilterProxyModel(System target, QObject *parent)
	: QSortFilterProxyModel(parent)
	, target_(target)
{
}

bool ExecutableFileFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
	const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
	if (!files)
		return false;
	return is_offered_as_executable(files->fileInfo(files->index(sourceRow, 0, sourceParent)), target_);
}

} // namespace build
