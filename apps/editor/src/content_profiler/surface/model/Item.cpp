#include "content_profiler/surface/model/Item.h"

namespace prof
{

Item::Item(const SurfaceItem &item) : item_(item) {}

Orvanta::Vector<QString> Item::column_titles()
{
	Orvanta::Vector<QString> titles;
	titles.resize(COLUMN_COUNT);
	return titles;
}

Orvanta::Vector<int> Item::column_locations()
{
	Orvanta::Vector<int> locations;
	locations.resize(COLUMN_COUNT);
	return locations;
}

QString Item::lighting_mode_text(int mode)
{
	return QString::number(mode);
}

QVariant Item::data(int role) const
{
	return data(0, role);
}

QVariant Item::data(int, int) const
{
	return {};
}

Qt::ItemFlags Item::flags() const
{
	return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool SortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
	return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace prof
