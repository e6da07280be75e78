#pragma once

class QComboBox;

namespace build
{

// Selects the first item whose Qt::UserRole data, read as int, is value; returns false and leaves
// the combo as it was when no item carries it.
bool select_combo_item_by_data(QComboBox *combo, int value);

} // namespace build
