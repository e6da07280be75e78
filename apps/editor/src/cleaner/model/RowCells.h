#pragma once

#include <Orvanta/Vector.h>

#include <QAbstractItemModel>
#include <QModelIndexList>

namespace cleaner
{

// The row behind a cell of this flat table, or null for any other index.
template <class Row>
const Row *row_at(const QAbstractItemModel &model, const Orvanta::Vector<Row> &rows, const QModelIndex &index)
{
	const bool cell = index.isValid() && index.model() == &model && !index.parent().isValid()
		&& index.row() < rows.size() && index.column() < model.columnCount();
	return cell ? &rows[index.row()] : nullptr;
}

// Every cell of every row that match accepts, row by row: what a view selects for those rows.
template <class Row, class Match>
QModelIndexList cells_of_rows(const QAbstractItemModel &model, const Orvanta::Vector<Row> &rows, Match match)
{
	QModelIndexList cells;
	const int columns = model.columnCount();
	for (int row = 0; row < rows.size(); ++row)
		if (match(rows[row]))
			for (int column = 0; column < columns; ++column)
				cells.append(model.index(row, column));
	return cells;
}

} // namespace cleaner
