#pragma once

#include <build_tool_core/CoreEnums.h>

#include <QSortFilterProxyModel>

namespace build
{

// Narrows a file dialog's QFileSystemModel to folders and the files the target can run; any other
// source model shows nothing.
class ExecutableFileFilterProxyModel : public QSortFilterProxyModel
{
	Q_OBJECT

public:
	explicit ExecutableFileFilterProxyModel(System target, QObject *parent = nullptr);

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
	System target_;
};

} // namespace build
