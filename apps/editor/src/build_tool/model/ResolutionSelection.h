#pragma once

#include <build_tool_core/Resolution.h>

#include <QVector>

namespace build
{

class ResolutionsModel;

// The stored resolution index is a position in the list of checked resolutions (the list the
// launcher reads). For the resolution shown in a row: -1 when nothing is checked, its position
// among the checked rows, 0 when it is not checked.
int resolution_index_for_row(const ResolutionsModel &model, int row);

// Shows a stored list in the model: each preset row is checked when the list names it, in any
// order, and each stored resolution that is no preset gets an extra checked row, so that no
// stored entry is lost at the next edit. The checks are set with the model's signals blocked (the
// caller announces them); extra rows are added or removed with the model's own signals. Returns the
// row of list[index], the first checked row when index is out of range, -1 when the list is empty.
int show_resolutions(ResolutionsModel &model, const QVector<Resolution> &presets, const QVector<Resolution> &list,
	int index);

} // namespace build
