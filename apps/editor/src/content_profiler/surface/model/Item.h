#pragma once

#include "content_profiler/surface/model/SurfaceItem.h"

#include <zedaraveri/core/TreeItem.h>

#include <Orvanta/Vector.h>

#include <QSortFilterProxyModel>

namespace prof
{

// One surface record as a row of the surface table: 29 columns, keys in roles 257 (node ID) and 258
// (surface), raw sort values in role 259.
class Item : public core::TreeItem
{
public:
	enum Role
	{
		NODE_ID_ROLE = Qt::UserRole + 1,
		SURFACE_ROLE = Qt::UserRole + 2,
		SORT_ROLE = Qt::UserRole + 3,
	};
	static constexpr int COLUMN_COUNT = 29;

	explicit Item(const SurfaceItem &item);

	// The 29 column titles, translated (context "Item"), in column order.
	static Orvanta::Vector<QString> column_titles();
	// Where each column means something: 1 "From Viewport", 2 "From World", 3 both, 0 neither.
	static Orvanta::Vector<int> column_locations();
	// The lighting mode's text ("Static", "Dynamic", "Advanced"); the number for another mode.
	static QString lighting_mode_text(int mode);

	QVariant data(int role) const override;
	QVariant data(int column, int role) const override;
	Qt::ItemFlags flags() const override;

	const SurfaceItem &item() const { return item_; }

private:
	SurfaceItem item_;
};

// Sorts every column by its raw value (role 259): sizes by bytes, not by their text.
class SortModel : public QSortFilterProxyModel
{
	Q_OBJECT

public:
	using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
	bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace prof
