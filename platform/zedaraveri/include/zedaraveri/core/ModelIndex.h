#pragma once

#include <QModelIndex>

class QAbstractProxyModel;

namespace core
{

// An index of a source model as the view on top of proxy sees it: mapped through proxy and every
// proxy below it down to the index's own model. The index itself when proxy is null; invalid when
// the source is not below proxy or a proxy filters the row out.
QModelIndex mapFromSource(const QAbstractProxyModel *proxy, const QModelIndex &sourceIndex);

} // namespace core
