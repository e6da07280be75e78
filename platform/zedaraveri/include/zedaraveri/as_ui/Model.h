#pragma once

#include <QAbstractItemModel>
#include <QString>

namespace as
{

// The project's folders and files as the asset browsers show them, asked by path: the index of a
// folder or file of the data folder answers DisplayRole (its name) and DecorationRole (the icon a
// browser draws for it). GUI thread.
class Model : public QAbstractItemModel
{
	Q_OBJECT

public:
	using QAbstractItemModel::QAbstractItemModel;

	// Invalid for a path that is no folder or file of the project.
	virtual QModelIndex indexByPath(const QString &path) = 0;
};

} // namespace as
