#pragma once

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QStringList>

// Selects the rows showing these texts, and no others, in one step as a user's click would (the
// list reports it once).
inline void userSelects(QAbstractItemView *view, const QStringList &texts)
{
	QItemSelection selection;
	const QAbstractItemModel *model = view->model();
	for (int row = 0; row < model->rowCount(); ++row)
	{
		const QModelIndex index = model->index(row, 0);
		if (texts.contains(index.data().toString()))
			selection.select(index, index);
	}
	view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}
