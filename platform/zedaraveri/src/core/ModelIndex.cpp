#include <zedaraveri/core/ModelIndex.h>

#include <QAbstractProxyModel>

namespace core
{

QModelIndex mapFromSource(const QAbstractProxyModel *proxy, const QModelIndex &sourceIndex)
{
	if (!proxy || !sourceIndex.isValid())
		return sourceIndex;
	if (proxy->sourceModel() == sourceIndex.model())
		return proxy->mapFromSource(sourceIndex);
	const auto *below = qobject_cast<const QAbstractProxyModel *>(proxy->sourceModel());
	if (!below)
		return QModelIndex();
	const QModelIndex mapped = mapFromSource(below, sourceIndex);
	return mapped.isValid() ? proxy->mapFromSource(mapped) : QModelIndex();
}

} // namespace core
