#include "build_tool/ui/ListTable.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace build
{

QPushButton *add_line_button_row(QVBoxLayout *layout, QWidget *parent)
{
	auto *row = new QHBoxLayout();
	auto *button = new QPushButton(QCoreApplication::translate("build::ListTable", "Add Line"), parent);
	row->addWidget(button);
	row->addStretch();
	layout->addLayout(row);
	return button;
}

QTableView *make_list_table(QWidget *parent)
{
	auto *view = new QTableView(parent);
	shape_list_table(view);
	view->setContextMenuPolicy(Qt::CustomContextMenu);
	keep_rows_visible(view, 4);
	return view;
}

void shape_list_table(QTableView *view)
{
	view->setAlternatingRowColors(true);
	view->setSelectionMode(QAbstractItemView::SingleSelection);
	view->setSelectionBehavior(QAbstractItemView::SelectRows);
	view->setShowGrid(true);
	view->verticalHeader()->hide();
	view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
	view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
	view->horizontalHeader()->setMinimumSectionSize(100);
}

void keep_rows_visible(QTableView *view, int rows)
{
	const int frame = 2 * view->frameWidth();
	view->setMinimumHeight(frame + view->horizontalHeader()->sizeHint().height()
		+ rows * view->verticalHeader()->defaultSectionSize());
}

void select_table_row(QTableView *view, int row)
{
	QAbstractItemModel *model = view->model();
	if (!model || row < 0 || row >= model->rowCount())
		return;
	const QModelIndex first = model->index(row, 0);
	const QModelIndex last = model->index(row, model->columnCount() - 1);
	view->selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
	view->scrollTo(first, QAbstractItemView::EnsureVisible);
}

int row_to_remove(const QTableView *view, const QPoint &pos)
{
	if (!view->indexAt(pos).isValid() || !view->selectionModel())
		return -1;
	const QModelIndexList selected = view->selectionModel()->selectedIndexes();
	return selected.isEmpty() ? -1 : selected.first().row();
}

void show_remove_menu(QTableView *view, const QPoint &pos, const std::function<void(int row)> &remove)
{
	const int row = row_to_remove(view, pos);
	if (row < 0)
		return;
	QMenu menu(view);
	QAction *action = menu.addAction(QCoreApplication::translate("build::ListTable", "Remove"));
	if (menu.exec(view->viewport()->mapToGlobal(pos)) == action)
		remove(row);
}

} // namespace build
