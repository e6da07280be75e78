#pragma once

#include <QPoint>

#include <functional>

class QPushButton;
class QTableView;
class QVBoxLayout;
class QWidget;

namespace build
{

// The parts the list editors of the build window share: an "Add Line" row above a table with
// alternating rows, one whole row selectable, a grid, no row header and stretching columns.
QPushButton *add_line_button_row(QVBoxLayout *layout, QWidget *parent);
QTableView *make_list_table(QWidget *parent);
// The look of that table on a view made elsewhere, without the menu and the minimum height.
void shape_list_table(QTableView *view);
// Keeps room for this many rows under the header, so an open section never squeezes its table to one line.
void keep_rows_visible(QTableView *view, int rows);

// Selects the whole row and scrolls to it.
void select_table_row(QTableView *view, int row);

// The row a context menu at pos would remove: the first selected row, or -1 when no row lies at
// pos or nothing is selected.
int row_to_remove(const QTableView *view, const QPoint &pos);
// The "Remove" menu at pos, when row_to_remove allows one.
void show_remove_menu(QTableView *view, const QPoint &pos, const std::function<void(int row)> &remove);

} // namespace build
